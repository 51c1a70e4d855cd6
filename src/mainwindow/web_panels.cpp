// The two web panels' events (the ad page in WebBrowser1, the seat-shuffle page in WebBrowser2),
// the shuffle caption's cycle and the countdown flip-book's tick.

#include "app/client.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "mainwindow/mainwindow.h"
#include "media/animation/animation.h"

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
    if (ShufflePageFailed != 0 || !seatShuffleShown_) {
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
    controls().LblShuffle.setCaption(NextShuffleText());
}

void MainWindow::Timer_ani_Timer()
{
    // The flip-book shows its next page; after the last one the ticks do nothing until the
    // animation is stopped.
    static_cast<void>(GlobalAnimation().Render());
}

// ---- Between hands: the seat shuffle and the start countdown -----------------------------------

void MainWindow::MarkSeatShufflePending()
{
    SeatShufflePending = vb::kTrue;
}

void MainWindow::PlaceSeatShuffle()
{
    TableControls& ui = controls();
    ui.ImgShuffle.Move(136 * c.scale.ScaleX, 520 * c.scale.ScaleY);
    ui.LblShuffle.Move(ui.ImgShuffle.Left(), ui.ImgShuffle.Top() + 6 * c.scale.ScaleY);
    const ui::Image& picture = ui.ImgShuffle;
    ui.WebBrowser2.Move(picture.Left(), picture.Top() + picture.Height(), picture.Width(),
                        2 * picture.Height());
}

void MainWindow::ShowSeatShuffle(const QString& caption, const QString& pageUrl)
{
    TableControls& ui = controls();
    ui.ImgShuffle.setVisible(true);
    ui.ImgShuffle.ZOrder(0);
    ui.LblShuffle.setVisible(true);
    ui.LblShuffle.ZOrder(0);
    TimerShuffle.setInterval(300);
    TimerShuffle.start();
    ui.LblShuffle.setCaption(caption);
    ui.WebBrowser2.Navigate(pageUrl);
    ui.WebBrowser2.ZOrder(0);
    ui.WebBrowser2.setVisible(true);
}

void MainWindow::HideSeatShuffle()
{
    TableControls& ui = controls();
    ui.ImgShuffle.setVisible(false);
    ui.LblShuffle.setVisible(false);
    ui.WebBrowser2.setVisible(false);
}

void MainWindow::PlayStartCountdown(int pageMs)
{
    TableControls& ui = controls();
    media::Animation& animation = GlobalAnimation();
    ui.Picture_ani1.Move(458 * c.scale.ScaleX, 370 * c.scale.ScaleY, 111 * c.scale.ScaleX,
                         133 * c.scale.ScaleY);
    for (ui::Image* picture : {&ui.Picture_ani1, &ui.Picture_ani2, &ui.Picture_ani3})
        picture->ZOrder(0);
    auto whole = [](double v) { return static_cast<int>(vb::RoundHalfEven(v)); };
    animation.SetControl(&ui.Timer_ani, {&ui.Picture_ani1, &ui.Picture_ani2, &ui.Picture_ani3},
                         whole(ui.Picture_ani1.Top()), whole(ui.Picture_ani1.Left()),
                         whole(ui.Picture_ani1.Width()), whole(ui.Picture_ani1.Height()), true);
    // Timer_ani's ticks turn the pages: the first page shows with the first tick.
    animation.Play(true, pageMs, false);
    countdownAnimOn_ = vb::kTrue;
}

// ---- The seat shuffle and the ad page as the session's start-up, seats and login change them ----

void MainWindow::StopSeatShuffle()
{
    TimerShuffle.stop();
    TableControls& ui = controls();
    ui.LblShuffle.setVisible(false);
    ui.ImgShuffle.setVisible(false);
}

void MainWindow::HideShufflePage()
{
    controls().WebBrowser2.setVisible(false);
}

void MainWindow::CancelSeatShuffle()
{
    SeatShufflePending = 0;
    HideSeatShuffle();
}

void MainWindow::ShowLoginAdPage(const QString& url)
{
    adUrl_ = url;
    if (adUrl_.isEmpty())
        return;
    shufflePageUrl_ = adUrl_ + QStringLiteral(".gamead");
    WebPanel& panel = controls().WebBrowser1;
    panel.Navigate(adUrl_);
    panel.setVisible(true);
}

const QString& MainWindow::NextShuffleText()
{
    const int i = shuffleCaptionIndex_ >= 0 && shuffleCaptionIndex_ <= 3 ? shuffleCaptionIndex_ : 0;
    shuffleCaptionIndex_ = i + 1 > 3 ? 0 : i + 1;
    return shuffleTexts_[static_cast<std::size_t>(i)];
}

// ---- The seat shuffle as the prompts between hands change it, and the flip-book -----------------

void MainWindow::ShowArmedSeatShuffle()
{
    seatShuffleShown_ = true;
    shuffleCaptionIndex_ = 0;
    ShowSeatShuffle(shuffleTexts_[0], shufflePageUrl_);
}

void MainWindow::StartSeatShuffle()
{
    c.table.seats.ClearSeatNumbers();
    ShowSeatShuffle(shuffleTexts_[0], shufflePageUrl_);
    shuffleCaptionIndex_ = 0;
    seatShuffleArmed_ = false;
    seatShuffleShown_ = true;
}

void MainWindow::CallOffSeatShuffle()
{
    HideSeatShuffle();
    seatShuffleArmed_ = false;
    seatShuffleShown_ = false;
}

void MainWindow::EndSeatShuffle()
{
    StopSeatShuffle();
    seatShuffleArmed_ = false;
    seatShuffleShown_ = false;
}

media::Animation& MainWindow::GlobalAnimation()
{
    if (!globalAnimation_)
        globalAnimation_ = std::make_unique<media::Animation>();
    return *globalAnimation_;
}

void MainWindow::StopCountdownAnimation()
{
    GlobalAnimation().Play(false, 1000, false);
    countdownAnimOn_ = vb::kFalse;
}
