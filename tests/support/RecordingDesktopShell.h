#pragma once

#include <QString>
#include <QUrl>

#include <vector>

#include "DesktopShell.h"

// Stands in for the desktop shell: keeps every address it is asked to open, in order, and
// answers as a test sets it up.
class RecordingDesktopShell : public mondaro::DesktopShell {
public:
    std::vector<QUrl> opened;
    // What DefaultApplication answers, for every type.
    QString defaultApplication;
    // Addresses whose opening fails; all others are taken.
    std::vector<QUrl> refused;

    bool Open(const QUrl& url) override {
        opened.push_back(url);
        for (const QUrl& no : refused)
            if (no == url) return false;
        return true;
    }
    QString DefaultApplication(const QString&) override { return defaultApplication; }
};
