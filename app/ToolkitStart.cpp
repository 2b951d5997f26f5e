/*
 * Builds the argument vector the toolkit starts with, and takes over Qt's message handler for as
 * long as a guard lives. Ordinary messages are queued until the guard's destructor restores the
 * earlier handler and replays them; a fatal one prints a single line and ends the process. The
 * queue and program name are file-level variables, so only one guard may live at a time.
 */
#include "ToolkitStart.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace mondaro {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

// The one guard's state: a message handler is a plain function.
const char* guardedProgram = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void HandleStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages->push_back({type, text});
        return;
    }
    const QString line = DisplayStartGuard::FailureLine(
        guardedProgram, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // _Exit need not flush open streams, so the line is pushed out first.
    std::fflush(stderr);
    // Nothing of the program exists yet; the toolkit would abort here.
    std::_Exit(1);
}

}  // namespace

ToolkitArguments::ToolkitArguments(const char* program, const QStringList& options,
                                   const QString& instanceName) {
    bytes_.emplace_back(program);
    for (const QString& option : options)
        bytes_.push_back(option.toLocal8Bit());
    // A "-name" among the options wins. Otherwise two entries are added: with two options the
    // count is 5, and pointers_ holds 6 with its closing null.
    if (!options.contains(QStringLiteral("-name"))) {
        bytes_.emplace_back("-name");
        bytes_.push_back(instanceName.toLocal8Bit());
    }
    // Pointers are taken only once bytes_ is complete, and stay valid only while its arrays are
    // left unchanged.
    for (QByteArray& argument : bytes_)
        pointers_.push_back(argument.data());
    count_ = int(bytes_.size());
    pointers_.push_back(nullptr);  // argv[argc] is null, as the C runtime gives it
}

DisplayStartGuard::DisplayStartGuard(const char* program) {
    // Only the pointer is kept, so the program name must outlive the guard. The queue must exist
    // before the handler that writes to it is installed.
    guardedProgram = program;
    heldMessages = new std::vector<HeldMessage>;
    previous_ = qInstallMessageHandler(HandleStartMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    // The earlier handler goes back first; otherwise the replayed messages would land in the queue
    // again.
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held = std::move(*heldMessages);
    delete heldMessages;
    heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        const QByteArray text = message.text.toLocal8Bit();
        switch (message.type) {
            case QtDebugMsg:
                qDebug("%s", text.constData());
                break;
            case QtInfoMsg:
                qInfo("%s", text.constData());
                break;
            default:
                qWarning("%s", text.constData());
                break;
        }
    }
}

QString DisplayStartGuard::FailureLine(const char* program, const QByteArray& display,
                                       const QByteArray& waylandDisplay,
                                       const QByteArray& platform) {
    const QString name = QString::fromLocal8Bit(program);
    // A platform other than these two is named even when DISPLAY is set: "offscreen" with DISPLAY
    // ":0" reports "offscreen".
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland")
        return QStringLiteral("%1: cannot open the display of the platform \"%2\"")
            .arg(name, QString::fromLocal8Bit(platform));
    if (!display.isEmpty())
        return QStringLiteral("%1: cannot open the display \"%2\"")
            .arg(name, QString::fromLocal8Bit(display));
    if (!waylandDisplay.isEmpty())
        return QStringLiteral("%1: cannot open the display \"%2\" (Wayland)")
            .arg(name, QString::fromLocal8Bit(waylandDisplay));
    return QStringLiteral("%1: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set")
        .arg(name);
}

}  // namespace mondaro
