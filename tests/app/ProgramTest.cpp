// The staged program as users start it: a real process in its folder.
#include <QLineEdit>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Dictionary.h"
#include "EntryComboBox.h"
#include "FullRowListView.h"
#include "MainDialog.h"
#include "ScriptFonts.h"
#include "SmallFileSystem.h"
#include "WordListBox.h"
#include "WordListPage.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace mondaro;

namespace {

// Has to expand to a string literal, because QStringLiteral accepts nothing else. The tests take
// the program and its `data` folder from below this path.
const QString kStage = QStringLiteral(MONDARO_STAGE_DIR);
const QString kProgram = kStage + QStringLiteral("/mondaro-dictionary");

// Declared ahead of its definition because RunUntilTerminated polls it.
bool InstanceAnswers();

// The tests' own runtime folder: the program's socket is there, not beside the user's.
QString RuntimeFolder() {
    // Static, so each call returns the same path for the whole run. A folder made per call would
    // be deleted on return, and the program and InstanceAnswers would look for the socket in
    // different places.
    static const QTemporaryDir folder;
    return folder.path();
}

// No session bus: the single instance goes through the socket in the runtime folder.
QProcessEnvironment Offscreen() {
    // Starts from the caller's environment, so that settings such as PATH stay as they are; the
    // lines below replace only what could tie the program to the user's session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
    // Points to a socket that nobody creates instead of removing the variable: without an address,
    // D-Bus clients may find a session bus by other means.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + RuntimeFolder() + "/no-bus");
    return environment;
}

// In the tests the program's own folder is then `folder`/mondaro-dictionary.
QProcessEnvironment WithDataHome(const QString& folder) {
    QProcessEnvironment environment = Offscreen();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder);
    return environment;
}

// A start that ends by itself: its exit status and what it said on stderr.
struct Ending {
    // Stays -1 when the program did not start or did not end in time, so a comparison with a real
    // exit status (0 or 1) fails.
    int status = -1;
    QString error;
};
// For starts that are expected to give up. Nothing here ends the program, so one that opens its
// window instead runs into the time limit and gives status -1.
Ending RunUntilEnd(const QString& program, const QString& folder, const QString& dataHome) {
    QProcess process;
    process.setProcessEnvironment(WithDataHome(dataHome));
    process.setWorkingDirectory(folder);
    process.start(program, {});
    // Also false when the program could not be started. A process still running at this point is
    // killed by the QProcess destructor.
    if (!process.waitForFinished(10000)) return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

// A start in `folder` that runs until a kill request ends it, once it answers as the instance.
Ending RunUntilTerminated(const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(Offscreen());
    process.setWorkingDirectory(folder);
    process.start(kProgram, {});
    if (!process.waitForStarted()) return {};
    // The limit bounds only the wait for an answer. When it expires the kill request is sent all
    // the same, and the caller judges by the status.
    QDeadlineTimer deadline(10000);
    while (!InstanceAnswers() && !deadline.hasExpired())
        QTest::qWait(50);
    // Sends SIGTERM on Unix. A program that does not handle it dies by the signal, which QProcess
    // reports as a crash and not as a normal exit, so the next line turns that into status -1.
    process.terminate();
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

// A start without any display: no X11 or Wayland display, the toolkit's default platform.
struct Output {
    // As in Ending, -1 stands for a run without a usable exit status: not started, not ended in
    // time, or crashed.
    int status = -1;
    QString out;
    QString error;
};
// Uses the caller's environment and not Offscreen(), whose platform setting would let the program
// open a window without any display.
Output RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run is often itself started with "offscreen", and the
    // program would inherit it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kProgram, arguments);
    if (!process.waitForFinished(10000)) return {};
    // The exit code means something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Another account of the machine for a process test, without an entry in the user database:
// root starts the program with the account's user and group ids (setpriv), in a home folder
// of its own. Only root can do this; `usable` says whether it can.
class Account {
public:
    // The chain stops at the first step that fails and leaves `usable_` false. mkpath has to come
    // before the steps on "runtime", which need the folder to exist. QTemporaryDir makes a folder
    // only its owner may enter, so the account could not use its home without Own. Mode 0700 keeps
    // the runtime folder to its owner, as the XDG rules demand.
    explicit Account(uid_t uid) : uid_(uid) {
        usable_ = ::geteuid() == 0 && !QStandardPaths::findExecutable("setpriv").isEmpty() &&
                  home_.isValid() && QDir(home_.path()).mkpath("runtime") && Own(home_.path()) &&
                  Own(Home("runtime")) && ::chmod(Home("runtime").toLocal8Bit(), 0700) == 0;
    }
    bool usable() const { return usable_; }
    // Without a name this is the home folder itself. A name may have several levels
    // ("config/Palvex"); the path is only put together, nothing is created.
    QString Home(const QString& name = QString()) const {
        return name.isEmpty() ? home_.path() : home_.filePath(name);
    }
    // Gives a file or folder (not what a link points to) to this account.
    bool Own(const QString& path) const {
        // The user id serves as the group id as well, in line with --regid in Start. Only the path
        // itself changes hands, not what lies in it, so each level of a new folder needs a call of
        // its own.
        return ::lchown(path.toLocal8Bit().constData(), uid_, uid_) == 0;
    }
    // A file of this account's with `text`.
    bool Write(const QString& path, const QByteArray& text) const {
        // The file is made by root and handed over at the end. A failed open or a short write
        // returns false before the owner changes.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return false;
        file.close();
        return Own(path);
    }
    // The program started by this account in `folder`, with `settings` added to its own
    // environment (home, runtime folder, no display, no session bus).
    void Start(QProcess& process, const QString& folder,
               const QProcessEnvironment& settings = {}) const {
        // The order matters: first the common settings, then the removals, then the account's own
        // folders, and `settings` last. A test can thus set a variable that was removed just
        // before, such as XDG_CONFIG_HOME.
        QProcessEnvironment environment = Offscreen();
        // Inherited values would lead to folders of the user who runs the tests. Without them the
        // defaults apply, which lie below HOME for the three XDG folders, for example .local/share
        // for the data.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), Home());
        // Replaces RuntimeFolder(), which belongs to the user running the tests. InstanceAnswers()
        // therefore does not see a program started here, and the tests have to wait for other
        // signs.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home("runtime"));
        for (const QString& key : settings.keys())
            environment.insert(key, settings.value(key));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        const QString id = QString::number(uid_);
        // setpriv replaces itself with the program, so terminate() and the exit code concern the
        // program directly. --clear-groups drops root's additional groups, which would otherwise
        // still give access to files; "--" ends setpriv's own options.
        process.start(QStringLiteral("setpriv"),
                      {"--reuid=" + id, "--regid=" + id, QStringLiteral("--clear-groups"),
                       QStringLiteral("--"), kProgram});
    }

private:
    uid_t uid_;
    // Removed with its content when the Account goes out of scope.
    QTemporaryDir home_;
    bool usable_ = false;
};

// The substitute text differs from all content the tests expect, so an unreadable file fails the
// comparison instead of passing as an empty one.
QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Only connects and sends nothing; the connection ends with `socket`. A socket file left behind
// without a listener refuses the connection and counts as no answer.
bool InstanceAnswers() {
    QLocalSocket socket;
    socket.connectToServer(RuntimeFolder() + "/mondaro-dictionary/instance");
    return socket.waitForConnected(200);
}

}  // namespace

// QtTest runs the slots one after another, and a slot with a `_data` partner once for each row.
// Many of them share the one runtime folder, so a program has to be gone before the next test
// starts its own: a start that finds a running instance ends at once.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    // A skip in initTestCase leaves out all tests of the class.
    void initTestCase() {
        if (!QFile::exists(kStage + "/data/l1out.bin")) QSKIP("no staged data");
        if (InstanceAnswers()) QSKIP("the dictionary is running for this user");
    }

    void aSecondStartBringsBackTheFirstAndEnds() {
        QProcess first;
        first.setProcessEnvironment(Offscreen());
        first.setWorkingDirectory(kStage);
        first.start(kProgram, {});
        QVERIFY(first.waitForStarted());
        // The second start must not come before the first one listens, or it would find no
        // instance and could open a window itself.
        QTRY_VERIFY_WITH_TIMEOUT(InstanceAnswers(), 10000);

        QProcess second;
        second.setProcessEnvironment(Offscreen());
        second.setWorkingDirectory(kStage);
        second.start(kProgram, {});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The second start has to end alone; the first one must not go down with it.
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(5000));
    }

    void aKillRequestClosesTheWindowAndSavesTheLists() {
        QTemporaryDir folder;
        // A link is enough, because the program writes its lists beside `data` in its working
        // folder and not in it. The stage stays unchanged.
        QVERIFY(QFile::link(kStage + "/data", folder.filePath("data")));
        // Status 0 also proves a normal end in time, since RunUntilTerminated gives -1 for
        // anything else.
        QCOMPARE(RunUntilTerminated(folder.path()).status, 0);
        QVERIFY(QFile::exists(folder.filePath("lang1.sav")));
        QVERIFY(QFile::exists(folder.filePath("lang2.sav")));
    }

    // The lists of the last run stay when the disk is full at closing, and the user is told.
    void aFullDiskAtClosingKeepsTheListsAndSaysSo() {
        QTemporaryDir folder;
        // Declared after `folder` and so destroyed before it, while the folder it was mounted on
        // still exists.
        SmallFileSystem disk(folder.path().toStdString());
        if (!disk.mounted()) QSKIP("needs root to mount a small tmpfs");
        const QByteArray old("OLD\r\n");
        {
            // In a block of its own so that the file is closed, and its bytes written out, before
            // the program starts.
            QFile list(folder.filePath("lang1.sav"));
            QVERIFY(list.open(QIODevice::WriteOnly) && list.write(old) == old.size());
        }
        // Made after the mount, which would hide a link made earlier, and before the disk is
        // filled.
        QVERIFY(QFile::link(kStage + "/data", folder.filePath("data")));
        QProcess program;
        program.setProcessEnvironment(Offscreen());
        program.setWorkingDirectory(folder.path());
        program.start(kProgram, {});
        QVERIFY(program.waitForStarted());
        // The program has to be up before the disk is filled, so that the lack of space meets the
        // saving at the end and not the start.
        QTRY_VERIFY_WITH_TIMEOUT(InstanceAnswers(), 10000);
        {
            // Fills every free block of the small disk.
            QFile filler(folder.filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            // QFile buffers, so write() alone can succeed on a full disk. The flush after each
            // block brings out the failure, which ends the loop. The file stays, and with it the
            // full disk.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QFile list(folder.filePath("lang1.sav"));
        // Neither emptied nor cut short: a save that opened the old file for writing first would
        // already have lost these five bytes.
        QVERIFY(list.open(QIODevice::ReadOnly) && list.readAll() == old);
        // Lists that could not be saved do not change the exit status; stderr is where the user
        // learns of it.
        QCOMPARE(program.exitCode(), 0);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        // The message appears once in the whole run, and it has to name this list.
        QCOMPARE(error.count(QStringLiteral("could not be saved")), 1);
        QVERIFY2(error.contains(QStringLiteral("lang1.sav")), qPrintable(error));
    }

    // Started by its full path from a folder without data, the program runs in the user's own
    // folder with the stage's read-only files linked in, and keeps its lists there.
    void aFolderWithoutDataRunsTheProgramInTheUsersFolder() {
        QTemporaryDir empty, dataHome;
        QProcess program;
        program.setProcessEnvironment(WithDataHome(dataHome.path()));
        program.setWorkingDirectory(empty.path());
        program.start(kProgram, {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(InstanceAnswers(), 10000);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        const QDir user(dataHome.filePath("mondaro-dictionary"));
        // The canonical path is expected because the stage itself may be reached through links.
        QCOMPARE(QFileInfo(user.filePath("data")).symLinkTarget(),
                 QDir(kStage).canonicalPath() + "/data");
        QVERIFY(QFileInfo(user.filePath("palvexgr.ttf")).isSymLink());
        QVERIFY(QFile::exists(user.filePath("lang1.sav")));
        QVERIFY(QFile::exists(user.filePath("lang2.sav")));
        // The folder the program was started from gets no lists and no links.
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    // Started in the user's folder itself, the program links it anew to its own installation:
    // a link left by another installation (here one whose data folder is empty) is replaced.
    void theUsersFolderIsLinkedAnewWhenStartedInIt() {
        QTemporaryDir other, dataHome;
        QVERIFY(QDir(other.path()).mkpath("data"));
        const QDir user(dataHome.filePath("mondaro-dictionary"));
        QVERIFY(user.mkpath("."));
        // This link works and its target exists, so a check for the mere presence of `data` would
        // keep it. Only a comparison with the program's own installation shows that it has to go.
        QVERIFY(QFile::link(other.filePath("data"), user.filePath("data")));
        QProcess program;
        program.setProcessEnvironment(WithDataHome(dataHome.path()));
        program.setWorkingDirectory(user.path());
        program.start(kProgram, {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(InstanceAnswers(), 10000);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QFileInfo(user.filePath("data")).symLinkTarget(),
                 QDir(kStage).canonicalPath() + "/data");
    }

    // A program whose installation has no data says where it looked and makes no folder.
    void anInstallationWithoutDataIsReportedWithStatusOne() {
        QTemporaryDir prefix, dataHome;
        QVERIFY(QDir(prefix.path()).mkpath("lib/mondaro-dictionary"));
        const QString copy = prefix.filePath("lib/mondaro-dictionary/mondaro-dictionary");
        // A copy and not a link: the path of a running program resolves to the link's target,
        // which would lead back to the stage and its data.
        QVERIFY(QFile::copy(kProgram, copy));
        const Ending ending = RunUntilEnd(copy, prefix.path(), dataHome.path());
        QCOMPARE(ending.status, 1);
        // The place is worked out from the program's own path: from prefix/lib/mondaro-dictionary
        // up to prefix, then down to share/mondaro-dictionary/data.
        QVERIFY2(ending.error.contains(prefix.filePath("share/mondaro-dictionary/data")),
                 qPrintable(ending.error));
        QVERIFY(QDir(dataHome.path()).isEmpty());
    }

    void aUsersFolderThatCannotBeMadeIsReportedWithStatusOne() {
        QTemporaryDir empty, dataHome;
        // A plain file where the folder should go stops its creation for root as well, whom
        // missing write rights would not stop.
        QFile blocker(dataHome.filePath("mondaro-dictionary"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Ending ending = RunUntilEnd(kProgram, empty.path(), dataHome.path());
        QCOMPARE(ending.status, 1);
        QVERIFY2(ending.error.contains(QStringLiteral("cannot be made")), qPrintable(ending.error));
        QVERIFY2(ending.error.contains(blocker.fileName()), qPrintable(ending.error));
    }

    // Where the instance's socket cannot be made and nobody answers there, the program runs
    // alone: it says so on stderr and works as usual (its lists are saved at the end).
    void anUnusableSocketPathRunsTheProgramAloneAndSaysSo_data() {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::addColumn<QString>("told");
        // A folder where the socket goes, in the session's runtime folder.
        QTest::newRow("a folder at the socket") << true << "mondaro-dictionary/instance: ";
        // Without a runtime folder: the temporary folder's socket folder is another user's.
        QTest::newRow("the socket folder another user's")
            << false << "mondaro-dictionary-0: belongs to another user (user id 65534)";
    }
    void anUnusableSocketPathRunsTheProgramAloneAndSaysSo() {
        QFETCH(bool, runtimeFolder);
        QFETCH(QString, told);
        // Skips only this row; the other one runs for any user.
        if (!runtimeFolder && ::getuid() != 0)
            QSKIP("only root can make a folder for another user");
        QTemporaryDir tmp, run;
        QVERIFY(QFile::link(kStage + "/data", run.filePath("data")));
        QProcessEnvironment environment = Offscreen();
        // Set for both rows, so that the program does not touch the real temporary folder, where a
        // socket folder of the user's may lie.
        environment.insert(QStringLiteral("TMPDIR"), tmp.path());
        if (runtimeFolder) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.path());
            QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0700) == 0);
            // A folder with the socket's name can neither be bound nor connected to, so the
            // program can become neither the instance nor a second start.
            QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("mondaro-dictionary/instance")));
            QVERIFY(::chmod(QFile::encodeName(tmp.filePath("mondaro-dictionary")).constData(),
                            0700) == 0);
        } else {
            // Offscreen() has set it, and with a runtime folder the program would not turn to the
            // temporary folder.
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            const QString taken = tmp.filePath(QStringLiteral("mondaro-dictionary-0"));
            QVERIFY(QDir().mkdir(taken));
            // The id has to be the one named in the expected message of this row.
            QVERIFY(::chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(run.path());
        process.start(kProgram, {});
        QVERIFY(process.waitForStarted());
        QString error;
        QDeadlineTimer deadline(10000);
        // There is no socket to ask here, so the message itself is the sign that the start got
        // this far. Each read empties the channel, hence the collecting in `error`. The loop also
        // stops when the program ends early, and the state check below then fails.
        while (!error.contains(QStringLiteral("runs without")) && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            error += QString::fromLocal8Bit(process.readAllStandardError());
        }
        QCOMPARE(process.state(), QProcess::Running);
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        // Adds what came after the loop, since the message may have arrived in pieces.
        error += QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.contains(told), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("a later start opens a window of its own")),
                 qPrintable(error));
        QVERIFY(QFile::exists(run.filePath("lang1.sav")));
    }

    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: mondaro-dictionary ";
        // An option counts after a word too: help is shown and the word is not looked up.
        QTest::newRow("-h among words")
            << QStringList{"house", "-h"} << "Usage: mondaro-dictionary ";
        QTest::newRow("--version")
            << QStringList{"--version"} << "mondaro-dictionary (Mondaro Dictionary English-Greek) ";
        QTest::newRow("-V") << QStringList{"-V"} << "mondaro-dictionary (";
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        const Output output = RunWithoutDisplay(arguments);
        QCOMPARE(output.status, 0);
        QVERIFY2(output.out.startsWith(start), qPrintable(output.out));
        // Nothing at all may appear on stderr, so a warning from the toolkit about the missing
        // display fails the test too.
        QCOMPARE(output.error, QString());
    }

    void withoutADisplayTheStartSaysSoInOneLine() {
        const Output output = RunWithoutDisplay({"house"});
        QCOMPARE(output.status, 1);
        // Compared as a whole, so the toolkit's own messages must not be added to this line.
        QCOMPARE(output.error,
                 QStringLiteral("mondaro-dictionary: cannot open the display: neither DISPLAY "
                                "nor WAYLAND_DISPLAY is set\n"));
        QCOMPARE(output.out, QString());
    }

    void aWrongCommandLineIsStatusTwo() {
        // The run has no display either, yet the status is 2 and not 1: the command line is
        // checked before the display.
        const Output output = RunWithoutDisplay({"--nonsense"});
        QCOMPARE(output.status, 2);
        QVERIFY2(output.error.contains("unknown option '--nonsense'"), qPrintable(output.error));
        QVERIFY2(output.error.contains("--help"), qPrintable(output.error));
    }

    void aFullDiskUnderHelpIsStatusOne() {
        QProcess process;
        // /dev/full can be opened, but each write to it fails for lack of space. The program
        // therefore has to check that its output went out before it reports success.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(kProgram, {"--help"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).contains("write error"));
    }

    // Another user's shared folder with data and a planted link to the user's notes: the
    // program runs in the user's own folder instead, says why, and writes nothing there.
    void aSharedFolderOfAnotherUsersIsNotRunIn() {
        // The ids only have to differ from each other and from root's. The first account merely
        // owns files; the program runs as the second.
        Account attacker(54321), victim(54322);
        if (!victim.usable()) QSKIP("two accounts need root and setpriv");
        QTemporaryDir shared;
        // Everyone may create files here, but the sticky bit lets only the owner remove or rename
        // them, as in /tmp. It also opens up the folder, which QTemporaryDir makes for its owner
        // alone.
        QVERIFY(::chmod(shared.path().toLocal8Bit(), 01777) == 0);
        const QString notes = victim.Home("notes.txt");
        QVERIFY(victim.Write(notes, "MY NOTES\n"));
        QVERIFY(QFile::link(kStage + "/data", shared.filePath("data")));
        // A program that saved its list in this folder would write through the link and overwrite
        // the notes.
        QVERIFY(QFile::link(notes, shared.filePath("lang1.sav")));
        QVERIFY(attacker.Own(shared.filePath("data")) &&
                attacker.Own(shared.filePath("lang1.sav")));

        QProcess program;
        victim.Start(program, shared.path());
        QVERIFY(program.waitForStarted());
        const QString own = victim.Home(".local/share/mondaro-dictionary");
        // The link in the account's own folder is the sign to wait for, because this instance's
        // socket is in the account's runtime folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(own + "/data").isSymLink(), 10000);
        // The link shows only that the folder was set up, not that the start is over, so the kill
        // request waits a little longer.
        QTest::qWait(1500);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(error.contains(shared.path()) && error.contains(QStringLiteral("another user")),
                 qPrintable(error));
        QCOMPARE(Content(notes), QByteArray("MY NOTES\n"));
        QVERIFY(!QFile::exists(shared.filePath("lang2.sav")));
        // Still a link, so the list was not put in its place by renaming a new file either.
        QVERIFY(QFileInfo(shared.filePath("lang1.sav")).isSymLink());
        QVERIFY(QFile::exists(own + "/lang1.sav") && QFile::exists(own + "/lang2.sav"));
    }

    // A data home in a folder everyone may write, where another user made the program's folder
    // (or the settings' folder) with links of theirs: refused with status 1, nothing written.
    void aFolderMadeByAnotherUserIsRefusedWithStatusOne_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("folder");
        QTest::newRow("user folder") << "XDG_DATA_HOME"
                                     << "mondaro-dictionary";
        QTest::newRow("settings folder") << "XDG_CONFIG_HOME"
                                         << "Palvex";
    }
    void aFolderMadeByAnotherUserIsRefusedWithStatusOne() {
        QFETCH(QString, variable);
        QFETCH(QString, folder);
        Account attacker(54321), victim(54322);
        if (!victim.usable()) QSKIP("two accounts need root and setpriv");
        QTemporaryDir open, empty;
        // The program starts in a folder of the account's own without data, which sends it on to
        // the user's folder.
        QVERIFY(::chmod(open.path().toLocal8Bit(), 01777) == 0 && victim.Own(empty.path()));
        const QString notes = victim.Home("notes.txt");
        QVERIFY(victim.Write(notes, "MY NOTES\n"));
        const QString planted = open.filePath(folder);
        QVERIFY(QDir(planted).mkpath(".") && attacker.Own(planted));
        // Everyone may write here, so missing rights cannot be the cause of the refusal; what
        // remains is the owner.
        QVERIFY(::chmod(planted.toLocal8Bit(), 0777) == 0);
        // All three links are made for both rows, so any list or settings file written in the
        // planted folder would change the notes.
        for (const char* name :
             {"lang1.sav", "lang2.sav", "Mondaro Dictionary English-Greek.conf"}) {
            QVERIFY(QFile::link(notes, planted + "/" + name));
            QVERIFY(attacker.Own(planted + "/" + name));
        }
        QProcessEnvironment settings;
        settings.insert(variable, open.path());
        QProcess program;
        victim.Start(program, empty.path(), settings);
        // No kill request is sent: the program has to end by itself.
        QVERIFY(program.waitForFinished(10000));
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(error.contains(planted) && error.contains(QStringLiteral("another user")),
                 qPrintable(error));
        QCOMPARE(Content(notes), QByteArray("MY NOTES\n"));
        // Looks only at plain files directly in the home folder; folders such as "runtime" do not
        // count.
        QCOMPARE(QDir(victim.Home()).entryList(QDir::Files), QStringList{"notes.txt"});
    }

    // A normal user who took the read right from their list and their settings: after a run
    // both hold what they held, and each was named once. (Root reads any file, so the run is
    // another account's.)
    void filesTheUserCannotReadAreKeptByteForByte() {
        Account user(54322);
        if (!user.usable()) QSKIP("a second account needs root and setpriv");
        QTemporaryDir folder;
        QVERIFY(user.Own(folder.path()));
        QVERIFY(QFile::link(kStage + "/data", folder.filePath("data")));
        const QByteArray words("CAT\r\nDOG\r\nMY OWN WORDS\r\n");
        const QByteArray settings("[Language]\n0=(none)\n\n[Settings]\nInterface=17\n");
        const QString list = folder.filePath("lang1.sav");
        const QString config = user.Home("config/Palvex/Mondaro Dictionary English-Greek.conf");
        QVERIFY(QDir(user.Home()).mkpath("config/Palvex"));
        // mkpath ran as root and made both levels root's, so each one is handed over.
        QVERIFY(user.Own(user.Home("config")) && user.Own(user.Home("config/Palvex")));
        QVERIFY(user.Write(list, words) && user.Write(config, settings));
        // The list may still be written by its owner, only not read. A program that took the
        // failed read for an empty list could therefore replace it at closing. The settings file
        // loses all rights.
        QVERIFY(::chmod(list.toLocal8Bit(), 0200) == 0 && ::chmod(config.toLocal8Bit(), 0) == 0);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), user.Home("config"));
        QProcess program;
        user.Start(program, folder.path(), environment);
        QVERIFY(program.waitForStarted());
        QTest::qWait(2000);  // the window is up; the files were read at its set-up
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 0);
        // The full path is counted, so a second message about the same file, say at closing, fails
        // the test.
        QCOMPARE(error.count(list), 1);
        QCOMPARE(error.count(config), 1);
        QVERIFY2(error.contains(QStringLiteral("Permission denied")), qPrintable(error));
        // Readable here in spite of the modes, because the test itself runs as root.
        QCOMPARE(Content(list), words);
        QCOMPARE(Content(config), settings);
        QVERIFY(QFile::exists(folder.filePath("lang2.sav")));
    }

    // Files of the user's own that cannot be read: the program starts, says which once, and
    // leaves them as they are.
    void listsThatCannotBeReadAreToldAndKept_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a pipe") << "pipe";
    }
    void listsThatCannotBeReadAreToldAndKept() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QVERIFY(QFile::link(kStage + "/data", folder.filePath("data")));
        const QString list = folder.filePath("lang1.sav");
        if (kind == "folder") QVERIFY(QDir(list).mkpath("."));
        // Opening a pipe to read waits for a writer, and none ever comes. A program that simply
        // opened its list would hang at the start.
        if (kind == "pipe") QCOMPARE(::mkfifo(list.toLocal8Bit(), 0644), 0);
        const Ending ending = RunUntilTerminated(folder.path());
        QCOMPARE(ending.status, 0);
        const QString& error = ending.error;
        QCOMPARE(error.count(QStringLiteral("cannot be read")), 1);
        QVERIFY2(error.contains(list), qPrintable(error));
        // A folder has to be still a folder, and the pipe must not have become one.
        QCOMPARE(QFileInfo(list).isDir(), kind == "folder");
        // The list that could not be read does not keep the other one from being saved.
        QVERIFY(QFile::exists(folder.filePath("lang2.sav")));
    }

    // A copy of the data with one byte changed still opens; the check after start finds it.
    void damagedDataIsToldOnceAfterStart() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("data"));
        // Copied and not linked, because the byte changed below would otherwise be changed in the
        // stage.
        for (const QString& name : QDir(kStage + "/data").entryList(QDir::Files))
            QVERIFY(QFile::copy(kStage + "/data/" + name, folder.filePath("data/" + name)));
        QFile table(folder.filePath("data/l2l1data.bin"));
        QVERIFY(table.open(QIODevice::ReadWrite));
        QVERIFY(table.seek(table.size() / 2));
        // peek() leaves the position where it is, so the write below hits the same byte. Flipping
        // one bit always gives a different value, for example 0x41 becomes 0x61, and the file
        // keeps its size.
        const char byte = table.peek(1).at(0) ^ 0x20;
        QVERIFY(table.write(&byte, 1) == 1);
        table.close();
        QProcess program;
        program.setProcessEnvironment(Offscreen());
        program.setWorkingDirectory(folder.path());
        program.start(kProgram, {});
        QVERIFY(program.waitForStarted());
        QString error;
        // The macro evaluates the expression again and again. That suits the += here: each read
        // takes only what is new and adds it to the text searched.
        QTRY_VERIFY_WITH_TIMEOUT(
            (error += QString::fromLocal8Bit(program.readAllStandardError())).contains("reinstall"),
            10000);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        error += QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 0);
        // Counted over the whole run, including what was said after the kill request.
        QCOMPARE(error.count(QStringLiteral("damaged")), 1);
        QVERIFY2(error.contains(QStringLiteral("l2l1data.bin")), qPrintable(error));
    }

    // Runs the dialog inside the test process, where its widgets can be asked directly; no program
    // is started and no socket used.
    void typingHouseSelectsItAndShowsItsGreekTranslations() {
        Dictionary dictionary;
        ScriptFonts fonts;
        MainDialog dialog(dictionary, fonts);
        QTemporaryDir lists;
        // The lists get a temporary folder of their own, apart from the data, so nothing is saved
        // in the stage.
        QVERIFY(dialog.Setup((kStage + "/data").toStdString(), lists.path().toStdString()));
        dialog.show();
        QTest::keyClicks(dialog.entryCombo()->lineEdit(), QStringLiteral("house"));
        int row = dialog.wordListPage()->listBox()->SelectedRow();
        QVERIFY(row >= 0);
        // Typed in small letters, found in capitals: the selection does not depend on the case.
        QCOMPARE(dialog.wordListPage()->listBox()->RowText(row), std::string("HOUSE"));
        bool spiti = false;
        // The translation may be in any row. The texts are compared byte for byte, and the escapes
        // keep the expected bytes independent of this file's encoding.
        for (int i = 0; i < dialog.translationView()->RowCount(); ++i)
            spiti = spiti || dialog.translationView()->ItemText(i, 1) == "\xD3\xD0\xC9\xD4\xC9";
        QVERIFY(spiti);
        QCOMPARE(dialog.translationView()->ItemText(0, 0).empty(), false);
    }
};

// Provides main() with the application object that the dialog test needs. The class is declared in
// a .cpp file, so its moc output has to be included below.
QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
