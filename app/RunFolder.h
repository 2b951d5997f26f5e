#pragma once

#include <string>

namespace mondaro {

// Where the program runs: it names its files relative to its current folder.
enum class RunPlace { CurrentFolder, UserFolder };

// Started from a folder that holds data (the staged folder, or one set up by hand) the program
// runs there. From any other folder, and from the user's own folder itself (whose links may be
// those of another installation), it runs in the user's own folder, linked anew.
RunPlace ChooseRunPlace(bool currentHoldsData, bool currentIsUserFolder);

struct RunFolderResult {
    enum class Status { Entered, NoData, NoUserFolder };
    Status status = Status::Entered;
    std::string folder;  // the data folder looked for, or the user's folder that failed
    std::string error;
};

// Moves the process into the folder it runs in, made and linked when it is the user's.
RunFolderResult EnterRunFolder();

}  // namespace mondaro
