/*
 * Carries a termination signal from its handler into Qt's event loop through a socket pair. The
 * handler writes one byte to the first end, a notifier on the second end wakes the loop, and its
 * slot drains the bytes and emits the Qt signal. The pair and the saved handlers belong to the
 * process, so an instance made while another is installed stays inert.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace mondaro {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only write to the pipe; the notifier reads it on the interface thread.
int signalPipe[2] = {-1, -1};
struct sigaction previous[3];

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // One instance at a time owns the process's handlers.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    // A full buffer must not stall the handler, and the drain loop ends only when a read on the
    // empty socket fails instead of blocking.
    for (int end : signalPipe)
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnSignalled);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
    installed_ = true;
}

TerminationSignals::~TerminationSignals() {
    if (!installed_) return;
    // The old handlers return before the ends close, so a later signal does not write to a closed
    // descriptor.
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::OnSignalled() {
    char bytes[16];
    // Signals that pile up give one emission: three bytes are read together, and the next read
    // ends the loop.
    while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
    }
    emit terminationRequested();
}

}  // namespace mondaro
