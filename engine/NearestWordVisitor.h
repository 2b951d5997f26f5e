#pragma once

#include "SearchContext.h"
#include "WordVisitor.h"

namespace mondaro {

// Finds the first word, in collation order, that begins with the context's folded key or whose
// first differing character weighs more than the key's. It steers WordTrie::Visit past every
// subtree that collates before the key and stops the walk at the word found, whose number it
// leaves in the context's result (untouched when every word collates before the key).
class NearestWordVisitor : public WordVisitor {
public:
    explicit NearestWordVisitor(SearchContext& context) : context_(context) {}

    WalkCommand OnWord(const char* word, int number) override;

private:
    WalkCommand Found(int number);

    SearchContext& context_;
};

}  // namespace mondaro
