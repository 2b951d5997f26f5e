/*
 * Turns the argument list into one CommandLine value in a single pass from left to right. The
 * first help option or faulty argument ends the pass with its own result; a version option is just
 * noted, so a later help option or error still decides. After the pass, the words, --selection and
 * --clipboard are checked against each other and become the source and text from which
 * DictionaryApp::Run makes its request.
 */
#include "CommandLine.h"

#include <array>

#include "ProductName.h"

namespace mondaro {

namespace {

// The toolkit's own options that users and scripts pass to any of its programs; the toolkit
// takes them out of the arguments itself.
constexpr std::array kToolkitOptionsWithValue = {
    "-platform", "-platformtheme", "-plugin",     "-display",         "-geometry",    "-name",
    "-title",    "-style",         "-stylesheet", "-qwindowgeometry", "-qwindowtitle"};
// None of these takes a value, so the argument after one is parsed in its own right.
constexpr std::array kToolkitFlags = {"-reverse", "-nograb", "-dograb", "-sync"};

template <size_t N>
bool IsOneOf(const QString& argument, const std::array<const char*, N>& names) {
    // The whole argument has to match: "--style" or "-style=x" is not found here and ends as an
    // unknown option.
    for (const char* name : names)
        if (argument == QLatin1String(name)) return true;
    return false;
}

CommandLine Usage(const QString& error) {
    // Starts from a fresh value, so toolkit options gathered before the error are dropped.
    CommandLine line;
    line.action = CommandLine::Action::Usage;
    line.error = error;
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QStringList words;
    bool optionsEnded = false;
    bool selection = false;
    bool clipboard = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An empty argument does not start with '-', so it is a word too: a single "" gives
        // Source::Words with an empty text.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith('-')) {
            words.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            // Help wins over everything else on the line, as GNU programs have it.
            line.action = CommandLine::Action::Help;
            return line;
        } else if (argument == QLatin1String("-V") || argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
        } else if (argument == QLatin1String("--selection")) {
            selection = true;
        } else if (argument == QLatin1String("--clipboard")) {
            clipboard = true;
        } else if (IsOneOf(argument, kToolkitOptionsWithValue)) {
            // The next argument is the value whatever it looks like: "-style --help" passes
            // "--help" on as the style. With "-style" last, i + 1 equals the size and there is
            // nothing to take.
            if (i + 1 == arguments.size())
                return Usage(QStringLiteral("option '%1' needs a value").arg(argument));
            line.toolkitOptions << argument << arguments[++i];
        } else if (IsOneOf(argument, kToolkitFlags)) {
            line.toolkitOptions << argument;
        } else {
            return Usage(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    // Comes before the check of the sources, so "--version --selection word" still shows the
    // version.
    if (line.action == CommandLine::Action::Version) return line;
    // Each source counts once however often it is given: --selection twice makes 1 and passes,
    // --selection with a word makes 2 and is refused.
    if (int(selection) + int(clipboard) + int(!words.isEmpty()) > 1)
        return Usage(QStringLiteral("give words, --selection or --clipboard, not more than one"));
    line.text = words.join(QLatin1Char(' '));
    line.source = selection         ? CommandLine::Source::Selection
                  : clipboard       ? CommandLine::Source::Clipboard
                  : words.isEmpty() ? CommandLine::Source::None
                                    : CommandLine::Source::Words;
    return line;
}

// Has to be kept in step with the options ParseCommandLine accepts and the statuses
// DictionaryApp::Run returns.
QString CommandLineHelp() {
    return QStringLiteral(
        "Usage: mondaro-dictionary [OPTION]... [WORD]...\n"
        "The English-Greek dictionary. Given words, it shows the window and looks them up\n"
        "(several words as one phrase); a Greek text is looked up from Greek.\n"
        "The dictionary runs once in a desktop session: a later start hands its words\n"
        "to the running window and ends.\n"
        "\n"
        "  --selection    look up the selected text (the primary selection)\n"
        "  --clipboard    look up the text on the clipboard\n"
        "  -h, --help     show this help and end\n"
        "  -V, --version  show the version and end\n"
        "  --             take every later argument as a word\n"
        "\n"
        "Exit status: 0 when the window ran or took the words, 1 when the display or the\n"
        "dictionary data cannot be used, 2 for a wrong command line.\n");
}

QString CommandLineVersion() {
    return QStringLiteral("mondaro-dictionary (%1) " MONDARO_VERSION "\n")
        .arg(QString::fromLatin1(kProductName));
}

}  // namespace mondaro
