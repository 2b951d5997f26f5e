#pragma once

#include <string>

namespace mondaro {

// Where the program runs: it names its files relative to its current folder.
enum class RunPlace { CurrentFolder, UserFolder };

// Started from a folder of the user's own that holds data (the staged folder, or one set up by
// hand) the program runs there. From any other folder, from one that someone else may change
// (their data and their links would be used), and from the user's own folder itself (whose
// links may be those of another installation), it runs in the user's own folder, linked anew.
enum class CurrentFolder { Own, NotOwn };
RunPlace ChooseRunPlace(bool currentHoldsData, bool currentIsUserFolder, CurrentFolder current);

struct RunFolderResult {
    enum class Status { Entered, NoData, NoUserFolder };
    Status status = Status::Entered;
    std::string folder;  // the data folder looked for, or the user's folder that failed
    std::string error;
    // Why a current folder with data was not used, for the user who started it there.
    std::string notice;
};

// Moves the process into the folder it runs in, made and linked when it is the user's.
RunFolderResult EnterRunFolder();

}  // namespace mondaro
