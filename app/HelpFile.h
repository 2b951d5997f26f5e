#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace mondaro {

class DesktopShell;

// The help: the compiled help file, and the same pages as HTML for a desktop without a viewer
// of compiled help. Both are named relative to the program's folder.
inline constexpr char kCompiledHelpFile[] = "dict.chm";
inline constexpr char kHelpPagesStart[] = "help/index.html";
inline constexpr char kCompiledHelpType[] = "application/vnd.ms-htmlhelp";

// The files to hand to the shell, in order, until one is taken: the compiled help where a
// viewer is registered for it, then the pages in the browser; none when neither is there.
QStringList HelpCandidates(bool viewerRegistered, bool compiledExists, bool pagesExist);

// Opens the help of `folder` (the program names its files relative to its current folder)
// through the shell. The path of the file the shell took; empty when there was nothing it
// could open, and then nothing else happens.
QString OpenHelp(DesktopShell& shell, const QDir& folder = QDir::current());

}  // namespace mondaro
