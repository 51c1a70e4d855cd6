// The whole start-up: window and scale for the screen, the connection, the captions and the lobby
// window, the ways it fails, and the time the connection may take.
#include "chat/chat_windows.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/rules_window.h"
#include "platform/instance_lock.h"
#include "rewards/bet_controls.h"
#include "rewards/jade_controls.h"
#include "settlement/score_windows.h"
#include "startup_fixture.h"
#include "support/connection_probe.h"
#include "support/private_network.h"
#include "table/table_layout.h"
#include "ui/placement.h"

#include <QDebug>
#include <QImage>

#include <algorithm>

TEST_F(StartupTest, WindowAndScaleFollowTheScreen)
{
    struct Case {
        QSize screen;
        QSize workArea; // the space the desktop's panels leave; invalid: the whole screen
        QRect form;
        QRect pic1;
        double scale;
    };
    const Case cases[] = {
        {{800, 600}, {}, {0, 0, 800, 600}, {0, 0, 800, 600}, 0.78125},
        {{1024, 768}, {}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1.0},
        {{1280, 1024}, {}, {0, 0, 1040, 796}, {8, 20, 1024, 768}, 1.0},
        // Panels that leave room for the framed window.
        {{1280, 1024}, {1280, 997}, {0, 0, 1040, 796}, {8, 20, 1024, 768}, 1.0},
        {{1920, 1080}, {1920, 1053}, {0, 0, 1040, 796}, {8, 20, 1024, 768}, 1.0},
        {{1280, 800}, {}, {0, 0, 1040, 796}, {8, 20, 1024, 768}, 1.0},
        // Too little room for the frame: the whole screen, the table in its middle.
        {{1280, 800}, {1280, 773}, {0, 0, 1280, 800}, {128, 16, 1024, 768}, 1.0},
        {{1366, 768}, {1366, 742}, {0, 0, 1366, 768}, {171, 0, 1024, 768}, 1.0},
        {{1024, 1280}, {}, {0, 0, 1024, 1280}, {0, 256, 1024, 768}, 1.0},
        {{1280, 720}, {}, {0, 0, 1280, 720}, {240, 60, 800, 600}, 0.78125},
        {{1024, 600}, {1024, 576}, {0, 0, 1024, 600}, {112, 0, 800, 600}, 0.78125},
        // Smaller than the small table: cut at the screen's edges.
        {{640, 480}, {}, {0, 0, 640, 480}, {0, 0, 640, 480}, 0.78125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QDebug::toString(c.screen).toStdString() + " " +
                     QDebug::toString(c.workArea).toStdString());
        QTemporaryDir folder;
        Client fresh(testPlatform(folder.path()));
        fresh.session.connection.setTransport(std::make_unique<FakeSocket>());
        ASSERT_EQ(endStatus([&] { fresh.session.Form_Load(line(), c.screen, c.workArea); }), -1);
        MainForm& form = fresh.mainForm();
        EXPECT_EQ(form.geometry(), c.form);
        EXPECT_EQ(form.Pic1.geometry(), c.pic1);
        EXPECT_EQ(fresh.scale.ScaleX, c.scale);
        EXPECT_EQ(fresh.scale.ScaleY, c.scale);
        const ui::Image& compass = fresh.mainwindow.controls().ZhiNan;
        EXPECT_EQ(compass.Left(), 10 * c.scale);
        EXPECT_EQ(compass.Top(), 104 * c.scale);
        EXPECT_EQ(compass.Width(), 77 * c.scale);
        EXPECT_EQ(compass.Height(), 77 * c.scale);
        // The tool bar's pictures follow the scale.
        EXPECT_EQ(fresh.media.GifButtons[2], c.scale == 1.0 ? "103" : "381");
        fresh.session.UnhookLobbyMessages();
    }
}

// On a screen larger than the table, the screen around the table is dark (no pixel of the bare
// light surface), and the windows placed over the table keep their place relative to it: as on
// the screen that the table fills, shifted to where the table lies; there, where one would stick
// out of the screen, it is kept inside.
TEST_F(StartupTest, WindowsOverTheTableKeepTheirPlaceWhereTheScreenIsLarger)
{
    struct Case {
        QSize fitting; // a screen the table fills
        QSize larger;
        QSize workArea;
    };
    const Case cases[] = {
        {{1024, 768}, {1366, 768}, {1366, 742}},
        {{1024, 768}, {1280, 800}, {1280, 773}},
        {{800, 600}, {1280, 720}, {}},
        {{800, 600}, {1024, 600}, {}},
    };
    // Where each window lies against the table.
    const auto places = [&](QSize screen, QSize workArea, bool* bare) {
        QTemporaryDir folder;
        Client fresh(testPlatform(folder.path()));
        fresh.session.connection.setTransport(std::make_unique<FakeSocket>());
        EXPECT_EQ(endStatus([&] { fresh.session.Form_Load(line(), screen, workArea); }), -1);
        MainForm& form = fresh.mainForm();
        const QPoint table = form.mapToGlobal(form.Pic1.pos());
        EXPECT_EQ(form.designArea(), QRect(table, form.Pic1.size()));
        // Around the table one dark colour, and nothing of the bare surface anywhere.
        QImage shown(form.size(), QImage::Format_RGB32);
        form.render(&shown);
        const QRect inWindow(form.Pic1.pos(), form.Pic1.size());
        *bare = false;
        QList<QRgb> around;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                *bare = *bare || pixel == qRgb(0xF0, 0xF0, 0xF0);
                if (!inWindow.contains(x, y) && !around.contains(pixel))
                    around << pixel;
            }
        }
        if (inWindow != shown.rect()) {
            EXPECT_EQ(around.size(), 1) << "the screen around the table is not one colour";
            EXPECT_LT(qGray(around.value(0)), 64) << "the screen around the table is not dark";
        }
        std::vector<QRect> at;
        const auto place = [&](const QWidget& w) { at.emplace_back(w.pos() - table, w.size()); };
        fresh.mainwindow.ToggleExitDialog();
        place(fresh.mainwindow.ExitDialog());
        place(fresh.mainwindow.RulesWindow());
        fresh.settlement.ShowScoreWindowOverMain();
        place(fresh.settlement.Score());
        for (int seat = 0; seat < 4; ++seat) {
            fresh.chat.ShowSpeakBox(seat);
            frmSpeakBox* bubble = fresh.chat.speakBox(seat);
            bubble->showMe(seat, QStringLiteral("快点吧"), 210, 8, 4, 2000);
            place(*bubble);
        }
        fresh.session.UnhookLobbyMessages();
        return at;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QDebug::toString(c.larger).toStdString());
        bool bare = true;
        const std::vector<QRect> fitting = places(c.fitting, {}, &bare);
        std::vector<QRect> larger = places(c.larger, c.workArea, &bare);
        for (QRect& r : larger) {
            r.moveTo(std::clamp(r.x(), 0, c.fitting.width() - r.width()),
                     std::clamp(r.y(), 0, c.fitting.height() - r.height()));
        }
        EXPECT_EQ(larger, fitting);
        EXPECT_FALSE(bare) << "the bare light surface shows";
    }
}

TEST_F(StartupTest, EveryPlacementRowFindsItsControl)
{
    for (const double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        QTemporaryDir folder;
        Client fresh(testPlatform(folder.path()));
        fresh.mainwindow.controls(); // made with the definition rows
        EXPECT_NO_THROW(
            ui::applyPlacements(table::kTableLayout, fresh.mainForm().Pic1, scale, scale));
    }
}

TEST_F(StartupTest, SmallScreenLayout)
{
    const QString family = ui().Sysmsg[0]->font().family();
    ASSERT_EQ(start(line(), {800, 600}), -1);
    MainForm& form = client.mainForm();
    EXPECT_EQ(ui().Host.Left(), 6);
    EXPECT_EQ(ui().Host.Top(), 192);
    EXPECT_EQ(ui().Zhuang.Left(), 45);
    EXPECT_EQ(ui().Zhuang.Top(), 192);
    // The countdown clock at the compass's left, its digits two pixels further right than the
    // scale gives.
    EXPECT_DOUBLE_EQ(ui().Time_Img.Left(), 7.8125);
    EXPECT_DOUBLE_EQ(ui().Time_Img.Top(), 445.3125);
    EXPECT_DOUBLE_EQ(ui().Number.Left(), 47.3125);
    EXPECT_DOUBLE_EQ(ui().Number.Top(), 449.21875);
    EXPECT_EQ(client.table.wealth.PanelBaseX, 2);
    EXPECT_EQ(client.table.wealth.PanelBaseY, 242);
    for (QListWidget* list : ui().Sysmsg) {
        EXPECT_EQ(list->font().pixelSize(), ui::fontPixelSize(8));
        EXPECT_EQ(list->font().family(), family) << "only the size changes";
    }
    // The small table picture, and the table surface behind the other windowed controls but above
    // the form's own background.
    EXPECT_EQ(form.Pic1.picture().pixmap.size(), QSize(800, 600));
    const QObjectList& children = form.children();
    EXPECT_LT(children.indexOf(&form.FormArea), children.indexOf(&form.Pic1));
}

TEST_F(StartupTest, LargeScreenGetsTheSkinnedFrame)
{
    ASSERT_EQ(start(line(), {1280, 1024}), -1);
    MainForm& form = client.mainForm();
    // The frame as the form's surface draws it.
    ASSERT_EQ(form.FormArea.size(), QSize(1040, 796));
    QImage back(form.FormArea.size(), QImage::Format_RGB32);
    form.FormArea.render(&back);
    const QImage skin = form.Skin.picture().pixmap.toImage();
    ASSERT_EQ(skin.size(), QSize(46, 220));
    // Corners copied, title bar and edges stretched from the skin's pieces, the inside untouched.
    EXPECT_EQ(back.pixel(3, 3), skin.pixel(3, 3));
    EXPECT_EQ(back.pixel(1036, 793), skin.pixel(42, 217));
    EXPECT_EQ(back.pixel(520, 10), skin.pixel(12, 10));
    EXPECT_EQ(back.pixel(2, 400), skin.pixel(2, 100));
    EXPECT_EQ(back.pixel(1037, 400), skin.pixel(43, 100));
    EXPECT_EQ(back.pixel(520, 793), skin.pixel(12, 217));
    EXPECT_EQ(back.pixel(520, 400), ui::toQColor(form.FormArea.BackColor()).rgb());
    // The title bar: buttons right, the drag area up to the minimise button, the caption.
    const ui::Image& close = form.ImgClose[0];
    const ui::Image& minimise = form.ImgMin[0];
    EXPECT_DOUBLE_EQ(close.Left(), 1040 - close.Width() - 70 / 15.0);
    EXPECT_DOUBLE_EQ(close.Top(), 25 / 15.0);
    EXPECT_FALSE(close.picture().isNull());
    EXPECT_DOUBLE_EQ(minimise.Left(), close.Left() - minimise.Width() - 30 / 15.0);
    EXPECT_DOUBLE_EQ(form.LbMove.Left(), 290 / 15.0);
    EXPECT_DOUBLE_EQ(form.LbMove.Width(), minimise.Left() - 290 / 15.0);
    EXPECT_DOUBLE_EQ(form.LbMove.Height(), close.Height() + 50 / 15.0);
    EXPECT_DOUBLE_EQ(form.lcaption.Left(), 20);
    EXPECT_EQ(form.lcaption.ForeColor(), 0xFFFFFFu);
    // No icon: ImgIcon keeps its place and picture.
    EXPECT_TRUE(form.ImgIcon.picture().isNull());
    EXPECT_EQ(form.ImgIcon.Left(), 0);
}

TEST_F(StartupTest, ConnectsDirectlyAndShowsTheTable)
{
    ASSERT_EQ(start(line({{3, "10.1.2.3"}, {4, "5000"}})), -1);
    EXPECT_EQ(socket->host, "10.1.2.3");
    EXPECT_EQ(socket->port, 5000);
    EXPECT_EQ(socket->connects, 1);
    EXPECT_TRUE(client.tick.TimerBong.isActive());
    EXPECT_TRUE(p.tick.LoginPending);
    EXPECT_TRUE(ConnectionProbe::rings(p.connection).ProxyThrough);
    EXPECT_EQ(notices(0), QStringList{"正在连接服务器..."});
    EXPECT_EQ(p.LoginFrame[3], 18);
    EXPECT_EQ(p.LoginFrame[16], 'u');
    // Caption mode: the own caption, a 15 s turn until the login reply, the lobby found by
    // field 12.
    MainForm& form = client.mainForm();
    EXPECT_EQ(form.Caption(), ownCaption);
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 15);
    EXPECT_EQ(p.lobby.LobbyCaption, lobbyCaption);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
    // The lobby's messages reach the main window by its caption.
    EXPECT_TRUE(p.lobby.MainWindowBinding.isBound());
    EXPECT_EQ(p.lobby.MainWindowBinding.caption(), ownCaption);
    // Start-up ran the other subsystems' parts in order.
    EXPECT_EQ(client.table.wealth.PanelBaseX, 2);
    EXPECT_EQ(client.table.wealth.PanelBaseY, 310);
    EXPECT_EQ(client.match.RoomKind, 1) << "no catalogue yet: a normal table";
    EXPECT_FALSE(client.mainwindow.controls().pic_matchinfo->isVisibleTo(&form))
        << "a normal table's layout";
    EXPECT_FALSE(client.rewards.jade.controls().Pic_Jadetask->isVisibleTo(&form.Pic1))
        << "the jade task panel laid out and hidden";
    EXPECT_EQ(client.rewards.bets.controls().strip.Img_chip_bt.PictureId(), 652)
        << "the bet strip laid out";
    EXPECT_TRUE(client.mainwindow.controls().Pic_prize->isVisibleTo(&form.Pic1));
    // Sound on, the background music looping.
    EXPECT_EQ(client.media.MusicOn, vb::kTrue);
    EXPECT_EQ(client.chat.ChatReady, vb::kTrue);
    EXPECT_EQ(p.c.mainwindow.ShuffleTexts()[3], "正在随机换座中.....");
    EXPECT_EQ(client.table.hands.PrevBlinkImage, -15);
}

// Without the caption mode the lobby is found as "凯坡山庄" and the window binds "沃岚麻将".
// Captions are abstract socket names, which a network namespace scopes, and these are the same for
// every run: a demo or another run of the suite may hold them. So the tests that start without the
// caption mode run again in a private user and network namespace of their own, where no window
// holds them; where the machine allows no such namespace, they are skipped and say why.

TEST_F(StartupTest, WithoutCaptionModeTheLobbyIsKaipoShanzhuang)
{
    MJ_RUN_IN_PRIVATE_NETWORK();
    // Caption mode 0 and a blank field 12: the lobby caption is the fixed one, which no window
    // holds, so start-up ends when it restores the lobby window.
    EXPECT_EQ(start(line({{11, "0"}, {12, ""}})), 0);
    EXPECT_EQ(p.lobby.LobbyCaption, "凯坡山庄");
    EXPECT_EQ(client.mainForm().Caption(), "沃岚麻将");
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 8);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(StartupTest, OtherConnectionModes)
{
    ASSERT_EQ(start(line({{6, "5"}, {7, "127.0.0.9"}, {8, "1080"}})), -1);
    EXPECT_FALSE(p.tick.LoginPending);
    EXPECT_EQ(socket->host, "127.0.0.9") << "the connection goes to the proxy";
    EXPECT_FALSE(ConnectionProbe::rings(p.connection).ProxyThrough);
    EXPECT_TRUE(p.ConnectWatch.isActive());

    // A mode that is neither direct nor through the proxy opens nothing: the start-up fails.
    QTemporaryDir other;
    Client idle(testPlatform(other.path()));
    auto fake = std::make_unique<FakeSocket>();
    FakeSocket* idleSocket = fake.get();
    idle.session.connection.setTransport(std::move(fake));
    ASSERT_EQ(endStatus([&] {
                  idle.session.Form_Load(line({{6, "3"}}), {1280, 1024});
              }),
              ProgramEnd::kError);
    EXPECT_EQ(idleSocket->connects, 0);
    ASSERT_EQ(recordedBoxes(idle).shown.size(), 1u);
    EXPECT_EQ(recordedBoxes(idle).shown[0].prompt, "游戏启动失败！");
    idle.session.UnhookLobbyMessages();
}

TEST_F(StartupTest, SpectatorConnectsDirectly)
{
    MJ_RUN_IN_PRIVATE_NETWORK();
    // A spectator's line: five fields and the watched player's id; field 12 is never reached, so
    // the lobby caption is the fixed one, which no window holds.
    const QString watching = QStringLiteral("u1$t1$10.1.2.3$5000$房间$987654");
    EXPECT_EQ(start(watching), 0);
    EXPECT_TRUE(p.IsSpectator);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].UserId, 987654);
    EXPECT_EQ(socket->connects, 1);
}

TEST_F(StartupTest, SecondInstanceIsRefused)
{
    InstanceLock first;
    ASSERT_TRUE(first.acquire(dir.path()));
    EXPECT_EQ(start(line()), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, " 沃岚麻将游戏已经运行！");
    EXPECT_EQ(boxes()[0].title, "警告");
    EXPECT_EQ(socket->connects, 0);
    // The lobby caption is not known yet: the lobby window is left alone.
    EXPECT_TRUE(lobbyMessages().empty());
}

TEST_F(StartupTest, MalformedLineFailsStartUp)
{
    struct Case {
        const char* what;
        Fields fields;
        bool lobbyKnown; // the lobby caption was read before the failure
    };
    const Case cases[] = {
        {"port", {{4, "abc"}}, false},
        {"proxy port", {{8, ""}}, false},
        {"account", {{1, "王五"}}, true},
        {"long account", {{1, "abcdefghijklmnopq"}}, true},
        {"long ticket", {{2, QString(229, QLatin1Char('t'))}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        Client fresh(testPlatform(folder.path()));
        auto fake = std::make_unique<FakeSocket>();
        FakeSocket* freshSocket = fake.get();
        fresh.session.connection.setTransport(std::move(fake));
        EXPECT_EQ(endStatus([&] { fresh.session.Form_Load(line(c.fields), {1280, 1024}); }), 1);
        const auto& shown = recordedBoxes(fresh).shown;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "游戏启动失败！");
        EXPECT_EQ(shown[0].title, "");
        EXPECT_EQ(freshSocket->connects, 0) << "no login goes out";
        EXPECT_EQ(lobbyMessages(c.lobbyKnown ? 1 : 0),
                  c.lobbyKnown ? std::vector<Posted>{kRestored} : std::vector<Posted>{});
    }
}

TEST_F(StartupTest, NoLobbyWindowEndsWithoutAMessage)
{
    EXPECT_EQ(start(line({{12, "没有这个窗口"}})), 0);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(StartupTest, ConnectionNotUpWithinTenSecondsFailsStartUp)
{
    ASSERT_EQ(start(line()), -1);
    lobbyMessages(1);
    ASSERT_TRUE(p.ConnectWatch.isActive());
    clock().advance(Connection::kConnectTimeoutMs - 1);
    EXPECT_EQ(endStatus([&] { p.ConnectWatch_Timer(); }), -1);
    clock().advance(1);
    EXPECT_EQ(endStatus([&] { p.ConnectWatch_Timer(); }), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "游戏启动失败！");
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
}

TEST_F(StartupTest, ConnectionRefusedFailsStartUpAtOnce)
{
    ASSERT_EQ(start(line()), -1);
    socket->setState(sck::Error);
    EXPECT_EQ(endStatus([&] { p.ConnectWatch_Timer(); }), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "游戏启动失败！");
}

TEST_F(StartupTest, TheLoginReplyEndsTheWatch)
{
    ASSERT_EQ(start(line()), -1);
    socket->accept();
    p.ConnectWatch_Timer();
    EXPECT_TRUE(p.ConnectWatch.isActive()) << "the login's answer is awaited";
    deliver(serverFrame(cmd::LoginReply, 0, {0, 15, 0, 1}));
    EXPECT_FALSE(p.ConnectWatch.isActive());
    // A later loss of the link is the link watch's business, not start-up's.
    clock().advance(60000);
    socket->setState(sck::Error);
    EXPECT_FALSE(p.ConnectWatch.isActive());
}

TEST_F(StartupTest, NoLoginReplyWithinTenSecondsFailsStartUp)
{
    ASSERT_EQ(start(line()), -1);
    lobbyMessages(1);
    clock().advance(5000);
    socket->accept();
    p.ConnectWatch_Timer();
    clock().advance(Connection::kConnectTimeoutMs - 1);
    EXPECT_EQ(endStatus([&] { p.ConnectWatch_Timer(); }), -1);
    clock().advance(1);
    EXPECT_EQ(endStatus([&] { p.ConnectWatch_Timer(); }), ProgramEnd::kError);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "游戏启动失败！");
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
}

// The seats at both scales, read back from the controls the layout placed: avatars and labels
// showing, badges and ready marks hidden until a player shows them.
TEST_F(StartupTest, SeatLayoutAtBothScales)
{
    struct Box {
        double left, top, width, height;
    };
    struct Case {
        QSize screen;
        double scale;
    };
    // Design values; each is multiplied by the scale.
    const std::array<Box, 4> avatars{
        {{10, 668, 85, 90}, {7, 15, 70, 62}, {350, 15, 70, 62}, {693, 15, 70, 62}}};
    const std::array<Box, 4> ready{
        {{460, 560, 51, 55}, {110, 280, 51, 55}, {460, 130, 51, 55}, {865, 280, 51, 55}}};
    const std::array<QPointF, 4> badges{{{68, 730}, {50, 60}, {394, 60}, {740, 60}}};
    const std::array<QPointF, 4> names{{{181, 700}, {165, 15}, {509, 15}, {852, 15}}};
    const std::array<double, 4> coinTops{724, 40, 40, 40};
    const std::array<double, 4> levelTops{744, 64, 64, 64};
    for (const Case& c : {Case{{1280, 1024}, 1.0}, Case{{800, 600}, 0.78125}}) {
        SCOPED_TRACE(c.screen.width());
        QTemporaryDir folder;
        Client fresh(testPlatform(folder.path()));
        fresh.session.connection.setTransport(std::make_unique<FakeSocket>());
        ASSERT_EQ(endStatus([&] { fresh.session.Form_Load(line(), c.screen); }), -1);
        const TableControls& ui = fresh.mainwindow.controls();
        const double s = c.scale;
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(r);
            const auto at = [&](const ui::Control& control, Box box, bool shown) {
                EXPECT_DOUBLE_EQ(control.Left(), box.left * s);
                EXPECT_DOUBLE_EQ(control.Top(), box.top * s);
                EXPECT_DOUBLE_EQ(control.Width(), box.width * s);
                EXPECT_DOUBLE_EQ(control.Height(), box.height * s);
                EXPECT_EQ(control.Visible(), shown);
            };
            const auto i = static_cast<std::size_t>(r);
            at(ui.Tou[r], avatars[i], true);
            at(ui.OK[r], ready[i], false);
            // The badges keep the size they are defined with at either scale.
            at(ui.img_vip[r], {badges[i].x(), badges[i].y(), 41 / s, 35 / s}, false);
            at(ui.Nid[r], {names[i].x(), names[i].y(), 161 / s, 25 / s}, true);
            at(ui.Cash[r], {names[i].x(), coinTops[i], 161 / s, 17 / s}, true);
            at(ui.Level[r], {names[i].x(), levelTops[i], 161 / s, 17 / s}, true);
            // On a small screen the coin and level lines shrink to 8 points, the names keep theirs.
            if (s < 1) {
                EXPECT_EQ(ui.Level[r].Font().size, 8);
                if (r > 0) {
                    EXPECT_EQ(ui.Cash[r].Font().size, 8);
                }
            } else {
                EXPECT_EQ(ui.Level[r].Font().size, 10.5);
            }
        }
    }
}
