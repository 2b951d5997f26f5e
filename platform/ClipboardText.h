#pragma once

#include <string>
#include <string_view>

namespace mondaro {

// The two forms a copied text takes on the clipboard, from its code-page bytes. Word processors
// paste the rich text with a font of the text's character set, whatever their own code page.

// The bytes both forms are made from: the text up to its first NUL; for code-page class 0
// (Central European) five bytes are remapped (0xA1 0x8A, 0xA2 0x8C, 0xA8 0x9A, 0xB2 0x9C,
// 0xB8 0x9F).
std::string ClipboardBytes(int language, std::string_view text);

// The opening of the rich-text document for a code-page class: the font table names one font of
// the class's character set, and the text follows in 12 points.
std::string RichTextHeader(int codePageClass);

// The whole rich-text document for bytes made by ClipboardBytes: the header, every byte as \'XX
// (two upper-case hexadecimal digits, letters and line breaks alike), then "}}".
std::string RichTextDocument(int language, std::string_view bytes);

}  // namespace mondaro
