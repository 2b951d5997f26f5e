#include "DictionaryApp.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "Clipboard.h"
#include "CommandLine.h"
#include "DataCheck.h"
#include "DataErrorBox.h"
#include "Dictionary.h"
#include "KeyFilter.h"
#include "MainDialog.h"
#include "Messages.h"
#include "ProductName.h"
#include "RunFolder.h"
#include "ScriptFonts.h"
#include "SettingsFile.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "ToolkitStart.h"

namespace mondaro {

namespace {

constexpr char kProgram[] = "mondaro-dictionary";
constexpr char kDataFolder[] = "data";

constexpr int kHandOverTimeoutMs = 5000;

// What the command line asks of the running instance, this one or an earlier one.
InstanceRequest RequestOf(const CommandLine& line) {
    using Kind = InstanceRequest::Kind;
    switch (line.source) {
        case CommandLine::Source::Words:
            return {Kind::Lookup, line.text};
        case CommandLine::Source::Selection:
            return {Kind::LookUpSelection, {}};
        case CommandLine::Source::Clipboard:
            return {Kind::LookUpClipboard, {}};
        case CommandLine::Source::None:
            break;
    }
    return {Kind::Show, {}};
}

// The window comes forward, looking up what the request names: the selection and the clipboard
// are read here, by the instance that owns the window, at the moment of the request.
void Serve(MainDialog& dialog, const InstanceRequest& request) {
    using Kind = InstanceRequest::Kind;
    switch (request.kind) {
        case Kind::Show:
            SendPrivateMessage(&dialog, UM_SHOW_HIDE, UM_SHOW_HIDE, 1);
            break;
        case Kind::Lookup:
            dialog.LookUpFromOutside(request.text);
            break;
        case Kind::LookUpSelection:
            dialog.LookUpFromOutside(OfferedPlainText(OfferedText::Selection));
            break;
        case Kind::LookUpClipboard:
            dialog.LookUpFromOutside(OfferedPlainText(OfferedText::Clipboard));
            break;
    }
}

// Help and the version on standard output; a failed write (a full disk) is status 1.
int WriteOut(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0;
    if (written) return 0;
    std::fprintf(stderr, "%s: write error: %s\n", kProgram, std::strerror(errno));
    return 1;
}

// Whether a window can be seen: not on the offscreen and minimal platforms.
bool IsSeen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Said on stderr for a user who started the program from a terminal, and in a message box
// where a window can be seen.
void TellUser(const QString& text, TerminationSignals& termination) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!IsSeen()) return;
    ShowDataErrorBox(QString::fromLatin1(kProductName), text, termination);
}

// The same while the main window runs: a box beside it that leaves the window usable.
void TellUserBeside(QWidget* window, const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!IsSeen()) return;
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kProductName), text,
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace

QString DictionaryApp::DataErrorText(const std::string& error, const QString& folder) {
    return QStringLiteral(
               "The dictionary data cannot be used.\n\n%1\n\nThe program looked for it in %2.")
        .arg(QString::fromLocal8Bit(error.c_str()), folder);
}

QString DictionaryApp::UserFolderErrorText(const std::string& error, const QString& folder) {
    return QStringLiteral(
               "The folder for your Filtered lists cannot be made or used.\n\n%1\n\nThe "
               "program keeps them in %2.")
        .arg(QString::fromLocal8Bit(error.c_str()), folder);
}

QString DictionaryApp::SaveErrorText(const char* what, const std::string& error) {
    return QStringLiteral("The %1 could not be saved.\n\n%2")
        .arg(QString::fromLatin1(what), QString::fromLocal8Bit(error.c_str()));
}

QString DictionaryApp::UnreadFileText(const std::string& problem) {
    return QStringLiteral(
               "A file of yours cannot be read.\n\n%1\n\nIt is kept as it is and is not "
               "written in this run: what it holds, and what changes in it now, is not saved.")
        .arg(QString::fromLocal8Bit(problem.c_str()));
}

QString DictionaryApp::SettingsFolderErrorText(const std::string& why) {
    return QStringLiteral(
               "The folder of your settings cannot be used.\n\n%1\n\nSomeone else could "
               "choose what the program reads and writes there.")
        .arg(QString::fromLocal8Bit(why.c_str()));
}

int DictionaryApp::Run(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::Help:
            return WriteOut(CommandLineHelp());
        case CommandLine::Action::Version:
            return WriteOut(CommandLineVersion());
        case CommandLine::Action::Usage:
            std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram,
                         line.error.toLocal8Bit().constData(), kProgram);
            return 2;
        case CommandLine::Action::Run:
            break;
    }

    ToolkitArguments toolkit(argv[0], line.toolkitOptions, QString::fromLatin1(kDesktopId));
    std::optional<QApplication> started;
    {
        DisplayStartGuard guard(kProgram);
        started.emplace(toolkit.count(), toolkit.values());
    }
    QApplication& application = *started;
    QApplication::setOrganizationName(QString::fromLatin1(kMakerName));
    // The menu entry's id is the window's X class (both its parts: the toolkit takes the class
    // from the application's name) and, as the desktop file name, the Wayland app id: what
    // shells tie the window to its menu entry and icon by. People read the product's name.
    QApplication::setApplicationName(QString::fromLatin1(kDesktopId));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kProductName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));

    // A kill request or the session's end closes the window as the user would; one that
    // comes before the window exists waits in the signal pipe until the event loop runs.
    TerminationSignals termination;

    // A later start hands its request to the running window and ends.
    const InstanceRequest request = RequestOf(line);
    SingleInstance instance;
    SingleInstance::Claim claim = instance.ClaimInstance();
    if (claim == SingleInstance::Claim::Running) {
        const SingleInstance::Sent sent = instance.Send(request, kHandOverTimeoutMs);
        if (sent == SingleInstance::Sent::Delivered) return 0;
        // The first instance ended while this one started: run in its place.
        if (sent == SingleInstance::Sent::NoInstance) claim = instance.ClaimInstance();
        if (claim == SingleInstance::Claim::Running) return 0;
        if (sent == SingleInstance::Sent::Refused) claim = SingleInstance::Claim::Refused;
    }
    if (claim == SingleInstance::Claim::Refused) {
        TellUser(instance.why(), termination);
        return 1;
    }
    // Nothing of the user's answers and nothing can listen: the user still gets the dictionary.
    if (claim == SingleInstance::Claim::Alone)
        std::fprintf(stderr,
                     "%s\nThe dictionary runs without its single-instance socket: a later start "
                     "opens a window of its own.\n",
                     instance.why().toLocal8Bit().constData());

    // Started from a folder without data, the program moves into the user's own folder. After
    // the claim: a second start changes nothing in the folder of the first.
    const RunFolderResult place = EnterRunFolder();
    if (!place.notice.empty()) std::fprintf(stderr, "%s\n", place.notice.c_str());
    if (place.status != RunFolderResult::Status::Entered) {
        const QString folder = QString::fromLocal8Bit(place.folder.c_str());
        TellUser(place.status == RunFolderResult::Status::NoData
                     ? DataErrorText(place.error, folder)
                     : UserFolderErrorText(place.error, folder),
                 termination);
        return 1;
    }

    const QString settingsPath = SettingsFile::DefaultPath();
    std::string notOwn;
    if (!SettingsFile::FolderIsUsable(settingsPath, notOwn)) {
        TellUser(SettingsFolderErrorText(notOwn), termination);
        return 1;
    }

    ScriptFonts fonts;
    fonts.Create(QDir::currentPath());

    int status = 0;
    {
        MainDialog dialog(TheDictionary, fonts);
        if (!dialog.Setup(kDataFolder, ".", settingsPath)) {
            // The key filter and the window's handlers are not there yet: Enter and Escape
            // reach the box, a termination request closes it, and the window never shows.
            TellUser(DataErrorText(dialog.error(), QDir::current().absoluteFilePath(kDataFolder)),
                     termination);
            status = 1;
        } else {
            // Once, before the window shows; the files stay as they are.
            for (const std::string& unread : dialog.unreadFiles())
                TellUser(UnreadFileText(unread), termination);
            // The filter installed last runs first: Escape and Enter, then the emulation.
            application.installEventFilter(&dialog.keyboard().emulation());
            KeyFilter keys(&dialog);
            application.installEventFilter(&keys);
            QObject::connect(&instance, &SingleInstance::requested, &dialog,
                             [&dialog](const InstanceRequest& later) { Serve(dialog, later); });
            // The run ends when the main window closes, not when the last window on screen
            // does: the window may be in the tray while the About box closes, and a hidden
            // window's closing is no "last window closed".
            QApplication::setQuitOnLastWindowClosed(false);
            QObject::connect(&dialog, &MainDialog::windowClosed, &application,
                             &QCoreApplication::quit);
            QObject::connect(&keys, &KeyFilter::helpRequested, &dialog,
                             [&dialog] { SendPrivateMessage(&dialog, UM_HELP, UM_HELP, 0); });
            QObject::connect(&termination, &TerminationSignals::terminationRequested, &dialog,
                             [&dialog] { dialog.close(); });
            // Shown as a second start shows it: in front, without a task bar entry once the
            // tray icon is there; with the text the command line asked for.
            Serve(dialog, request);
            // A damaged copy that still reads as data gives wrong translations: told once.
            DataCheck dataCheck;
            QObject::connect(&dataCheck, &DataCheck::damaged, &dialog,
                             [&dialog](const QString& problems) {
                                 TellUserBeside(&dialog, DataCheck::DamagedText(problems));
                             });
            dataCheck.Start(kDataFolder);
            status = application.exec();
            application.removeEventFilter(&keys);
            application.removeEventFilter(&dialog.keyboard().emulation());
            // Once, after the window has closed; a termination request closes the box at once.
            if (!dialog.listsSaveError().empty())
                TellUser(SaveErrorText("Filtered lists", dialog.listsSaveError()), termination);
            if (!dialog.settingsSaveError().empty())
                TellUser(SaveErrorText("settings", dialog.settingsSaveError() +
                                                       "\n\nThe settings saved before are kept "
                                                       "as they were."),
                         termination);
        }
    }
    fonts.Release();
    return status;
}

}  // namespace mondaro
