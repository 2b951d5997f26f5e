// The interface texts of every language and the list of offered languages.
#include <QTest>

#include "CodePageConverter.h"
#include "InterfaceLanguages.h"
#include "Language.h"
#include "LocalText.h"
#include "SettingsTests.h"

using namespace mondaro;

// Pins down the interface languages: which one a session's locales choose, what each text reads in
// it, and where it stands in the list. Two numberings run side by side: language codes, which have
// gaps where a language is not offered, and list rows, which count from 0 without gaps. Most tests
// take their rows from a slot of the same name ending in _data. Changing the set of offered
// languages touches the captions, the row numbers and the expected list together, as they are
// written out here by hand.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // The session's locale names, in the order the user prefers them, as the toolkit gives them.
    void theLocaleChoosesTheFirstOfferedLanguage_data() {
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<int>("language");
        // The part before the first separator decides, whatever its case: a hyphen or underscore,
        // a code set after a dot and a modifier after @ make no difference. Both forms of
        // Portuguese therefore give 7.
        QTest::newRow("Greek") << QStringList{"el-GR"} << 17;
        QTest::newRow("German, POSIX form") << QStringList{"de_DE.UTF-8"} << 4;
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << 7;
        QTest::newRow("Portugal's Portuguese") << QStringList{"pt_PT"} << 7;
        QTest::newRow("Serbian in Cyrillic") << QStringList{"sr-Cyrl-RS"} << 16;
        QTest::newRow("Swedish with a modifier") << QStringList{"sv_SE@euro"} << 21;
        QTest::newRow("upper case") << QStringList{"EL"} << 17;
        // Names that stand for no language, and an empty list, end at English, code 1.
        QTest::newRow("C locale") << QStringList{"C"} << 1;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << 1;
        QTest::newRow("none") << QStringList{} << 1;
        QTest::newRow("Japanese, which none has") << QStringList{"ja-JP"} << 1;
        QTest::newRow("Hebrew has texts but is not offered") << QStringList{"he-IL"} << 1;
        // A language not on offer is passed over and the search goes on with the next name. The
        // row after it shows the other side: the first name that is on offer ends the search.
        QTest::newRow("Bulgarian is not offered, French next")
            << QStringList{"bg-BG", "fr-FR"} << 2;
        QTest::newRow("the first preference wins") << QStringList{"de", "el"} << 4;
        // The language part is compared whole: "elx" begins with "el" and must still not match.
        QTest::newRow("elx is no Greek") << QStringList{"elx"} << 1;
    }
    void theLocaleChoosesTheFirstOfferedLanguage() {
        QFETCH(QStringList, locales);
        QFETCH(int, language);
        QCOMPARE(InterfaceLanguageForLocales(locales), language);
    }

    void tabCaptionsOfEveryOfferedLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        // The missing codes, such as 5, 14 and 20, are languages not on offer. The captions are
        // written out rather than looked up, so a shifted table entry shows.
        const QList<std::pair<int, QStringList>> rows = {
            {1, {"Main", "Filtered", "Query"}},
            {2, {"Principal", "Filtré", "Requête"}},
            {3, {"Основной", "Выборочный", "Запрос"}},
            {4, {"Haupt", "Gefiltert", "Abfrage"}},
            {6, {"رئيسي", "مصفّى", "استعلام"}},
            {7, {"Principal", "Filtrado", "Consulta"}},
            {8, {"Főszótár", "Bővített keresés", "Keresés"}},
            {9, {"Hlavní", "Výběrový", "Dotaz"}},
            {10, {"Główny", "Wybiórczy", "Zapytanie"}},
            {11, {"Ana", "Süzülmüs", "Sorgu"}},
            {12, {"Galvenais", "Izvēles", "Jautājums"}},
            {13, {"Principale", "Filtrato", "Query"}},
            {15, {"Principal", "Filtrado", "Consulta"}},
            {16, {"Glavni", "Izborni", "Zahtev"}},
            {17, {"Βασική", "Φιλτραρισμένη", "Ερώτημα"}},
            {18, {"Principal", "Ales", "Căutare"}},
            {19, {"Kryesor", "I zgjedhur", "Kërkesë"}},
            {21, {"Huvud", "Filtrerad", "Fråge"}},
        };
        // The code serves as the row's name, so a failure tells which language is wrong.
        for (const auto& [language, captions] : rows)
            QTest::addRow("%d", language) << language << captions;
    }
    void tabCaptionsOfEveryOfferedLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        QCOMPARE(QStringList({LocalText(InterfaceText::Main, language),
                              LocalText(InterfaceText::Filtered, language),
                              LocalText(InterfaceText::Query, language)}),
                 captions);
    }

    // Empty entries, absent entries and codes outside the tables read as English.
    void menuTextsFallBackToEnglish_data() {
        QTest::addColumn<int>("language");
        // The text's number travels as a plain int, which QTest can store without registering the
        // enumeration; the test casts it back.
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, int language, InterfaceText text, const char* expected) {
            QTest::newRow(name) << language << int(text) << QString::fromUtf8(expected);
        };
        // The fallback works text by text, not for a whole language: Hungarian has no Add to
        // Filtered and reads English there, while its OK is still "Igen".
        row("Turkish Add to Filtered is empty", 11, InterfaceText::AddToFiltered,
            "Add to Filtered");
        row("Hungarian Add to Filtered is empty", 8, InterfaceText::AddToFiltered,
            "Add to Filtered");
        row("Turkish Greek keyboard is empty", 11, InterfaceText::Greek, "Greek");
        row("Greek keeps OK", 17, InterfaceText::Ok, "OK");
        row("Hungarian OK", 8, InterfaceText::Ok, "Igen");
        row("Greek Copy", 17, InterfaceText::Copy, "Αντιγραφή");
        row("German Select all", 4, InterfaceText::SelectAll, "Alle markieren");
        row("German Exit", 4, InterfaceText::ExitTip, "Beenden");
        row("Turkish Paste", 11, InterfaceText::Paste, "Yapıştır");
        // Codes 5, 23 and 24 lie within the range but give English, just as 0 and 99 do from
        // outside it. A lookup must not use the code as an index unchecked.
        row("not offered 5", 5, InterfaceText::Cut, "Cut");
        row("no entry 23", 23, InterfaceText::Copy, "Copy");
        row("no entry 24", 24, InterfaceText::ExitTip, "Exit");
        row("below the codes", 0, InterfaceText::Paste, "Paste");
        row("past the codes", 99, InterfaceText::Paste, "Paste");
    }
    void menuTextsFallBackToEnglish() {
        QFETCH(int, language);
        QFETCH(int, text);
        QFETCH(QString, expected);
        QCOMPARE(LocalText(InterfaceText(text), language), expected);
    }

    void everyOfferedLanguageHasEveryTextOrEnglish() {
        // Runs over the whole range of codes with its gaps, so a language newly put on offer is
        // covered without a change here.
        for (int language = 1; language <= 24; ++language) {
            if (!IsOfferedInterfaceLanguage(language)) continue;
            // Counting from 0 relies on the enumeration's values being consecutive.
            for (int text = 0; text < kInterfaceTextCount; ++text)
                QVERIFY(!LocalText(InterfaceText(text), language).isEmpty());
        }
    }

    // The keyboard choices reach their boxes as bytes of the language's code page, and the
    // language list's name is of that script: every text must survive the code page.
    void everyTextOfAnOfferedLanguageFitsItsCodePage() {
        // Failures are gathered and reported together, so one run names all the texts that do not
        // fit and not just the first.
        QStringList lost;
        for (const LanguageRecord& record : kLanguageRecords) {
            if (!record.offered) continue;
            // The name is passed with its length, so it need not end in a zero byte.
            QStringList texts = {
                QString::fromUtf8(record.name.data(), qsizetype(record.name.size())),
                LanguageNameText(kEnglish, record.code), LanguageNameText(kGreek, record.code)};
            for (int text = 0; text < kInterfaceTextCount; ++text)
                texts.append(LocalText(InterfaceText(text), record.code));
            // Used only as a place for the output; what counts is whether Encode succeeds.
            std::string bytes;
            for (const QString& text : texts)
                if (!CodePageConverter::Encode(text.toStdU32String(), record.code, bytes))
                    lost.append(QStringLiteral("%1: %2").arg(record.code).arg(text));
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    }

    // The keyboard rows' labels; Arabic and Turkish show their own word for Greek.
    void namesOfTheDictionaryLanguages() {
        // The first argument is the language named, the second the one it is named in: English,
        // said in Greek.
        QCOMPARE(LanguageNameText(1, 17), QString("Αγγλική"));
        QCOMPARE(LanguageNameText(17, 17), QString("Ελληνική"));
        QCOMPARE(LanguageNameText(17, 11), QString("Yunanca"));
        QCOMPARE(LanguageNameText(17, 6), QString("اليونانية"));
        // Code 5 is not on offer and 24 has no entry, so both names come out in English.
        QCOMPARE(LanguageNameText(17, 5), QString("Greek"));
        QCOMPARE(LanguageNameText(1, 24), QString("English"));
    }

    // The row is the number of offered codes up to the given one, less one. For 17 that is 17
    // codes without 5 and 14, so 15 - 1 = 14. For 5 it is 4 - 1 = 3, the row of German, and below
    // 1 nothing is counted, which gives -1.
    void listRowsAndCodes_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("row");
        QTest::newRow("English") << 1 << 0;
        QTest::newRow("German") << 4 << 3;
        QTest::newRow("Bulgarian, not offered: German's row") << 5 << 3;
        QTest::newRow("Arabic") << 6 << 4;
        QTest::newRow("Greek") << 17 << 14;
        QTest::newRow("Swedish, the last") << 21 << 17;
        QTest::newRow("24: Swedish's row") << 24 << 17;
        QTest::newRow("zero") << 0 << -1;
        QTest::newRow("negative") << -3 << -1;
    }
    void listRowsAndCodes() {
        QFETCH(int, language);
        QFETCH(int, row);
        QCOMPARE(LanguageToListIndex(language), row);
        // The way back holds for offered codes alone: 5 leads to row 3, but row 3 leads to 4.
        if (IsOfferedInterfaceLanguage(language)) QCOMPARE(ListIndexToLanguage(row), language);
    }

    void eighteenLanguagesOnOffer() {
        QList<int> offered;
        // The loop ends because a row past the last gives no positive code; callers can walk the
        // list in this way without knowing its length.
        for (int row = 0; ListIndexToLanguage(row) > 0; ++row)
            offered.append(ListIndexToLanguage(row));
        QCOMPARE(offered,
                 QList<int>({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21}));
        // The -1 that LanguageToListIndex gives for no row comes back as -1, so it may be passed
        // straight on.
        QCOMPARE(ListIndexToLanguage(-1), -1);
    }

    void scriptMarksGiveFontAndAlignment() {
        // An entry carries its script mark as the first character, before the name itself; whoever
        // shows the name has to take it off.
        QCOMPARE(LanguageNameEntry(17), QString("6Ελληνική"));
        const ListItemStyle arabic = StyleOfScriptMark(LanguageNameEntry(6).at(0));
        QCOMPARE(arabic.script, 6);
        QVERIFY(arabic.rightAligned);
        // Mark and script are separate numberings: the mark '6' leads to script 3, while script 6
        // belongs to the Arabic entry above.
        const ListItemStyle greek = StyleOfScriptMark(QChar('6'));
        QCOMPARE(greek.script, 3);
        QVERIFY(!greek.rightAligned);
        QCOMPARE(StyleOfScriptMark(QChar('x')).script, 2);  // not a digit: Western
        QCOMPARE(StyleOfScriptMark(QChar('1')).script, 2);
        // An entry can be empty, so its length has to be checked before the first character is
        // taken as the mark.
        QVERIFY(LanguageNameEntry(23).isEmpty());
    }
};

int RunLanguagesTest(int argc, char** argv) {
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguagesTest.moc"
