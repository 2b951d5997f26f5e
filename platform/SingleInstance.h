#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace mondaro {

// Keeps the program to one running instance per user. The first instance listens on a local
// server under a per-user name; a later one finds it answering, asks it to show itself and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString serverName = DefaultServerName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // "mondaro-dictionary-" followed by the user id.
    static QString DefaultServerName();

    // True when this process is the first: it now listens. False when another instance answers.
    // A name left behind by a crashed instance (nobody answers) is removed and taken over.
    bool Claim();

    // From a second instance: asks the first to show itself. True once the request was handed
    // over within timeoutMs.
    bool SendShowRequest(int timeoutMs);

    bool IsListening() const { return server_.isListening(); }

signals:
    // The first instance got a show request (the main window shows and activates itself).
    void showRequested();

private:
    bool OtherInstanceAnswers() const;
    bool Listen();
    void AcceptConnections();

    QString serverName_;
    QLocalServer server_;
};

}  // namespace mondaro
