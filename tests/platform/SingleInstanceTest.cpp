/*
 * Sets SingleInstance objects against each other inside one process, to check which of them gets a
 * name, what the refused one can ask of the holder and when the name is free again. Claim()
 * decides who holds the name, and a SendShowRequest() from the other object comes out as the
 * holder's showRequested signal. Apart from the check of the default name, the tests use a path in
 * a temporary folder of their own, so a running program cannot hold it.
 */
#include "PlatformTests.h"
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace mondaro;

namespace {

// Leaves a socket file nobody listens on, as a crashed instance does.
bool LeaveStaleSocket(const QString& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray name = QFile::encodeName(path);
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    // bind() creates the file and close() does not remove it, and listen() is never called, so the
    // path stays behind with nothing to answer a connection.
    bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void defaultNameIsPerUser() {
        QCOMPARE(SingleInstance::DefaultServerName(),
                 QString("mondaro-dictionary-%1").arg(::getuid()));
    }

    void secondInstanceFindsTheFirstAndAsksItToShow() {
        QTemporaryDir folder;
        QString name = folder.filePath("instance");
        SingleInstance first(name);
        QVERIFY(first.Claim());
        QVERIFY(first.IsListening());
        // The spy has to be connected before the request goes out, or it would miss the signal.
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(name);
        QVERIFY(!second.Claim());
        QVERIFY(!second.IsListening());
        QVERIFY(second.SendShowRequest(1000));
        // Both ends live in this thread; wait() runs the event loop in which the request arrives.
        QVERIFY(shown.wait(2000));
        QCOMPARE(shown.count(), 1);
    }

    void probeOfTheSecondInstanceShowsNothing() {
        QTemporaryDir folder;
        QString name = folder.filePath("instance");
        SingleInstance first(name);
        QVERIFY(first.Claim());
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        SingleInstance second(name);
        QVERIFY(!second.Claim());
        // Gives a signal set off by the refused Claim() time to arrive before the count is read.
        QTest::qWait(50);
        QCOMPARE(shown.count(), 0);
    }

    void staleNameLeftByACrashIsTakenOver() {
        QTemporaryDir folder;
        QString name = folder.filePath("instance");
        QVERIFY(LeaveStaleSocket(name));
        SingleInstance restarted(name);
        QVERIFY(restarted.Claim());
        SingleInstance later(name);
        // The takeover must leave a name that is really held, so a further claim has to fail.
        QVERIFY(!later.Claim());
    }

    void nameIsFreeAgainWhenTheFirstEnds() {
        QTemporaryDir folder;
        QString name = folder.filePath("instance");
        {
            // Leaving the inner scope destroys the holder, and that alone has to release the name.
            SingleInstance first(name);
            QVERIFY(first.Claim());
        }
        SingleInstance next(name);
        QVERIFY(next.Claim());
    }

    void showRequestWithoutAFirstInstanceFails() {
        QTemporaryDir folder;
        SingleInstance lonely(folder.filePath("nobody"));
        QVERIFY(!lonely.SendShowRequest(200));
    }
};

int RunSingleInstanceTest(int argc, char** argv) {
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
