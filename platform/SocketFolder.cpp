/*
 * Settles on one path for the socket's folder, creates it if needed and then inspects whatever
 * stands there. A failure comes back as text in Choice::error, and no second path is tried.
 */
#include "SocketFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace mondaro::socketfolder {

namespace {

constexpr char kName[] = "mondaro-dictionary";

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// Makes `path` with 0700 unless something is there already, then checks whatever is there.
Choice MakePrivate(const std::string& path, uid_t user) {
    // EEXIST is let through because CheckPrivate judges the existing entry next; a folder from an
    // earlier run is thus reused.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {{}, path + ": " + std::strerror(errno)};
    std::string why = CheckPrivate(path, user);
    if (!why.empty()) return {{}, path + ": " + why};
    return {path, {}};
}

}  // namespace

std::string CheckPrivate(const std::string& path, uid_t user) {
    struct stat status {};
    // lstat does not follow a link, so the link itself is seen here, not its target.
    if (::lstat(path.c_str(), &status) != 0) return std::strerror(errno);
    if (S_ISLNK(status.st_mode)) return "is a link, not a folder";
    if (!S_ISDIR(status.st_mode)) return "is not a folder";
    if (status.st_uid != user)
        return "belongs to another user (user id " + std::to_string(status.st_uid) + ")";
    if ((status.st_mode & 077) != 0) return "other users may enter it (its rights are not 0700)";
    return {};
}

Choice Choose(const char* runtimeDir, const char* tmpDir, uid_t user) {
    if (IsAbsolute(runtimeDir) && CheckPrivate(runtimeDir, user).empty())
        return MakePrivate(std::string(runtimeDir) + "/" + kName, user);
    // The user id keeps users of a shared /tmp apart: user 1000 gets /tmp/mondaro-dictionary-1000.
    const std::string tmp = IsAbsolute(tmpDir) ? tmpDir : "/tmp";
    return MakePrivate(tmp + "/" + kName + "-" + std::to_string(user), user);
}

}  // namespace mondaro::socketfolder
