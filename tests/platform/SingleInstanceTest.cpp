/*
 * Checks that one process per user owns a Unix socket, that later starts find it and hand it their
 * request, and that other users are kept out on both sides. Most tests give several SingleInstance
 * objects the same path in a fresh temporary folder; they share one process and one event loop, so
 * a request shows up only after the loop has run. The request lines, the bounds on open
 * connections and the choice of the socket's folder are tested directly, below SingleInstance.
 * Tests that need a second account start a Python script as that user, and skip themselves when
 * not run by root.
 */
#include "PlatformTests.h"
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "InstanceRequest.h"
#include "LocalInstanceChannel.h"
#include "SocketFolder.h"

using namespace mondaro;

// Lets the type be a table column and be taken out of the spy's QVariant. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(InstanceRequest)

namespace {

using Kind = InstanceRequest::Kind;
// StartAsOtherUser and the expected message in aSocketFolderOfAnotherUserIsRefused spell this
// number out as text, so they must change with it.
constexpr uid_t kOtherUser = 65534;  // nobody

// Leaves a socket file nobody listens on, as a crashed instance does.
bool LeaveStaleSocket(const QString& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    // Zeroed, so that the copied name is followed by the zero byte that ends it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray name = QFile::encodeName(path);
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    // Bound but never listened on. Closing the descriptor does not remove the file, so a later
    // connect finds the path and is refused.
    bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

// Uses lstat, so a link is judged itself and not its target. Returns -1 on failure, which no real
// mode equals.
int ModeOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The system's own interpreter: one under a user's home may be out of the other user's reach.
QString SystemPython() {
    return QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin", "/bin"});
}

// A second account runs a process: root switches to `nobody` with setpriv.
bool CanRunAsAnotherUser() {
    return ::getuid() == 0 && !QStandardPaths::findExecutable("setpriv").isEmpty() &&
           !SystemPython().isEmpty();
}

// python3 code run as `nobody`, given the socket path as its argument.
QProcess* StartAsOtherUser(const char* code, const QString& socketPath, QObject* parent) {
    // The parent owns the process, and start() does not wait for it to finish: callers have to
    // wait for its end or its output themselves.
    auto* process = new QProcess(parent);
    process->start(QStringLiteral("setpriv"),
                   {"--reuid=65534", "--regid=65534", "--clear-groups", SystemPython(), "-c",
                    QString::fromLatin1(code), socketPath});
    return process;
}

// Stays connected for up to 3 seconds after sending, until the other side answers or closes. Only
// errors of that last read are swallowed, so exit code 0 proves that the script connected and sent
// its line.
constexpr char kSayShow[] =
    "import socket,sys\n"
    "s=socket.socket(socket.AF_UNIX)\n"
    "s.connect(sys.argv[1])\n"
    "s.sendall(b'show\\n')\n"
    "s.settimeout(3)\n"
    "try:\n  s.recv(10)\nexcept OSError:\n  pass\n";
// Prints "ready" only once it listens, which gives the test something to wait for. It loops until
// it is killed.
constexpr char kListen[] =
    "import socket,sys\n"
    "s=socket.socket(socket.AF_UNIX)\n"
    "s.bind(sys.argv[1])\n"
    "s.listen(4)\n"
    "print('ready',flush=True)\n"
    "while True:\n  c,_=s.accept()\n  c.recv(100)\n  c.close()\n";

// A folder anyone may enter, so that the peer check is the last guard left.
QString OpenFolder(const QTemporaryDir& folder) {
    // Qt's permission flags are hexadecimal, one digit each for owner, user, group and others, so
    // 0x7777 gives all rights to everyone. QTemporaryDir makes its folder for the owner alone,
    // which would keep the other user out.
    QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
    return folder.filePath("instance");
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aLaterStartHandsItsRequestToTheFirst_data() {
        QTest::addColumn<InstanceRequest>("request");
        QTest::newRow("show") << InstanceRequest{Kind::Show, {}};
        QTest::newRow("look up") << InstanceRequest{Kind::Lookup, "house"};
        // The newline inside the text must survive although a newline also ends the request line,
        // so it has to travel in encoded form.
        QTest::newRow("look up Greek with spaces")
            << InstanceRequest{Kind::Lookup, QString::fromUtf8("καλή μέρα\n")};
        // An empty text must still arrive as a look-up and not turn into another kind.
        QTest::newRow("look up nothing") << InstanceRequest{Kind::Lookup, ""};
        QTest::newRow("the selection") << InstanceRequest{Kind::LookUpSelection, {}};
        QTest::newRow("the clipboard") << InstanceRequest{Kind::LookUpClipboard, {}};
    }
    void aLaterStartHandsItsRequestToTheFirst() {
        QFETCH(InstanceRequest, request);
        QTemporaryDir folder;
        const QString path = folder.filePath("instance");
        SingleInstance first(path);
        QCOMPARE(first.ClaimInstance(), SingleInstance::Claim::First);
        QSignalSpy requested(&first, &SingleInstance::requested);

        SingleInstance second(path);
        QCOMPARE(second.ClaimInstance(), SingleInstance::Claim::Running);
        QCOMPARE(second.Send(request, 1000), SingleInstance::Sent::Delivered);
        // wait() counts only signals emitted from here on. The first instance reads the request
        // once this loop runs, after Send has returned.
        QVERIFY(requested.wait(2000));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).value<InstanceRequest>(), request);
    }

    void theProbeOfALaterStartAsksNothing() {
        QTemporaryDir folder;
        const QString path = folder.filePath("instance");
        SingleInstance first(path);
        QCOMPARE(first.ClaimInstance(), SingleInstance::Claim::First);
        QSignalSpy requested(&first, &SingleInstance::requested);
        SingleInstance second(path);
        QCOMPARE(second.ClaimInstance(), SingleInstance::Claim::Running);
        // Gives the first instance time to accept the probe's connection and see it close; without
        // it a count of 0 would prove nothing.
        QTest::qWait(50);
        QCOMPARE(requested.count(), 0);
    }

    void aStaleSocketLeftByACrashIsTakenOver() {
        QTemporaryDir folder;
        const QString path = folder.filePath("instance");
        QVERIFY(LeaveStaleSocket(path));
        SingleInstance restarted(path);
        QCOMPARE(restarted.ClaimInstance(), SingleInstance::Claim::First);
        // Shows that the restarted instance really listens, and did not merely report that it was
        // first.
        SingleInstance later(path);
        QCOMPARE(later.ClaimInstance(), SingleInstance::Claim::Running);
    }

    void theSocketIsFreeAgainWhenTheFirstEnds() {
        QTemporaryDir folder;
        const QString path = folder.filePath("instance");
        {
            // The inner block ends this instance before the next claim, so its destructor must
            // give the socket up.
            SingleInstance first(path);
            QCOMPARE(first.ClaimInstance(), SingleInstance::Claim::First);
        }
        SingleInstance next(path);
        QCOMPARE(next.ClaimInstance(), SingleInstance::Claim::First);
    }

    // Something else at the socket's path, which cannot be removed: nobody answers and
    // nothing can listen there, so the instance can only run alone.
    void aFolderAtTheSocketPathLeavesTheInstanceAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath("instance");
        QVERIFY(QDir().mkdir(path));
        SingleInstance blocked(path);
        QCOMPARE(blocked.ClaimInstance(), SingleInstance::Claim::Alone);
        QVERIFY2(blocked.why().startsWith(path + ": "), qPrintable(blocked.why()));
        // The failed claim must not have cleared the path by removing what was there.
        QVERIFY(QFileInfo(path).isDir());
    }

    void aRequestWithoutAFirstInstanceFindsNone() {
        QTemporaryDir folder;
        SingleInstance lonely(folder.filePath("nobody"));
        // Nobody has claimed this path, and Send must tell that apart from a refusal.
        QCOMPARE(lonely.Send({Kind::Show, {}}, 200), SingleInstance::Sent::NoInstance);
    }

    // Connections that say nothing are dropped at their deadline; until then, more than the
    // bound are turned away, and afterwards a request gets through again.
    void silentConnectionsAreBoundedAndDropped() {
        QTemporaryDir folder;
        const QString path = folder.filePath("instance");
        // Uses the channel itself, since its bound and deadline are what is measured; the user id
        // names whose connections it takes.
        LocalInstanceChannel first(path, ::getuid());
        QString why;
        QCOMPARE(first.ClaimSocket(why), LocalInstanceChannel::Claim::First);
        QSignalSpy requested(&first, &LocalInstanceChannel::requested);
        // Held by pointer because a QLocalSocket can be neither copied nor moved, and kept to the
        // end so that no socket closes from this side.
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        // Three more than the bound, so that some must be turned away.
        for (int i = 0; i < LocalInstanceChannel::kMaxOpen + 3; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(path);
        }
        const auto openOnes = [&silent] {
            return std::count_if(silent.begin(), silent.end(), [](const auto& socket) {
                return socket->state() == QLocalSocket::ConnectedState;
            });
        };
        // The ones beyond the bound are closed at once, the rest at the deadline.
        QTRY_COMPARE_WITH_TIMEOUT(openOnes(), LocalInstanceChannel::kMaxOpen, 1000);
        // Sockets learn of the close through the event loop, which the QTRY macros keep running.
        // The 2000 ms on top of the deadline allow for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(openOnes(), 0, LocalInstanceChannel::kReadDeadlineMs + 2000);
        QCOMPARE(first.Send({Kind::Show, {}}, 1000, why), LocalInstanceChannel::Sent::Delivered);
        QVERIFY(requested.wait(2000));
    }

    void requestLinesOfOtherShapesAreNoRequests_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown word") << QByteArray("quit\n");
        QTest::newRow("show with more") << QByteArray("show now\n");
        QTest::newRow("a raw space in the text") << QByteArray("lookup a b\n");
        // The length is given because the text holds a NUL: 7 bytes for "lookup ", then a, NUL, b
        // and the newline make 11.
        QTest::newRow("a NUL in the text") << QByteArray("lookup a\0b\n", 11);
        // The text alone fills the limit, so with "lookup " and the newline the line is 8 bytes
        // over it.
        QTest::newRow("too long") << "lookup " + QByteArray(kMaxRequestLine, 'a') + "\n";
    }
    void requestLinesOfOtherShapesAreNoRequests() {
        QFETCH(QByteArray, line);
        QVERIFY(!DecodeRequestLine(line).has_value());
    }

    void aLongTextIsCutBeforeItIsSent() {
        // Each of these letters takes two bytes in UTF-8, so the encoded line grows faster than
        // the text. Even at the full kMaxRequestText letters it has to fit into kMaxRequestLine,
        // as the next check demands.
        const QByteArray line = EncodeRequestLine({Kind::Lookup, QString(5000, QChar(0x03A9))});
        QVERIFY(line.size() <= kMaxRequestLine);
        const std::optional<InstanceRequest> back = DecodeRequestLine(line);
        QVERIFY(back.has_value());
        QCOMPARE(back->text, QString(kMaxRequestText, QChar(0x03A9)));
    }

    void theSocketFolderIsAPrivateOne() {
        // One folder plays the session's runtime folder, the other the shared temporary one, so
        // the real ones are not touched.
        QTemporaryDir runtime, tmp;
        const std::string run = runtime.path().toStdString();
        const std::string temp = tmp.path().toStdString();
        const uid_t me = ::getuid();
        const std::string own = temp + "/mondaro-dictionary-" + std::to_string(me);

        // The session's runtime folder, when it is the user's own, holds a folder made 0700.
        QVERIFY(::chmod(run.c_str(), 0700) == 0);
        socketfolder::Choice choice = socketfolder::Choose(run.c_str(), temp.c_str(), me);
        QCOMPARE(choice.folder, run + "/mondaro-dictionary");
        QCOMPARE(ModeOf(choice.folder), 0700);

        // A runtime folder others may enter is not used; nor is a missing one.
        QVERIFY(::chmod(run.c_str(), 0755) == 0);
        choice = socketfolder::Choose(run.c_str(), temp.c_str(), me);
        QCOMPARE(choice.folder, own);
        QCOMPARE(ModeOf(own), 0700);
        // The folder exists by now with mode 0700, so this call and the next also show that a
        // private folder made earlier is accepted again.
        QCOMPARE(socketfolder::Choose(nullptr, temp.c_str(), me).folder, own);
        QCOMPARE(socketfolder::Choose("relative", temp.c_str(), me).folder, own);

        // A folder that is there already is checked before use.
        QVERIFY(::chmod(own.c_str(), 0755) == 0);
        // A folder with wider rights is refused and not quietly narrowed: the choice comes back
        // empty, with the wanted mode in the error.
        choice = socketfolder::Choose(nullptr, temp.c_str(), me);
        QVERIFY(choice.folder.empty());
        QVERIFY2(choice.error.find("0700") != std::string::npos, choice.error.c_str());
        QVERIFY(::rmdir(own.c_str()) == 0);
        QVERIFY(::symlink(run.c_str(), own.c_str()) == 0);
        choice = socketfolder::Choose(nullptr, temp.c_str(), me);
        QVERIFY(choice.folder.empty());
        QVERIFY2(choice.error.find("link") != std::string::npos, choice.error.c_str());
        QVERIFY(::unlink(own.c_str()) == 0);
        // The temporary QFile creates an empty file and closes it at once, leaving a regular file
        // where the folder should be.
        QVERIFY(QFile(QString::fromStdString(own)).open(QIODevice::WriteOnly));
        choice = socketfolder::Choose(nullptr, temp.c_str(), me);
        QVERIFY(choice.folder.empty());
        QVERIFY2(choice.error.find("not a folder") != std::string::npos, choice.error.c_str());
    }

    void aSocketFolderOfAnotherUserIsRefused() {
        if (::getuid() != 0) QSKIP("another user's folder can only be made by root");
        QTemporaryDir tmp;
        const std::string own = tmp.path().toStdString() + "/mondaro-dictionary-0";
        QVERIFY(::mkdir(own.c_str(), 0700) == 0);
        // The mode is the right 0700, so the owner is the only thing left to object to.
        QVERIFY(::chown(own.c_str(), kOtherUser, kOtherUser) == 0);
        const socketfolder::Choice choice =
            socketfolder::Choose(nullptr, tmp.path().toLocal8Bit().constData(), 0);
        QVERIFY(choice.folder.empty());
        QVERIFY2(choice.error.find("belongs to another user (user id 65534)") != std::string::npos,
                 choice.error.c_str());
    }

    // The first instance drops a request from another user's process unread; the same
    // request from the user's own process is served (so the check is what stops the other).
    void aRequestFromAnotherUserIsDropped() {
        if (!CanRunAsAnotherUser()) QSKIP("needs root, setpriv and python3 to act as another user");
        QTemporaryDir folder;
        const QString path = OpenFolder(folder);
        SingleInstance first(path);
        QCOMPARE(first.ClaimInstance(), SingleInstance::Claim::First);
        // The socket's own rights would stop the stranger before the check does.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
        QSignalSpy requested(&first, &SingleInstance::requested);
        QProcess* stranger = StartAsOtherUser(kSayShow, path, this);
        // Waits with the event loop running, as the first instance lives in this process and must
        // accept the connection meanwhile. A blocking waitForFinished would keep it from doing so.
        QTRY_VERIFY_WITH_TIMEOUT(stranger->state() == QProcess::NotRunning, 5000);
        // Exit code 0 shows that the request was sent, so the count of 0 below is not owed to a
        // script that failed to start.
        QCOMPARE(stranger->exitCode(), 0);
        QCOMPARE(requested.count(), 0);

        QProcess own;
        own.start(SystemPython(), {"-c", QString::fromLatin1(kSayShow), path});
        QTRY_VERIFY_WITH_TIMEOUT(own.state() == QProcess::NotRunning, 5000);
        // The count covers the whole test: one request in all, from the user's own process.
        QCOMPARE(requested.count(), 1);
    }

    // A socket held by another user's process is never taken for the user's instance, and
    // nothing is handed to it.
    void anInstanceOfAnotherUserIsNotSpokenTo() {
        if (!CanRunAsAnotherUser()) QSKIP("needs root, setpriv and python3 to act as another user");
        QTemporaryDir folder;
        const QString path = OpenFolder(folder);
        QProcess* stranger = StartAsOtherUser(kListen, path, this);
        // Blocking is fine here, as the listener is a process of its own. Its "ready" means that
        // the socket can be connected to.
        QVERIFY(stranger->waitForReadyRead(5000));
        SingleInstance later(path);
        // Somebody does answer at the path, so this is Refused and neither Running nor Alone.
        QCOMPARE(later.ClaimInstance(), SingleInstance::Claim::Refused);
        QVERIFY2(later.why().contains("another user"), qPrintable(later.why()));
        QCOMPARE(later.Send({Kind::Show, {}}, 1000), SingleInstance::Sent::Refused);
        stranger->kill();
        // Waits for the end, so that the QProcess is not destroyed while its program still runs.
        stranger->waitForFinished();
    }
};

int RunSingleInstanceTest(int argc, char** argv) {
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
