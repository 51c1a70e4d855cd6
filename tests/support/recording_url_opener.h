#pragma once
// A URL opener that keeps every address it was asked to open (after the http(s) check) instead of
// starting a browser.

#include "platform/url_opener.h"

#include <QStringList>

class RecordingUrlOpener final : public UrlOpener {
public:
    QStringList opened;

protected:
    bool openChecked(const QUrl& url) override
    {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    }
};
