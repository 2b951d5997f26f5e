#pragma once

#include <QString>
#include <QStringList>

namespace mondaro {

// What a start of the program was asked to do, read from its arguments before the toolkit
// starts: help and the version need no display.
struct CommandLine {
    enum class Action { Run, Help, Version, Usage };
    // Where the text to look up comes from: none (just show the window), the words given, the
    // X primary selection or the clipboard.
    enum class Source { None, Words, Selection, Clipboard };

    Action action = Action::Run;
    Source source = Source::None;
    QString text;                // the words, joined by one space
    QString error;               // for Action::Usage: what was wrong
    QStringList toolkitOptions;  // the toolkit's own options (-platform NAME, …), passed on
};

// `arguments` without the program name. GNU form: options anywhere, "--" ends them, "-" alone
// and everything after "--" are words.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help and of --version.
QString CommandLineHelp();
QString CommandLineVersion();

}  // namespace mondaro
