/*
 * Gives a test a disk small enough to fill, and tells it whether the mount worked and how much
 * room is left.
 */
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstddef>
#include <string>

// A 64 KB tmpfs mounted over a folder for the test's life; only root can mount it.
class SmallFileSystem {
public:
    // The mount hides whatever the folder held before, so fixture files must be written after
    // this.
    explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
        mounted_ = geteuid() == 0 &&
                   ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount(folder_.c_str());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Returns 0 also when the file system cannot be queried.
    size_t freeBytes() const {
        struct statvfs info {};
        return ::statvfs(folder_.c_str(), &info) == 0 ? size_t(info.f_bavail) * info.f_bsize : 0;
    }

private:
    std::string folder_;
    bool mounted_ = false;
};
