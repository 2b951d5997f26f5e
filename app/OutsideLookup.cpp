#include "OutsideLookup.h"

#include <QStringList>

namespace mondaro {

QString PrepareOutsideLookup(const QString& handedIn) {
    QString text;
    // simplified() also takes the CR of a CR LF line end.
    for (const QString& line : handedIn.split(QLatin1Char('\n'))) {
        text = line.simplified();
        if (!text.isEmpty()) break;
    }
    text.truncate(kOutsideLookupLength);
    return text;
}

}  // namespace mondaro
