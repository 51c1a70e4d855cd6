#pragma once
// Opens web pages in the desktop's default browser. Only http and https addresses are opened;
// anything else is refused (and logged without the address, which may carry a ticket).

#include <QString>
#include <QUrl>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens the address when it is http or https; false when refused or the desktop failed.
    bool open(const QUrl& url);

protected:
    // Hands an http(s) address to the desktop.
    virtual bool openChecked(const QUrl& url) = 0;
};

// The product's opener: QDesktopServices.
class DesktopUrlOpener final : public UrlOpener {
protected:
    bool openChecked(const QUrl& url) override;
};

// An http or https address with a host.
bool IsWebAddress(const QUrl& url);
