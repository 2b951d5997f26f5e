// The session's shell asks xdg-mime which application opens a kind of file: here a stand-in
// xdg-mime on the path answers as a desktop would, or fails.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "PlatformTests.h"
#include "SystemDesktopShell.h"

using namespace mondaro;

class DesktopShellTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir bin_;
    QByteArray savedPath_;

    // An xdg-mime that runs `body` (a shell script's lines) and is the only one on the path.
    void InstallXdgMime(const QByteArray& body) {
        QFile script(bin_.filePath("xdg-mime"));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\n" + body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void init() {
        savedPath_ = qgetenv("PATH");
        // The stand-in's folder is the whole path: the machine's own xdg-mime is never found.
        // The stand-ins use only the shell's built-in commands.
        qputenv("PATH", bin_.path().toLocal8Bit());
    }
    void cleanup() {
        QFile::remove(bin_.filePath("xdg-mime"));
        qputenv("PATH", savedPath_);
    }

    void theRegisteredApplicationIsItsAnswer() {
        // It answers only the question the program means to ask.
        InstallXdgMime(R"(
[ "$1 $2 $3" = "query default application/vnd.ms-htmlhelp" ] || exit 2
echo "xchm.desktop")");
        SystemDesktopShell shell;
        QCOMPARE(shell.DefaultApplication("application/vnd.ms-htmlhelp"),
                 QStringLiteral("xchm.desktop"));
        QCOMPARE(shell.DefaultApplication("text/plain; rm -rf /"), QString());
    }

    void noAnswerAFailureOrNoXdgMimeIsNoApplication_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("nothing registered") << QByteArray("exit 0");
        QTest::newRow("fails") << QByteArray("echo xchm.desktop; exit 3");
        QTest::newRow("killed") << QByteArray("kill -9 $$");
        QTest::newRow("absent") << QByteArray();
    }
    void noAnswerAFailureOrNoXdgMimeIsNoApplication() {
        QFETCH(QByteArray, body);
        if (!body.isEmpty()) InstallXdgMime(body);
        SystemDesktopShell shell;
        QCOMPARE(shell.DefaultApplication("application/vnd.ms-htmlhelp"), QString());
    }
};

int RunDesktopShellTest(int argc, char** argv) {
    DesktopShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopShellTest.moc"
