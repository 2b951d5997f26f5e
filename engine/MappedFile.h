#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mondaro {

// A whole file mapped read-only. The one place where the engine touches the operating system.
// Owns the descriptor and the mapping; moving transfers both, destruction releases both.
class MappedFile {
public:
    enum class Status { Closed, Open, Missing, NotReadable, NotMappable };

    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;

    // Maps the whole file; an empty file opens with size 0 and no data.
    bool Open(const std::string& path);
    void Close();

    bool isOpen() const { return status_ == Status::Open; }
    Status status() const { return status_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void Swap(MappedFile& other) noexcept;

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    int fd_ = -1;
    Status status_ = Status::Closed;
};

// Text for a failed status, for messages that name a file and why it cannot be used.
const char* MappedFileStatusText(MappedFile::Status status);

}  // namespace mondaro
