#pragma once

#include <sys/types.h>

#include <string>

namespace mondaro {

// The private folder of the program's local socket, used where no session bus runs. Nobody
// but the user may create, replace or reach the socket: the folder is the user's own, 0700,
// and no link. No Qt.
namespace socketfolder {

struct Choice {
    std::string folder;  // empty when none can be used
    std::string error;   // then: which folder and why, for the user
};

// "$XDG_RUNTIME_DIR/mondaro-dictionary" where XDG_RUNTIME_DIR is a private folder of `user`
// (the freedesktop rule); else "TMP/mondaro-dictionary-UID", TMP being `tmpDir` when absolute,
// else /tmp. The folder is made with 0700 where it is missing, then checked: a folder of
// someone else's, with rights for others, or a link is never used.
Choice Choose(const char* runtimeDir, const char* tmpDir, uid_t user);

// Empty when `path` is a folder (not a link to one) owned by `user` that nobody else may
// enter; else why not.
std::string CheckPrivate(const std::string& path, uid_t user);

}  // namespace socketfolder
}  // namespace mondaro
