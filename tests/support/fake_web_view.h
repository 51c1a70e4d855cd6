#pragma once
// The web view of the unit tests: it notes the addresses it was sent to; the test raises the
// browser events itself (complete, error).

#include "platform/web_panel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class FakeWebView final : public WebView {
public:
    FakeWebView() : widget_(new QWidget) {}
    ~FakeWebView() override { delete widget_.data(); }
    QWidget* widget() override { return widget_; }
    void navigate(const QString& url) override { navigated << url; }

    QStringList navigated;

private:
    QPointer<QWidget> widget_;
};
