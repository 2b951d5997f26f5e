#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <thread>

namespace mondaro {

// Checks the dictionary data against its manifest (datamanifest::Check) on a thread of its own,
// so that the start does not wait for the whole data to be read, and reports a damaged copy on
// the interface thread. One check per object; the destructor waits for it.
class DataCheck : public QObject {
    Q_OBJECT
public:
    explicit DataCheck(QObject* parent = nullptr);
    ~DataCheck() override;
    DataCheck(const DataCheck&) = delete;
    DataCheck& operator=(const DataCheck&) = delete;

    void Start(const std::string& folder);

    // The message for damaged data: what the user can do, then each file that differs.
    static QString DamagedText(const QString& problems);

signals:
    // The data differs from its manifest; one line per problem.
    void damaged(const QString& problems);

private:
    std::thread thread_;
};

}  // namespace mondaro
