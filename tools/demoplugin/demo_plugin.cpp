#include "demo_plugin.h"

#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <QtEndian>
#include <iconv.h>

namespace {

// The small table is this much of the large one.
constexpr double kSmallScale = 0.78125;
constexpr int kTextStart = 16;
constexpr int kTextEnd = 260;                      // the session bytes follow
constexpr int kNoticeBox[4] = {300, 40, 362, 330}; // width, height, left, top
constexpr int kNoticeStyle[5] = {100, 30, 12, 65535,
                                 2}; // 100 ms x 30 ticks, 12 pt, yellow, centred
constexpr int kCoinInterval = 100;
constexpr int kCoinSteps = 10;
constexpr int kGainColour = 0x008000; // green
constexpr int kLossColour = 0x0000FF; // red

// The chests in design pixels: a row of five per group, the first (the own) nearest the player.
constexpr int kChestWidth = 72;
constexpr int kChestHeight = 62;
constexpr int kOpenWidth = 96;
constexpr int kOpenHeight = 84;
constexpr int kChestPitch = 84;
constexpr int kGroupTops[3] = {450, 360, 270};
// The opened chest shows in the table's emblem; the texts above the chests, below the first two
// rows of the discards across (238 to 296), which lay under them at 244, and above the centred
// discard (from 359).
constexpr int kCentre[2] = {512, 400};
constexpr int kLabel[2] = {512, 296};
// On each seat's avatar (relative seats 0..3), which the plug-in stands for.
constexpr int kSeatTargets[4][2] = {{10, 668}, {7, 15}, {350, 15}, {693, 15}};
// The table's VIP badges, 41 x 35 pixels at every scale, over each avatar's lower right: a head
// leaves them uncovered.
constexpr int kBadges[4][2] = {{68, 730}, {50, 60}, {394, 60}, {740, 60}};
constexpr int kBadgeSize[2] = {41, 35};
// The avatar places' sizes: the own seat's, then the opponents'.
constexpr int kOwnHead[2] = {85, 90};
constexpr int kOtherHead[2] = {70, 62};
// The portraits' sheet: ten a row, the men's row then the women's.
constexpr int kHeadsPerSet = 10;
constexpr int kHeadCell[2] = {85, 90};

QString fromGbk(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    QByteArray out(in.size() * 2 + 4, '\0');
    char* src = in.data();
    std::size_t srcLeft = std::size_t(in.size());
    char* dst = out.data();
    std::size_t dstLeft = std::size_t(out.size());
    while (srcLeft > 0 && iconv(cd, &src, &srcLeft, &dst, &dstLeft) == std::size_t(-1)) {
        // A byte that is no GBK text is passed over.
        ++src;
        --srcLeft;
    }
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft));
    return QString::fromUtf8(out);
}

} // namespace

int DemoPropPlugin::scaled(double value) const
{
    return int(value * scale_ + 0.5);
}

DemoPropPlugin::~DemoPropPlugin()
{
    removeHeads();
}

void DemoPropPlugin::showHead(int relativeSeat, const QString& avatar)
{
    if (!table_)
        return;
    QPointer<QLabel>& head = heads_[std::size_t(relativeSeat)];
    if (!head) {
        head = new QLabel(table_);
        head->setObjectName(QStringLiteral("ItemHead"));
        head->setProperty("Index", relativeSeat);
        head->setScaledContents(true);
        head->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int* size = relativeSeat == 0 ? kOwnHead : kOtherHead;
        const QRect place(scaled(kSeatTargets[relativeSeat][0]),
                          scaled(kSeatTargets[relativeSeat][1]), scaled(size[0]), scaled(size[1]));
        head->setGeometry(place);
        const QRect badge(scaled(kBadges[relativeSeat][0]), scaled(kBadges[relativeSeat][1]),
                          kBadgeSize[0], kBadgeSize[1]);
        head->setMask(QRegion(0, 0, place.width(), place.height()) -
                      QRegion(badge.translated(-place.topLeft())));
    }
    // "m3" is the third of the men's portraits, "w10" the tenth of the women's; an id without a
    // number from 1 to 10 shows the first of its set.
    bool number = false;
    int n = avatar.mid(1).toInt(&number);
    if (!number || n < 1 || n > kHeadsPerSet)
        n = 1;
    const int set = avatar.startsWith(QLatin1Char('w')) ? 1 : 0;
    if (headsSheet_.isNull())
        headsSheet_ = QImage(QStringLiteral(":/demoplugin/heads"));
    head->setPixmap(QPixmap::fromImage(
        headsSheet_.copy((n - 1) * kHeadCell[0], set * kHeadCell[1], kHeadCell[0], kHeadCell[1])));
    head->show();
    head->raise();
}

void DemoPropPlugin::hideHead(int relativeSeat)
{
    if (QLabel* head = heads_[std::size_t(relativeSeat)])
        head->hide();
}

void DemoPropPlugin::removeHeads()
{
    for (QPointer<QLabel>& head : heads_)
        delete head.data();
    heads_ = {};
}

bool DemoPropPlugin::Initdll(QString&, QString&, QString, qlonglong window, QString, QObject*&,
                             int& scaleMode, int&)
{
    scale_ = scaleMode == 2 ? kSmallScale : 1.0;
    removeHeads();
    table_ = nullptr;
    if (QWidget* form = QWidget::find(WId(window))) {
        QWidget* surface = form->findChild<QWidget*>(QStringLiteral("Pic1"));
        table_ = surface ? surface : form;
    }
    outputs_.clear();
    resultReady_ = false;
    outputs_.push_back({QStringLiteral("道具功能已开启"), {}, propplugin::OutMessage, {}, {}});
    return true;
}

bool DemoPropPlugin::GetBaoInfo(QList<int>& chestPositions, QList<int>& chestCentre,
                                QList<int>& chestSeatTargets, QList<int>& chestLabelPos,
                                QList<int>& coinAnimTiming, QImage& closedChest, QImage& openChest,
                                QList<int>& chestSize, QList<int>& openChestSize)
{
    chestPositions.clear();
    for (int k = 0; k < propplugin::kChests; ++k) {
        const double left = kCentre[0] - 2.5 * kChestPitch + (k % 5) * kChestPitch +
                            (kChestPitch - kChestWidth) / 2.0;
        chestPositions << scaled(left) << scaled(kGroupTops[k / 5]);
    }
    chestCentre = {scaled(kCentre[0]), scaled(kCentre[1])};
    chestSeatTargets.clear();
    for (const auto& at : kSeatTargets)
        chestSeatTargets << scaled(at[0]) << scaled(at[1]);
    chestLabelPos = {scaled(kLabel[0]), scaled(kLabel[1])};
    coinAnimTiming = {kCoinInterval, kCoinSteps};
    closedChest = QImage(QStringLiteral(":/demoplugin/chest_closed"));
    openChest = QImage(QStringLiteral(":/demoplugin/chest_open"));
    chestSize = {scaled(kChestWidth), scaled(kChestHeight)};
    openChestSize = {scaled(kOpenWidth), scaled(kOpenHeight)};
    return true;
}

int DemoPropPlugin::CheckSendBuff()
{
    return int(outputs_.size());
}

void DemoPropPlugin::GetSendBuff(QImage&, QString& text, QByteArray& frame, int& kind,
                                 QList<int>& noticeBox, QList<int>& noticeStyle)
{
    if (outputs_.empty())
        return;
    Output out = std::move(outputs_.front());
    outputs_.pop_front();
    text = out.text;
    kind = out.kind;
    if (!out.frame.isEmpty())
        frame = out.frame;
    if (!out.box.isEmpty()) {
        noticeBox = out.box;
        noticeStyle = out.style;
    }
}

void DemoPropPlugin::Rec_MSG(QByteArray& frame)
{
    if (frame.size() != propplugin::kFrameBytes)
        return;
    switch (quint8(frame[3])) {
    case 44: {
        const QByteArray body = frame.mid(kTextStart, kTextEnd - kTextStart);
        const QString text =
            fromGbk(body.left(body.indexOf('\0') < 0 ? body.size() : body.indexOf('\0')));
        if (!text.isEmpty())
            outputs_.push_back({text,
                                {},
                                propplugin::OutNotice,
                                QList<int>(std::begin(kNoticeBox), std::end(kNoticeBox)),
                                QList<int>(std::begin(kNoticeStyle), std::end(kNoticeStyle))});
        break;
    }
    case 45: {
        QByteArray answer(propplugin::kFrameBytes, '\0');
        answer[3] = char(45);
        answer.replace(kTextStart, kTextEnd - kTextStart,
                       frame.mid(kTextStart, kTextEnd - kTextStart));
        outputs_.push_back({{}, answer, propplugin::OutFrame, {}, {}});
        break;
    }
    case 46:
        for (int i = 0; i < 4; ++i)
            amounts_[std::size_t(i)] =
                qFromLittleEndian<qint32>(frame.constData() + kTextStart + 4 * i);
        resultReady_ = true;
        break;
    default:
        break;
    }
}

void DemoPropPlugin::InitShowEnd() {}

int DemoPropPlugin::GetScoreInfo(QStringList& scoreTexts, QList<double>& scores, QStringList& infos)
{
    if (!resultReady_)
        return 0;
    scoreTexts = QStringList(4);
    scores = QList<double>(4, 0.0);
    infos = QStringList(8);
    for (int r = 0; r < 4; ++r) {
        const Seat& seat = seats_[std::size_t(r)];
        int amount = 0;
        for (int i = 0; i < 4; ++i)
            if (seat.mask == (1 << i))
                amount = amounts_[std::size_t(i)];
        if (seat.mask == 0 || amount == 0)
            continue;
        infos[r] = seat.nick;
        scores[r] = amount;
        // The sheet's item ends in its colour (&HBBGGRR) as eight decimal digits.
        const int colour = amount > 0 ? kGainColour : kLossColour;
        scoreTexts[r] = QStringLiteral("道具宝箱：%1%2金币%3")
                            .arg(amount > 0 ? "+" : "")
                            .arg(amount)
                            .arg(colour, 8, 10, QLatin1Char('0'));
    }
    return 1;
}

void DemoPropPlugin::InitShowNext(bool)
{
    resultReady_ = false;
    amounts_ = {};
}

void DemoPropPlugin::ShowGif(int, bool) {}

bool DemoPropPlugin::SetUserinfo(QString nick, QString, int seat, int relativeSeat, int, int,
                                 QString, QString avatar)
{
    if (relativeSeat < 0 || relativeSeat > 3)
        return false;
    seats_[std::size_t(relativeSeat)] = {nick, seat};
    showHead(relativeSeat, avatar);
    return true;
}

void DemoPropPlugin::ClearUser(int relativeSeat)
{
    if (relativeSeat >= 0 && relativeSeat <= 3) {
        seats_[std::size_t(relativeSeat)] = {};
        hideHead(relativeSeat);
    }
}

void DemoPropPlugin::rec_state(int, int) {}

void DemoPropPlugin::rec_state(int, int, int) {}

void DemoPropPlugin::SetKeyDown(int&) {}

void DemoPropPlugin::setbankstate(int) {}

void DemoPropPlugin::FixBuffPos() {}

void DemoPropPlugin::UpdataMyProp(bool) {}

bool DemoPropPlugin::Ainit(QString)
{
    return true;
}

void DemoPropPlugin::InitExit(int&)
{
    outputs_.clear();
    resultReady_ = false;
    removeHeads();
}
