// The chat at a table of four, on the fake clock: what goes on the wire byte by byte, what the
// received frames show, the filter, the bubbles' fade and the emoticons.

#include "app/main_form.h"
#include "chat/chat.h"
#include "chat/chat_windows.h"
#include "session/handlers/chat.h"
#include "session/session_fixture.h"
#include "table/table_layout.h"
#include "ui/line_list.h"
#include "ui/placement.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <set>

namespace {

// The own seat North (mask 1, nick 小明, seat name u1); 张三 West (2, rel 3), 李四 South (4, rel
// 2), 王五 East (8, rel 1).
class ChatTest : public SessionTest {
protected:
    ChatTest()
    {
        const struct {
            int seat;
            const char* name;
            const char* nick;
        } seats[] = {
            {1, "u1", "小明"}, {8, "wang5", "王五"}, {4, "li4", "李四"}, {2, "zhang3", "张三"}};
        for (int r = 0; r < 4; ++r) {
            client.table.hands.custom[r].seat = static_cast<std::uint8_t>(seats[r].seat);
            client.table.hands.custom[r].name = QString::fromUtf8(seats[r].name);
            client.table.seats.PlayerInfoTable[r].Nick = QString::fromUtf8(seats[r].nick);
        }
        client.table.seats.PlayerInfoTable[0].Coins = 5000;
        p.InGame = true;
        chat.ChatReady = vb::kTrue;
        connect();
    }

    QLineEdit& box() { return chat.chatBox(); }
    QStringList history()
    {
        QStringList lines;
        for (int i = 0; i < chat.historyList().count(); ++i)
            lines << chat.historyList().text(i);
        return lines;
    }
    QString sysmsg(int i)
    {
        auto* list = controls().Sysmsg[i];
        return list->count() > 0 ? list->item(0)->text() : QString();
    }
    // The chat frames written to the socket once the scheduler has sent what is queued.
    std::vector<GameFrame> chatSent()
    {
        tick(6);
        std::vector<GameFrame> out;
        for (const GameFrame& f : sentFrames())
            if (f[3] == cmd::ChatCommand)
                out.push_back(f);
        return out;
    }
    void enter() { chat.Chat_KeyPress(13); }
    GameFrame expected(const frames::ClientChat& f) { return frames::clientChat(f).frame(); }
    // A frame from the server, cut and shown as the receive task does.
    void receive(const frames::ChatCommand& f) { deliver(frames::chatCommand(f).frame()); }

    FakeClock& clock() { return fakeClock(client); }
    Chat& chat = client.chat;
};

// ---- Sending typed lines ---------------------------------------------------------------------

TEST_F(ChatTest, EnterComposesTheLineByteByByte)
{
    const QString toLi = Chat::WhisperPrefixFor(QStringLiteral("李四"));
    struct Row {
        const char* what;
        QString box;
        QString prefix;
        int target;
        QString sent; // empty: nothing goes out
    } rows[] = {
        {"a public line", QStringLiteral("你好"), {}, 0, QStringLiteral("小明说道： 你好")},
        {"a whisper sends the bare text", toLi + QStringLiteral("在吗"), toLi, 4,
         QStringLiteral("在吗")},
        {"text typed before the prefix", QStringLiteral("xy") + toLi + QStringLiteral("在"), toLi,
         4, QStringLiteral(" ：在")},
        {"the prefix and blanks", toLi + QStringLiteral("  "), toLi, 0, {}},
        {"an empty box", {}, {}, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        chat.ChatReady = vb::kTrue;
        chat.TimerChat.setEnabled(false);
        chat.WhisperPrefix = row.prefix;
        chat.WhisperSeat = row.target;
        box().setMaxLength(32767);
        box().setText(row.box);
        enter();
        const std::vector<GameFrame> sent = chatSent();
        if (row.sent.isEmpty()) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(box().text(), row.box) << "the box keeps what was not sent";
            EXPECT_EQ(chat.ChatReady, vb::kTrue) << "no pause without a line";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0],
                  expected({.seat = 1, .kind = 0, .target = row.target, .text = row.sent}));
        EXPECT_TRUE(box().text().isEmpty());
        EXPECT_TRUE(chat.WhisperPrefix.isEmpty());
    }
}

TEST_F(ChatTest, EnterWithinThePauseKeepsTheLine)
{
    box().setText(QStringLiteral("一"));
    enter();
    ASSERT_EQ(chatSent().size(), 1u);
    box().setText(QStringLiteral("二"));
    clock().advance(799);
    enter();
    EXPECT_TRUE(chatSent().empty());
    EXPECT_EQ(history(), QStringList{QStringLiteral("（发送消息太快！）")});
    EXPECT_EQ(box().text(), QStringLiteral("二")) << "the typed line waits in the box";
    clock().advance(1);
    enter();
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected({.seat = 1, .text = QStringLiteral("小明说道： 二")}));
}

TEST_F(ChatTest, AnEmptyEnterStartsNoPause)
{
    enter();
    box().setText(QStringLiteral("快"));
    enter();
    EXPECT_EQ(chatSent().size(), 1u);
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(ChatTest, ASpectatorsEnterSendsNothing)
{
    p.IsSpectator = true;
    box().setText(QStringLiteral("看"));
    enter();
    EXPECT_TRUE(chatSent().empty());
    chat.SendChatLine();
    EXPECT_EQ(chatSent().size(), 1u) << "the send button still sends";
}

TEST_F(ChatTest, TheBoxTakesNoMoreThanOneFrameHolds)
{
    chat.Chat_Change();
    const QString said = QStringLiteral("小明说道： ");
    EXPECT_EQ(box().maxLength(), 100 - said.size());
    box().setText(QString(200, QLatin1Char('a')));
    enter();
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 1u);
    const QString whole = said + QString(100 - said.size(), QLatin1Char('a'));
    EXPECT_EQ(sent[0], expected({.seat = 1, .text = whole})) << "nothing cut on the way";

    chat.StartWhisper(2);
    EXPECT_EQ(box().maxLength(), chat.WhisperPrefix.size() + 100);
}

// ---- Whispers ----------------------------------------------------------------------------------

TEST_F(ChatTest, AWhisperFindsItsTargetAfterTheSeatsMoved)
{
    chat.StartWhisper(2);
    EXPECT_EQ(chat.WhisperSeat, 4);
    EXPECT_EQ(box().text(), QStringLiteral("你对李四说 ："));
    box().setText(box().text() + QStringLiteral("嗨"));
    // The seats were shuffled: 李四 now sits East.
    chat.WhisperSeat = 0;
    client.table.hands.custom[2].seat = 8;
    enter();
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected({.seat = 1, .target = 8, .text = QStringLiteral("嗨")}));
}

TEST_F(ChatTest, AWhisperToAPlayerWhoLeftIsRefused)
{
    chat.StartWhisper(3);
    box().setText(box().text() + QStringLiteral("嗨"));
    client.table.seats.PlayerInfoTable[3].Nick.clear();
    enter();
    EXPECT_TRUE(chatSent().empty()) << "never sent to everybody";
    EXPECT_EQ(box().text(), QStringLiteral("你对张三说 ：嗨"));
    ASSERT_FALSE(history().isEmpty());
    EXPECT_TRUE(history().last().contains(QStringLiteral("不在本桌")));
}

TEST_F(ChatTest, BackspaceIntoThePrefixTakesItWhole)
{
    chat.StartWhisper(1);
    box().setText(box().text() + QStringLiteral("abc"));
    const int prefix = static_cast<int>(chat.WhisperPrefix.size());
    box().setCursorPosition(prefix);
    chat.Chat_KeyPress(8);
    box().backspace();
    EXPECT_EQ(box().text(), QStringLiteral("abc"));
    EXPECT_TRUE(chat.WhisperPrefix.isEmpty());
    EXPECT_EQ(chat.WhisperSeat, 0);
    EXPECT_EQ(box().cursorPosition(), 3);

    // At the very start Backspace changes nothing, and nothing waits for the next change.
    chat.StartWhisper(1);
    box().setCursorPosition(0);
    chat.Chat_KeyPress(8);
    box().insert(QStringLiteral("x"));
    EXPECT_FALSE(chat.WhisperPrefix.isEmpty());
    EXPECT_TRUE(box().text().startsWith(QStringLiteral("x你对王五")));
}

// ---- Received lines ----------------------------------------------------------------------------

TEST_F(ChatTest, ReceivedTextPath)
{
    const QString sixty(60, QLatin1Char('z'));
    struct Row {
        const char* what;
        int seat;
        QString text;
        QStringList history;
        QString notice;
        int blink;
    } rows[] = {
        {"own nick once",
         4,
         QStringLiteral("李四说道： 小明好小明"),
         {QStringLiteral(" 李四说道： 你好小明")},
         QStringLiteral("李四说道： 你好小明"),
         8},
        {"a system notice keeps the nick",
         2,
         QStringLiteral("系统提示：小明他妈的"),
         {QStringLiteral(" 系统提示：小明")},
         QStringLiteral("系统提示：小明"),
         8},
        {"wrapped at 50 columns",
         8,
         sixty,
         {QStringLiteral(" ") + sixty.left(50), QStringLiteral(" ") + sixty.mid(50)},
         sixty.left(50),
         8},
        {"the own line does not blink",
         1,
         QStringLiteral("小明说道： 好"),
         {QStringLiteral(" 你说道： 好")},
         QStringLiteral("你说道： 好"),
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        chat.historyList().clear();
        controls().Sysmsg[0]->clear();
        controls().Sysmsg[1]->clear();
        client.chat.ChatBlinkCount = 0;
        receive({.seat = row.seat, .text = row.text, .senderName = QStringLiteral("x")});
        EXPECT_EQ(history(), row.history);
        EXPECT_EQ(sysmsg(0), row.notice);
        EXPECT_EQ(client.chat.ChatBlinkCount, row.blink);
    }
}

TEST_F(ChatTest, NoticeLinesRotate)
{
    for (const char* line : {"一", "二", "三"})
        receive({.seat = 4, .text = QString::fromUtf8(line)});
    EXPECT_EQ(sysmsg(0), QStringLiteral("二"));
    EXPECT_EQ(sysmsg(1), QStringLiteral("三"));
}

TEST_F(ChatTest, TheChatButtonBlinksFourTimes)
{
    client.media.InitImageIdTables(client.scale);
    client.table.clock.BlinkOn = true;
    receive({.seat = 4, .text = QStringLiteral("嗨")});
    QStringList faces;
    for (int i = 0; i < 9; ++i) {
        tick(8);
        faces << QString::number(controls().AnNiu[1].PictureId());
    }
    const QString normal = client.media.GifButtons[2];
    const QString hover = client.media.GifButtons[3];
    EXPECT_EQ(faces,
              (QStringList{normal, hover, normal, hover, normal, hover, normal, hover, normal}))
        << "hover at the counts 7, 5, 3 and 1";
}

TEST_F(ChatTest, APluginFrameIsNoChat)
{
    receive({.seat = 4, .text = QStringLiteral("不是聊天"), .pluginMarker = 272});
    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(sysmsg(0), QString());
}

// ---- The history window and the chat tool bar ---------------------------------------------------

TEST_F(ChatTest, ToolBarPicturesChangeOncePerHover)
{
    TableControls& ui = controls();
    chat.imgword1_MouseMove();
    chat.imgword2_MouseMove();
    chat.Bank_MouseMove();
    EXPECT_EQ(ui.imgword1.PictureId(), 662);
    EXPECT_EQ(ui.imgword2.PictureId(), 666);
    EXPECT_EQ(ui.Bank.PictureId(), 451);
    chat.imgLocation_MouseMove();
    EXPECT_EQ(ui.imgword1.PictureId(), 660);
    EXPECT_EQ(ui.imgword2.PictureId(), 664);
    EXPECT_EQ(ui.Bank.PictureId(), 450);
    EXPECT_EQ(ui.imgword1.Tag, QStringLiteral("0"));
    ui.imgword1.setEnabled(false);
    chat.imgword1_MouseMove();
    EXPECT_EQ(ui.imgword1.PictureId(), 660) << "a disabled button takes no hover";
}

TEST_F(ChatTest, ThePopUpsToggleAndHideEachOther)
{
    chat.Lbchat_Click();
    EXPECT_TRUE(chat.talk().isVisible());
    // Alt, another key, C: still open; C then Alt: closed.
    for (int key : {18, 65, 67})
        chat.Text1_KeyDown(key, 0);
    EXPECT_TRUE(chat.talk().isVisible());
    chat.Text1_KeyDown(67, 0);
    chat.Text1_KeyDown(18, 4);
    EXPECT_FALSE(chat.talk().isVisible());

    chat.Lbchat_Click();
    chat.imgword2_Click();
    EXPECT_FALSE(chat.talk().isVisible());
    EXPECT_TRUE(chat.phrases().isVisible());
    chat.imgword1_Click();
    EXPECT_FALSE(chat.phrases().isVisible());
    EXPECT_TRUE(chat.emoticons().isVisible());
    chat.imgword1_Click();
    EXPECT_FALSE(chat.emoticons().isVisible());
    chat.imgword2_Click();
    chat.phrases().Picture2_Click();
    chat.imgword2_Click();
    EXPECT_TRUE(chat.phrases().isVisible()) << "the second list comes back first";
    EXPECT_TRUE(chat.phrases().List2->isVisible());
    chat.HideHistoryAndPhrases();
    EXPECT_FALSE(chat.phrases().isVisible());
}

TEST_F(ChatTest, ThePhrasesAndThePickerOpenOffTheHistorysPlace)
{
    // The main window and its table at each scale: the table inside the frame at scale 1, the
    // whole window on a small screen.
    const struct {
        double scale;
        QRect window, table;
    } scales[] = {{1.0, {0, 0, 1040, 796}, {8, 20, 1024, 768}},
                  {0.78125, {0, 0, 800, 600}, {0, 0, 800, 600}}};
    for (const auto& k : scales) {
        SCOPED_TRACE(k.scale);
        client.scale.ScaleX = client.scale.ScaleY = k.scale;
        client.mainForm().setGeometry(k.window);
        client.mainForm().Pic1.setGeometry(k.table);
        chat.Lbchat_Click();
        const QRect history = chat.talk().geometry();
        chat.imgword2_Click();
        EXPECT_FALSE(chat.phrases().geometry().intersects(history));
        chat.imgword1_Click();
        EXPECT_FALSE(chat.emoticons().geometry().intersects(history));
        chat.imgword1_Click();
        // Each stays over the table.
        const QRect table = k.table.translated(k.window.topLeft());
        EXPECT_TRUE(table.contains(history));
        EXPECT_TRUE(table.contains(chat.phrases().geometry()));
    }
}

// ---- The filter --------------------------------------------------------------------------------

TEST(ChatFilter, WordsGoInListOrder)
{
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"婊子养的", ""},     {"婊子养", "养"},           {"SHIT Fuck", "SHIT Fuck"},
        {"shitfuck", ""},     {"他妈他妈的的", "他妈的"}, {"", ""},
        {"打得好", "打得好"}, {"淫色情黄色", ""},         {"它妈的她妈的x", "x"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Chat::FilterChatText(QString::fromUtf8(row.in)), QString::fromUtf8(row.out))
            << row.in;
}

// ---- Quick phrases -----------------------------------------------------------------------------

class PhraseTest : public ChatTest {
protected:
    PhraseTest()
    {
        QFile ini(dir.filePath(QStringLiteral("chat.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        QByteArray text = "[Phrase1]\r\nnum=12abc\r\n";
        for (int k = 1; k <= 12; ++k)
            text += QByteArray::number(k) + "=p1-" + QByteArray::number(k) + "\r\n";
        text += "[Phrase2]\r\nnum=3\r\n1=p2-1\r\n2=p2-2\r\n3=p2-3\r\n";
        ini.write(text);
        ini.close();
        client.media.SoundOn = vb::kTrue;
        client.media.SoundPath = QStringLiteral("/voices/");
        for (int r = 0; r < 4; ++r) {
            client.table.seats.PlayerInfoTable[r].VoiceCode = QStringLiteral("c");
            client.table.seats.PlayerInfoTable[r].VoiceVariant = QStringLiteral("v");
            client.table.seats.PlayerInfoTable[r].Gender = 1;
            client.table.seats.PlayerInfoTable[r].VoiceNumber = 2;
        }
    }
};

TEST_F(PhraseTest, AReceivedPhraseSpeaksAndShowsItsBubble)
{
    const struct {
        int kind;
        int number;
        int seat;
        int rel;
        const char* voice;
        const char* bubble;
    } rows[] = {
        {1, 12, 2, 3, "/voices/vcv120212.wav", "p1-12"},
        {2, 3, 4, 2, "/voices/vcv120103.wav", "p2-3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.voice);
        recordedSound(client).log.clear();
        receive({.seat = row.seat,
                 .kind = row.kind,
                 .number = row.number,
                 .text = QStringLiteral("某某说道： 那句")});
        EXPECT_TRUE(recordedSound(client).log.join('\n').contains(QString::fromLatin1(row.voice)))
            << recordedSound(client).log.join('\n').toStdString();
        frmSpeakBox* bubble = chat.speakBox(row.rel);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->Tag, QStringLiteral("speak%1").arg(row.rel));
        EXPECT_EQ(bubble->labPhrase.Caption(), QString::fromLatin1(row.bubble));
        EXPECT_TRUE(bubble->tmrFadeIn.Enabled());
        EXPECT_EQ(history().last(), QStringLiteral(" 某某说道： 那句"));
    }
}

// The phrase is spoken and shown only while the table is in its normal state, which is full
// screen for a table that fills the screen.
TEST_F(PhraseTest, APhraseSpeaksOnlyWhileTheTableIsInItsNormalState)
{
    MainForm& form = client.mainForm();
    const struct {
        const char* state;
        bool fillsScreen;
        void (MainForm::*show)();
        bool speaks;
    } rows[] = {
        {"the small table in full screen", true, &MainForm::showRestored, true},
        {"the small table minimised", true, &MainForm::minimise, false},
        {"the large table in its normal state", false, &MainForm::showRestored, true},
        {"the large table maximised", false, &MainForm::showMaximized, false},
        {"the large table in full screen", false, &MainForm::showFullScreen, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        form.setFillsScreen(row.fillsScreen);
        (form.*row.show)();
        EXPECT_EQ(form.isNormalState(), row.speaks);
        recordedSound(client).log.clear();
        receive({.seat = 2, .kind = 1, .number = 1, .text = QStringLiteral("某某说道： 那句")});
        EXPECT_EQ(recordedSound(client).log.join('\n').contains(QStringLiteral("vcv")), row.speaks)
            << recordedSound(client).log.join('\n').toStdString();
    }
}

// The table that fills the screen is seen whole whatever the window manager made of its size: a
// phrase speaks there unless the table is minimised.
TEST_F(PhraseTest, APhraseSpeaksAtTheSmallTableTakenOutOfFullScreen)
{
    MainForm& form = client.mainForm();
    form.setFillsScreen(true);
    for (void (MainForm::*show)() : {&MainForm::showNormal, &MainForm::showMaximized}) {
        form.showRestored();
        (form.*show)();
        ASSERT_FALSE(form.isFullScreen());
        recordedSound(client).log.clear();
        receive({.seat = 2, .kind = 1, .number = 1, .text = QStringLiteral("某某说道： 那句")});
        EXPECT_TRUE(recordedSound(client).log.join('\n').contains(QStringLiteral("vcv")))
            << recordedSound(client).log.join('\n').toStdString();
    }
}

TEST_F(PhraseTest, AnUnknownPhraseStillReachesTheHistory)
{
    receive({.seat = 4, .kind = 2, .number = 9, .text = QStringLiteral("李四说道： 九")});
    EXPECT_EQ(chat.speakBox(2), nullptr);
    EXPECT_EQ(history(), QStringList{QStringLiteral(" 李四说道： 九")});
}

TEST_F(PhraseTest, DoubleClickSendsThePhrase)
{
    chat.imgword2_Click();
    EXPECT_TRUE(chat.phrases().List2->isVisible()) << "opens on the second list";
    box().setText(QStringLiteral("丢掉"));
    chat.SendPhrase(2, 2);
    chat.SendPhrase(1, 0);
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], expected({.seat = 1,
                                 .kind = 2,
                                 .number = 3,
                                 .text = QStringLiteral("小明说道： p2-3"),
                                 .name = "u1"}));
    EXPECT_EQ(sent[1], expected({.seat = 1,
                                 .kind = 1,
                                 .number = 1,
                                 .text = QStringLiteral("小明说道： p1-1"),
                                 .name = "u1"}));
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_FALSE(chat.phrases().isVisible());
}

TEST(PhraseCount, ReadsTheLeadingNumberWithinSixteenBits)
{
    const struct {
        const char* num;
        int count;
    } rows[] = {{"3abc", 3}, {"40000", 32767}, {"32767", 32767}, {"-5", 0},
                {"", 0},     {"x3", 0},        {"2.5", 2},       {"1e9", 32767}};
    for (const auto& row : rows)
        EXPECT_EQ(huifu::PhraseCount(QString::fromLatin1(row.num)), row.count) << row.num;
}

// ---- Speech bubbles ----------------------------------------------------------------------------

TEST_F(ChatTest, ABubbleFadesIn329Steps)
{
    chat.ShowSpeakBox(2);
    chat.ShowSpeakBox(2);
    ASSERT_EQ(Chat::SpeakBoxes().size(), 1) << "one window per seat";
    frmSpeakBox& bubble = *chat.speakBox(2);
    bubble.showMe(2, QStringLiteral("你好"), 210, 8, 4, 2000);
    std::vector<int> alphas;
    while (bubble.tmrFadeIn.Enabled() && alphas.size() < 1000) {
        bubble.tmrFadeIn_Timer();
        alphas.push_back(bubble.Alpha);
    }
    ASSERT_EQ(alphas.size(), 329u);
    for (int k = 0; k < 26; ++k)
        EXPECT_EQ(alphas[static_cast<std::size_t>(k)], 8 * (k + 1)) << "step " << k + 1;
    for (int k = 26; k < 276; ++k)
        EXPECT_EQ(alphas[static_cast<std::size_t>(k)], 208) << "step " << k + 1;
    for (int k = 276; k < 328; ++k)
        EXPECT_EQ(alphas[static_cast<std::size_t>(k)], 206 - 4 * (k - 276)) << "step " << k + 1;
    EXPECT_EQ(alphas[328], 2) << "the last step's opacity is out of range and ignored";
    EXPECT_EQ(bubble.labPhrase.Caption(), QString());
    EXPECT_EQ(bubble.y(), -2 * bubble.height()) << "parked above the screen";
    EXPECT_FALSE(bubble.isVisible()) << "a window manager would keep its edge on the screen";
}

TEST_F(ChatTest, ABubbleRunsOnItsOwnTimer)
{
    chat.ShowSpeakBox(1);
    frmSpeakBox& bubble = *chat.speakBox(1);
    bubble.showMe(1, QStringLiteral("嗨"), 210, 8, 4, 2000);
    clock().advance(100 * frmSpeakBox::kFadeStepMs);
    EXPECT_TRUE(bubble.tmrFadeIn.Enabled());
    EXPECT_EQ(bubble.Alpha, 208);
    clock().advance(229 * frmSpeakBox::kFadeStepMs);
    EXPECT_FALSE(bubble.tmrFadeIn.Enabled());
    EXPECT_EQ(bubble.x(), -2 * bubble.width()) << "parked left of the screen";
}

TEST(SpeechBubblePlace, TheAcrossSeatsBubbleHidesNoneOfItsMarks)
{
    // The table's place in the main window: inside the frame at scale 1, the whole window on a
    // small screen.
    const struct {
        double scale;
        QPoint table;
    } scales[] = {{1.0, {8, 20}}, {0.78125, {0, 0}}};
    for (const auto& k : scales) {
        QTemporaryDir dir;
        Client client(testPlatform(dir.path()));
        client.scale.ScaleX = client.scale.ScaleY = k.scale;
        TableControls& ui = client.mainwindow.controls();
        ui::applyPlacements(table::kTableLayout, *ui.ZhiNan.surface(), k.scale, k.scale);
        client.chat.ShowSpeakBox(2);
        frmSpeakBox& bubble = *client.chat.speakBox(2);
        bubble.showMe(2, QStringLiteral("你好"), 210, 8, 4, 2000);
        const QRect onTable =
            bubble.geometry().translated(-client.mainForm().geometry().topLeft() - k.table);
        const ui::Control* marks[] = {&ui.Level[2], &ui.img_vip[2], &ui.OK[2],
                                      &ui.Nid[2],   &ui.Cash[2],    &ui.Tou[2]};
        for (const ui::Control* mark : marks) {
            const QRect place(qRound(mark->Left()), qRound(mark->Top()), qRound(mark->Width()),
                              qRound(mark->Height()));
            EXPECT_FALSE(place.intersects(onTable))
                << mark->Name().toStdString() << " at scale " << k.scale;
        }
    }
}

// ---- Emoticons ---------------------------------------------------------------------------------

class EmoticonTest : public ChatTest {
protected:
    // The first frame of emoticon picture id, as a slot shows it.
    QImage pictureOf(int id)
    {
        ui::Surface surface(QStringLiteral("scratch"));
        media::ucAniGIF gif(surface, QStringLiteral("g"));
        gif.LoadAnimatedGIF_Array(media::PictureStore::bytes(QStringLiteral("GIF"), id));
        return gif.shownImage();
    }
    media::ucAniGIF& slot(int i) { return controls().ucAni_BBQS[i]; }
};

TEST_F(EmoticonTest, OneThousandCoinsAreNotEnough)
{
    client.table.seats.PlayerInfoTable[0].Coins = 1000;
    chat.SendEmoticon(0);
    EXPECT_TRUE(chatSent().empty());
    EXPECT_EQ(history(), QStringList{QStringLiteral(" 您的金币低于1000，不能发送表情!")});
}

TEST_F(EmoticonTest, AClickSendsAndPlaysInTheOwnSlot)
{
    chat.SendEmoticon(4);
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected({.seat = 1, .kind = 3, .number = 5, .name = "u1"}));
    EXPECT_EQ(slot(0).shownImage(), pictureOf(672));

    // Within seven seconds of the monotonic clock nothing happens; then the next one goes.
    clock().advance(6999);
    chat.SendEmoticon(0);
    EXPECT_TRUE(chatSent().empty());
    clock().advance(1);
    chat.SendEmoticon(0);
    EXPECT_EQ(chatSent().size(), 1u);
}

TEST_F(EmoticonTest, AReceivedEmoticonPlaysInTheSendersSlotForSixtyTicks)
{
    receive({.seat = 2, .kind = 3, .number = 5, .text = QString(QChar(0)), .senderName = "nobody"});
    EXPECT_EQ(slot(3).shownImage(), pictureOf(672)) << "the frame's seat, whatever its name";
    EXPECT_TRUE(history().isEmpty()) << "no charge for somebody else's emoticon";
    EXPECT_EQ(client.chat.ChatBlinkCount, 8);
    EXPECT_EQ(slot(3).Left(), 752);
    tick(59);
    EXPECT_FALSE(slot(3).AnimatedGIF().isNull());
    tick(1);
    EXPECT_TRUE(slot(3).AnimatedGIF().isNull());

    receive({.seat = 1, .kind = 3, .number = 18, .text = QString(QChar(0)), .senderName = "u1"});
    EXPECT_EQ(slot(0).shownImage(), pictureOf(685));
    EXPECT_EQ(history(), QStringList{QStringLiteral(" 您使用动态表情，消耗50金币!")});

    for (int id : {0, 19}) {
        receive({.seat = 4, .kind = 3, .number = id, .senderName = "li4"});
        EXPECT_TRUE(slot(2).AnimatedGIF().isNull()) << id;
    }
}

TEST_F(EmoticonTest, LeavingTheTableErasesAPlayingEmoticon)
{
    const struct {
        const char* leaving;
        std::function<void(Session&)> leave;
    } cases[] = {
        {"the leave frame", [](Session& s) { s.SendLeaveTable(); }},
        {"the table's reset", [](Session& s) { s.ResetTableState(); }},
        {"both, as the lobby asks",
         [](Session& s) {
             s.SendLeaveTable();
             s.ResetTableState();
         }},
    };
    for (const auto& leaving : cases) {
        connect();
        chat.ReceiveEmoticon(5, 3); // West's, from a frame whose seat the reset may have emptied
        ASSERT_FALSE(slot(3).AnimatedGIF().isNull()) << leaving.leaving;
        leaving.leave(p);
        EXPECT_TRUE(slot(3).AnimatedGIF().isNull()) << leaving.leaving;
        EXPECT_EQ(slot(3).FrameCount(), 0) << leaving.leaving;
    }
}

TEST_F(EmoticonTest, AWhisperPrefixStaysForTheNextLine)
{
    chat.StartWhisper(2);
    box().setText(box().text() + QStringLiteral("悄悄"));
    chat.SendEmoticon(1);
    EXPECT_EQ(chat.WhisperPrefix, QStringLiteral("你对李四说 ："));
    enter();
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], expected({.seat = 1, .kind = 3, .target = 4, .number = 2, .name = "u1"}));
    EXPECT_EQ(sent[1], expected({.seat = 1, .target = 4, .text = QStringLiteral("悄悄")}))
        << "still a whisper";
}

TEST_F(EmoticonTest, TheCellsPlayOnlyWhileThePickerShows)
{
    const std::size_t idle = clock().pendingTimers();
    // The boss key hides the picker, making it first if need be: made hidden, it plays nothing.
    frmBiaoqing& picker = chat.emoticons();
    picker.hide();
    clock().advance(1000);
    EXPECT_EQ(clock().pendingTimers(), idle) << "a picker never shown";

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        chat.imgword1_Click();
        ASSERT_TRUE(picker.isVisible());
        clock().advance(1000);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(picker.ucAni_DBQ[i].Action(), media::ucAniGIF::kPlaying) << "cell " << i;
        EXPECT_EQ(clock().pendingTimers(), idle + 8) << "shown, each cell plays on its timer";

        chat.imgword1_Click();
        ASSERT_FALSE(picker.isVisible());
        EXPECT_EQ(clock().pendingTimers(), idle) << "hidden, the picker wakes nothing";
        const int hiddenAt = picker.ucAni_DBQ[0].CurrentFrame();
        std::set<int> frames;
        for (int step = 0; step < 40; ++step) {
            clock().advance(70);
            frames.insert(picker.ucAni_DBQ[0].CurrentFrame());
        }
        EXPECT_EQ(frames, std::set<int>{hiddenAt}) << "a hidden cell keeps its frame";
    }

    // A page turned while shown plays too, and stops with the picker.
    chat.imgword1_Click();
    picker.Cmd_Dnp_Click();
    clock().advance(1000);
    EXPECT_EQ(picker.ucAni_DBQ[7].Action(), media::ucAniGIF::kPlaying);
    picker.hide();
    EXPECT_EQ(clock().pendingTimers(), idle);
}

TEST_F(EmoticonTest, ThePickerPagesThroughEighteen)
{
    frmBiaoqing& picker = chat.emoticons();
    EXPECT_FALSE(picker.Cmd_Dpp.Enabled());
    picker.Cmd_Dnp_Click();
    picker.Cmd_Dnp_Click();
    EXPECT_EQ(chat.EmoticonPage, 3);
    EXPECT_FALSE(picker.Cmd_Dnp.Enabled());
    EXPECT_EQ(picker.ucAni_DBQ[1].shownImage(), pictureOf(685)) << "id 18 in cell 1";
    EXPECT_TRUE(picker.ucAni_DBQ[2].AnimatedGIF().isNull());
    chat.SendEmoticon(2);
    EXPECT_TRUE(chatSent().empty()) << "an empty cell sends nothing";
    clock().advance(7000);
    chat.SendEmoticon(0);
    const std::vector<GameFrame> sent = chatSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][15], 17);
}

} // namespace
