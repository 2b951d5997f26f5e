/*
 * Runs one manifest check on a worker thread and passes the problems to the interface thread as
 * the damaged signal. Data that passes the check gives no signal.
 */
#include "DataCheck.h"

#include <QMetaObject>

#include <vector>

#include "DataManifest.h"

namespace mondaro {

DataCheck::DataCheck(QObject* parent) : QObject(parent) {}

DataCheck::~DataCheck() {
    if (thread_.joinable()) thread_.join();
}

void DataCheck::Start(const std::string& folder) {
    // A finished thread stays joinable until it is joined, so a second Start does nothing even
    // after the first check has ended.
    if (thread_.joinable()) return;
    // The folder is captured as a copy, since the caller's string may be gone while the thread
    // still runs.
    thread_ = std::thread([this, folder] {
        std::vector<std::string> problems;
        if (datamanifest::Check(folder, problems)) return;
        QString text;
        for (const std::string& problem : problems)
            text += QString::fromLocal8Bit(problem.c_str()) + QLatin1Char('\n');
        text.chop(1);
        // Delivered on the interface thread; the destructor's join comes before the object's
        // end, so the call never outlives it.
        QMetaObject::invokeMethod(
            this, [this, text] { emit damaged(text); }, Qt::QueuedConnection);
    });
}

QString DataCheck::DamagedText(const QString& problems) {
    return QStringLiteral(
               "The dictionary data is damaged; reinstall the package.\n\nSome translations "
               "may be wrong until then.\n\n%1")
        .arg(problems);
}

}  // namespace mondaro
