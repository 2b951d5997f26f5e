#include "CodePage.h"

#include <QList>

#include "CodePageConverter.h"

namespace mondaro {

QString CodePage::ToUnicode(std::string_view bytes, int language) {
    const std::u32string text = CodePageConverter::Decode(bytes, language);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string CodePage::FromUnicode(const QString& text, int language) {
    // UCS-4 turns a broken surrogate into U+FFFD, which no code page holds, so it is dropped.
    const QList<uint> ucs4 = text.toUcs4();
    std::string bytes;
    CodePageConverter::Encode(std::u32string(ucs4.begin(), ucs4.end()), language, bytes);
    return bytes;
}

const char* CodePage::CodePageName(int language) {
    return CodePageConverter::CodePageName(language);
}

}  // namespace mondaro
