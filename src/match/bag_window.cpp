#include "match/bag_window.h"

#include "app/client.h"
#include "app/main_form.h"
#include "match/button_pictures.h"
#include "match/match.h"
#include "ui/window_drag.h"

#include <QBitmap>
#include <QCursor>

namespace {

enum : int {
    kPrevious = 640,
    kPreviousHover = 641,
    kNext = 642,
    kNextHover = 643,
    kClose = 550,
    kCloseHover = 551,
};

// The slots: two rows of four.
constexpr double kSlotLeft = 30;
constexpr double kSlotTop = 68;
constexpr double kSlotStepX = 64;
constexpr double kSlotStepY = 56;
constexpr double kPagingTop = 186;

} // namespace

FrmGoods::FrmGoods(Client& c)
    : ui::Form(QStringLiteral("FrmGoods"), Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()), c(c),
      Surface(QStringLiteral("FrmGoods"), this), ImgPage(Surface, QStringLiteral("ImgPage")),
      LblshowPage(Surface, QStringLiteral("LblshowPage")),
      ImgClose(Surface, QStringLiteral("ImgClose"))
{
    setCaption(QStringLiteral("背包"));
    for (int j = 0; j < kSlotsPerPage; ++j)
        iPic1[static_cast<std::size_t>(j)] =
            std::make_unique<media::iPic>(Surface, QStringLiteral("iPic1"), j);
    Surface.setPictureSource(c.mainForm().Pic1.pictureSource());
    const QPixmap back = c.media.pictures.form(QStringLiteral("bag_back"));
    Surface.setPicture(ui::Picture{0, back});
    // The window takes the shape of its drawn frame, round corners and all.
    if (!back.isNull())
        setMask(QBitmap::fromImage(back.toImage().createAlphaMask(Qt::ThresholdAlphaDither)));
    Surface.events().MouseDown = [this](int, const ui::MouseEvent& e) {
        if (e.Button == 1)
            ui::dragWindowOnMotion(*this, QCursor::pos());
    };
    Surface.events().MouseMove = [this](int, const ui::MouseEvent&) { Form_MouseMove(); };
    ImgPage.events().Click = [this](int index) { ImgPage_Click(index); };
    ImgPage.events().MouseMove = [this](int index, const ui::MouseEvent&) {
        if (index == 0 || index == 1)
            match::showHover(ImgPage[index], kPreviousHover + 2 * index);
    };
    ImgClose.events().Click = [this](int) { hide(); };
    ImgClose.events().MouseMove = [this](int, const ui::MouseEvent&) {
        match::showHover(ImgClose, kCloseHover);
    };
    Form_Load();
}

void FrmGoods::Form_Load()
{
    setFixedSize(kWidth, kHeight);
    Surface.setGeometry(0, 0, kWidth, kHeight);
    for (int j = 0; j < kSlotsPerPage; ++j) {
        media::iPic& slot = *iPic1[static_cast<std::size_t>(j)];
        slot.Move(kSlotLeft + kSlotStepX * (j % 4), kSlotTop + kSlotStepY * (j / 4));
        slot.setVisible(false);
    }
    ImgPage.Load(1);
    ImgPage[0].Move(72, kPagingTop);
    ImgPage[1].Move(176, kPagingTop);
    LblshowPage.Move(135, kPagingTop, 37, 16);
    LblshowPage.setAlignment(ui::Label::AlignCenter);
    LblshowPage.setBackStyle(ui::Label::Transparent);
    LblshowPage.setForeColor(ui::RGB(255, 255, 255));
    for (int i = 0; i <= 1; ++i) {
        ImgPage[i].Tag = QStringLiteral("0");
        ImgPage[i].setPicture(i == 0 ? kPrevious : kNext);
        ImgPage[i].setVisible(false);
    }
    LblshowPage.setCaption(QString());
    LblshowPage.setVisible(false);
    ImgClose.Tag = QStringLiteral("0");
    ImgClose.setPicture(kClose);
    ImgClose.Move(kWidth - 24, 9);
    Tag = QStringLiteral("1");
}

void FrmGoods::Form_MouseMove()
{
    match::showNormal(ImgPage[0], kPrevious);
    match::showNormal(ImgPage[1], kNext);
    match::showNormal(ImgClose, kClose);
}

void FrmGoods::ImgPage_Click(int index)
{
    const QStringList parts = LblshowPage.Caption().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return;
    const int page = TagNumber(parts[0]);
    const int pages = TagNumber(parts[1]);
    int next = 0;
    if (index == 1 && page < pages)
        next = page + 1;
    else if (index == 0 && page != 1)
        next = page - 1;
    else
        return;
    c.match.ShowBagPage(next);
}

void FrmGoods::Toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    int page = TagNumber(Tag);
    c.match.ShowBagPage(page);
    if (!isVisible() && x() == 0 && y() == 0)
        c.mainForm().centreOver(*this);
    show();
}

// ---- The bag's contents -------------------------------------------------------------------------

FrmGoods& Match::Goods()
{
    if (!goods_)
        goods_ = std::make_unique<FrmGoods>(c);
    return *goods_;
}

void Match::BuildBagSlots()
{
    // No slot shows more than six digits: a larger stack takes several.
    constexpr std::int32_t kMostInSlot = 999999;
    BagSlots.assign(1, {});
    for (std::size_t i = 1; i < PropInventory.size(); ++i) {
        const PropStack& held = PropInventory[i];
        if (held.CatalogueIndex <= 0 || held.Count <= 0)
            continue;
        std::int32_t left = held.Count;
        while (left > 0) {
            PropStack slot = held;
            slot.Count = std::min(left, kMostInSlot);
            BagSlots.push_back(slot);
            left -= slot.Count;
        }
    }
}

void Match::ShowBagPage(int& page)
{
    FrmGoods& bag = Goods();
    const int n = static_cast<int>(BagSlots.size()) - 1;
    for (auto& slot : bag.iPic1) {
        slot->setText(QString());
        slot->setToolTipText(QString());
        slot->setVisible(false);
    }
    bag.LblshowPage.setCaption(QString());
    bag.ImgPage[0].setVisible(false);
    bag.ImgPage[1].setVisible(false);
    constexpr int per = FrmGoods::kSlotsPerPage;
    page = std::max(page, 1);
    while (page * per - (per - 1) > n) {
        if (page < 2)
            return;
        --page;
    }
    bag.Tag = QString::number(page);
    for (int j = 0; j < per; ++j) {
        const int s = page * per - (per - 1) + j;
        const PropStack& stack = BagSlots[static_cast<std::size_t>(s)];
        const int at = stack.CatalogueIndex;
        const PropEntry* prop = at >= 1 && at < static_cast<int>(PropCatalogue.size())
                                    ? &PropCatalogue[static_cast<std::size_t>(at)]
                                    : nullptr;
        media::iPic& slot = *bag.iPic1[static_cast<std::size_t>(j)];
        slot.setBackPic(prop ? c.media.LoadResGifPicture(prop->IconId, QStringLiteral("gif"))
                             : ui::Picture{});
        slot.setText(QString::number(stack.Count));
        slot.setToolTipText(prop ? prop->Name : QString());
        if (s >= n)
            break;
    }
    const int pages = n / per + (n % per != 0 ? 1 : 0);
    bag.LblshowPage.setCaption(QString::number(page) + QLatin1Char('/') + QString::number(pages));
    bag.ImgPage[0].setVisible(true);
    bag.ImgPage[1].setVisible(true);
    bag.LblshowPage.setVisible(true);
    for (auto& slot : bag.iPic1) {
        if (!slot->text().isEmpty())
            slot->setVisible(true);
    }
}
