/*
 * Checks the conversion between the code-page bytes of an interface language and Unicode, in both
 * directions. The two directions treat what they cannot convert differently: ToUnicode puts U+FFFD
 * in place of an undefined byte, so the length is kept, while FromUnicode drops a character the
 * code page lacks, so the text gets shorter. Small tables pin down single characters and the edge
 * cases. The long text and the round trip then combine both directions and depend on that
 * difference.
 */
#include "CodePage.h"
#include "Language.h"
#include "PlatformTests.h"

#include <QTest>

#include <string>

using namespace mondaro;

namespace {

constexpr int kRussian = 3;
constexpr int kHebrew = 14;
// Not a language; the conversions treat it as code page 1252 and do not fail.
constexpr int kInvalidLanguage = 0;

QByteArray Bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    void toUnicode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << kEnglish << QString();
        QTest::newRow("English ASCII") << QByteArray("HOUSE") << kEnglish << QString("HOUSE");
        // Tells code page 1252 from Latin-1, where 0x80 is a control character and not the euro
        // sign.
        QTest::newRow("English euro as 1252") << QByteArray("\x80") << kEnglish << QString("€");
        QTest::newRow("English e acute") << QByteArray("\xE9") << kEnglish << QString("é");
        // The literal is split because a hexadecimal escape takes in all the hex digits that
        // follow: written in one piece, \x81b would be read as a single, too large value.
        QTest::newRow("English undefined byte") << QByteArray(
                                                       "a\x81"
                                                       "b")
                                                << kEnglish << QString("a\uFFFDb");
        QTest::newRow("Greek small alpha tonos") << QByteArray("\xDC") << kGreek << QString("ά");
        // Tells code page 1253 from ISO 8859-7, which is otherwise much alike but has this letter
        // at 0xB6.
        QTest::newRow("Greek capital alpha tonos") << QByteArray("\xA2") << kGreek << QString("Ά");
        QTest::newRow("Greek word")
            << QByteArray("\xCB\xDC\xE8\xEF\xF2") << kGreek << QString("Λάθος");
        QTest::newRow("Greek undefined byte")
            << QByteArray("\xC1\xAA\xC1") << kGreek << QString("Α\uFFFDΑ");
        QTest::newRow("Russian") << QByteArray("\xC6") << kRussian << QString("Ж");
        QTest::newRow("Hebrew") << QByteArray("\xE0") << kHebrew << QString("א");
        QTest::newRow("invalid language as 1252")
            << QByteArray("\x80") << kInvalidLanguage << QString("€");
        // The length 3 keeps the zero byte in the input. It must come out as a character of its
        // own, with the text after it intact.
        QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << kEnglish
                                  << QString("a") + QChar(0) + "b";
    }
    void toUnicode() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, language);
        QFETCH(QString, expected);
        // Builds the view from pointer and size, as a bare pointer would end the text at the first
        // zero byte.
        QCOMPARE(CodePage::ToUnicode(std::string_view(bytes.data(), bytes.size()), language),
                 expected);
    }

    void fromUnicode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QString() << kGreek << QByteArray();
        QTest::newRow("English euro") << QString("€") << kEnglish << QByteArray("\x80");
        QTest::newRow("Greek small alpha tonos") << QString("ά") << kGreek << QByteArray("\xDC");
        QTest::newRow("Greek capital alpha tonos") << QString("Ά") << kGreek << QByteArray("\xA2");
        QTest::newRow("Greek euro") << QString("€") << kGreek << QByteArray("\x80");
        QTest::newRow("Greek letter dropped in English")
            << QString("aάb") << kEnglish << QByteArray("ab");
        QTest::newRow("Cyrillic dropped in Greek") << QString("Ж") << kGreek << QByteArray();
        // In a QString this character is a pair of surrogates. Both halves must go, without a
        // substitute for either.
        QTest::newRow("character beyond the BMP dropped")
            << QString("a😀b") << kGreek << QByteArray("ab");
        // Malformed UTF-16 must not stop the conversion: the "b" after the stray surrogate still
        // arrives.
        QTest::newRow("lone surrogate dropped")
            << (QString("a") + QChar(0xD800) + "b") << kEnglish << QByteArray("ab");
        QTest::newRow("Russian") << QString("Ж") << kRussian << QByteArray("\xC6");
        QTest::newRow("Hebrew") << QString("א") << kHebrew << QByteArray("\xE0");
    }
    void fromUnicode() {
        QFETCH(QString, text);
        QFETCH(int, language);
        QFETCH(QByteArray, expected);
        QCOMPARE(Bytes(CodePage::FromUnicode(text, language)), expected);
    }

    // Texts longer than one conversion buffer go through whole, both ways.
    void longTextsConvertWhole() {
        // The undefined byte 0xAA comes last, so its replacement character shows that the very end
        // of the text was reached.
        std::string bytes(5000, '\xDC');
        bytes += "\xAA";
        QString text = CodePage::ToUnicode(bytes, kGreek);
        // One UTF-16 unit for each byte, the undefined one included: 5000 + 1.
        QCOMPARE(text.size(), qsizetype{5001});
        QCOMPARE(text.front(), QChar(u'ά'));
        QCOMPARE(text.back(), QChar(0xFFFD));
        std::string back = CodePage::FromUnicode(text, kGreek);
        // One less than the 5001 characters going in, since U+FFFD has no byte in code page 1253
        // and is dropped.
        QCOMPARE(back.size(), size_t{5000});
        QCOMPARE(back, std::string(5000, '\xDC'));
    }

    // Every byte a code page defines comes back as itself.
    void definedBytesRoundTrip_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("codePage");
        // Pairs of language number and expected code page. Several numbers share CP1252, among
        // them 0, the invalid language above.
        const std::pair<int, const char*> languages[] = {
            {8, "CP1250"},  {3, "CP1251"}, {2, "CP1252"},  {17, "CP1253"}, {11, "CP1254"},
            {14, "CP1255"}, {6, "CP1256"}, {12, "CP1257"}, {23, "CP1258"}, {1, "CP1252"},
            {22, "CP1252"}, {0, "CP1252"}, {25, "CP1252"}};
        for (auto [language, codePage] : languages)
            QTest::addRow("language %d", language) << language << QString(codePage);
    }
    void definedBytesRoundTrip() {
        QFETCH(int, language);
        QFETCH(QString, codePage);
        QCOMPARE(QString(CodePage::CodePageName(language)), codePage);
        int defined = 0;
        // Starts at the blank, leaving the control characters out, so 224 byte values are tried.
        for (int b = 0x20; b <= 0xFF; ++b) {
            std::string byte(1, static_cast<char>(b));
            QString text = CodePage::ToUnicode(byte, language);
            // Has to hold before text[0] is read below.
            QCOMPARE(text.size(), qsizetype{1});
            // An undefined byte has no way back, because FromUnicode drops its replacement
            // character; it is left out of the count as well.
            if (text[0] == QChar(0xFFFD)) continue;
            ++defined;
            if (CodePage::FromUnicode(text, language) != byte)
                QFAIL(qPrintable(QString("byte 0x%1").arg(b, 2, 16)));
        }
        // Keeps the test from passing on nothing: if ToUnicode answered U+FFFD throughout, the
        // loop would skip every byte. Of the 224 values at most 23 may be undefined.
        QVERIFY(defined > 200);
    }
};

int RunCodePageTest(int argc, char** argv) {
    CodePageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CodePageTest.moc"
