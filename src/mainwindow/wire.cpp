// The main window's controls connected to their handlers: the tool bar, the chrome, the table's
// hover reset and clicks, the keys, the player card and tool tips, and the web panels' events.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "mainwindow/mainwindow.h"
#include "ui/keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Hands the key presses of a windowed control to a key handler (the control still gets them).
class KeyForwarder final : public QObject {
public:
    KeyForwarder(QObject* parent, std::function<void(int, int)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            handler_(ui::vbKeyCode(*key), ui::vbShift(key->modifiers()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int, int)> handler_;
};

void forwardKeys(QWidget* widget, std::function<void(int, int)> handler)
{
    widget->installEventFilter(new KeyForwarder(widget, std::move(handler)));
}

} // namespace

void MainWindow::wireControls(TableControls& ui)
{
    MainForm& main = c.mainForm();

    // The tool bar.
    ui.AnNiu.events().Click = [this](int index) { AnNiu_Click(index); };
    ui.AnNiu.events().MouseMove = [this](int index, const ui::MouseEvent&) {
        AnNiu_MouseMove(index);
    };

    // The chrome and the window's own surface.
    main.ImgClose.events().Click = [this](int index) { ImgClose_Click(index); };
    main.ImgMin.events().Click = [this](int index) { ImgMin_Click(index); };
    main.ImgClose.events().MouseDown = [this](int index, const ui::MouseEvent&) {
        ImgClose_MouseDown(index);
    };
    main.ImgMin.events().MouseDown = [this](int index, const ui::MouseEvent&) {
        ImgMin_MouseDown(index);
    };
    main.ImgClose.events().MouseUp = [this](int index, const ui::MouseEvent&) {
        ImgClose_MouseUp(index);
    };
    main.ImgMin.events().MouseUp = [this](int index, const ui::MouseEvent&) {
        ImgMin_MouseUp(index);
    };
    main.ImgClose.events().MouseMove = [this](int index, const ui::MouseEvent&) {
        ImgClose_MouseMove(index);
    };
    main.ImgMin.events().MouseMove = [this](int index, const ui::MouseEvent&) {
        ImgMin_MouseMove(index);
    };
    main.LbMove.events().MouseDown = [this](int, const ui::MouseEvent& e) {
        LbMove_MouseDown(e.Button);
    };
    main.LbMove.events().MouseMove = [this](int, const ui::MouseEvent&) { LbMove_MouseMove(); };
    main.FormArea.events().MouseMove = [this](int, const ui::MouseEvent&) { Form_MouseMove(); };

    // The bare table: the hover reset, a click; its keys.
    main.Pic1.events().MouseMove = [this](int, const ui::MouseEvent& e) {
        Pic1_MouseMove(e.Button, e.Shift, e.X, e.Y);
    };
    // A click on it; on a small screen the table surface shows the background Pic2.
    main.Pic1.events().Click = [this](int) {
        if (c.scale.ScaleX >= 1)
            Pic1_Click();
        else
            Pic2_Click();
    };
    main.Pic1.setFocusPolicy(Qt::StrongFocus);
    main.Pic1.KeyDown = [this](int key, int shift) { TableKeyDown(key, shift); };
    for (int i = 0; i <= 1; ++i)
        forwardKeys(ui.Sysmsg[i], [this, i](int key, int shift) { Sysmsg_KeyDown(i, key, shift); });
    forwardKeys(ui.Chat, [this](int key, int shift) { Chat_KeyDown(key, shift); });

    // The player card and the multiplier tool tips.
    const auto card = [this](int index, const ui::MouseEvent& e) {
        Tou_MouseMove(index, e.Button, e.Shift, e.X, e.Y);
    };
    ui.Tou.events().MouseMove = card;
    ui.Nid.events().MouseMove = card;
    ui.Level.events().MouseMove = card;
    ui.Cash.events().MouseMove = card;
    ui.Tou.events().Click = [this](int index) { Tou_Click(index); };
    ui.imgBeishu.events().MouseMove = [this](int, const ui::MouseEvent&) { imgBeishu_MouseMove(); };
    ui.lblDifen.events().MouseMove = [this](int, const ui::MouseEvent&) { imgBeishu_MouseMove(); };
    ui.Imgwealth.events().MouseMove = [this](int, const ui::MouseEvent&) { Imgwealth_MouseMove(); };
    ui.lbwealth.events().MouseMove = [this](int, const ui::MouseEvent&) { Imgwealth_MouseMove(); };

    // The web panels and the flip-book's timer.
    ui.WebBrowser1.setViewFactory(c.platform().webViews);
    ui.WebBrowser2.setViewFactory(c.platform().webViews);
    ui.WebBrowser1.DocumentComplete = [this](const QString& url) {
        WebBrowser1_DocumentComplete(url);
    };
    ui.WebBrowser1.NavigateError = [this](const QString& url, int status) {
        WebBrowser1_NavigateError(url, status);
    };
    ui.WebBrowser2.DocumentComplete = [this](const QString& url) {
        WebBrowser2_DocumentComplete(url);
    };
    ui.WebBrowser2.NavigateError = [this](const QString& url, int status) {
        WebBrowser2_NavigateError(url, status);
    };
    ui.Timer_ani.setClock(&c.clock());
    ui.Timer_ani.onTimer = [this] { Timer_ani_Timer(); };
}
