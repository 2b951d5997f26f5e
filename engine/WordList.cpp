#include "WordList.h"

#include <climits>
#include <cstring>

#include "BigEndian.h"
#include "WordListFormat.h"

namespace mondaro {

using namespace wordlist;

bool WordList::Open(const std::string& path) {
    Close();
    if (!file_.Open(path)) return Refuse(path + ": " + MappedFileStatusText(file_.status()));
    const uint8_t* data = file_.data();
    if (file_.size() < kHeaderBytes || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return Refuse(path + ": not a word list");
    const uint32_t stated = ReadBigEndian(data + sizeof kMagic, 4);
    const std::string_view block(reinterpret_cast<const char*>(data) + kHeaderBytes,
                                 file_.size() - kHeaderBytes);
    // A block that ends with a NUL bounds every read of a word inside it; the words themselves
    // are checked by the pass that first reads them all (WordCache::Build).
    if (stated > INT_MAX || (stated == 0) != block.empty() ||
        (!block.empty() && block.back() != '\0') || block.size() < 2 * size_t{stated})
        return Refuse(path + ": damaged (its header does not fit its words)");
    block_ = block;
    count_ = static_cast<int>(stated);
    return true;
}

WordList& WordList::operator=(WordList&& other) noexcept {
    if (this != &other) {
        file_ = std::move(other.file_);
        block_ = std::exchange(other.block_, {});
        count_ = std::exchange(other.count_, 0);
        error_ = std::move(other.error_);
    }
    return *this;
}

void WordList::Close() {
    file_.Close();
    block_ = {};
    count_ = 0;
}

bool WordList::Refuse(const std::string& why) {
    Close();
    error_ = why;
    return false;
}

}  // namespace mondaro
