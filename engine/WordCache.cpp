#include "WordCache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

#include "WordListFormat.h"

namespace mondaro {

using wordlist::kMaxWordBytes;

namespace {

// Bit i set where byte i of the 64 at `bytes` is a NUL.
uint64_t NulMask(const char* bytes) {
    constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
    // Gathers the high bit of each of the eight bytes into the top byte, byte 0 lowest.
    constexpr uint64_t kGather = 0x0102040810204080ull;
    uint64_t mask = 0;
    for (int chunk = 0; chunk < 8; ++chunk) {
        uint64_t word;
        std::memcpy(&word, bytes + 8 * chunk, 8);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        // 0x80 exactly in each byte that is zero.
        const uint64_t zeros = ~(((word & kLows) + kLows) | word | kLows);
        mask |= ((zeros >> 7) * kGather >> 56) << (8 * chunk);
    }
    return mask;
}

// The one pass over a list's block that checks it: hands each word's start and end (its NUL),
// in order, to `onWord`; true when every word has 1 to 63 bytes and there are `count` of them.
// Each NUL ends a word. The NULs of 64 bytes at a time become the bits of one mask, so that the
// loop over them ends once a block rather than once a word.
template <typename OnWord>
bool CheckWords(std::string_view block, size_t count, OnWord&& onWord) {
    const char* const data = block.data();
    size_t found = 0;
    size_t start = 0;
    // A length of 0 wraps round: one unsigned test finds both an empty and a long word.
    bool lengthsFit = true;
    const auto wordEnds = [&](size_t end) __attribute__((always_inline)) {
        lengthsFit &= end - start - 1 < kMaxWordBytes;
        if (found < count) onWord(found, start, end);
        ++found;
        start = end + 1;
    };
    size_t at = 0;
    for (; block.size() - at >= 64 && found <= count; at += 64)
        for (uint64_t nuls = NulMask(data + at); nuls != 0; nuls &= nuls - 1)
            wordEnds(at + static_cast<size_t>(std::countr_zero(nuls)));
    for (; at < block.size() && found <= count; ++at)
        if (data[at] == '\0') wordEnds(at);
    return lengthsFit && found == count;
}

}  // namespace

bool WordCache::Build(WordList list) {
    starts_.clear();
    text_ = {};
    list_ = std::move(list);
    const std::string_view block = list_.block();
    // Starts are 32-bit: a list of more than 4 GiB is not cached.
    bool sound = list_.count() > 0 && block.size() <= UINT32_MAX;
    try {
        const size_t count = sound ? static_cast<size_t>(list_.count()) : 0;
        starts_.resize(count);
        sound = sound && CheckWords(block, count, [this](size_t n, size_t start, size_t) {
                    starts_[n] = static_cast<uint32_t>(start);
                });
    } catch (const std::bad_alloc&) {
        sound = false;
    }
    if (!sound) {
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

bool WordCache::ScanContaining(const WordList& list, std::string_view key, WordVisitor& visitor) {
    const std::string_view block = list.block();
    // As the dictionary takes it: an empty list has nothing to check.
    if (list.count() <= 0) return true;
    if (block.size() > UINT32_MAX) return false;
    const auto count = static_cast<size_t>(list.count());
    // The next place at or after `from` where the key starts; a word holds no NUL, so a key with
    // one starts nowhere, and an empty key starts at every word.
    const bool none = key.find('\0') != std::string_view::npos;
    const auto nextHit = [&](size_t from) {
        if (none || from >= block.size()) return block.size();
        if (key.empty()) return from;
        const void* hit = memmem(block.data() + from, block.size() - from, key.data(), key.size());
        return hit == nullptr ? block.size()
                              : static_cast<size_t>(static_cast<const char*>(hit) - block.data());
    };
    // The matches wait until the pass has checked the whole list: a damaged one hands out none.
    std::vector<std::pair<uint32_t, int>> matches;  // start, number
    size_t hit = nextHit(0);
    bool sound = false;
    try {
        sound = CheckWords(block, count, [&](size_t n, size_t start, size_t end) {
            if (hit > end) return;
            matches.emplace_back(static_cast<uint32_t>(start), static_cast<int>(n) + 1);
            hit = nextHit(end + 1);
        });
    } catch (const std::bad_alloc&) {
    }
    if (!sound) return false;
    for (const auto& [start, number] : matches)
        if (visitor.OnWord(block.data() + start, number) == WalkCommand::Stop) break;
    return true;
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
