/*
 * Follows text from code-page bytes to the system clipboard. The first table sends bytes through
 * ClipboardBytes and then RichTextDocument and compares the result with a document spelled out by
 * hand. The copy test uses those same two functions as its yardstick for what CopyTextToClipboard
 * offers, so it leans on that table being right. The recoding tests begin with plain text or
 * nothing on the clipboard and look at what RecodeClipboardText leaves there. The clipboard is
 * shared state, so each test that uses it sets its contents first.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <string>

#include "Clipboard.h"
#include "ClipboardText.h"
#include "Language.h"
#include "PlatformTests.h"

using namespace mondaro;

namespace {

// Languages of the other code-page classes (the interface languages' numbering).
constexpr int kCentralEuropean = 8;  // code page 1250
constexpr int kBaltic = 12;          // code page 1257

// The expected headers are written out instead of being taken from RichTextHeader, so the table
// does not compare that function with itself. Each leaves two groups open, the document and its
// text, which is why the expected documents end with two closing braces.
const char kGreekHeader[] =
    "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4\\fswiss\\fcharset161\\fprq2 Arial "
    "Greek;}}{\\f4\\fs24 ";
const char kWesternHeader[] =
    "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4\\fswiss\\fcharset0\\fprq2 Arial;}}{"
    "\\f4\\fs24 ";

// Passes the length along, so a zero byte inside the text would be compared too and not end it.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void richTextEscapesEveryByteAfterTheHeaderOfItsClass_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("English cat")
            << kEnglish << QByteArray("cat") << QByteArray(kWesternHeader) + "\\'63\\'61\\'74}}";
        QTest::newRow("English with an accent, a blank and a line break")
            << kEnglish << QByteArray("caf\xE9 a\r\n")
            << QByteArray(kWesternHeader) + "\\'63\\'61\\'66\\'E9\\'20\\'61\\'0D\\'0A}}";
        QTest::newRow("Greek") << kGreek << QByteArray("\xE1\xE2")
                               << QByteArray(kGreekHeader) + "\\'E1\\'E2}}";
        // Five of the six bytes change on the way: A1, A2, A8, B2 and B8 become 8A, 8C, 9A, 9C and
        // 9F, the places of Š, Ś, š, ś and ź in code page 1250. A9 stays, which shows that only
        // certain bytes are remapped.
        QTest::newRow("Central European, remapped")
            << kCentralEuropean << QByteArray("\xA1\xA2\xA8\xB2\xB8\xA9")
            << QByteArray(
                   "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4\\fswiss\\fcharset238"
                   "\\fprq2 Arial CE;}}{\\f4\\fs24 \\'8A\\'8C\\'9A\\'9C\\'9F\\'A9}}");
        QTest::newRow("Baltic") << kBaltic << QByteArray("\xE8")
                                << QByteArray(
                                       "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4"
                                       "\\fswiss\\fcharset186\\fprq2 Arial Baltic;}}{\\f4"
                                       "\\fs24 \\'E8}}");
        QTest::newRow("Cyrillic") << 3 << QByteArray("\xC0")
                                  << QByteArray(
                                         "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4"
                                         "\\fswiss\\fcharset204\\fprq2 Arial Cyr;}}{\\f4"
                                         "\\fs24 \\'C0}}");
        QTest::newRow("empty") << kGreek << QByteArray() << QByteArray(kGreekHeader) + "}}";
        // The explicit length 5 puts the zero byte and "cd" into the input; without it QByteArray
        // itself would stop at the zero and the row would prove nothing.
        QTest::newRow("cut at the first NUL")
            << kEnglish << QByteArray("ab\0cd", 5) << QByteArray(kWesternHeader) + "\\'61\\'62}}";
        // A language number outside the known ones gets the Western header, and its bytes pass
        // through unchanged.
        QTest::newRow("language out of range")
            << 99 << QByteArray("\xFF") << QByteArray(kWesternHeader) + "\\'FF}}";
    }
    void richTextEscapesEveryByteAfterTheHeaderOfItsClass() {
        QFETCH(int, language);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, document);
        // The language is needed twice: here for the bytes, below for the character set and font
        // named in the header.
        const std::string bytes = ClipboardBytes(language, text.toStdString());
        QCOMPARE(Bytes(RichTextDocument(language, bytes)), document);
    }

    void everyHeaderEndsWithTheFontSizeAndOneBlank() {
        // The range runs past both ends on purpose: a class without a header of its own must still
        // give a well-formed one.
        for (int codePageClass = -2; codePageClass <= 9; ++codePageClass) {
            const std::string header = RichTextHeader(codePageClass);
            QVERIFY(header.starts_with("{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4"));
            // In rich text the blank ends the control word before it and is not shown, so exactly
            // one belongs here; a second would appear as text.
            QVERIFY(header.ends_with(";}}{\\f4\\fs24 "));
            // The Baltic header in the table above is exactly 94 characters long, so the limit
            // leaves it no room to grow.
            QVERIFY(header.size() <= 94);
        }
    }

    void copyOffersTheRichTextTwiceAndThePlainTextInUnicode_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("Greek") << kGreek << QByteArray("\xF3\xF0\xDF\xF4\xE9")
                               << QString::fromUtf8("σπίτι");
        QTest::newRow("English") << kEnglish << QByteArray("caf\xE9") << QString::fromUtf8("café");
        // The plain text carries the remapped byte too: 0x9A is š in code page 1250.
        QTest::newRow("Central European")
            << kCentralEuropean << QByteArray("\xA8") << QString::fromUtf8("š");
        // Empty text is still offered: the checks below want hasText() to be true and the rich
        // text to be a header with its closing braces. A null QString compares equal to an empty
        // one.
        QTest::newRow("empty") << kEnglish << QByteArray() << QString();
    }
    void copyOffersTheRichTextTwiceAndThePlainTextInUnicode() {
        QFETCH(int, language);
        QFETCH(QByteArray, text);
        QFETCH(QString, plain);
        CopyTextToClipboard(language, text.toStdString());
        // Fetched after the copy, because the clipboard owns this object and replaces it when its
        // contents change.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        const std::string bytes = ClipboardBytes(language, text.toStdString());
        QCOMPARE(data->data(kRichTextMime), Bytes(RichTextDocument(language, bytes)));
        QCOMPARE(data->data(kRichTextFormatName), data->data(kRichTextMime));
        QVERIFY(data->hasText());
        QCOMPARE(data->text(), plain);
        QVERIFY(ClipboardHasText());
    }

    void recodingPutsThePlainTextBackInBothForms() {
        QApplication::clipboard()->setText(QString::fromUtf8("σπίτι"));
        // Makes sure that the rich text found after recoding was put there by RecodeClipboardText
        // and was not on the clipboard before.
        QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(kRichTextMime));
        RecodeClipboardText(kGreek);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString::fromUtf8("σπίτι"));
        QCOMPARE(data->data(kRichTextMime),
                 QByteArray(kGreekHeader) + "\\'F3\\'F0\\'DF\\'F4\\'E9}}");
        // A character the code page cannot hold is dropped from both forms.
        QApplication::clipboard()->setText(QString::fromUtf8("a€中b"));
        RecodeClipboardText(kGreek);
        // The euro sign survives because code page 1253 has it at 0x80; the Chinese character has
        // no byte there and leaves no substitute behind.
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("a€b"));
        QCOMPARE(QApplication::clipboard()->mimeData()->data(kRichTextMime),
                 QByteArray(kGreekHeader) + "\\'61\\'80\\'62}}");
    }

    void recodingAnEmptyClipboardOffersTheEmptyText() {
        QApplication::clipboard()->clear();
        QVERIFY(!ClipboardHasText());
        // With no text to recode the call still fills the clipboard, so a form that was missing
        // before is now present but empty.
        RecodeClipboardText(kEnglish);
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QCOMPARE(QApplication::clipboard()->mimeData()->data(kRichTextMime),
                 QByteArray(kWesternHeader) + "}}");
    }
};

// Needs a QApplication that already exists, since the clipboard belongs to it. The result is the
// number of failed tests, so zero means success.
int RunClipboardTest(int argc, char** argv) {
    ClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ClipboardTest.moc"
