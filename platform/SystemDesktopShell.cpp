/*
 * Opens addresses through Qt and learns default applications from a child process, blocking the
 * caller until it answers or times out.
 */
#include "SystemDesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace mondaro {

bool SystemDesktopShell::Open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QString SystemDesktopShell::DefaultApplication(const QString& mimeType) {
    // Asked without a shell: the type is one argument whatever it holds.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty()) return {};
    QProcess query;
    // Keeps error output out of the answer read below.
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(program, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        // Waits again so the killed child has ended before the QProcess is destroyed.
        query.waitForFinished(kQueryTimeoutMs);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    // Trimming removes the line end after the entry's name.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace mondaro
