#include "pictures.h"

#include "drawings.h"
#include "reward_panels.h"
#include "sheets.h"
#include "table_marks.h"
#include "tiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QStringList>

namespace pictures {

namespace {

using art::State;

enum class Art {
    Tool,
    Dialog,
    Claim,
    Button,
    Tile,
    Compass,
    DieFace,
    DieRoll,
    Avatar,
    BaoMarker,
    BaoReveal,
    BaoChange,
    CaptionPlate,
    RowPlate,
    Stamp,
    ArrowLeft,
    ArrowRight,
    ToggleOpen,
    ToggleClose,
    Close,
    PropIcon,
    VipPanel,
    Emoji,
    Phrase,
    Emoticon,
    Tab,
    Digit,
    Prize,
    Badge,
    ActionWord,
    WebFrame,
};

// One run of ids of the "GIF" type. Each label covers as many consecutive ids as `states` has
// letters (one picture per state, in that order); `colour` is the ground of buttons and tabs.
struct Row {
    int first;
    int last;
    int width;
    int height;
    Art art;
    const char* labels;
    const char* states;
    QRgb colour = 0;
    Format format = Format::Gif;
};

constexpr QRgb kWood = 0xFF9C2B1C;
constexpr QRgb kBlue = 0xFF2A62B8;
constexpr QRgb kGrey = 0xFF7A5A50;
constexpr QRgb kGreen = 0xFF2E8B57;
constexpr QRgb kTeal = 0xFF1F7F8F;
constexpr QRgb kMatch = 0xFF3D6FB0;
constexpr QRgb kJade = 0xFF2F8F5A;
constexpr QRgb kBet = 0xFFC0702A;
constexpr QRgb kGold = 0xFFC08A1C;
constexpr QRgb kPurple = 0xFF7A4AA0;

const char* const kToolLabels = "聊天|开始|继续|设置|隐藏|战绩|历史|规则|退出";
const char* const kActionWords = "吃|碰|杠|暗杠|红中杠|凯坡杠|开杠|胡|听";

const Row kRows[] = {
    {101, 102, 50, 30, Art::Tool, "发送", "NH", kWood},
    {103, 120, 60, 30, Art::Tool, kToolLabels, "NH", kWood},
    {123, 123, 82, 80, Art::WebFrame, "沃岚\n麻将", "N"},
    {126, 129, 77, 77, Art::Compass, "北|西|南|东", "N"},
    {130, 133, 70, 29, Art::Dialog, "确定|取消", "NH", kBlue},
    {134, 134, 64, 26, Art::Dialog, "关闭", "N", kGrey},
    {135, 135, 64, 26, Art::Dialog, "开启", "N", kGreen},
    {136, 137, 64, 26, Art::Dialog, "普通话|沃岚话", "N", kTeal},
    {138, 139, 50, 69, Art::Claim, "风蛋", "IO"},
    {140, 140, 50, 71, Art::Claim, "风蛋", "H"},
    {141, 142, 50, 69, Art::Claim, "吃", "IO"},
    {143, 143, 50, 71, Art::Claim, "吃", "H"},
    {144, 145, 50, 69, Art::Claim, "碰", "IO"},
    {146, 146, 50, 71, Art::Claim, "碰", "H"},
    {147, 148, 50, 69, Art::Claim, "杠", "IO"},
    {149, 149, 50, 71, Art::Claim, "杠", "H"},
    {150, 151, 50, 69, Art::Claim, "胡", "IO"},
    {152, 152, 50, 71, Art::Claim, "胡", "H"},
    {153, 154, 50, 69, Art::Claim, "过", "IO"},
    {155, 155, 50, 71, Art::Claim, "过", "H"},
    {156, 158, 70, 28, Art::Button, "报告错误", "IOH", kWood},
    {159, 160, 50, 69, Art::Claim, "听", "IO"},
    {161, 166, 50, 56, Art::DieFace, "1|2|3|4|5|6", "N"},
    {167, 167, 48, 46, Art::DieRoll, "0", "N"},
    {168, 168, 52, 49, Art::DieRoll, "1", "N"},
    {169, 169, 56, 53, Art::DieRoll, "2", "N"},
    {170, 170, 58, 56, Art::DieRoll, "3", "N"},
    {171, 171, 55, 54, Art::DieRoll, "4", "N"},
    {172, 172, 51, 50, Art::DieRoll, "5", "N"},
    {173, 173, 47, 45, Art::DieRoll, "6", "N"},
    {174, 174, 45, 44, Art::DieRoll, "7", "N"},
    {175, 175, 49, 48, Art::DieRoll, "8", "N"},
    {176, 176, 53, 52, Art::DieRoll, "9", "N"},
    {191, 200, 85, 90, Art::Avatar, "阿福|小龙|大壮|石头|老周|阿杰|铁柱|小宝|阿明|老王", "N"},
    {201, 236, 50, 58, Art::Tile, "", "N"},
    {237, 272, 59, 46, Art::Tile, "", "N"},
    {273, 308, 34, 37, Art::Tile, "", "N"},
    {309, 344, 59, 46, Art::Tile, "", "N"},
    {345, 380, 50, 77, Art::Tile, "", "N"},
    {381, 398, 47, 23, Art::Tool, kToolLabels, "NH", kWood},
    {401, 410, 85, 90, Art::Avatar, "小美|阿娟|秀英|小芳|丽丽|阿珍|小燕|婷婷|阿香|玉兰", "N"},
    {411, 411, 38, 56, Art::BaoMarker, "0", "N"},
    {412, 412, 50, 44, Art::BaoMarker, "1", "N"},
    {413, 413, 33, 37, Art::BaoMarker, "2", "N"},
    {414, 414, 50, 44, Art::BaoMarker, "3", "N"},
    {418, 418, 132, 51, Art::BaoReveal, "宝牌", "N"},
    {419, 419, 150, 143, Art::BaoChange, "换宝", "N"},
    {421, 422, 79, 26, Art::Button, "开通会员", "NH", kGold},
    {423, 424, 223, 32, Art::Button, "开通VIP会员  尊享特权", "NH", kGold},
    {450, 451, 55, 31, Art::Tool, "背包", "NH", kWood},
    {501, 502, 93, 29, Art::Button, "翡翠任务", "NH", kJade, Format::Jpeg},
    {510, 511, 94, 36, Art::CaptionPlate, "杯", "NH", kMatch},
    {512, 513, 93, 29, Art::Button, "比赛排名", "NH", kMatch},
    {514, 515, 25, 25, Art::Close, "", "NH"},
    {520, 520, 85, 32, Art::CaptionPlate, "", "N", kMatch},
    {522, 523, 324, 52, Art::RowPlate, "", "NH"},
    {524, 525, 211, 77, Art::Button, "比赛详情", "NH", kMatch},
    {526, 526, 128, 101, Art::Stamp, "已报名", "N", 0xFFC82020},
    {527, 528, 113, 33, Art::Button, "我要报名", "NH", kWood},
    {529, 531, 13, 13, Art::ArrowLeft, "", "NHD"},
    {532, 534, 13, 13, Art::ArrowRight, "", "NHD"},
    {535, 537, 46, 24, Art::Button, "上一页", "NHD", kMatch},
    {538, 540, 47, 24, Art::Button, "下一页", "NHD", kMatch},
    {542, 542, 129, 102, Art::Stamp, "比赛中", "N", 0xFF207030},
    {543, 543, 129, 102, Art::Stamp, "已结束", "N", 0xFF505050},
    {544, 544, 113, 33, Art::Button, "报名中", "D", kWood},
    {550, 551, 16, 16, Art::Close, "", "NH"},
    {552, 554, 47, 23, Art::Button, "刷新", "NHD", kMatch},
    {560, 561, 93, 29, Art::Button, "翡翠兑换", "NH", kJade},
    {562, 563, 27, 36, Art::ToggleOpen, "赛", "NH"},
    {564, 565, 27, 36, Art::ToggleClose, "赛", "NH"},
    {567, 571, 47, 43, Art::PropIcon, "香烟|翡翠|改名卡|鸡蛋|护身符", "N"},
    {576, 576, 47, 43, Art::PropIcon, "喇叭", "N"},
    {577, 578, 47, 43, Art::PropIcon, "经验卡|双倍卡", "N", 0, Format::Jpeg},
    {579, 580, 28, 30, Art::Button, "?", "NH", kBet},
    {581, 582, 97, 33, Art::Button, "中奖名单", "NH", kGold, Format::Jpeg},
    {591, 596, 308, 292, Art::VipPanel, "1|2|3|4|5|6", "N"},
    {640, 643, 43, 17, Art::Button, "上页|下页", "NH", kPurple},
    {644, 647, 24, 26, Art::Button, "买", "NHPD", kBet},
    {648, 649, 19, 19, Art::Button, "+", "NH", kBet},
    {650, 651, 19, 19, Art::Button, "-", "NH", kBet},
    {652, 655, 47, 25, Art::Button, "下注", "NHDP", kBet},
    {656, 659, 71, 30, Art::Button, "购买", "NHPD", kBet},
    {660, 663, 21, 22, Art::Emoji, "表情", "NPHD"},
    {664, 667, 27, 24, Art::Phrase, "短语", "NPHD"},
    {668, 685, 85, 85, Art::Emoticon,
     "微笑|大笑|哭泣|生气|害羞|惊讶|得意|再见|鼓掌|晕|睡觉|加油|无语|偷笑|可怜|奋斗|庆祝|"
     "胜利",
     "N"},
    {765, 768, 81, 21, Art::Tab, "静态表情|动态表情", "NS", kPurple},
    {769, 772, 30, 15, Art::Button, "上页", "NPHD", kPurple},
    {773, 776, 30, 15, Art::Button, "下页", "NPHD", kPurple},
    {780, 782, 78, 49, Art::Button, "充值\n记录", "NHP", kGold},
    {783, 785, 78, 49, Art::Button, "支付宝\n充值", "NHP", kBlue},
    {786, 786, 47, 43, Art::PropIcon, "道具", "N"},
    {806, 815, 19, 26, Art::Digit, "0|1|2|3|4|5|6|7|8|9", "N", 0xFFFFD040},
    {816, 825, 19, 26, Art::Digit, "0|1|2|3|4|5|6|7|8|9", "N", 0xFFFF5030},
    {826, 827, 19, 26, Art::Digit, "+|-", "N", 0xFFFFD040},
    {830, 830, 78, 25, Art::Button, "立即兑换", "N", kJade},
    {831, 831, 78, 26, Art::Button, "立即兑换", "P", kJade},
    {832, 833, 83, 17, Art::Tab, "常用语", "NH", kTeal},
    {834, 835, 83, 17, Art::Tab, "问候语", "NH", kTeal},
    {855, 866, 47, 43, Art::PropIcon,
     "记牌器|礼包|宝箱|金币|元宝|红包|幸运星|钥匙|积分卡|门票|奖杯|鲜花", "N"},
    {888, 907, 100, 100, Art::Prize,
     "话费10元|话费卡10元|电压力锅|微波炉|iPad4|42寸电视|华为手机|一卡通10元|话费20元|话费30元|"
     "话费50元|一卡通15元|小胡鸭30元|小胡鸭礼盒|小胡鸭礼盒|保温杯|电水壶|电话机|闪存盘|优盘",
     "N"},
    {910, 925, 38, 31, Art::Badge, "1|2|3|4", "0123"},
    {926, 933, 31, 31, Art::Badge, "5|6", "0123"},
    {940, 948, 79, 79, Art::ActionWord, kActionWords, "N"},
    {950, 958, 90, 67, Art::ActionWord, kActionWords, "N"},
    {960, 968, 79, 79, Art::ActionWord, kActionWords, "N"},
    {970, 978, 90, 67, Art::ActionWord, kActionWords, "N"},
};

QList<gif::Frame> still(const QImage& image)
{
    return {gif::Frame{image, 0}};
}

QList<gif::Frame> drawRowPicture(const Row& row, int id)
{
    const QSize size(row.width, row.height);
    const int offset = id - row.first;
    const int perLabel = int(std::strlen(row.states));
    const char stateLetter = row.states[offset % perLabel];
    const State state = art::stateFromLetter(stateLetter);
    const QStringList labels = QString::fromUtf8(row.labels).split(QLatin1Char('|'));
    const qsizetype labelIndex = std::min<qsizetype>(offset / perLabel, labels.size() - 1);
    const QString label = labels[labelIndex];
    const QColor colour = QColor::fromRgba(row.colour);

    switch (row.art) {
    case Art::Tool:
    case Art::Dialog:
    case Art::Button:
        return still(drawings::button(size, colour, state, label));
    case Art::Claim:
        return still(drawings::claimButton(size, state, label));
    case Art::Tile:
        return still(tiles::draw(id - 201));
    case Art::Compass:
        return still(drawings::compass(size, offset));
    case Art::DieFace:
        return still(drawings::dieFace(size, offset + 1));
    case Art::DieRoll:
        return animations::dieRoll(size, label.toInt());
    case Art::Avatar:
        return still(drawings::avatar(size, offset + (id >= 401 ? 10 : 0), label));
    case Art::BaoMarker:
        return still(drawings::baoMarker(size, label.toInt()));
    case Art::BaoReveal:
        return animations::baoReveal(size, label);
    case Art::BaoChange:
        return animations::baoChange(size, label);
    case Art::CaptionPlate:
        return still(drawings::captionPlate(size, colour, state, label == QStringLiteral("杯")));
    case Art::RowPlate:
        return still(drawings::rowPlate(size, state));
    case Art::Stamp:
        return still(drawings::stamp(size, label, colour));
    case Art::ArrowLeft:
    case Art::ArrowRight:
        return still(drawings::arrow(size, row.art == Art::ArrowRight, state));
    case Art::ToggleOpen:
    case Art::ToggleClose:
        return still(drawings::toggle(size, row.art == Art::ToggleClose, state, label));
    case Art::Close:
        return still(drawings::closeButton(size, state));
    case Art::PropIcon:
        return still(drawings::propIcon(size, id, label));
    case Art::VipPanel:
        return still(drawings::vipPanel(size, label.toInt()));
    case Art::Emoji:
    case Art::Phrase:
        return still(drawings::chatIcon(size, row.art == Art::Phrase, state, label));
    case Art::Emoticon:
        return animations::emoticon(size, offset + 1, label);
    case Art::Tab:
        return still(drawings::tab(size, label, state, colour));
    case Art::Digit:
        return still(drawings::digit(size, label, colour));
    case Art::Prize:
        return still(drawings::prize(size, offset, label));
    case Art::Badge:
        return still(drawings::badge(size, label.toInt(), stateLetter - '0'));
    case Art::ActionWord:
        return still(drawings::actionWord(size, (id - 940) / 10, label));
    case Art::WebFrame:
        return still(drawings::webFrame(size, label));
    }
    return {};
}

// The props plug-in's seat heads: the avatars' portraits in one sheet, each set of ten a row
// (the men's, then the women's); the plug-in cuts out the one that a seat's avatar id names.
QImage propHeads()
{
    constexpr int kPerSet = 10;
    constexpr QSize kCell(85, 90);
    QImage sheet(kCell.width() * kPerSet, kCell.height() * 2, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    int set = 0;
    for (const Row& row : kRows) {
        if (row.art != Art::Avatar)
            continue;
        const QStringList names = QString::fromUtf8(row.labels).split(QLatin1Char('|'));
        for (int n = 0; n < names.size(); ++n)
            p.drawImage(QPointF(kCell.width() * n, kCell.height() * set),
                        drawings::avatar(kCell, n + kPerSet * set, names[n]));
        ++set;
    }
    p.end();
    return sheet;
}

} // namespace

QList<Job> jobs()
{
    QList<Job> list;
    for (const Row& row : kRows) {
        for (int id = row.first; id <= row.last; ++id) {
            list.append({QStringLiteral("GIF"), QString::number(id), row.format,
                         [&row, id] { return drawRowPicture(row, id); }});
        }
    }
    list.append(sheets::jobs());
    list.append(reward_panels::jobs());
    list.append(table_marks::jobs());
    list.append({QStringLiteral("FORM"), QStringLiteral("prop_heads"), Format::Png,
                 [] { return still(propHeads().convertToFormat(QImage::Format_ARGB32)); }});
    return list;
}

QByteArray encode(Format format, const QList<gif::Frame>& frames)
{
    if (frames.isEmpty() || frames.front().image.isNull()) {
        return {};
    }
    switch (format) {
    case Format::Gif:
        return frames.size() == 1 ? gif::encodeImage(frames.front().image)
                                  : gif::encodeAnimation(frames, 0);
    case Format::Jpeg:
    case Format::Png: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format == Format::Jpeg ? "jpeg" : "png");
        if (format == Format::Jpeg) {
            writer.setQuality(92);
        }
        QImage image = frames.front().image;
        if (format == Format::Jpeg) {
            // JPEG has no alpha: lay the picture on the dark table green.
            QImage flat(image.size(), QImage::Format_RGB32);
            flat.fill(QColor(24, 70, 44));
            QPainter p(&flat);
            p.drawImage(0, 0, image);
            p.end();
            image = flat;
        }
        if (!writer.write(image)) {
            return {};
        }
        return bytes;
    }
    }
    return {};
}

} // namespace pictures
