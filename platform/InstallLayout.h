#pragma once

#include <string>

namespace mondaro {

// Where an installation keeps its files. Staged by the build, the read-only files (data/, the
// own faces, the help) lie beside the programs. Installed, the programs are in
// PREFIX/lib/mondaro-dictionary and the read-only files in PREFIX/share/mondaro-dictionary;
// the build gives the path from the one to the other, so the prefix may be chosen at install
// time. No Qt: the lookup tool finds its data through this too.
namespace install {

// The folder of the running executable, links resolved; empty when it cannot be read.
std::string ExecutableFolder();

// Whether `folder` holds a dictionary data folder (a link to one counts).
bool HoldsData(const std::string& folder);

// The read-only files' folder of the installation whose programs are in `programFolder`:
// that folder itself when it holds data (the staged folder), else the installation's shared
// folder.
std::string ReadOnlyFolder(const std::string& programFolder);

}  // namespace install
}  // namespace mondaro
