#pragma once

#include <QString>

#include <string>

class QMimeData;

namespace mondaro {

// The clipboard formats of a copy: the rich text under its MIME name and under the name other
// desktops' word processors look for.
inline constexpr char kRichTextMime[] = "text/rtf";
inline constexpr char kRichTextFormatName[] = "Rich Text Format";

// A new data object with the text in both forms: the rich text of ClipboardText.h, and the plain
// text in Unicode converted from the language's code page (with the same remapped bytes).
QMimeData* ClipboardDataFor(int language, const std::string& text);

// Replaces the clipboard's content by the text in both forms.
void CopyTextToClipboard(int language, const std::string& text);

// Puts the plain text now on the clipboard (none: the empty text) there again in both forms for
// the language. Characters that the language's code page cannot hold are dropped.
void RecodeClipboardText(int language);

// Whether the clipboard holds plain text, the one form the program pastes.
bool ClipboardHasText();

// The text another program offers: the one selected last (X11's primary selection) or the one
// on the clipboard. Empty when there is none, and for the selection where the platform has
// none.
enum class OfferedText { Selection, Clipboard };
QString OfferedPlainText(OfferedText which);

}  // namespace mondaro
