#pragma once

#include "DesktopShell.h"

namespace mondaro {

// The session's own shell: QDesktopServices (xdg-open on Linux) opens, and xdg-mime says
// which application is the default for a kind of file.
class SystemDesktopShell : public DesktopShell {
public:
    bool Open(const QUrl& url) override;
    QString DefaultApplication(const QString& mimeType) override;

    // How long the question to xdg-mime may take before it counts as no answer.
    static constexpr int kQueryTimeoutMs = 3000;
};

}  // namespace mondaro
