#pragma once

#include <QString>

namespace mondaro {

// A text handed in by another program (the command line, the session bus, the selection) made
// ready for the entry box: its first line that holds anything, with runs of white space as one
// space and no longer than the entry box takes; and the source language to look it up in:
// Greek for a text whose first letter is Greek, English for one whose first letter is Latin,
// else `currentSource`.
struct OutsideLookup {
    QString text;
    int source = 0;
};
OutsideLookup PrepareOutsideLookup(const QString& handedIn, int currentSource);

// The longest text taken: a selection may be a whole page.
inline constexpr int kOutsideLookupLength = 200;

}  // namespace mondaro
