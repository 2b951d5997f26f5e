// The program's command line and the texts other programs hand in, as values.
#include <QtTest>

#include "CommandLine.h"
#include "OutsideLookup.h"
#include "ToolkitStart.h"

using namespace mondaro;

// Checks, as plain values and without a window, how command arguments are parsed, how a handed-in
// text is cut down for lookup, how a failed display start is worded and how the toolkit's argument
// list is built. A slot ending in _data fills a table, and Qt Test runs the slot of the same name
// without the suffix once per row; that slot fetches the columns by name, so names and types must
// agree on both sides. The two enums are declared as metatypes because table cells are stored as
// variants. The guiless main makes no GUI application, so no display is needed.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Source)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsAreReadInGnuForm_data() {
        using A = CommandLine::Action;
        using S = CommandLine::Source;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<A>("action");
        QTest::addColumn<S>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("toolkit");
        // The values are streamed in the order of the addColumn calls above; a new column has to
        // be added in both places. The toolkit list defaults to empty, so a row gives it just
        // where options are passed through.
        auto row = [](const char* name, QStringList arguments, A action, S source, const char* text,
                      QStringList toolkit = {}) {
            QTest::newRow(name) << arguments << action << source << QString::fromUtf8(text)
                                << toolkit;
        };
        row("nothing", {}, A::Run, S::None, "");
        row("one word", {"house"}, A::Run, S::Words, "house");
        row("words are one phrase", {"ice", "cream"}, A::Run, S::Words, "ice cream");
        row("Greek", {"σπίτι"}, A::Run, S::Words, "σπίτι");
        row("a dash alone is a word", {"-"}, A::Run, S::Words, "-");
        row("after -- every argument is a word", {"--", "-h", "--selection"}, A::Run, S::Words,
            "-h --selection");
        row("selection", {"--selection"}, A::Run, S::Selection, "");
        row("clipboard", {"--clipboard"}, A::Run, S::Clipboard, "");
        row("help", {"--help"}, A::Help, S::None, "");
        row("short help among words", {"house", "-h"}, A::Help, S::None, "");
        // Help is chosen although "--nonsense" alone gives Usage, as a later row shows.
        row("help wins over a wrong option", {"-h", "--nonsense"}, A::Help, S::None, "");
        row("version", {"--version"}, A::Version, S::None, "");
        row("short version", {"-V"}, A::Version, S::None, "");
        // "-platform" takes the next argument as its value, so "offscreen" goes to the toolkit and
        // the words are "house", not "offscreen house".
        row("the toolkit's options pass", {"-platform", "offscreen", "house"}, A::Run, S::Words,
            "house", {"-platform", "offscreen"});
        row("unknown option", {"--nonsense"}, A::Usage, S::None, "");
        row("unknown short option", {"-x"}, A::Usage, S::None, "");
        row("a toolkit option without its value", {"-display"}, A::Usage, S::None, "");
        row("selection and clipboard", {"--selection", "--clipboard"}, A::Usage, S::None, "");
        row("selection and words", {"--selection", "house"}, A::Usage, S::None, "");
    }
    void argumentsAreReadInGnuForm() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(CommandLine::Source, source);
        QFETCH(QString, text);
        QFETCH(QStringList, toolkit);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, action);
        // An error text and the Usage action go together: Usage must carry one, and Run, Help and
        // Version must leave it empty.
        QCOMPARE(line.error.isEmpty(), action != CommandLine::Action::Usage);
        // The source, text and toolkit cells of the Help, Version and Usage rows are fillers that
        // nothing compares.
        if (action != CommandLine::Action::Run) return;
        QCOMPARE(line.source, source);
        QCOMPARE(line.text, text);
        QCOMPARE(line.toolkitOptions, toolkit);
    }

    void aHandedInTextIsMadeReadyForTheEntryBox_data() {
        QTest::addColumn<QString>("handedIn");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* handedIn, const char* text) {
            QTest::newRow(name) << QString::fromUtf8(handedIn) << QString::fromUtf8(text);
        };
        row("a word", "house", "house");
        row("Greek", "σπίτι", "σπίτι");
        row("white space is folded", "  ice \t cream \r\n", "ice cream");
        row("the first line with text", "\r\n\n  house\r\nboat", "house");
        row("nothing", " \n\t", "");
    }
    void aHandedInTextIsMadeReadyForTheEntryBox() {
        QFETCH(QString, handedIn);
        QFETCH(QString, text);
        QCOMPARE(PrepareOutsideLookup(handedIn), text);
    }

    void aLongSelectionIsCut() {
        // The result must be exactly kOutsideLookupLength characters, so this input has to stay
        // longer than that limit if the limit is raised.
        QCOMPARE(PrepareOutsideLookup(QString(5000, QLatin1Char('a'))),
                 QString(kOutsideLookupLength, QLatin1Char('a')));
    }

    void theDisplayFailureNamesTheDisplay_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QString>("line");
        QTest::newRow("X11") << QByteArray(":7") << QByteArray() << QByteArray()
                             << "p: cannot open the display \":7\"";
        QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                 << "p: cannot open the display \"wayland-0\" (Wayland)";
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray()
                              << "p: cannot open the display: neither DISPLAY nor "
                                 "WAYLAND_DISPLAY is set";
        // A named platform takes precedence over the display variables: ":7" is set here, yet the
        // line speaks of "vnc".
        QTest::newRow("another platform") << QByteArray(":7") << QByteArray() << QByteArray("vnc")
                                          << "p: cannot open the display of the platform \"vnc\"";
    }
    void theDisplayFailureNamesTheDisplay() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platform);
        QFETCH(QString, line);
        QCOMPARE(DisplayStartGuard::FailureLine("p", display, wayland, platform), line);
    }

    // The window's X class instance is the menu entry's id unless the command line names one.
    void theToolkitGetsTheInstanceName() {
        ToolkitArguments plain("prog", {"-platform", "xcb"}, QStringLiteral("id"));
        // Five entries: "prog", "-platform", "xcb" and the added pair "-name", "id".
        QCOMPARE(plain.count(), 5);
        QCOMPARE(QByteArray(plain.values()[3]), QByteArray("-name"));
        QCOMPARE(QByteArray(plain.values()[4]), QByteArray("id"));
        // The list ends in a null pointer after the counted entries, as argv does.
        QCOMPARE(plain.values()[5], nullptr);
        ToolkitArguments named("prog", {"-name", "mine"}, QStringLiteral("id"));
        // "prog", "-name" and "mine": a name given on the command line stays, and no second
        // "-name" is added.
        QCOMPARE(named.count(), 3);
        QCOMPARE(QByteArray(named.values()[2]), QByteArray("mine"));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
