#pragma once
// The protocol's fixture (a Client with the fake clock and a scripted socket), started as the lobby
// starts it, and a lobby window held by the test on the window bus (its messages are collected).
//
// The captions are the test's own (caption mode), so that test programs run side by side.

#include "../session/session_fixture.h"
#include "app/main_form.h"
#include "platform/window_bus.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <cstdint>
#include <vector>

struct Posted {
    std::uint32_t msg;
    std::uint32_t wParam;
    bool operator==(const Posted&) const = default;
};

inline void PrintTo(const Posted& m, std::ostream* os)
{
    *os << m.msg << "/" << m.wParam;
}

inline const Posted kRestored{WM_SYSCOMMAND, SC_RESTORE};
inline const Posted kMinimised{WM_SYSCOMMAND, SC_MINIMIZE};

class StartupTest : public SessionTest {
protected:
    StartupTest()
    {
        // The start-up shows the table's window once it is laid out.
        client.mainForm().hide();
        static int serial = 0;
        const QString tag =
            QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
        lobbyCaption = QStringLiteral("大厅-") + tag;
        ownCaption = QStringLiteral("牌桌-") + tag;
        QObject::connect(&lobby, &WindowBinding::message, &lobby,
                         [this](std::uint32_t msg, std::uint32_t wParam, std::uint32_t) {
                             received.push_back({msg, wParam});
                         });
        lobby.bind(lobbyCaption);
    }

    // A lobby line of fifteen fields: account u1, ticket t1, 127.0.0.1:5000, caption mode with the
    // test's captions; the fields given replace theirs (1-based).
    using Fields = std::vector<std::pair<int, QString>>;
    QString line(const Fields& replaced = {}) const
    {
        QStringList f{"u1", "t1", "127.0.0.1", "5000",       "房间",     "0", "", "0",
                      "",   "",   "1",         lobbyCaption, ownCaption, "0", "0"};
        for (const auto& [k, text] : replaced)
            f[k - 1] = text;
        return f.join(QLatin1Char('$')) + QLatin1Char('$');
    }

    // Starts the client with the line on a screen of that size; the status when it ended.
    int start(const QString& commandLine, QSize screen = {1280, 1024})
    {
        return endStatus([&] { p.Form_Load(commandLine, screen); });
    }

    // The messages the lobby window received, once the n-th has arrived (or a second passed).
    std::vector<Posted> lobbyMessages(std::size_t n = 0)
    {
        static_cast<void>(QTest::qWaitFor([&] { return received.size() >= n; }, 1000));
        QCoreApplication::processEvents();
        return std::exchange(received, {});
    }

    std::vector<RecordingMessageBoxes::Shown>& boxes() { return recordedBoxes(client).shown; }
    FakeClock& clock() { return fakeClock(client); }
    TableControls& ui() { return controls(); }
    QStringList notices(int list)
    {
        QStringList items;
        for (int i = 0; i < ui().Sysmsg[list]->count(); ++i)
            items << ui().Sysmsg[list]->item(i)->text();
        return items;
    }

    QString lobbyCaption;
    QString ownCaption;
    WindowBinding lobby;
    std::vector<Posted> received;
};
