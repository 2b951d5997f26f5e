#include "WordCache.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "WordTrie.h"

namespace mondaro {

namespace {
// Room for the longest word and its NUL.
constexpr size_t kWordRoom = 64;
}  // namespace

bool WordCache::Build(WordTrie& words, int count, const std::stop_token& stop) {
    class Copier : public WordVisitor {
    public:
        Copier(std::vector<char>& text, std::vector<uint32_t>& starts, const std::stop_token& stop)
            : text_(text), starts_(starts), stop_(stop) {}
        WalkCommand OnWord(const char* word, int) override {
            // Starts are 32-bit: a list of more than 4 GiB is not cached.
            if (stop_.stop_requested() || text_.size() > UINT32_MAX - kWordRoom)
                return WalkCommand::Stop;
            starts_.push_back(static_cast<uint32_t>(text_.size()));
            text_.insert(text_.end(), word, word + std::strlen(word) + 1);
            return WalkCommand::Next;
        }

    private:
        std::vector<char>& text_;
        std::vector<uint32_t>& starts_;
        const std::stop_token& stop_;
    };

    text_.clear();
    starts_.clear();
    bool complete = false;
    try {
        starts_.reserve(static_cast<size_t>(count > 0 ? count : 0));
        Copier copier(text_, starts_, stop);
        complete = count > 0 && words.WordsFrom(1, count, copier) == count &&
                   starts_.size() == static_cast<size_t>(count);
        if (complete) text_.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        complete = false;
    }
    if (!complete) {
        // Gives the memory back as well.
        std::vector<char>().swap(text_);
        std::vector<uint32_t>().swap(starts_);
    }
    return complete;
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
