#pragma once

#include <QString>
#include <QUrl>

namespace mondaro {

// The desktop's "open" for a file or a web address, and what the desktop has registered to
// open a kind of file. The program reaches the shell only through this, so that a test can put
// a recording double in its place.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    // Asks the desktop to open `url` with its default handler. True when the request was
    // handed over; whether the handler then shows anything is the desktop's affair.
    virtual bool Open(const QUrl& url) = 0;

    // The desktop entry of the application registered by default for `mimeType`
    // ("xchm.desktop"); empty when none is registered or the desktop cannot say.
    virtual QString DefaultApplication(const QString& mimeType) = 0;
};

}  // namespace mondaro
