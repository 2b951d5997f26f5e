#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace mondaro {

MappedFile::~MappedFile() {
    Close();
}

// The default member initializers make this object empty first, so the swap leaves the source
// closed and its destructor releases nothing.
MappedFile::MappedFile(MappedFile&& other) noexcept {
    Swap(other);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this test, self-assignment would close the mapping it has to keep.
    if (this != &other) {
        Close();
        Swap(other);
    }
    return *this;
}

void MappedFile::Swap(MappedFile& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(fd_, other.fd_);
    std::swap(status_, other.status_);
}

bool MappedFile::Open(const std::string& path) {
    Close();
    // Not blocking: a pipe in the file's place would otherwise hold the open until a writer came.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        status_ = errno == ENOENT ? Status::Missing : Status::NotReadable;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status_ = Status::NotReadable;
        return false;
    }
    size_t size = static_cast<size_t>(info.st_size);
    if (size > 0) {
        void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (view == MAP_FAILED) {
            ::close(fd);
            status_ = Status::NotMappable;
            return false;
        }
        data_ = static_cast<const uint8_t*>(view);
    }
    fd_ = fd;
    size_ = size;
    status_ = Status::Open;
    return true;
}

void MappedFile::Close() {
    // Must precede the resets below, since munmap needs the mapped length.
    if (data_ != nullptr) ::munmap(const_cast<uint8_t*>(data_), size_);
    if (fd_ >= 0) ::close(fd_);
    data_ = nullptr;
    size_ = 0;
    fd_ = -1;
    status_ = Status::Closed;
}

const char* MappedFileStatusText(MappedFile::Status status) {
    switch (status) {
        case MappedFile::Status::Open:
            return "open";
        case MappedFile::Status::Closed:
            return "not opened";
        case MappedFile::Status::Missing:
            return "file is missing";
        case MappedFile::Status::NotReadable:
            return "file cannot be read";
        case MappedFile::Status::NotMappable:
            return "file cannot be mapped into memory";
    }
    return "unknown error";
}

}  // namespace mondaro
