/*
 * Opens the help by trying its two forms in turn: OpenHelp checks for the viewer and the files,
 * HelpCandidates puts the usable ones in order, and the first one the shell accepts ends the
 * search.
 */
#include "HelpFile.h"

#include <QUrl>

#include "DesktopShell.h"

namespace mondaro {

QStringList HelpCandidates(bool viewerRegistered, bool compiledExists, bool pagesExist) {
    QStringList candidates;
    if (viewerRegistered && compiledExists) candidates << QString::fromLatin1(kCompiledHelpFile);
    if (pagesExist) candidates << QString::fromLatin1(kHelpPagesStart);
    return candidates;
}

QString OpenHelp(DesktopShell& shell, const QDir& folder) {
    const bool viewer = !shell.DefaultApplication(QString::fromLatin1(kCompiledHelpType)).isEmpty();
    const QString compiled = folder.absoluteFilePath(QString::fromLatin1(kCompiledHelpFile));
    const QString pages = folder.absoluteFilePath(QString::fromLatin1(kHelpPagesStart));
    // A compiled file the shell refuses leads on to the pages, if these exist.
    for (const QString& name :
         HelpCandidates(viewer, QFileInfo(compiled).isFile(), QFileInfo(pages).isFile())) {
        const QString path = folder.absoluteFilePath(name);
        if (shell.Open(QUrl::fromLocalFile(path))) return path;
    }
    return {};
}

}  // namespace mondaro
