// The settings file: defaults, the repair of damaged values, and a replacement that never
// leaves half a file.
#include <QTest>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "SettingsFile.h"
#include "SettingsTests.h"
#include "SmallFileSystem.h"
#include "TempDir.h"

using namespace mondaro;

// Lets a SettingsValues travel in a QVariant, which the "expected" column and QFETCH rely on. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SettingsValues)

namespace {

// Handed to each Load as the languages the dictionary has: 1 and 17 can be source or target, 5
// cannot. The 0 leaves the third keyboard row without a language.
constexpr std::array<int, 3> kLanguages = {1, 17, 0};

std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

SettingsValues LoadText(const TempDir& dir, const std::string& text) {
    const std::string path =
        dir.Write("settings.conf", std::vector<uint8_t>(text.begin(), text.end()));
    return SettingsFile::Load(QString::fromStdString(path), kLanguages);
}

// Sets the three languages only. The other fields keep the defaults of SettingsValues, so a row
// built on this expects those defaults too.
SettingsValues Values(int interface, int source, int target) {
    SettingsValues values;
    values.interfaceLanguage = interface;
    values.source = source;
    values.target = target;
    return values;
}

}  // namespace

// QTest runs each private slot as a test, and loadedValues once for each row of loadedValues_data.
// Tests that write files build their own TempDir, so none depends on another.
class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void loadedValues_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<SettingsValues>("expected");
        const SettingsValues defaults;
        // A null QString, not an empty one, marks "no file": loadedValues asks isNull(), and an
        // empty string would write an empty file instead.
        QTest::newRow("first start, no file") << QString() << defaults;
        QTest::newRow("interface 0 reads as English") << "[Settings]\nInterface=0\n" << defaults;
        QTest::newRow("Greek interface, Greek to English")
            << "[Settings]\nInterface=17\nSource=17\nTarget=1\n"
            << Values(17, 17, 1);
        QTest::newRow("equal source and target: the defaults")
            << "[Settings]\nSource=17\nTarget=17\n"
            << defaults;
        QTest::newRow("a zero target takes 17, equal to the source: the defaults")
            << "[Settings]\nSource=17\nTarget=0\n"
            << defaults;
        QTest::newRow("a language the dictionary lacks: the defaults")
            << "[Settings]\nSource=5\nTarget=1\n"
            << defaults;
        // 4000000000 is also more than a 32-bit int holds (2147483647), so a narrowing conversion
        // must not turn it into a code that looks valid.
        QTest::newRow("an interface outside the codes: English")
            << "[Settings]\nInterface=4000000000\n"
            << defaults;
        QTest::newRow("wrong types: the defaults")
            << "[Settings]\nInterface=Greek\nLogo=@ByteArray(x)\nKB1=one\nSource=1,17\n"
            << defaults;
        // The toolkit would build what a serialized value describes (here a list claiming four
        // thousand million items); the program reads plain text only.
        QTest::newRow("serialized values are never decoded")
            << QString::fromLatin1(
                   QByteArray("[Settings]\nInterface=@Variant(\\0\\0\\0\\t\xff\xff\xff\xff)\n"
                              "Source=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x11)\n"
                              "[Language]\n0=@Variant(\\0\\0\\0\\t\xff\xff\xff\xff)\n"))
            << defaults;
        // In the file "@@" stands for one "@", \x00ab and \x00bb for the guillemets, and \x6e for
        // the n of "none". Text after the closing quote still counts: the blank before the tau is
        // kept, the one after it is dropped.
        SettingsValues quoted;
        quoted.emptyTranslationText = QString::fromUtf8("@ «none», \"here\"\t τ");
        QTest::newRow("a quoted text with escapes, a leading @ and Greek")
            << QString::fromUtf8(
                   "[Language]\n0 = \"@@ \\x00ab\\x6eone\\x00bb, \\\"here\\\"\\t\" τ \n")
            << quoted;
        QTest::newRow("garbage") << "\x01\xff[[[=\n==\n[Settings\nInterface\n\0\0" << defaults;
        // Interface 6 is kept although kLanguages lacks it, since that list limits source and
        // target only. Crib=7 reads as 1, and KB3=2 reads as 0 because the third language is 0.
        SettingsValues all = Values(6, 17, 1);
        all.logo = 0;
        all.kbVirt = 1;
        all.keyboardChoice = {2, 1, 0};
        all.crib = 1;
        all.emptyTranslationText = "(no translation)";
        QTest::newRow("every value; the third row has no language")
            << "[Language]\n0=(no translation)\n[Settings]\nInterface=6\nLogo=0\nKBVirt=1\n"
               "KB1=2\nKB2=1\nKB3=2\nCrib=7\nSource=17\nTarget=1\n"
            << all;
        // KB1=9 comes back unchanged, so a caller of Load can meet a choice that has no row;
        // KBVirt=5 gives way to the default.
        SettingsValues kept;
        kept.keyboardChoice = {9, 0, 0};
        QTest::newRow("a choice beyond its rows is kept; KBVirt 5 is no layer")
            << "[Settings]\nKB1=9\nKB2=0\nKBVirt=5\n"
            << kept;
        // Zero is a real choice, not a missing value: KB1, KB2 and KBVirt stay 0 where their
        // default is 1. KB3=1 still reads as 0, for want of a third language.
        SettingsValues generic;
        generic.keyboardChoice = {0, 0, 0};
        generic.kbVirt = 0;
        QTest::newRow("Generic for both, accent layer")
            << "[Settings]\nKB1=0\nKB2=0\nKB3=1\nKBVirt=0\n"
            << generic;
    }
    void loadedValues() {
        QFETCH(QString, file);
        QFETCH(SettingsValues, expected);
        TempDir dir;
        const SettingsValues values =
            file.isNull()
                ? SettingsFile::Load(QString::fromStdString(dir.File("none.conf")), kLanguages)
                : LoadText(dir, file.toStdString());
        QCOMPARE(values.interfaceLanguage, expected.interfaceLanguage);
        QCOMPARE(values.source, expected.source);
        QCOMPARE(values.target, expected.target);
        QCOMPARE(values.logo, expected.logo);
        QCOMPARE(values.kbVirt, expected.kbVirt);
        QCOMPARE(values.crib, expected.crib);
        QCOMPARE(values.emptyTranslationText, expected.emptyTranslationText);
        QVERIFY(values.keyboardChoice == expected.keyboardChoice);
    }

    void savedValuesReadBackAndTheLanguageSectionStays() {
        TempDir dir;
        const std::string path =
            dir.Write("settings.conf", {'[', 'L', 'a', 'n', 'g', 'u', 'a', 'g', 'e', ']', '\n', '0',
                                        '=', 'n', 'o', 'n', 'e', '\n'});
        SettingsValues values = Values(17, 17, 1);
        values.logo = 0;
        values.kbVirt = 1;
        values.keyboardChoice = {2, 1, 0};
        values.crib = 1;
        values.followScript = false;
        std::string error;
        QVERIFY2(SettingsFile::Save(QString::fromStdString(path), values, &error), error.c_str());
        // Set only after Save: the text is not taken from the saved values but from the [Language]
        // section already in the file, which Save has to carry over.
        values.emptyTranslationText = "none";
        QVERIFY(SettingsFile::Load(QString::fromStdString(path), kLanguages) == values);
        QCOMPARE(std::distance(std::filesystem::directory_iterator(dir.File("")),
                               std::filesystem::directory_iterator()),
                 1);  // no temporary left
    }

    // Whatever the user wrote in section "Language" comes back line for line.
    void theLanguageSectionIsKeptByteForByte() {
        TempDir dir;
        // These lines hold what a parse and rewrite could change: CRLF line ends, a comment, an
        // escape and a serialized value.
        const std::string language =
            "[Language]\r\n; the user's own note\r\n0=\"(none), \\x3b1\"\r\n7=@Variant(\\0)\r\n";
        const std::string path = dir.Write(
            "settings.conf", Bytes(language + "\n[Settings]\nInterface=6\n[Other]\nkey=1\n"));
        QVERIFY(SettingsFile::Save(QString::fromStdString(path), Values(4, 1, 17)));
        // Only [Language] is carried over. [Settings] is written anew, so Interface goes from 6 to
        // 4 and the fields that Values leaves alone show their defaults; [Other] is dropped.
        QCOMPARE(Text(TempDir::Read(path)),
                 language +
                     "\n[Settings]\nLogo=1\nInterface=4\nCrib=0\nSource=1\nTarget=17\n"
                     "KBVirt=1\nKB1=1\nKB2=1\nKB3=0\n");
    }

    // A settings file that is there but cannot be read is never replaced by the defaults.
    void aFileThatCannotBeReadIsNotReplaced() {
        TempDir dir;
        const std::string path = dir.Write("settings.conf", Bytes("[Language]\n0=mine\n"));
        // The folder stays writable, so replacing the file by a rename would still succeed; the
        // refusal has to come from Save itself.
        std::filesystem::permissions(path, std::filesystem::perms::none);
        std::string problem;
        const SettingsValues values =
            SettingsFile::Load(QString::fromStdString(path), kLanguages, &problem);
        // Root reads the file whatever its permissions are, so these checks hold for other users
        // only.
        if (geteuid() != 0) {
            QVERIFY2(problem.find(path) != std::string::npos, problem.c_str());
            QVERIFY(values.emptyTranslationText.isEmpty());
            std::string error;
            QVERIFY(!SettingsFile::Save(QString::fromStdString(path), values, &error));
            QVERIFY2(error.find("kept") != std::string::npos, error.c_str());
        }
        // Removing a file needs rights on the folder, not on the file. The directory put in its
        // place is a second unreadable case, one that root meets as well.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        // Cleared so that the check below cannot pass on the message of the first Load.
        problem.clear();
        SettingsFile::Load(QString::fromStdString(path), kLanguages, &problem);
        QVERIFY2(problem.find("not a regular file") != std::string::npos, problem.c_str());
        QVERIFY(!SettingsFile::Save(QString::fromStdString(path), Values(4, 1, 17)));
        QVERIFY(std::filesystem::is_directory(path));
    }

    void saveMakesTheMissingFolder() {
        TempDir dir;
        const QString path = QString::fromStdString(dir.File("Palvex/settings.conf"));
        QVERIFY(SettingsFile::Save(path, Values(4, 1, 17)));
        QCOMPARE(SettingsFile::Load(path, kLanguages).interfaceLanguage, 4);
    }

    // The language of the locale holds until the user has chosen one; a chosen English stays.
    void theUnsavedInterfaceLanguageHoldsOnlyUntilOneIsSaved() {
        TempDir dir;
        const QString path = QString::fromStdString(dir.File("settings.conf"));
        QCOMPARE(SettingsFile::Load(path, kLanguages, nullptr, 17).interfaceLanguage, 17);
        // Language 1 is also what a zero Interface reads as, so Save must write it out: if it were
        // skipped as a default, the next Load would return 17 again.
        QVERIFY(SettingsFile::Save(path, Values(1, 1, 17)));
        QCOMPARE(SettingsFile::Load(path, kLanguages, nullptr, 17).interfaceLanguage, 1);
    }

    void theDefaultFileIsThePerUserOne() {
        const QString path = SettingsFile::DefaultPath();
        QVERIFY2(path.endsWith("/Palvex/Mondaro Dictionary English-Greek.conf"), qPrintable(path));
    }

    void anUnwritableFolderKeepsTheOldFile() {
        if (geteuid() == 0) QSKIP("root writes into any folder");
        TempDir dir;
        const std::string path = dir.Write("settings.conf", {'[', 'S', ']', '\n'});
        // Without write permission no new file can be made in the folder, while settings.conf
        // keeps its own permissions. A Save that wrote straight into the old file could succeed
        // and fail this test.
        std::filesystem::permissions(
            dir.File(""), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        std::string error;
        QVERIFY(!SettingsFile::Save(QString::fromStdString(path), Values(4, 1, 17), &error));
        QVERIFY2(error.find("settings.conf") != std::string::npos, error.c_str());
        std::filesystem::permissions(dir.File(""), std::filesystem::perms::owner_all);
        QCOMPARE(Text(TempDir::Read(path)), std::string("[S]\n"));
    }

    // The toolkit's own write leaves a short file on a full disk and says it was done.
    void aFullDiskKeepsThePreviousFile() {
        TempDir dir;
        // Declared after dir, so it is destroyed first, while the folder it was built on still
        // exists.
        SmallFileSystem disk(dir.File(""));
        if (!disk.mounted()) QSKIP("needs root to mount a small tmpfs");
        // The long line is carried into the new file, which therefore needs over 6000 bytes and
        // cannot fit in the 4096 left free below.
        const std::string old =
            "[Language]\n0=" + std::string(6000, 'x') + "\n[Settings]\nInterface=4\n";
        const QString path = QString::fromStdString(
            dir.Write("settings.conf", std::vector<uint8_t>(old.begin(), old.end())));
        auto fileCount = [&] {
            return std::distance(std::filesystem::directory_iterator(dir.File("")),
                                 std::filesystem::directory_iterator());
        };
        std::string error;
        // Room for the first part of the new file only, then for nothing at all.
        dir.Write("filler", std::vector<uint8_t>(disk.freeBytes() - 4096, 'f'));
        QVERIFY(!SettingsFile::Save(path, Values(17, 17, 1), &error));
        QVERIFY2(error.find("settings.conf") != std::string::npos, error.c_str());
        QCOMPARE(Text(TempDir::Read(path.toStdString())), old);
        QCOMPARE(fileCount(), 2);  // no temporary left
        // The free space is asked for again, so this takes whatever remains and the next Save has
        // no room at all. The count of 3 is settings.conf and the two fillers.
        dir.Write("filler2", std::vector<uint8_t>(disk.freeBytes(), 'f'));
        QVERIFY(!SettingsFile::Save(path, Values(17, 17, 1), &error));
        QCOMPARE(Text(TempDir::Read(path.toStdString())), old);
        QCOMPARE(fileCount(), 3);
    }
};

int RunSettingsFileTest(int argc, char** argv) {
    SettingsFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsFileTest.moc"
