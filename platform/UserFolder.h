#pragma once

#include <string>
#include <vector>

namespace mondaro {

// A user's own folder for the program. The program names its files relative to its current
// folder and writes its saved lists there, so an installed program runs in a folder of the
// user's, with links to the installation's read-only files: nothing is written into the
// installation, and two users keep two sets of lists. No Qt.
namespace userfolder {

// "$XDG_DATA_HOME/mondaro-dictionary"; "HOME/.local/share/mondaro-dictionary" when
// XDG_DATA_HOME is unset, empty or not absolute (the freedesktop rule). Empty when neither
// gives an absolute folder.
std::string PathFor(const char* dataHome, const char* home);
// The same from the environment; without HOME, the home folder of the user's account.
std::string Path();

// Makes `userFolder` (with its parents) and links into it every entry of `readOnlyFolder`
// that the program only reads: not the programs (executable files), not hidden entries, not
// the names in `ownFiles` (the files the program writes). A link left by an earlier start
// that points elsewhere is replaced in one step, so a running instance never misses it; one
// whose target is gone (a removed installation) is removed. A file or folder the user put
// there, and a link of another name than its target's, is left alone. False, with the reason
// in `error`, when the folder cannot be made, is not the user's own (userfile::IsOwnFolder) or
// a link cannot be written.
bool Prepare(const std::string& readOnlyFolder, const std::string& userFolder,
             const std::vector<std::string>& ownFiles, std::string& error);

}  // namespace userfolder
}  // namespace mondaro
