#pragma once

namespace mondaro {

// Called by WordTrie::Visit for each word end reached, in order. The answer steers the walk:
// a depth from 1 to 127, or a command with bit 0x80 set (0x81 stops the walk).
class WordVisitor {
public:
    virtual ~WordVisitor() = default;
    virtual int OnWord(const char* word, int number) = 0;
};

}  // namespace mondaro
