#include "NearestWordVisitor.h"

#include <cstring>

#include "CharacterRules.h"

namespace mondaro {

namespace {

constexpr size_t kBufferSize = sizeof(SearchContext::key);
// Deepest depth an answer may give; larger values would read as commands.
constexpr int kMaxDepth = 127;

bool IsJoiner(char c) {
    return c == '-' || c == '.';
}

// A NUL-terminated copy of `from`, cut to the buffer: a text without a terminator in reach is
// never read past it.
void CopyBounded(char (&to)[kBufferSize], const char* from) {
    size_t length = 0;
    if (from != nullptr)
        while (length < kBufferSize - 1 && from[length] != '\0')
            ++length;
    if (length > 0) std::memcpy(to, from, length);
    to[length] = '\0';
}

// The answer "the first j characters are settled": the walk moves past the node at depth j + 1.
int DepthAfter(size_t j) {
    return j + 1 < static_cast<size_t>(kMaxDepth) ? static_cast<int>(j + 1) : kMaxDepth;
}

}  // namespace

int NearestWordVisitor::OnWord(const char* word, int number) {
    char w[kBufferSize];
    char k[kBufferSize];
    CopyBounded(w, word);
    FoldKey(context_.language, w, kBufferSize);
    CopyBounded(k, context_.key);
    const int language = context_.language;

    if (k[0] == '\0') return Found(number);
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        // A hyphen or period of the word is passed over unless the key has it too, or a space
        // there, or the word is the key itself.
        while (IsJoiner(w[j])) {
            if (std::strcmp(w, k) == 0 || k[i] == ' ' || k[i] == w[j]) break;
            if (w[++j] == '\0') break;
        }
        // The word ended before the key: only its extensions can reach the key.
        if (w[j] == '\0') return DepthAfter(j);
        // The same for the key's hyphens and periods, but a trailing one is kept.
        while (IsJoiner(k[i])) {
            if (k[i + 1] == '\0' || w[j] == ' ' || w[j] == k[i]) break;
            ++i;
        }
        if (k[i] == '\0') return Found(number);
        int order = CompareChars(language, static_cast<unsigned char>(w[j]),
                                 static_cast<unsigned char>(k[i]));
        ++i;
        if (order > 0) return Found(number);
        // Every word sharing the first j + 1 characters collates before the key: skip them all.
        if (order < 0) return DepthAfter(j);
        ++j;
        if (k[i] == '\0') return Found(number);
    }
}

int NearestWordVisitor::Found(int number) {
    context_.result = number;
    return kStop;
}

}  // namespace mondaro
