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

}  // namespace mondaro
