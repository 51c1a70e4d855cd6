#pragma once
// Opens web pages in the desktop's default browser. Only http and https addresses are opened;
// anything else is refused (and logged without the address, which may carry a ticket).

#include <QProcessEnvironment>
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

// The product's opener: the desktop's `xdg-open`, started with the environment the program was
// started with. The program changes its own environment for its web panels (no GL, the web
// engine's flags); a browser it starts must not inherit that.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(QProcessEnvironment started);

protected:
    bool openChecked(const QUrl& url) override;

private:
    QProcessEnvironment environment_;
};

// An http or https address with a host.
bool IsWebAddress(const QUrl& url);
