// The two web panels' events (the ad page in WebBrowser1, the seat-shuffle page in WebBrowser2),
// the shuffle caption's cycle and the countdown flip-book's tick.

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/table_controls.h"
#include "media/animation/animation.h"
#include "session/session.h"

void MainWindow::WebBrowser1_DocumentComplete(const QString& url)
{
    static_cast<void>(url);
    if (AdPageFailed != 0)
        return;
    TableControls& ui = controls();
    WebPanel& panel = ui.WebBrowser1;
    panel.Move(ui.Bird.Left() + 2, ui.Bird.Top() + 2, panel.widget()->width(),
               panel.widget()->height());
    panel.ZOrder(0);
    panel.setVisible(true);
}

void MainWindow::WebBrowser1_NavigateError(const QString& url, int status)
{
    qCInfo(lcMainWindow) << "ad page failed:" << url << status;
    controls().WebBrowser1.setVisible(false);
    AdPageFailed = vb::kTrue;
}

void MainWindow::WebBrowser2_DocumentComplete(const QString& url)
{
    static_cast<void>(url);
    WebPanel& panel = controls().WebBrowser2;
    // A page that completes after the shuffle display ended stays hidden.
    if (ShufflePageFailed != 0 || !c.session.SeatShuffleShown) {
        panel.setVisible(false);
        return;
    }
    panel.ZOrder(0);
    panel.setVisible(true);
}

void MainWindow::WebBrowser2_NavigateError(const QString& url, int status)
{
    qCInfo(lcMainWindow) << "shuffle page failed:" << url << status;
    controls().WebBrowser2.setVisible(false);
    ShufflePageFailed = vb::kTrue;
}

void MainWindow::TimerShuffle_Timer()
{
    controls().LblShuffle.setCaption(c.session.NextShuffleText());
}

void MainWindow::Timer_ani_Timer()
{
    // The flip-book shows its next page; after the last one the ticks do nothing until the
    // animation is stopped.
    static_cast<void>(c.session.GlobalAnimation().Render());
}
