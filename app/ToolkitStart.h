#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtMessageHandler>

#include <vector>

namespace mondaro {

// The argument vector the toolkit is started with: the program, the toolkit's own options
// from the command line, and the window instance name (X11's WM_CLASS instance) unless those
// options name one. It outlives the application object, which keeps a reference to it.
class ToolkitArguments {
public:
    ToolkitArguments(const char* program, const QStringList& options, const QString& instanceName);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    int& count() { return count_; }
    char** values() { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

// While it lives, a fatal message of the toolkit's start (its platform plug-in cannot reach the
// display) ends the process with one line, "PROGRAM: cannot open the display …", and status 1,
// not with an abort. The warnings before it are held back; they reach the earlier handler when
// the start went well.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(const char* program);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    // The line said when the display named by these variables cannot be opened.
    static QString FailureLine(const char* program, const QByteArray& display,
                               const QByteArray& waylandDisplay, const QByteArray& platform);

private:
    QtMessageHandler previous_ = nullptr;
};

}  // namespace mondaro
