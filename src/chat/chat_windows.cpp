#include "chat/chat_windows.h"

#include "app/client.h"
#include "app/main_form.h"
#include "chat/chat.h"
#include "chat/chat_layout.h"
#include "core/vb.h"
#include "platform/ini_file.h"
#include "ui/placement.h"
#include "ui/translucent.h"
#include "ui/window_drag.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QHideEvent>
#include <QRegion>
#include <QShowEvent>
#include <cmath>

Qt::WindowFlags chat::popupFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint;
}

namespace {

constexpr double kTwipsPerPixel = 15;

// Gives a pop-up its size and background, and lets a press on its body drag it.
void makePopup(ui::Form& form, ui::Surface& body, Client& c, const QString& back, int w, int h)
{
    form.setFixedSize(w, h);
    body.setGeometry(0, 0, w, h);
    body.setPictureSource(&c.media.pictures);
    body.setClock(&c.clock());
    body.setPicture(ui::Picture{0, c.media.pictures.form(back)});
    body.setBackAroundPictureOnly(true);
    body.events().MouseDown = [&form](int, const ui::MouseEvent&) {
        ui::dragWindowOnMotion(form, QCursor::pos());
    };
}

} // namespace

// ---- Talk -------------------------------------------------------------------------------------

Talk::Talk(Client& c)
    : ui::Form(QStringLiteral("Talk"), chat::popupFlags(), &c.mainForm()), c(c),
      Body(QStringLiteral("Talk"), this), Label1(Body, QStringLiteral("Label1")),
      Text1(Body, QStringLiteral("Text1"))
{
    setCaption(QStringLiteral("聊天"));
    makePopup(*this, Body, c, QStringLiteral("talk_back"), kWidth, kHeight);
    ui::applyDefinitions(chat::kTalkLayout, Body);
    Label1.setCaption(QStringLiteral("聊天记录"));
    Label1.events().Click = [this](int) { hide(); };
    // The history's keys are the list's: shown, the window gives the list the keyboard, so that
    // Alt then C closes it at once; a press on the body leaves the keyboard there.
    Body.setFocusProxy(Text1);
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

// ---- huifu ------------------------------------------------------------------------------------

huifu::huifu(Client& c)
    : ui::Form(QStringLiteral("huifu"), chat::popupFlags(), &c.mainForm()), c(c),
      Body(QStringLiteral("huifu"), this), Picture1(Body, QStringLiteral("Picture1")),
      Picture2(Body, QStringLiteral("Picture2")), Label1(Body, QStringLiteral("Label1")),
      List1(Body, QStringLiteral("List1")), List2(Body, QStringLiteral("List2"))
{
    setCaption(QStringLiteral("快捷短语"));
    makePopup(*this, Body, c, QStringLiteral("huifu_back"), kWidth, kHeight);
    ui::applyDefinitions(chat::kPhraseLayout, Body);
    Label1.setCaption(QStringLiteral("关闭"));
    List2->setToolTip(QStringLiteral("双击后发送你想说的话"));
    Picture1.events().Click = [this](int) { Picture1_Click(); };
    Picture2.events().Click = [this](int) { Picture2_Click(); };
    Picture1.events().MouseMove = [this](int, const ui::MouseEvent&) { Picture1.setPicture(833); };
    Picture2.events().MouseMove = [this](int, const ui::MouseEvent&) { Picture2.setPicture(835); };
    Body.events().MouseMove = [this](int, const ui::MouseEvent&) {
        Picture1.setPicture(832);
        Picture2.setPicture(834);
    };
    Label1.events().Click = [this](int) { hide(); };
    QObject::connect(List1.get(), &QListWidget::itemDoubleClicked, this,
                     [this] { this->c.chat.SendPhrase(1, List1->currentRow()); });
    QObject::connect(List2.get(), &QListWidget::itemDoubleClicked, this,
                     [this] { this->c.chat.SendPhrase(2, List2->currentRow()); });
    Form_Load();
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

int huifu::PhraseCount(const QString& num)
{
    // The leading number of the text, as a text-to-number conversion reads it; a count beyond
    // the 16-bit range is taken as the largest one instead of failing.
    const double value = vb::Val(num);
    if (!(value > 0))
        return 0;
    return value >= 32767 ? 32767 : static_cast<int>(vb::CInt(value));
}

void huifu::Form_Load()
{
    const QString path = QDir(c.appDir()).filePath(QStringLiteral("chat.ini"));
    if (!QFile::exists(path))
        return;
    classIniFile ini;
    ini.setINIFileName(path);
    const struct {
        const char* section;
        QListWidget* list;
    } lists[] = {{"Phrase1", List1}, {"Phrase2", List2}};
    for (const auto& l : lists) {
        const QString section = QString::fromLatin1(l.section);
        const int count = PhraseCount(ini.GetIniKey(section, QStringLiteral("num")));
        for (int k = 1; k <= count; ++k)
            l.list->addItem(ini.GetIniKey(section, QString::number(k)));
    }
}

void huifu::Picture1_Click()
{
    List2->setVisible(true);
    List1->setVisible(false);
    Picture1.setPicture(832);
    Picture2.setPicture(834);
}

void huifu::Picture2_Click()
{
    List1->setVisible(true);
    List2->setVisible(false);
    Picture1.setPicture(832);
    Picture2.setPicture(834);
}

// ---- frmBiaoqing ------------------------------------------------------------------------------

frmBiaoqing::frmBiaoqing(Client& c)
    : ui::Form(QStringLiteral("frmBiaoqing"), chat::popupFlags(), &c.mainForm()), c(c),
      Body(QStringLiteral("frmBiaoqing"), this), Img_ss(Body, QStringLiteral("Img_ss")),
      Img_dd(Body, QStringLiteral("Img_dd")), Label_tishi(Body, QStringLiteral("Label_tishi")),
      Pic_dynamicBQ(QStringLiteral("Pic_dynamicBQ"), &Body),
      ucAni_DBQ(Pic_dynamicBQ, QStringLiteral("ucAni_DBQ")),
      Cmd_Dpp(Pic_dynamicBQ, QStringLiteral("Cmd_Dpp")),
      Cmd_Dnp(Pic_dynamicBQ, QStringLiteral("Cmd_Dnp")),
      Lbl_Dcp(Pic_dynamicBQ, QStringLiteral("Lbl_Dcp"))
{
    setCaption(QStringLiteral("FormBQ"));
    makePopup(*this, Body, c, QStringLiteral("biaoqing_back"), kWidth, kHeight);
    Pic_dynamicBQ.setPictureSource(&c.media.pictures);
    Pic_dynamicBQ.setClock(&c.clock());
    for (int i = 1; i <= 7; ++i)
        ucAni_DBQ.Load(i).setVisible(true);
    ui::applyDefinitions(chat::kEmoticonPickerLayout, Body);
    ui::applyDefinitions(chat::kEmoticonPageLayout, Pic_dynamicBQ);
    Label_tishi.setCaption(QStringLiteral("使用一次动态表情，扣除50金币"));
    Img_dd.events().Click = [this](int) { Img_dd_Click(); };
    Cmd_Dnp.events().Click = [this](int) { Cmd_Dnp_Click(); };
    Cmd_Dpp.events().Click = [this](int) { Cmd_Dpp_Click(); };
    Cmd_Dpp.events().MouseMove = [this](int, const ui::MouseEvent&) { Cmd_Dpp_MouseMove(); };
    Cmd_Dnp.events().MouseMove = [this](int, const ui::MouseEvent&) { Cmd_Dnp_MouseMove(); };
    Pic_dynamicBQ.events().MouseMove = [this](int, const ui::MouseEvent&) {
        Pic_dynamicBQ_MouseMove();
    };
    ucAni_DBQ.events().Click = [this](int index) { this->c.chat.SendEmoticon(index); };
    Form_Load();
    ui::setGroundAlpha(*this, ui::kPopupAlpha);
}

void frmBiaoqing::Form_Load()
{
    Pic_dynamicBQ.setGeometry(130 / 15, 240 / 15, 4575 / 15, 2415 / 15);
    Img_dd.setPicture(767);
    Cmd_Dpp.setPicture(772);
    Cmd_Dpp.Tag = QStringLiteral("0");
    Cmd_Dnp.setPicture(773);
    Cmd_Dnp.Tag = QStringLiteral("0");
    ShowPage(1);
    Cmd_Dpp.setEnabled(false);
}

void frmBiaoqing::ShowPage(int page)
{
    for (int i = 0; i < 8; ++i) {
        const int id = (page - 1) * 8 + i + 1;
        media::ucAniGIF& cell = ucAni_DBQ[i];
        cell.setAnimatedGIF(media::GifPicture{});
        if (id <= Chat::kEmoticonCount)
            cell.LoadAnimatedGIF_Array(media::PictureStore::bytes(
                QStringLiteral("GIF"), Chat::kEmoticonFirstPicture + id));
    }
    // A page loaded while the picker is hidden (made by the hide button or the boss key, which
    // hide it) waits until it shows.
    playPage(isVisible());
    c.chat.EmoticonPage = page;
    Lbl_Dcp.setCaption(QString::number(page));
}

void frmBiaoqing::playPage(bool play)
{
    for (int i = 0; i < 8; ++i)
        ucAni_DBQ[i].setAction(play ? media::ucAniGIF::kPlay : media::ucAniGIF::kPause);
}

void frmBiaoqing::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        playPage(true);
}

void frmBiaoqing::hideEvent(QHideEvent* event)
{
    ui::Form::hideEvent(event);
    if (!event->spontaneous())
        playPage(false);
}

void frmBiaoqing::Img_dd_Click()
{
    Pic_dynamicBQ.setVisible(true);
    Img_dd.setPicture(768);
    Img_dd.setEnabled(false);
}

// The paging buttons' faces: previous 769 enabled, 772 disabled; next 773 enabled, 776 disabled.
void frmBiaoqing::Cmd_Dnp_Click()
{
    const int page = c.chat.EmoticonPage;
    if (page < 3)
        ShowPage(page + 1);
    const bool last = c.chat.EmoticonPage >= 3;
    Cmd_Dpp.setEnabled(true);
    Cmd_Dpp.setPicture(769);
    Cmd_Dnp.setEnabled(!last);
    Cmd_Dnp.setPicture(last ? 776 : 773);
}

void frmBiaoqing::Cmd_Dpp_Click()
{
    const int page = c.chat.EmoticonPage;
    if (page > 1)
        ShowPage(page - 1);
    const bool first = c.chat.EmoticonPage <= 1;
    Cmd_Dpp.setEnabled(!first);
    Cmd_Dpp.setPicture(first ? 772 : 769);
    Cmd_Dnp.setEnabled(true);
    Cmd_Dnp.setPicture(773);
}

void frmBiaoqing::Cmd_Dpp_MouseMove()
{
    if (Cmd_Dpp.Enabled() && Cmd_Dpp.Tag == QLatin1String("0")) {
        Cmd_Dpp.Tag = QStringLiteral("1");
        Cmd_Dpp.setPicture(771);
    }
}

void frmBiaoqing::Cmd_Dnp_MouseMove()
{
    if (Cmd_Dnp.Enabled() && Cmd_Dnp.Tag == QLatin1String("0")) {
        Cmd_Dnp.Tag = QStringLiteral("1");
        Cmd_Dnp.setPicture(775);
    }
}

void frmBiaoqing::Pic_dynamicBQ_MouseMove()
{
    if (Cmd_Dpp.Enabled() && Cmd_Dpp.Tag == QLatin1String("1")) {
        Cmd_Dpp.Tag = QStringLiteral("0");
        Cmd_Dpp.setPicture(769);
    }
    if (Cmd_Dnp.Enabled() && Cmd_Dnp.Tag == QLatin1String("1")) {
        Cmd_Dnp.Tag = QStringLiteral("0");
        Cmd_Dnp.setPicture(773);
    }
}

// ---- frmSpeakBox ------------------------------------------------------------------------------

frmSpeakBox::frmSpeakBox(Client& c, int seat)
    : ui::Form(QStringLiteral("frmSpeakBox"),
               Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus,
               &c.mainForm()),
      c(c), Body(QStringLiteral("frmSpeakBox"), this), labPhrase(Body, QStringLiteral("labPhrase")),
      tmrFadeIn(&c.clock()), Tag(QStringLiteral("speak") + QString::number(seat)), seat_(seat)
{
    setCaption(QStringLiteral("speakbox"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPixmap picture = c.media.pictures.form(QStringLiteral("speak%1").arg(seat));
    // Where the desktop scales the table up, the bubble drawn at twice its pixels keeps its
    // outline clean.
    if (devicePixelRatioF() > 1) {
        QPixmap fine = c.media.pictures.form(QStringLiteral("speak%1_2x").arg(seat));
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2);
            picture = fine;
        }
    }
    Body.setPicture(ui::Picture{0, picture});
    setFixedSize(picture.isNull() ? QSize(174, 92) : picture.deviceIndependentSize().toSize());
    Body.setGeometry(rect());
    // The bubble's own shape over the table: its picture is clear around it. It only shows: the
    // mouse goes through it to the table.
    Body.setTransparentBack(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::applyDefinitions(chat::kSpeakBoxLayout, Body);
    labPhrase.setCaption(QStringLiteral("  "));
    const chat::BubblePlace& place = chat::kBubblePlaces[static_cast<std::size_t>(seat)];
    labPhrase.Move(place.phraseLeft / kTwipsPerPixel, place.phraseTop / kTwipsPerPixel);
    tmrFadeIn.setInterval(kFadeStepMs);
    tmrFadeIn.onTimer = [this] { tmrFadeIn_Timer(); };
    ParkAtStart();
}

void frmSpeakBox::ParkAtStart()
{
    const chat::BubblePlace& place = chat::kBubblePlaces[static_cast<std::size_t>(seat_)];
    const QRect main = c.mainForm().designArea();
    if (place.parkLeftOfScreen)
        move(-width(),
             main.top() + static_cast<int>(place.showTop / kTwipsPerPixel * c.scale.ScaleY));
    else
        move(main.left() + static_cast<int>(place.showLeft / kTwipsPerPixel * c.scale.ScaleX),
             -height());
}

void frmSpeakBox::Park()
{
    // The faded bubble is hidden as well, first: a window that shows is kept inside the table's
    // window. The next phrase shows it again.
    hide();
    if (BubbleSeat >= 0 && BubbleSeat <= 3) {
        if (chat::kBubblePlaces[static_cast<std::size_t>(BubbleSeat)].parkLeftOfScreen)
            move(-2 * width(), y());
        else
            move(x(), -2 * height());
    }
}

void frmSpeakBox::SetWindowAlpha(int alpha)
{
    if (alpha < 0 || alpha > 255)
        return;
    Alpha = alpha;
    setOpacity(alpha / 255.0);
}

void frmSpeakBox::showMe(int seat, const QString& phrase, int newPerc, int newFadeIn,
                         int newFadeOut, int newShowTime)
{
    if (seat >= 0 && seat <= 3) {
        const chat::BubblePlace& place = chat::kBubblePlaces[static_cast<std::size_t>(seat)];
        const QRect main = c.mainForm().designArea();
        move(main.left() + static_cast<int>(place.showLeft / kTwipsPerPixel * c.scale.ScaleX),
             main.top() + static_cast<int>(place.showTop / kTwipsPerPixel * c.scale.ScaleY));
    }
    BubbleSeat = seat;
    perc = newPerc;
    fadeIn = newFadeIn;
    fadeOut = newFadeOut;
    showTime = newShowTime;
    labPhrase.setCaption(phrase);
    tmrFadeIn.setEnabled(true);
    FadeCounter = 0;
}

void frmSpeakBox::tmrFadeIn_Timer()
{
    // The counters are 16-bit: a fade whose count would leave that range ends here, parked.
    const bool fits = FadeCounter + fadeIn <= 32767 && perc - fadeOut >= -32768;
    if (!fits) {
        tmrFadeIn.setEnabled(false);
        labPhrase.setCaption(QString());
        Park();
        return;
    }
    FadeCounter += fadeIn;
    if (FadeCounter < perc)
        SetWindowAlpha(FadeCounter);
    if (FadeCounter > perc + showTime) {
        perc -= fadeOut;
        SetWindowAlpha(perc);
        if (perc <= 1) {
            tmrFadeIn.setEnabled(false);
            labPhrase.setCaption(QString());
            Park();
        }
    }
}
