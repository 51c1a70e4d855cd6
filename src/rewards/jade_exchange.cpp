#include "rewards/jade_exchange.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "rewards/rewards.h"
#include "session/session.h"
#include "ui/colors.h"

namespace {

constexpr double kTwips = 15;
constexpr int kCells = 8;
constexpr int kFirstPrizePicture = 888;

// The prizes: name, price line(s).
const struct {
    const char* name;
    const char* price;
    const char* extra;
} kPrizes[] = {
    {"手机话费-10元", "翡翠20000个", nullptr},
    {"手机话费-10元", "翡翠200个", "1张手机充值卡10元"},
    {"苏泊尔电压力锅", "翡翠578000个", nullptr},
    {"美的微波炉", "翡翠918000个", nullptr},
    {"iPad4-16G", "翡翠7376000个", nullptr},
    {"42寸创维电视", "翡翠6000000个", nullptr},
    {"华为手机", "翡翠2000000个", nullptr},
    {"骏网一卡通10元", "翡翠20000个", nullptr},
    {"手机话费-20元", "翡翠40000个", nullptr},
    {"手机话费-30元", "翡翠60000个", nullptr},
    {"手机话费-50元", "翡翠100000个", nullptr},
    {"骏网一卡通15元", "翡翠30000个", nullptr},
    {"小胡鸭30元", "翡翠60000个", nullptr},
    {"小胡鸭138元礼盒", "翡翠276000个", nullptr},
    {"小胡鸭238元礼盒", "翡翠476000个", nullptr},
    {"哈尔斯不锈钢保温杯", "翡翠276000个", nullptr},
    {"九阳1.5L电水壶", "翡翠178000个", nullptr},
    {"TCL电话机", "翡翠94000个", nullptr},
    {"朗科朗盛系列闪存盘", "翡翠118000个", nullptr},
    {"朗科高速优盘", "翡翠138000个", nullptr},
};

// The design-time templates, in twips.
constexpr double kCellTwips = 1500;
// The name and price labels reach into the column gap on either side, so that the longest
// price line ("1张手机充值卡10元") fits on one row at its size; neighbours' labels only touch.
constexpr double kTitleWidth = 1650;
constexpr double kTitle1Height = 300;
constexpr double kTitle2Height = 480;
constexpr double kHelpWidth = 3135;
constexpr double kHelpHeight = 255;

void placeTwips(ui::Control& control, double left, double top, double width, double height)
{
    control.Move(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
}

} // namespace

exchangeFrm::exchangeFrm(Client& c)
    : ui::Form(QStringLiteral("exchangeFrm"),
               Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, &c.mainForm()),
      c(c), Surface(QStringLiteral("exchangeFrm"), this),
      imglist(Surface, QStringLiteral("imglist")),
      exchangelist(Surface, QStringLiteral("exchangelist")),
      title1(Surface, QStringLiteral("title1")), title2(Surface, QStringLiteral("title2")),
      scroll(Surface, QStringLiteral("scroll")), pageDown(Surface, QStringLiteral("pageDown")),
      pageUp(Surface, QStringLiteral("pageUp")), page(Surface, QStringLiteral("page")),
      help(Surface, QStringLiteral("help")), exchange(Surface, QStringLiteral("exchange")),
      img_buyvip(Surface, QStringLiteral("img_buyvip")),
      Label_close(Surface, QStringLiteral("Label_close"))
{
    setCaption(QStringLiteral("翡翠兑换"));
    const int w = static_cast<int>(kWidthTwips / kTwips);
    const int h = static_cast<int>(kHeightTwips / kTwips);
    setFixedSize(w, h);
    Surface.setGeometry(0, 0, w, h);
    Surface.setPictureSource(&c.media.pictures);
    Surface.setClock(&c.clock());
    Surface.setBackColor(ui::RGB(20, 60, 40));
    Surface.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("exchange_back"))});
    Surface.setBackAroundPictureOnly(true);

    // The design-time templates.
    placeTwips(imglist[0], 0, 0, kCellTwips, kCellTwips);
    imglist[0].setStretch(true);
    imglist[0].setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("exchange_cell"))});
    exchangelist[0].setStretch(true);
    placeTwips(title1[0], 0, 0, kTitleWidth, kTitle1Height);
    placeTwips(title2[0], 0, 0, kTitleWidth, kTitle2Height);
    for (ui::Label* title : {&title1[0], &title2[0]}) {
        title->setBackStyle(ui::Label::Transparent);
        title->setAlignment(ui::Label::AlignCenter);
    }
    page.setFont({QStringLiteral("宋体"), 15, true});
    page.setForeColor(ui::RGB(255, 255, 255));
    page.setBackStyle(ui::Label::Transparent);
    page.setAutoSize(true);
    help.setFont({QStringLiteral("宋体"), 9, true});
    help.setForeColor(0x0080FF);
    help.setBackStyle(ui::Label::Transparent);
    help.setCaption(QStringLiteral("还有更多奖品,请浏览官网兑换页面!"));
    placeTwips(help, 0, 0, kHelpWidth, kHelpHeight);
    scroll.setStretch(true);
    scroll.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("exchange_scroll"))});
    pageDown.setStretch(true);
    pageUp.setStretch(true);
    pageDown.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("page_down"))});
    pageUp.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("page_up"))});
    exchange.setStretch(true);
    img_buyvip.setStretch(true);
    Label_close.setBackStyle(ui::Label::Transparent);
    placeTwips(Label_close, 6840, 120, 615, 375);

    pageUp.events().Click = [this](int) { pageUp_Click(); };
    pageDown.events().Click = [this](int) { pageDown_Click(); };
    Label_close.events().Click = [this](int) { Label_close_Click(); };
    exchange.events().MouseDown = [this](int, const ui::MouseEvent&) { exchange_MouseDown(); };
    exchange.events().MouseUp = [this](int, const ui::MouseEvent&) { exchange_MouseUp(); };
    img_buyvip.events().MouseDown = [this](int, const ui::MouseEvent&) { img_buyvip_MouseDown(); };
    img_buyvip.events().MouseUp = [this](int, const ui::MouseEvent&) { img_buyvip_MouseUp(); };
    Surface.events().MouseDown = [this](int, const ui::MouseEvent& e) {
        Form_MouseDown(e.X * kTwips, e.Y * kTwips);
    };
    Surface.events().MouseMove = [this](int, const ui::MouseEvent& e) {
        Form_MouseMove(e.X * kTwips, e.Y * kTwips);
    };
    Surface.events().MouseUp = [this](int, const ui::MouseEvent&) { Form_MouseUp(); };
    Form_Load();
}

void exchangeFrm::Form_Load()
{
    LayoutExchangeGrid();
}

void exchangeFrm::LayoutExchangeGrid()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const double W = imglist[0].Width() * kTwips;
    const double H = imglist[0].Height() * kTwips;
    const double winW = kWidthTwips;
    const double winH = kHeightTwips;
    imglist[0].setVisible(false);
    title1[0].setCaption(QString());
    title2[0].setCaption(QString());
    placeTwips(exchangelist[0], exchangelist[0].Left() * kTwips, exchangelist[0].Top() * kTwips,
               W - 240, H - 240);
    ExchangeGridTop = 1050;
    ExchangeGridLeft = 675;
    ExchangeRowGap = 825;
    ExchangeColumnGap = 150;
    ExchangeCatalogue.assign(kCells, ExchangeItem{});
    for (int i = 0; i < kCells; ++i) {
        const int col = i & 3;
        const int row = i / 4;
        const int k = i + 1;
        ui::Image& frame = imglist.loaded(k) ? imglist[k] : imglist.Load(k);
        placeTwips(frame, ExchangeGridLeft + (W + ExchangeColumnGap) * col,
                   ExchangeGridTop + (H + ExchangeRowGap) * row, W, H);
        frame.setVisible(true);
        frame.ZOrder(1);
        const double fl = frame.Left() * kTwips;
        const double ft = frame.Top() * kTwips;
        ui::Image& prize = exchangelist.loaded(k) ? exchangelist[k] : exchangelist.Load(k);
        placeTwips(prize, fl + 120, ft + 120, exchangelist[0].Width() * kTwips,
                   exchangelist[0].Height() * kTwips);
        prize.setVisible(true);
        prize.ZOrder(0);
        ui::Label& name = title1.loaded(k) ? title1[k] : title1.Load(k);
        const double w1 = title1[0].Width() * kTwips;
        name.setLeft((fl + (W - w1) / 2) / kTwips);
        name.setTop((ft + H) / kTwips);
        name.setFontSize(10);
        name.setAlignment(ui::Label::AlignCenter);
        name.setForeColor(ui::RGB(255, 255, 255));
        name.setVisible(true);
        name.ZOrder(0);
        ui::Label& price = title2.loaded(k) ? title2[k] : title2.Load(k);
        const double w2 = title2[0].Width() * kTwips;
        price.setLeft((fl + (W - w2) / 2) / kTwips);
        price.setTop((ft + H + title1[0].Height() * kTwips + 30) / kTwips);
        price.setFontSize(9);
        price.setAlignment(ui::Label::AlignCenter);
        price.setForeColor(ui::RGB(0, 255, 0));
        price.setVisible(true);
        price.ZOrder(0);
    }
    placeTwips(scroll, (winW - 2250) / 2, winH - 675 - 1200, 2250, 675);
    scroll.setVisible(true);
    scroll.ZOrder(1);
    const double sl = scroll.Left() * kTwips;
    const double st = scroll.Top() * kTwips;
    const double sh = scroll.Height() * kTwips;
    placeTwips(pageDown, sl, st, sh, sh);
    placeTwips(pageUp, sl + scroll.Width() * kTwips - sh, st, sh, sh);
    pageDown.setVisible(true);
    pageUp.setVisible(true);
    pageDown.ZOrder(0);
    pageUp.ZOrder(0);
    page.setLeft((sl + sh + 225) / kTwips);
    page.setTop((st + 150) / kTwips);
    page.setCaption(QStringLiteral("%1/%2").arg(ExchangePage).arg(ExchangePageCount));
    page.setVisible(true);
    page.ZOrder(0);
    placeTwips(exchange, winW - 1500 - 450, winH - 450 - 600, 1500, 450);
    exchange.setVisible(true);
    exchange.ZOrder(0);
    help.setLeft(exchange.Left() - help.Width());
    help.setTop(exchange.Top() + exchange.Height() - help.Height());
    help.setVisible(true);
    help.ZOrder(0);
    placeTwips(img_buyvip, 450, winH - 450 - 600, 1500, 450);
    img_buyvip.setVisible(true);
    img_buyvip.ZOrder(0);
    c.media.LoadResGif(421, QStringLiteral("GIF"), img_buyvip);
    c.media.LoadResGif(830, QStringLiteral("GIF"), exchange);
    Label_close.ZOrder(0);
    BuildExchangeCatalogue();
    ShowExchangePage(1);
}

void exchangeFrm::BuildExchangeCatalogue()
{
    ExchangeDragging = false;
    ExchangeCatalogue.clear();
    for (std::size_t i = 0; i < std::size(kPrizes); ++i) {
        ExchangeItem item;
        item.Texts << QString::fromUtf8(kPrizes[i].name) << QString::fromUtf8(kPrizes[i].price);
        if (kPrizes[i].extra)
            item.Texts << QString::fromUtf8(kPrizes[i].extra);
        item.PictureId = static_cast<std::int16_t>(kFirstPrizePicture + i);
        ExchangeCatalogue.push_back(item);
    }
    ExchangePage = 1;
    ExchangeLastIndex = static_cast<std::int16_t>(ExchangeCatalogue.size() - 1);
    ExchangePageCount = static_cast<std::int16_t>(ExchangeLastIndex / kCells + 1);
}

void exchangeFrm::ShowExchangePage(int p)
{
    const int base = (p - 1) * kCells;
    for (int j = 1; j <= kCells; ++j) {
        title1[j].setCaption(QString());
        title2[j].setCaption(QString());
        exchangelist[j].clearPicture();
    }
    const int count = ExchangeLastIndex - base < kCells ? ExchangeLastIndex - base + 1 : kCells;
    for (int j = 1; j <= count; ++j) {
        const std::size_t at = static_cast<std::size_t>(base + j - 1);
        if (at >= ExchangeCatalogue.size())
            break;
        const ExchangeItem& e = ExchangeCatalogue[at];
        c.media.LoadResGif(e.PictureId, QStringLiteral("GIF"), exchangelist[j]);
        title1[j].setCaption(e.Texts.value(0));
        for (qsizetype t = 1; t <= 2 && t < e.Texts.size(); ++t)
            title2[j].setCaption(title2[j].Caption() + e.Texts[t] + QStringLiteral("\r\n"));
        // A name or price line wider than its label is drawn smaller rather than wrapped into
        // a row that the label's height cuts off.
        const auto fit = [](ui::Label& title, double points) {
            title.setFontSize(ui::fittingFontSize({title.Font().name, points}, title.Caption(),
                                                  static_cast<int>(title.Width())));
        };
        fit(title1[j], 10);
        fit(title2[j], 9);
    }
    page.setCaption(QStringLiteral("%1/%2").arg(p).arg(ExchangePageCount));
}

void exchangeFrm::pageUp_Click()
{
    if (ExchangePage < ExchangePageCount)
        ShowExchangePage(++ExchangePage);
}

void exchangeFrm::pageDown_Click()
{
    if (ExchangePage > 1)
        ShowExchangePage(--ExchangePage);
}

void exchangeFrm::Label_close_Click()
{
    hide();
}

void exchangeFrm::exchange_MouseDown()
{
    c.rewards.vip.OpenWebPage(QStringLiteral("/duihuan"));
    c.media.LoadResGif(831, QStringLiteral("GIF"), exchange);
}

void exchangeFrm::exchange_MouseUp()
{
    c.media.LoadResGif(830, QStringLiteral("GIF"), exchange);
}

void exchangeFrm::img_buyvip_MouseDown()
{
    if (c.session.cmdLine.AccountName.trimmed().isEmpty())
        return;
    c.rewards.vip.OpenWebPage(c.rewards.vip.MemberPageUrl());
    c.media.LoadResGif(422, QStringLiteral("GIF"), img_buyvip);
}

void exchangeFrm::img_buyvip_MouseUp()
{
    c.media.LoadResGif(421, QStringLiteral("GIF"), img_buyvip);
}

void exchangeFrm::Form_MouseDown(double x, double y)
{
    ExchangeDragX = static_cast<float>(x);
    ExchangeDragY = static_cast<float>(y);
    ExchangeDragging = true;
}

void exchangeFrm::Form_MouseMove(double x, double y)
{
    if (!ExchangeDragging)
        return;
    move(static_cast<int>(pos().x() + (x - ExchangeDragX) / kTwips),
         static_cast<int>(pos().y() + (y - ExchangeDragY) / kTwips));
}

void exchangeFrm::Form_MouseUp()
{
    ExchangeDragging = false;
}

// ---- The table's side --------------------------------------------------------------------------

JadeExchange::JadeExchange(Client& c) : c(c) {}

JadeExchange::~JadeExchange() = default;

exchangeFrm& JadeExchange::ExchangeWindow()
{
    if (!exchange_)
        exchange_ = std::make_unique<exchangeFrm>(c);
    return *exchange_;
}

void JadeExchange::ImgJadeExch_MouseUp()
{
    if (exchange_ && !exchange_->isHidden()) {
        exchange_->hide();
        return;
    }
    exchangeFrm& w = ExchangeWindow();
    c.mainForm().centreOver(w);
    w.show();
}

void JadeExchange::ImgJadeExch_MouseMove()
{
    ui::Image& button = c.rewards.controls().ImgJadeExch;
    if (button.Tag == QLatin1String("1"))
        return;
    button.Tag = QStringLiteral("1");
    c.media.LoadResGif(561, QStringLiteral("GIF"), button);
}

void JadeExchange::HideJadeExchange()
{
    if (exchange_)
        exchange_->hide();
}

// ---- The table's hover reset -------------------------------------------------------------------

void JadeExchange::ResetJadeExchangeHover()
{
    ui::Image& button = c.rewards.controls().ImgJadeExch;
    if (button.Tag == QLatin1String("0"))
        return;
    button.Tag = QStringLiteral("0");
    c.media.LoadResGif(560, QStringLiteral("GIF"), button);
}

// ---- The session's dispatch ---------------------------------------------------------------------

// ---- Asked by the table -------------------------------------------------------------------------

void JadeExchange::BringButtonToFront()
{
    c.rewards.controls().ImgJadeExch.ZOrder(0);
}
