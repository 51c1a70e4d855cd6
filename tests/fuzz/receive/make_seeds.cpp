// Writes the receive target's seed inputs: frame sequences as the server sends them, built by the
// frame library, with the arrival plans of receive_fuzz.cpp in front.
//
//   fuzz_receive_seeds tests/fuzz/receive/corpus
#include "frames/server_frames.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <utility>
#include <vector>

using namespace frames;

namespace {

struct Seed {
    const char* name;
    std::vector<std::pair<int, int>> plans; // (bytes of an arrival or 0 for a frame, ticks after)
    std::vector<QByteArray> frames;
};

QByteArray inputOf(const Seed& s)
{
    QByteArray out;
    out += static_cast<char>(s.plans.size());
    for (const auto& [bytes, ticks] : s.plans) {
        out += static_cast<char>(ticks << 4 | (bytes >> 8 & 0x0F));
        out += static_cast<char>(bytes & 0xFF);
    }
    for (const QByteArray& f : s.frames)
        out += f;
    return out;
}

QByteArray accepted()
{
    return loginReply({.result = 1,
                       .timeoutLimit = 10,
                       .turnCode = 4,
                       .adUrl = QStringLiteral("http://ad.example.invalid/p")})
        .session(7, 9)
        .toBytes();
}

std::vector<QByteArray> seating()
{
    std::vector<QByteArray> f{accepted()};
    const int seats[] = {1, 2, 4, 8};
    for (int k = 0; k < 4; ++k) {
        const QString name = QStringLiteral("玩家%1").arg(k + 1);
        f.push_back(playerName(seats[k], name).toBytes());
        f.push_back(playerProfile({.seat = k == 0 ? 15 : seats[k],
                                   .nick = name,
                                   .avatar = QStringLiteral("m%1").arg(k + 1),
                                   .coins = 5000,
                                   .wins = 3,
                                   .losses = 2,
                                   .account = QStringLiteral("u%1").arg(k + 1),
                                   .ready = true,
                                   .vipGrade = k,
                                   .wealth = 100})
                        .toBytes());
        f.push_back(playerReady(name).toBytes());
    }
    return f;
}

std::vector<QByteArray> hand()
{
    std::vector<QByteArray> f = seating();
    f.push_back(handStart(1, {5, 6, 3, 3}, 1).toBytes());
    f.push_back(deal(13, {0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x41, 0x42, 0x43, 0x81, 0x82, 0x83})
                    .toBytes());
    f.push_back(drawTile(1, 0x24).toBytes());
    f.push_back(discard(1, 0x24).toBytes());
    f.push_back(claimOffer({.seat = 2,
                            .token = 5,
                            .mask = 3,
                            .hasList = true,
                            .list = {0x21, 0x22},
                            .answerSeconds = 8})
                    .toBytes());
    f.push_back(claimOperation(2, 1, {0x24, 0x24, 0x24}).toBytes());
    f.push_back(revealTiles(2, {0x11, 0x12, 0x13, 0x14}).toBytes());
    f.push_back(baoTileEvent(1, 2, 0x33).toBytes());
    f.push_back(baoTileEvent(1, 3, 0x34, 0x33).toBytes());
    f.push_back(coinBalance(4, -250).toBytes());
    f.push_back(countdownAnimation().toBytes());
    for (int seat : {1, 2, 4, 8})
        f.push_back(handSettlement({.seat = seat,
                                    .stakeLow = 10,
                                    .amount = seat * 100,
                                    .title = QStringLiteral("平胡"),
                                    .fanSubtotal = 2,
                                    .remark = QStringLiteral("好牌")})
                        .toBytes());
    f.push_back(continuePrompt({.kind = 2, .seat = 1, .wealth = 900}).toBytes());
    return f;
}

std::vector<QByteArray> snapshot()
{
    std::vector<QByteArray> f{accepted(), reconnectReply(true).toBytes(),
                              snapshotStart(4, 3, 5, 0x33).toBytes()};
    for (int seat : {1, 2, 4, 8})
        f.push_back(tableSnapshot({.seat = seat,
                                   .discards = 3,
                                   .wallTaken = 4,
                                   .backTaken = 1,
                                   .concealed = {0x11, 0x12, 0x13, 0x21},
                                   .exposed = {0x41, 0x41, 0x41}})
                        .toBytes());
    return f;
}

std::vector<QByteArray> chat()
{
    std::vector<QByteArray> f = seating();
    f.push_back(chatCommand({.seat = 2,
                             .kind = 0,
                             .text = QStringLiteral("你好"),
                             .senderName = QStringLiteral("玩家2")})
                    .toBytes());
    f.push_back(chatCommand({.seat = 4, .kind = 1, .number = 3}).toBytes());
    f.push_back(chatCommand({.seat = 8, .kind = 3, .number = 12}).toBytes());
    f.push_back(chatCommand({.seat = 2, .pluginMarker = 272}).toBytes());
    return f;
}

std::vector<QByteArray> leaving()
{
    std::vector<QByteArray> f = seating();
    f.push_back(playerLeft({.name = QStringLiteral("u3"), .shortCountdown = true}).toBytes());
    f.push_back(continuePrompt({.kind = 1, .seat = 4}).toBytes());
    f.push_back(gameAborted(QString()).toBytes());
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::vector<std::pair<int, int>> frameByFrame{{0, 2}};
    const Seed seeds[] = {
        {"login", frameByFrame, {accepted()}},
        {"refused", frameByFrame, {loginReply({.result = 2}).toBytes()}},
        {"seating", frameByFrame, seating()},
        {"hand", frameByFrame, hand()},
        {"hand-split", {{100, 1}, {171, 0}, {1, 3}, {544, 2}}, hand()},
        {"hand-at-once", {}, hand()},
        {"snapshot", frameByFrame, snapshot()},
        {"chat", frameByFrame, chat()},
        {"leaving", {{0, 1}, {0, 4}}, leaving()},
    };
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    for (const Seed& s : seeds) {
        QFile file(QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLatin1(s.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(inputOf(s)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
