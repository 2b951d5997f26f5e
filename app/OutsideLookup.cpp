#include "OutsideLookup.h"

#include <QStringList>

#include "Language.h"

namespace mondaro {

OutsideLookup PrepareOutsideLookup(const QString& handedIn, int currentSource) {
    OutsideLookup lookup{QString(), currentSource};
    // simplified() also takes the CR of a CR LF line end.
    for (const QString& line : handedIn.split(QLatin1Char('\n'))) {
        lookup.text = line.simplified();
        if (!lookup.text.isEmpty()) break;
    }
    lookup.text.truncate(kOutsideLookupLength);
    for (QChar c : lookup.text) {
        if (!c.isLetter()) continue;
        if (c.script() == QChar::Script_Greek) lookup.source = kGreek;
        if (c.script() == QChar::Script_Latin) lookup.source = kEnglish;
        break;
    }
    return lookup;
}

}  // namespace mondaro
