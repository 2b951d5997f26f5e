#include "WordCache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

#include "WordListFormat.h"

namespace mondaro {

using wordlist::kMaxWordBytes;

bool WordCache::Build(WordList list) {
    starts_.clear();
    text_ = {};
    list_ = std::move(list);
    const std::string_view block = list_.block();
    // Starts are 32-bit: a list of more than 4 GiB is not cached.
    bool sound = list_.count() > 0 && block.size() <= UINT32_MAX;
    try {
        if (sound) starts_.reserve(static_cast<size_t>(list_.count()));
        // Each NUL ends a word of 1 to 63 bytes. The NULs are found eight bytes at a time: the
        // mask marks exactly the zero bytes of a chunk.
        constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
        const char* const data = block.data();
        const size_t count = static_cast<size_t>(list_.count());
        size_t start = 0;
        const auto wordEnds = [&](size_t end) {
            const size_t length = end - start;
            sound = sound && length >= 1 && length <= kMaxWordBytes && starts_.size() < count;
            if (sound) starts_.push_back(static_cast<uint32_t>(start));
            start = end + 1;
        };
        size_t at = 0;
        for (; sound && block.size() - at >= 8; at += 8) {
            uint64_t bytes;
            std::memcpy(&bytes, data + at, 8);
            if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
            for (uint64_t zeros = ~(((bytes & kLows) + kLows) | bytes | kLows); zeros != 0;
                 zeros &= zeros - 1)
                wordEnds(at + static_cast<size_t>(std::countr_zero(zeros)) / 8);
        }
        for (; sound && at < block.size(); ++at)
            if (data[at] == '\0') wordEnds(at);
    } catch (const std::bad_alloc&) {
        sound = false;
    }
    if (!sound || starts_.size() != static_cast<size_t>(list_.count())) {
        // Gives the memory back as well.
        std::vector<uint32_t>().swap(starts_);
        list_.Close();
        return false;
    }
    text_ = block;
    return true;
}

int WordCache::WordsFrom(int first, int count, WordVisitor& visitor) const {
    if (count < 1 || first < 1 || first > this->count()) return 0;
    const int last = first - 1 + std::min(count, this->count() - first + 1);
    for (int n = first; n <= last; ++n)
        if (visitor.OnWord(Word(n), n) == WalkCommand::Stop) return n - first + 1;
    return last - first + 1;
}

int WordCache::WordsContaining(int first, int count, std::string_view key,
                               WordVisitor& visitor) const {
    if (key.empty()) return WordsFrom(first, count, visitor);
    if (count < 1 || first < 1 || first > this->count()) return 0;
    const int last = first - 1 + std::min(count, this->count() - first + 1);
    // A word holds no NUL, so a key with one is in none; without one, a hit never spans two
    // words.
    if (key.find('\0') != std::string_view::npos) return last - first + 1;
    const char* const begin = Word(first);
    const char* const end = last < this->count() ? Word(last + 1) : text_.data() + text_.size();
    int n = first;  // the word the search stands in
    for (const char* at = begin; at < end;) {
        const void* hit = memmem(at, static_cast<size_t>(end - at), key.data(), key.size());
        if (hit == nullptr) break;
        // The word that holds the hit: the last one that starts at or before it. Walking on
        // from the current word costs no more than the words passed, however dense the hits.
        const auto offset = static_cast<uint32_t>(static_cast<const char*>(hit) - text_.data());
        while (n < last && starts_[static_cast<size_t>(n)] <= offset)
            ++n;
        if (visitor.OnWord(Word(n), n) == WalkCommand::Stop) return 0;
        if (n == last) break;
        at = Word(++n);
    }
    return last - first + 1;
}

void WordCache::VisitByDepth(WordVisitor& visitor) const {
    constexpr uint8_t kCommandBit = static_cast<uint8_t>(WalkCommand::Next);
    for (int n = 1; n <= count();) {
        const WalkCommand answer = visitor.OnWord(Word(n), n);
        if (answer == WalkCommand::Stop) return;
        const uint8_t bits = static_cast<uint8_t>(answer);
        const size_t depth = bits & kCommandBit ? 0 : bits;
        // A depth deeper than the word enters its extensions, which follow it in the list.
        n = depth == 0 || depth > std::strlen(Word(n)) ? n + 1 : PastPrefix(n, depth);
    }
}

// Words that share a beginning stand together in the list (it is the tree's depth-first
// order), so the end of the run is found by doubling steps and then halving them.
int WordCache::PastPrefix(int n, size_t length) const {
    const char* prefix = Word(n);
    const auto shares = [&](int m) { return std::strncmp(Word(m), prefix, length) == 0; };
    int inside = n;  // the last word known to share the beginning
    int step = 1;
    int outside = n + 1;
    while (outside <= count() && shares(outside)) {
        inside = outside;
        step *= 2;
        outside = count() - inside < step ? count() + 1 : inside + step;
    }
    while (outside - inside > 1) {
        const int middle = inside + (outside - inside) / 2;
        (shares(middle) ? inside : outside) = middle;
    }
    return outside;
}

}  // namespace mondaro
