// One received chat line with 10, 10,000 and 100,000 lines already in the history, the history
// window open: the received-text path as the chat receiver runs it (the line wrapped into the list
// and scrolled to), and the window's next paint. Our goal: at most 1 ms, the same for every length.
//
// The client runs with the fake clock on the offscreen platform.

#include "app/client.h"
#include "chat/chat.h"
#include "chat/chat_windows.h"
#include "support/test_platform.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ReceivedChatLine(benchmark::State& state)
{
    QTemporaryDir dir;
    Client client(testPlatform(dir.path()));
    Chat& chat = client.chat;
    QStringList history;
    for (int i = 0; i < state.range(0); ++i)
        history << QStringLiteral(" 玩家%1说道： 这一局打得真不错，下一局再来").arg(i);
    chat.historyList().addItems(history);
    chat.Lbchat_Click(); // the window opens
    QCoreApplication::processEvents();
    const QString line = QStringLiteral("西家说道： 快点出牌吧，我等得花儿都谢了");
    for (auto _ : state) {
        chat.ShowReceivedText(line, 1);
        QCoreApplication::processEvents(); // the list lays out and paints
    }
    if (chat.historyList().count() < state.range(0) + 1)
        state.SkipWithError("the line did not reach the history");
}
BENCHMARK(BM_ReceivedChatLine)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace
