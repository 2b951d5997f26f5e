#include "NearestWordVisitor.h"

#include <cstring>

#include "CharacterRules.h"

namespace mondaro {

namespace {

constexpr size_t kBufferSize = sizeof(SearchContext::key);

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

// The answer "the first j characters are settled": the walk moves past the node at depth j + 1
// (j indexes a buffer of 128 bytes; WalkDepth keeps the depth below the commands).
WalkCommand DepthAfter(size_t j) {
    return WalkDepth(static_cast<int>(j + 1));
}

}  // namespace

// The word is compared as stored, with the rule that ordered the word file: every character
// counts, hyphens and periods included. Passing over them would let a word such as "A.D."
// stop the walk long before the word that begins with the key, since a period weighs less
// than every letter and a hyphen more; and the depth answers stay exact, as the word's
// character j is the node at depth j + 1.
WalkCommand NearestWordVisitor::OnWord(const char* word, int number) {
    char w[kBufferSize];
    char k[kBufferSize];
    CopyBounded(w, word);
    CopyBounded(k, context_.key);

    for (size_t j = 0;; ++j) {
        if (k[j] == '\0') return Found(number);  // the word begins with the key
        // The word ended before the key: only its extensions can reach the key.
        if (w[j] == '\0') return DepthAfter(j);
        if (w[j] == k[j]) continue;
        if (CompareCollationChars(context_.language, static_cast<unsigned char>(w[j]),
                                  static_cast<unsigned char>(k[j])) > 0)
            return Found(number);
        // Every word sharing the first j + 1 characters collates before the key: skip them all.
        return DepthAfter(j);
    }
}

WalkCommand NearestWordVisitor::Found(int number) {
    context_.result = number;
    return WalkCommand::Stop;
}

}  // namespace mondaro
