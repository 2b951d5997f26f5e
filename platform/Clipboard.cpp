/*
 * Puts a text on the clipboard as rich text and as plain text, and reads plain text back. Both
 * forms are built from the same code-page bytes, so a remapped byte shows in both. Recoding turns
 * the text already there into bytes of the language and sends it through that same copy.
 */
#include "Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "ClipboardText.h"
#include "CodePage.h"

namespace mondaro {

QMimeData* ClipboardDataFor(int language, const std::string& text) {
    const std::string bytes = ClipboardBytes(language, text);
    const std::string document = RichTextDocument(language, bytes);
    const QByteArray richText(document.data(), static_cast<qsizetype>(document.size()));
    auto* data = new QMimeData;  // the clipboard takes it over
    data->setData(QString::fromLatin1(kRichTextMime), richText);
    data->setData(QString::fromLatin1(kRichTextFormatName), richText);
    data->setText(CodePage::ToUnicode(bytes, language));
    return data;
}

void CopyTextToClipboard(int language, const std::string& text) {
    QApplication::clipboard()->setMimeData(ClipboardDataFor(language, text));
}

void RecodeClipboardText(int language) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Taken out before the copy below replaces the data object it came from; `data` must not be
    // used after that.
    const QString text = data != nullptr && data->hasText() ? data->text() : QString();
    CopyTextToClipboard(language, CodePage::FromUnicode(text, language));
}

bool ClipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

QString OfferedPlainText(OfferedText which) {
    QClipboard* clipboard = QApplication::clipboard();
    if (which == OfferedText::Clipboard) return clipboard->text(QClipboard::Clipboard);
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

}  // namespace mondaro
