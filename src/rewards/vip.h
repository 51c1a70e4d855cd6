#pragma once
// The VIP panel opened from a seat's badge, the member page with its signed address, and the two
// recharge buttons of the purchase panel. Pages open in the browser through the platform's opener,
// on the operator's web server named in config.ini.

#include <QString>

class Client;

class VipPanel {
public:
    explicit VipPanel(Client& c) : c(c) {}
    VipPanel(const VipPanel&) = delete;
    VipPanel& operator=(const VipPanel&) = delete;

    Client& c;

    // The operator's web server from config.ini ([web] base); empty: no page opens.
    QString WebServerBase() const;
    // Opens a path of the operator's web server in the browser.
    void OpenWebPage(const QString& pathAndQuery);
    QString MemberPageUrl() const;
    void img_vip_Click(int index);
    void img_vipclose_Click();
    void img_buyvip_Click();
    void img_buyvip_MouseMove();
    void img_vipclose_MouseMove();
    void img_vipshow_MouseMove();
    void img_chzhi_Click(int index);
    void img_chzhi_MouseMove(int index);
};
