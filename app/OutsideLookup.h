#pragma once

#include <QString>

namespace mondaro {

// A text handed in by another program (the command line, the session bus, the selection) made
// ready for the entry box: its first line that holds anything, with runs of white space as one
// space, and no longer than kOutsideLookupLength (a selection may be a whole page).
QString PrepareOutsideLookup(const QString& handedIn);

inline constexpr int kOutsideLookupLength = 200;

}  // namespace mondaro
