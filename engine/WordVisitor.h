#pragma once

#include <cstdint>

namespace mondaro {

// What steers WordTrie::Visit: its start command and every answer of a visitor. A value is a
// depth from 1 to 127, or a command: bit 0x80 set, the move in the low three bits and the
// modifiers added to it.
enum class WalkCommand : uint8_t {
    Next = 0x80,       // go on with the next node in order
    Stop = 0x81,       // end the walk and return its result count
    StartOver = 0x82,  // start from the first word: the usual start command
    // Modifiers, added to a move with |:
    CountResult = 0x08,  // adds 1 to the walk's result count
    CountingOff = 0x10,  // words are no longer numbered for the rest of the walk
};

constexpr WalkCommand operator|(WalkCommand move, WalkCommand modifier) {
    return static_cast<WalkCommand>(static_cast<uint8_t>(move) | static_cast<uint8_t>(modifier));
}

// The deepest depth an answer can give; larger values read as commands.
inline constexpr int kMaxWalkDepth = 127;

// The answer "the first depth - 1 characters of this word are settled": the walk goes on with
// the next node of at most that depth outside the current node's subtree or, when the depth is
// deeper than the word, with its first child. A depth is clamped to 1..kMaxWalkDepth.
constexpr WalkCommand WalkDepth(int depth) {
    return static_cast<WalkCommand>(depth < 1 ? 1 : depth > kMaxWalkDepth ? kMaxWalkDepth : depth);
}

// Called by WordTrie::Visit for each word end reached, in order, with the word and its number
// (0 once counting is off). It must not answer a command that leaves the walk on the same word
// (low bits 3 to 7), or the walk would call it again on it.
class WordVisitor {
public:
    virtual ~WordVisitor() = default;
    virtual WalkCommand OnWord(const char* word, int number) = 0;
};

}  // namespace mondaro
