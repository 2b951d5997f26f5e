#pragma once

#include <QString>
#include <QStringList>

#include "Language.h"

namespace mondaro {

// The offered interface language for a list of locale names in the order the user prefers them
// (BCP 47 or POSIX form: "el-GR", "de_DE.UTF-8", "pt-BR"), as QLocale::uiLanguages() gives
// them: the first name whose language is offered wins; English when none is.
int InterfaceLanguageForLocales(const QStringList& localeNames);

// The interface languages on offer: bit (code - 1) is set for each of the 18 languages the
// Properties list shows, in increasing code order (0x17DFEF).
constexpr int OfferedLanguageMask() {
    int mask = 0;
    for (const LanguageRecord& record : kLanguageRecords)
        if (record.offered) mask |= 1 << (record.code - kFirstLanguage);
    return mask;
}
inline constexpr int kAvailableInterfaceLanguages = OfferedLanguageMask();

bool IsOfferedInterfaceLanguage(int language);

// The list row of a code: the number of offered codes from 1 to the code, minus 1 (for a code
// not offered, the row of the nearest offered code below it); -1 for a code <= 0.
int LanguageToListIndex(int language);
// The offered code in that row, -1 when there is none.
int ListIndexToLanguage(int row);

// The code's entry of the name table: a one-digit script mark, then the language's own name;
// empty for a code without an entry.
QString LanguageNameEntry(int language);

// How the language list shows a name: the script whose font draws it (a code-page class; the
// Western script also stands for the system font choice) and its alignment.
struct ListItemStyle {
    int script;
    bool rightAligned;
};
// The style of an entry's script mark, its first character; any mark but 2 to 9, and a first
// character that is not a digit, is the Western style.
ListItemStyle StyleOfScriptMark(QChar mark);

}  // namespace mondaro
