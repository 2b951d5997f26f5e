#include "UserFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace mondaro::userfile {

namespace fs = std::filesystem;

namespace {

std::string Failure(const std::string& path, const char* why) {
    return path + ": " + why;
}

std::string Failure(const std::string& path, int error) {
    return Failure(path, std::strerror(error));
}

// A file or folder of the user's group counts as the user's where the group is the user's own
// (the usual private group); any other group or everyone may not write it.
bool OthersMayWrite(const struct stat& info) {
    if (info.st_mode & S_IWOTH) return true;
    return (info.st_mode & S_IWGRP) && info.st_gid != ::getegid();
}

bool IsUsersOwn(const struct stat& info) {
    return info.st_uid == ::geteuid() && !OthersMayWrite(info);
}

constexpr char kNotOwn[] = "belongs to another user or others may change it";

std::string Canonical(const fs::path& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The folder part of a file name ("." for a bare name).
fs::path FolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The name the program reads and writes for `path`: `path` itself, or the target of a link
// that stays in the same folder and names a file of the user's there. Empty with `error` for a
// link elsewhere; `missing` is true when nothing is there.
std::string NameToUse(const std::string& path, std::string& error, bool& missing) {
    missing = false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        missing = errno == ENOENT;
        if (missing) return path;
        error = Failure(path, errno);
        return {};
    }
    if (!S_ISLNK(info.st_mode)) return path;
    std::error_code failed;
    const fs::path text = fs::read_symlink(path, failed);
    const fs::path target = text.is_absolute() ? text : fs::path(path).parent_path() / text;
    struct stat targetInfo {};
    const std::string targetFolder = Canonical(FolderOf(target));
    if (failed || targetFolder.empty() || targetFolder != Canonical(FolderOf(path)) ||
        ::lstat(target.c_str(), &targetInfo) != 0 || !S_ISREG(targetInfo.st_mode) ||
        !IsUsersOwn(targetInfo)) {
        error =
            Failure(path, "is a link to a place outside its folder or to a file not the user's");
        return {};
    }
    return target.string();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// A new file beside `finalName`, under a name nobody else can have made in the user's folder.
int CreateBeside(const std::string& finalName, std::string& created) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const fs::path name = fs::path(finalName).filename();
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = (FolderOf(finalName) /
                   ("." + name.string() + "." + std::to_string(random() % 1000000000)))
                      .string();
        const int fd =
            ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

ReadResult Read(const std::string& path, size_t maxBytes) {
    ReadResult result;
    bool missing = false;
    const std::string name = NameToUse(path, result.error, missing);
    if (missing) return result;
    result.status = ReadResult::Status::Unusable;
    if (name.empty()) return result;
    // Not blocking: a pipe in the file's place would otherwise hold the open until a writer came.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            result.status = ReadResult::Status::Missing;
        else
            result.error = Failure(path, errno == ELOOP ? "is a link" : std::strerror(errno));
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = Failure(path, errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = Failure(path, "is not a regular file (a folder, a device or a pipe)");
    } else if (!IsUsersOwn(info)) {
        result.error = Failure(path, kNotOwn);
    } else if (uint64_t(info.st_size) > maxBytes) {
        result.error = Failure(path, "is too large");
    } else {
        std::string bytes(size_t(info.st_size), '\0');
        size_t have = 0;
        int failure = 0;
        for (;;) {
            if (have == bytes.size()) bytes.resize(have + 4096);  // it grew while read
            const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failure = errno;
            if (got <= 0) break;
            have += size_t(got);
            if (have > maxBytes) {
                failure = EFBIG;
                break;
            }
        }
        if (failure != 0) {
            result.error =
                Failure(path, failure == EFBIG ? "is too large" : std::strerror(failure));
        } else {
            bytes.resize(have);
            result.bytes = std::move(bytes);
            result.status = ReadResult::Status::Read;
        }
    }
    ::close(fd);
    return result;
}

bool Replace(const std::string& path, std::string_view bytes, std::string& error) {
    bool missing = false;
    const std::string name = NameToUse(path, error, missing);
    if (name.empty()) return false;
    mode_t mode = 0644;
    if (!missing) {
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0) {
            error = Failure(path, errno);
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            error = Failure(path, "is not a regular file (a folder, a device or a pipe)");
            return false;
        }
        if (!IsUsersOwn(info)) {
            error = Failure(path, kNotOwn);
            return false;
        }
        mode = info.st_mode & 0644;
    }
    std::string created;
    const int fd = CreateBeside(name, created);
    if (fd < 0) {
        error = Failure(path, errno);
        return false;
    }
    int failure = 0;
    if ((!missing && ::fchmod(fd, mode) != 0) || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(created.c_str(), name.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(created.c_str());
        error = Failure(path, failure);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(FolderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool IsOwnFolder(const std::string& folder, std::string& why) {
    const std::string real = Canonical(folder);
    if (real.empty()) {
        why = Failure(folder, errno);
        return false;
    }
    struct stat info {};
    if (::stat(real.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = Failure(folder, "is not a folder");
        return false;
    }
    if (!IsUsersOwn(info)) {
        why = Failure(folder, kNotOwn);
        return false;
    }
    // Whoever may change a folder above could put another folder in this one's place.
    for (fs::path above = fs::path(real).parent_path();; above = above.parent_path()) {
        struct stat aboveInfo {};
        if (::stat(above.c_str(), &aboveInfo) != 0) {
            why = Failure(above.string(), errno);
            return false;
        }
        const bool ownerSafe = aboveInfo.st_uid == ::geteuid() || aboveInfo.st_uid == 0;
        if (!ownerSafe || (OthersMayWrite(aboveInfo) && !(aboveInfo.st_mode & S_ISVTX))) {
            why = Failure(folder, ("lies in " + above.string() + ", which " + kNotOwn).c_str());
            return false;
        }
        if (above == above.root_path()) break;
    }
    return true;
}

}  // namespace mondaro::userfile
