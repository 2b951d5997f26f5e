/*
 * Loads the staged font files into a FontLibrary and checks which families Qt then knows. Faces
 * registered with Qt are visible to the whole process, so each test makes its own local library
 * and counts on its destructor to withdraw them before the next test. AddFace takes a file and the
 * family name it must contain; HasFace and RemoveFace take the same pair.
 */
#include "FontLibrary.h"
#include "PlatformTests.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace mondaro;

namespace {

QString StagedFont(const QString& file) {
    // MONDARO_STAGE_DIR must be a string literal, since it is joined to the slash at compile time.
    return QStringLiteral(MONDARO_STAGE_DIR "/") + file;
}

bool IsKnownFamily(const QString& face) {
    return QFontDatabase::families().contains(face);
}

}  // namespace

class FontLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // The nine faces made at build time load under their names and cover their scripts.
    void ownFacesLoadUnderTheirNamesAndCoverTheirScripts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("letters");
        QTest::newRow("Central European") << "palvexee.ttf"
                                          << "Palvexee"
                                          << "ĄłŐřŽ";
        QTest::newRow("Cyrillic") << "palvexru.ttf"
                                  << "Palvexru"
                                  << "ЖЩЯжё";
        QTest::newRow("Western") << "palvexwe.ttf"
                                 << "Palvexwe"
                                 << "AzÉßÿ€";
        QTest::newRow("Greek") << "palvexgr.ttf"
                               << "Palvexgr"
                               << "ΑΩάώΆ";
        QTest::newRow("Turkish") << "palvextu.ttf"
                                 << "Palvextu"
                                 << "ĞİıŞ";
        QTest::newRow("Hebrew") << "palvexhe.ttf"
                                << "Palvexhe"
                                << "אבשת";
        QTest::newRow("Arabic") << "palvexar.ttf"
                                << "Palvexar"
                                << "ابشي";
        QTest::newRow("Baltic") << "palvexba.ttf"
                                << "Palvexba"
                                << "ĀĢĶŲž";
        // This family has a capital V, unlike its file name, and the QCOMPARE on the family is
        // case-sensitive.
        QTest::newRow("Vietnamese") << "palvexvi.ttf"
                                    << "PalvexVi"
                                    << "ĂĐƠưế";
    }
    void ownFacesLoadUnderTheirNamesAndCoverTheirScripts() {
        QFETCH(QString, file);
        QFETCH(QString, face);
        QFETCH(QString, letters);
        FontLibrary library;
        QVERIFY(library.AddFace(StagedFont(file), face));
        QVERIFY(library.HasFace(StagedFont(file), face));
        // QFontInfo names the font really matched, so a substitute would show up here. The letters
        // are then looked up in the file itself, where no fallback font can fill in for a missing
        // one.
        QCOMPARE(QFontInfo(QFont(face)).family(), face);
        QRawFont raw(StagedFont(file), 12);
        QVERIFY(raw.isValid());
        for (QChar letter : letters)
            QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString(letter)));
    }

    void fileOfAnotherFamilyIsRefusedAndWithdrawn() {
        FontLibrary library;
        QVERIFY(!library.AddFace(StagedFont("palvexwe.ttf"), "Palvexgr"));
        QVERIFY(!library.HasFace(StagedFont("palvexwe.ttf"), "Palvexgr"));
        // The file does hold Palvexwe, so refusing it must also take back the family it brought
        // in.
        QVERIFY(!IsKnownFamily("Palvexwe"));
        QVERIFY(!IsKnownFamily("Palvexgr"));
    }

    void missingOrDamagedFileFails() {
        FontLibrary library;
        QVERIFY(!library.AddFace(StagedFont("no-such-font.ttf"), "Palvexwe"));
        QVERIFY(!library.AddFace(QStringLiteral(MONDARO_STAGE_DIR "/data"), "Palvexwe"));
        // A pipe in a font file's place is refused at once, not waited on for a writer.
        QTemporaryDir dir;
        // If the pipe were not made, AddFace would fail just because the file is missing.
        QCOMPARE(::mkfifo(dir.filePath("palvexwe.ttf").toLocal8Bit(), 0644), 0);
        QVERIFY(!library.AddFace(dir.filePath("palvexwe.ttf"), "Palvexwe"));
    }

    void relativeNameIsTakenFromTheCurrentFolder() {
        QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(MONDARO_STAGE_DIR));
        // The result is kept until the current folder, which the whole process shares, is
        // restored: a failed QVERIFY returns at once and would skip that. The inner block destroys
        // the library while the relative name still leads to the file.
        bool added;
        {
            FontLibrary library;
            added = library.AddFace("palvexgr.ttf", "Palvexgr");
        }
        QDir::setCurrent(saved);
        QVERIFY(added);
    }

    void removedFaceIsGoneAndRemovingTwiceIsHarmless() {
        FontLibrary library;
        QVERIFY(library.AddFace(StagedFont("palvexru.ttf"), "Palvexru"));
        // Adding the same face again succeeds, yet a single removal is enough afterwards:
        // additions are not counted.
        QVERIFY(library.AddFace(StagedFont("palvexru.ttf"), "Palvexru"));
        QVERIFY(IsKnownFamily("Palvexru"));
        library.RemoveFace(StagedFont("palvexru.ttf"), "Palvexru");
        QVERIFY(!library.HasFace(StagedFont("palvexru.ttf"), "Palvexru"));
        QVERIFY(!IsKnownFamily("Palvexru"));
        library.RemoveFace(StagedFont("palvexru.ttf"), "Palvexru");
        // This face was never added to this library, so there is nothing to remove.
        library.RemoveFace(StagedFont("palvexgr.ttf"), "Palvexgr");
    }

    void destroyingTheLibraryWithdrawsItsFaces() {
        {
            FontLibrary library;
            QVERIFY(library.AddFace(StagedFont("palvexhe.ttf"), "Palvexhe"));
            QVERIFY(library.AddFace(StagedFont("palvexar.ttf"), "Palvexar"));
            QVERIFY(IsKnownFamily("Palvexhe"));
        }
        // The library's destructor has run at the end of the block, with no call to RemoveFace.
        QVERIFY(!IsKnownFamily("Palvexhe"));
        QVERIFY(!IsKnownFamily("Palvexar"));
    }
};

int RunFontLibraryTest(int argc, char** argv) {
    FontLibraryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FontLibraryTest.moc"
