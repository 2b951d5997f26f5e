#pragma once

#include <QObject>

class QSocketNotifier;

namespace mondaro {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the interface thread, so that the end
// of a session or a kill request closes the window the way the user's own close does (the
// Filtered lists and settings are saved). The previous handlers come back with destruction.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void terminationRequested();

private:
    void OnSignalled();

    QSocketNotifier* notifier_ = nullptr;  // child
    bool installed_ = false;
};

}  // namespace mondaro
