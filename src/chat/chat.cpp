// Typed lines and whispers, the history and its tool bar, quick phrases, bubbles and emoticons.

#include "chat/chat.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "chat/chat_layout.h"
#include "chat/chat_windows.h"
#include "core/vb.h"
#include "match/bag_window.h"
#include "net/commands.h"
#include "session/session.h"
#include "ui/keys.h"
#include "ui/placement.h"
#include "ui/text_columns.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

const QString kSaid = QStringLiteral("说道： ");
const QString kTooFast = QStringLiteral("（发送消息太快！）");
const QString kTooLong = QStringLiteral("（消息太长，请删减后再发送！）");
const QString kWhisperGone = QStringLiteral("悄悄话的对象已不在本桌，消息没有发出。");
const QString kSystemNotice = QStringLiteral("系统提示");
const QString kLowCoins = QStringLiteral("您的金币低于1000，不能发送表情!");
const QString kEmoticonCharge = QStringLiteral("您使用动态表情，消耗50金币!");

// The chat box's keys and focus as the chat's events: Enter and Backspace reach Chat_KeyPress
// before the box applies them.
class ChatBoxEvents final : public QObject {
public:
    ChatBoxEvents(Chat& chat, QObject* parent) : QObject(parent), chat_(chat) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                chat_.Chat_KeyPress(13);
            else if (key->key() == Qt::Key_Backspace)
                chat_.Chat_KeyPress(8);
            else if (!key->text().isEmpty())
                chat_.Chat_KeyPress(key->text().front().unicode());
            break;
        }
        case QEvent::FocusIn:
            chat_.Chat_GotFocus();
            break;
        case QEvent::FocusOut:
            chat_.Chat_LostFocus();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Chat& chat_;
};

// The history list's keys as Text1_KeyDown.
class HistoryKeys final : public QObject {
public:
    HistoryKeys(Chat& chat, QObject* parent) : QObject(parent), chat_(chat) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            chat_.Text1_KeyDown(ui::vbKeyCode(*key), ui::vbShift(key->modifiers()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Chat& chat_;
};

} // namespace

Chat::Chat(Client& c) : c(c), TimerChat(&c.clock())
{
    TimerChat.setInterval(kChatPauseMs);
    TimerChat.onTimer = [this] { TimerChat_Timer(); };
}

Chat::~Chat() = default;

const QString& Chat::ownNick() const
{
    return c.table.seats.PlayerInfoTable[0].Nick;
}

QLineEdit& Chat::chatBox()
{
    return *controls().Chat.get();
}

CommandRecord Chat::chatRecord(int kind) const
{
    CommandRecord record;
    record.Command = cmd::ChatCommand;
    record.seat = c.table.hands.custom[0].seat;
    record.Value[0] = static_cast<std::int16_t>(kind);
    return record;
}

void Chat::sendChatCommand(CommandRecord& record, const QString& text)
{
    c.session.SendChatCommand(record, text);
}

// ---- Typed lines and whispers -------------------------------------------------------------------

void Chat::Chat_KeyPress(int keyAscii)
{
    const Session& p = c.session;
    if (!p.InGame)
        return;
    if (talkLoaded() && historyList().count() > 100)
        historyList().clear();
    QLineEdit& box = chatBox();
    if (keyAscii == 13 && !p.IsSpectator) {
        if (ChatReady != 0) {
            // The pause starts only when a line went out; the box keeps what was not sent.
            if (ComposeChatLine()) {
                ChatReady = vb::kFalse;
                TimerChat.setEnabled(true);
            }
        } else if (!box.text().isEmpty()) {
            // Too fast: the line stays in the box, to be sent once the pause is over.
            historyList().addItem(kTooFast);
            historyList().setTopIndex(historyList().count() - 1);
        }
    }
    // A Backspace that changes the text while the caret is in or just behind the prefix takes
    // the whole prefix; one that changes nothing (the caret at the start) leaves it.
    if (keyAscii == 8 && !WhisperPrefix.isEmpty()) {
        ChatTextBeforeBackspace = box.text();
        const bool changes = box.hasSelectedText() || box.cursorPosition() > 0;
        if (changes && box.cursorPosition() <= WhisperPrefix.size())
            PrefixCutPending = vb::kTrue;
    }
}

void Chat::Chat_Change()
{
    QLineEdit& box = chatBox();
    if (PrefixCutPending != 0) {
        PrefixCutPending = vb::kFalse;
        const QString rest = ChatTextBeforeBackspace.mid(WhisperPrefix.size());
        WhisperPrefix.clear();
        WhisperSeat = 0;
        WhisperRestText.clear();
        box.setMaxLength(std::max<int>(ChatMaxLength(), static_cast<int>(rest.size())));
        box.setText(rest);
        box.setCursorPosition(static_cast<int>(rest.size()));
        return;
    }
    // Never cut what the box holds: the limit only stops further typing.
    box.setMaxLength(std::max<int>(ChatMaxLength(), static_cast<int>(box.text().size())));
}

void Chat::Chat_GotFocus()
{
    ChatHasFocus = vb::kTrue;
    Chat_Change();
}

void Chat::Chat_LostFocus()
{
    ChatHasFocus = vb::kFalse;
}

void Chat::TimerChat_Timer()
{
    TimerChat.setEnabled(false);
    ChatReady = vb::kTrue;
}

int Chat::ChatMaxLength() const
{
    // A whisper sends the text after the prefix alone; a public line goes out behind the nick.
    if (!WhisperPrefix.isEmpty())
        return static_cast<int>(WhisperPrefix.size()) + kChatTextMax;
    return std::max(1, kChatTextMax - static_cast<int>((ownNick() + kSaid).size()));
}

QString Chat::WhisperPrefixFor(const QString& nick)
{
    return QStringLiteral("你对") + nick + QStringLiteral("说 ：");
}

int Chat::WhisperTargetNow() const
{
    const QString& prefix = WhisperPrefix;
    const QString head = QStringLiteral("你对");
    const QString tail = QStringLiteral("说 ：");
    if (!prefix.startsWith(head) || !prefix.endsWith(tail))
        return 0;
    const QString nick = prefix.mid(head.size(), prefix.size() - head.size() - tail.size());
    for (int i = 1; i <= 3; ++i) {
        if (!nick.isEmpty() && c.table.seats.PlayerInfoTable[i].Nick == nick)
            return c.table.hands.custom[i].seat;
    }
    return 0;
}

void Chat::StartWhisper(int relSeat)
{
    const Session& p = c.session;
    if (!p.InGame || relSeat < 1 || relSeat > 3)
        return;
    const QString& nick = c.table.seats.PlayerInfoTable[relSeat].Nick;
    if (nick.isEmpty())
        return;
    QLineEdit& box = chatBox();
    const QString prefix = WhisperPrefixFor(nick);
    WhisperRestText = box.text();
    WhisperSeat = c.table.hands.custom[relSeat].seat;
    if (!box.text().isEmpty() && WhisperRestText.contains(WhisperPrefix))
        WhisperRestText = WhisperRestText.mid(WhisperPrefix.size());
    WhisperPrefix = prefix;
    const QString text = WhisperPrefix + WhisperRestText;
    box.setMaxLength(std::max<int>(ChatMaxLength(), static_cast<int>(text.size())));
    box.setText(text);
    box.setCursorPosition(static_cast<int>(text.size()));
    box.setFocus();
}

bool Chat::ComposeChatLine()
{
    CommandRecord record = chatRecord(ChatLine);
    QLineEdit& box = chatBox();
    QString text = box.text();
    if (text.trimmed() == WhisperPrefix || text.isEmpty())
        return false;
    if (!WhisperPrefix.isEmpty() && text.contains(WhisperPrefix)) {
        // The target is looked up by its nick now: after the seats were shuffled the remembered
        // seat mask may be gone, and a whisper must never go to everybody.
        const int target = WhisperTargetNow();
        if (target == 0) {
            c.match.AddSystemNotice(kWhisperGone);
            return false;
        }
        WhisperSeat = target;
        text = text.right(text.size() - WhisperPrefix.size());
        record.Value[1] = static_cast<std::int16_t>(target);
    } else {
        text = ownNick() + kSaid + text;
    }
    if (text.size() > kChatTextMax) {
        // Only a box cut from a long whisper can hold this much: say so rather than lose the end.
        historyList().addItem(kTooLong);
        return false;
    }
    WhisperPrefix.clear();
    box.clear();
    sendChatCommand(record, text);
    return true;
}

// ---- History window and chat tool bar -----------------------------------------------------------

Talk& Chat::talk()
{
    if (!talk_) {
        talk_ = std::make_unique<Talk>(c);
        talk_->Text1->installEventFilter(new HistoryKeys(*this, talk_->Text1.get()));
    }
    return *talk_;
}

ui::LineList& Chat::historyList()
{
    return *talk().Text1.get();
}

void Chat::ClearTalkHistory()
{
    if (talk_)
        talk_->Text1->clear();
}

void Chat::AddHistoryText(const QString& text, int width)
{
    ui::LineList& list = historyList();
    ui::AddWrappedText(list, text, width);
    if (list.count() > 0)
        list.setTopIndex(list.count() - 1);
}

void Chat::PushNoticeLine(const QString& line)
{
    auto& lists = controls().Sysmsg;
    if (lists[1]->count() > 0) {
        const QString previous = lists[1]->item(0)->text();
        lists[0]->clear();
        lists[0]->addItem(previous);
        lists[1]->clear();
        lists[1]->addItem(line);
    } else if (lists[0]->count() > 0) {
        lists[1]->clear();
        lists[1]->addItem(line);
    } else {
        lists[0]->clear();
        lists[0]->addItem(line);
    }
}

void Chat::ShowReceivedText(const QString& received, int relSeat)
{
    QString text = received.left(received.indexOf(QChar(0)));
    if (!text.startsWith(kSystemNotice)) {
        const QString& nick = ownNick();
        const qsizetype at = nick.isEmpty() ? -1 : text.indexOf(nick);
        if (at >= 0)
            text.replace(at, nick.size(), QStringLiteral("你"));
    }
    text = FilterChatText(text);
    AddHistoryText(text, 50);
    PushNoticeLine(text.left(50));
    if (relSeat != 0)
        ChatBlinkCount = 8;
}

// Where the chat history opens: over the table's lower middle, on the screen.
static QPoint talkPlace(Client& c)
{
    const QRect pic1 = c.mainForm().Pic1.geometry();
    // A little further left and higher on the small table.
    const bool small = c.scale.ScaleY < 1;
    const double left = pic1.left() + (small ? 0.27 : 0.30) * pic1.width();
    const double top = pic1.top() + (small ? 0.60 : 0.66) * pic1.height();
    return {static_cast<int>(vb::RoundHalfEven(left)), static_cast<int>(vb::RoundHalfEven(top))};
}

void Chat::PlaceTalkWindow()
{
    Talk& t = talk();
    const bool shown = t.isVisible();
    t.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    t.move(talkPlace(c));
    // Changing the window flags hides a shown window; show it again.
    if (shown)
        t.show();
}

void Chat::Lbchat_Click()
{
    Talk& t = talk();
    if (t.isVisible()) {
        t.hide();
        return;
    }
    // One chat pop-up at a time.
    if (huifu_)
        huifu_->hide();
    if (biaoqing_)
        biaoqing_->hide();
    PlaceTalkWindow();
    t.show();
}

void Chat::Text1_KeyDown(int keyCode, int shift)
{
    constexpr int kF1 = 112;
    if (AltCPressed(keyCode))
        talk().hide();
    else if (keyCode == kF1) // the boss key hides the game from here as from the table
        c.mainwindow.TableKeyDown(keyCode, shift);
}

void Chat::imgword1_MouseMove()
{
    ChatControls& ui = controls();
    if (ui.imgword1.Enabled() && vb::Val(ui.imgword1.Tag) == 0) {
        ui.imgword1.Tag = QStringLiteral("1");
        ui.imgword1.setPicture(662);
    }
}

void Chat::imgword2_MouseMove()
{
    ChatControls& ui = controls();
    if (ui.imgword2.Enabled() && vb::Val(ui.imgword2.Tag) == 0) {
        ui.imgword2.Tag = QStringLiteral("1");
        ui.imgword2.setPicture(666);
    }
}

void Chat::Bank_MouseMove()
{
    if (BankHover == 0) {
        c.table.ShowBagButtonHover(true);
        BankHover = vb::kTrue;
    }
}

void Chat::imgLocation_MouseMove()
{
    ChatControls& ui = controls();
    if (BankHover != 0) {
        BankHover = vb::kFalse;
        c.table.ShowBagButtonHover(false);
    }
    if (vb::Val(ui.imgword1.Tag) == 1) {
        ui.imgword1.Tag = QStringLiteral("0");
        ui.imgword1.setPicture(660);
    }
    if (vb::Val(ui.imgword2.Tag) == 1) {
        ui.imgword2.Tag = QStringLiteral("0");
        ui.imgword2.setPicture(664);
    }
}

void Chat::Bank_Click()
{
    // The bag window: hidden when shown, else its page refreshed and shown over the table.
    c.match.Goods().Toggle();
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.setbankstate(0);
}

void Chat::HideHistoryAndPhrases()
{
    // A window not made yet is not shown: nothing is made only to be hidden.
    if (talk_)
        talk_->hide();
    if (huifu_)
        huifu_->hide();
}

void Chat::ConnectChatControls()
{
    if (chatControlsConnected_)
        return;
    chatControlsConnected_ = true;
    ChatControls& ui = controls();
    ui.Lbchat.setCaption(QStringLiteral("聊天"));
    // Each notice line is one row of text exactly as high as the list: no frame takes its
    // top and bottom pixels, and no scroll bar shows.
    for (int i = 0; i <= 1; ++i) {
        QListWidget& line = *ui.Sysmsg[i];
        line.setFrameShape(QFrame::NoFrame);
        line.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        line.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ui.imgword1.Tag = QStringLiteral("0");
    ui.imgword2.Tag = QStringLiteral("0");
    QLineEdit* box = ui.Chat.get();
    box->setMaxLength(ChatMaxLength());
    box->installEventFilter(new ChatBoxEvents(*this, box));
    QObject::connect(box, &QLineEdit::textChanged, box, [this] { Chat_Change(); });
    ui.Lbchat.events().Click = [this](int) { Lbchat_Click(); };
    ui.imgword1.events().Click = [this](int) { imgword1_Click(); };
    ui.imgword2.events().Click = [this](int) { imgword2_Click(); };
    c.table.WireBagButton();
    ui.imgword1.events().MouseMove = [this](int, const ui::MouseEvent&) { imgword1_MouseMove(); };
    ui.imgword2.events().MouseMove = [this](int, const ui::MouseEvent&) { imgword2_MouseMove(); };
    ui.imgLocation.events().MouseMove = [this](int, const ui::MouseEvent&) {
        imgLocation_MouseMove();
    };
}

// ---- Quick phrases ------------------------------------------------------------------------------

huifu& Chat::phrases()
{
    if (!huifu_)
        huifu_ = std::make_unique<huifu>(c);
    return *huifu_;
}

void Chat::ResetPhraseTabs()
{
    huifu& window = phrases();
    window.Picture1.setPicture(832);
    window.Picture2.setPicture(834);
}

// Opens a chat pop-up over the table, pinned on top: the phrases and the emoticon picker at the
// same place, right above the chat history's (at 0.62 of the table's height, or 0.52 of the
// window's on a small screen, they opened on nearly the history's spot).
static void showOverTable(Client& c, QWidget& window)
{
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.move(talkPlace(c) - QPoint(0, window.height()));
    window.show();
}

void Chat::imgword2_Click()
{
    if (talk_)
        talk_->hide();
    if (biaoqing_)
        biaoqing_->hide();
    huifu& h = phrases();
    if (!h.isVisible()) {
        h.List1->setVisible(false);
        h.List2->setVisible(true);
        showOverTable(c, h);
    } else if (h.List2->isVisible()) {
        h.hide();
    } else {
        h.List2->setVisible(true);
        h.List1->setVisible(false);
    }
}

void Chat::SendPhrase(int list, int position)
{
    const Session& p = c.session;
    if (!p.InGame)
        return;
    CommandRecord record = chatRecord(0);
    if (list == 2)
        record.Value[2] = 97;
    QListWidget& items = list == 1 ? *phrases().List1.get() : *phrases().List2.get();
    if (items.count() == 0 || position < 0 || position >= items.count())
        return;
    record.Value[0] = static_cast<std::int16_t>(list == 1 ? ChatPhrase1 : ChatPhrase2);
    record.Value[3] = static_cast<std::int16_t>(position + 1);
    const QString phrase = items.item(position)->text();
    QLineEdit& box = chatBox();
    QString text;
    if (!WhisperPrefix.isEmpty() && box.text().contains(WhisperPrefix)) {
        const int target = WhisperTargetNow();
        if (target == 0) {
            c.match.AddSystemNotice(kWhisperGone);
            return;
        }
        WhisperSeat = target;
        record.Value[1] = static_cast<std::int16_t>(target);
        text = ownNick() + WhisperPrefix.mid(1) + phrase;
    } else {
        text = ownNick() + kSaid + phrase;
    }
    box.clear();
    WhisperPrefix.clear();
    sendChatCommand(record, text);
    phrases().hide();
}

QString Chat::PhraseText(int list, int number)
{
    QListWidget& items = list == 1 ? *phrases().List1.get() : *phrases().List2.get();
    if (number < 1 || number > items.count())
        return {};
    return items.item(number - 1)->text();
}

QString Chat::PhraseVoiceFile(int kind, int number, int relSeat) const
{
    const QString suffix = QString::fromLatin1(kind == ChatPhrase1 ? "02" : "01") +
                           QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return c.media.VoiceFile(c.table.seats.SeatVoice(relSeat), suffix);
}

void Chat::ReceivePhrase(int kind, int number, int relSeat)
{
    const QString phrase = PhraseText(kind, number);
    const MainForm& form = c.mainForm();
    if (phrase.isEmpty() || !form.showsTable())
        return;
    // The bubble belongs to the seat the frame came from.
    ShowSpeakBox(relSeat);
    chatBox().setFocus();
    if (frmSpeakBox* box = speakBox(relSeat)) {
        box->showMe(relSeat, phrase, 210, 8, 4, 2000);
        box->setVisible(true);
    }
    if (c.media.SoundOn == vb::kTrue)
        c.media.PlaySoundOnChannel(PhraseVoiceFile(kind, number, relSeat), relSeat);
}

// ---- Speech bubbles -----------------------------------------------------------------------------

void Chat::ShowSpeakBox(int seat)
{
    if (seat < 0 || seat > 3 || speakBoxes_[static_cast<std::size_t>(seat)])
        return;
    auto box = std::make_unique<frmSpeakBox>(c, seat);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!c.mainForm().isMinimized())
        box->show();
    speakBoxes_[static_cast<std::size_t>(seat)] = std::move(box);
}

frmSpeakBox* Chat::speakBox(int seat) const
{
    if (seat < 0 || seat > 3)
        return nullptr;
    return speakBoxes_[static_cast<std::size_t>(seat)].get();
}

QList<QWidget*> Chat::SpeakBoxes()
{
    QList<QWidget*> boxes;
    for (QWidget* w : ui::Form::programWindows()) {
        if (w->windowTitle() == QLatin1String("speakbox"))
            boxes << w;
    }
    return boxes;
}

void Chat::ResetSpeakBoxes()
{
    for (auto& box : speakBoxes_) {
        if (!box)
            continue;
        box->tmrFadeIn.setEnabled(false);
        box->SetWindowAlpha(0);
        box->hide();
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    for (QWidget* box : SpeakBoxes()) {
        if (auto* fadeIn = box->findChild<QTimer*>(QStringLiteral("tmrFadeIn")))
            fadeIn->stop();
        if (auto* form = qobject_cast<ui::Form*>(box))
            form->setOpacity(0);
        else
            box->setWindowOpacity(0);
        box->hide();
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
}

// ---- Emoticons ----------------------------------------------------------------------------------

frmBiaoqing& Chat::emoticons()
{
    if (!biaoqing_)
        biaoqing_ = std::make_unique<frmBiaoqing>(c);
    return *biaoqing_;
}

void Chat::imgword1_Click()
{
    if (talk_)
        talk_->hide();
    if (huifu_)
        huifu_->hide();
    frmBiaoqing& picker = emoticons();
    if (!picker.isVisible()) {
        showOverTable(c, picker);
        picker.Pic_dynamicBQ.setVisible(true);
        picker.Img_dd.setPicture(768);
        picker.Img_dd.setEnabled(false);
    } else if (picker.Pic_dynamicBQ.isVisible()) {
        picker.hide();
    } else {
        picker.Pic_dynamicBQ.setVisible(true);
    }
}

void Chat::PlaceEmoticonSlots()
{
    controls(); // the slots are made with the table's controls
    ui::applyPlacements(chat::kEmoticonSlotLayout, c.mainForm().Pic1, c.scale.ScaleX,
                        c.scale.ScaleY);
}

void Chat::PlayEmoticon(int slot, int id)
{
    media::ucAniGIF& cell = controls().ucAni_BBQS[slot];
    cell.setAnimatedGIF(media::GifPicture{});
    cell.setVisible(true);
    cell.ZOrder(0);
    cell.LoadAnimatedGIF_Array(
        media::PictureStore::bytes(QStringLiteral("GIF"), kEmoticonFirstPicture + id));
    DBQS_flag = vb::kTrue;
    DBQS_Num = 0;
}

void Chat::SendEmoticon(int index)
{
    if (!(c.table.seats.PlayerInfoTable[0].Coins > kEmoticonMinCoins)) {
        c.match.AddSystemNotice(kLowCoins);
        return;
    }
    // The pause counts on the monotonic clock, so that a change of the wall clock cannot lift it
    // or make it endless. The time is kept one past the clock's reading, so that 0 stays "none
    // yet" even for a click at the clock's very start.
    const std::int64_t now = c.clock().milliseconds() + 1;
    if (DBQ_click_time > 0 && now - DBQ_click_time < kEmoticonPauseMs)
        return;
    DBQ_click_time = now;
    CommandRecord record = chatRecord(ChatEmoticon);
    const int id = (EmoticonPage - 1) * 8 + index + 1;
    if (id < 1 || id > kEmoticonCount)
        return;
    record.Value[3] = static_cast<std::int16_t>(id);
    // A whisper prefix in the box makes the emoticon a whisper, and stays for the next line.
    if (!WhisperPrefix.isEmpty()) {
        if (chatBox().text().contains(WhisperPrefix)) {
            const int target = WhisperTargetNow();
            if (target == 0) {
                c.match.AddSystemNotice(kWhisperGone);
                return;
            }
            WhisperSeat = target;
            record.Value[1] = static_cast<std::int16_t>(target);
        } else {
            WhisperPrefix.clear();
        }
    }
    PlaceEmoticonSlots();
    PlayEmoticon(0, id);
    sendChatCommand(record, QString(QChar(0)));
    emoticons().hide();
}

void Chat::ReceiveEmoticon(int id, int relSeat)
{
    // The frame's seat says who sent it: only the own emoticon coming back was charged.
    if (relSeat == 0)
        c.match.AddSystemNotice(kEmoticonCharge);
    PlaceEmoticonSlots();
    if (id < 1 || id > kEmoticonCount || relSeat < 0 || relSeat > 3)
        return;
    PlayEmoticon(relSeat, id);
    if (relSeat != 0)
        ChatBlinkCount = 8;
}

// ---- The tick's steps ---------------------------------------------------------------------------

void Chat::BlinkChatButton()
{
    bool lit = false;
    if (ChatBlinkCount > 0) {
        --ChatBlinkCount;
        lit = ChatBlinkCount % 2 == 0;
    }
    c.mainwindow.ShowChatButtonLit(lit);
}

void Chat::CountEmoticonTick()
{
    ++DBQS_Num;
}

void Chat::EmoticonStep()
{
    constexpr int kEmoticonTicks = 60;
    if (DBQS_flag != 0 && DBQS_Num >= kEmoticonTicks) {
        eraseEmoticons();
        DBQS_flag = 0;
        DBQS_Num = 0;
    }
    if (DBQS_Num >= kEmoticonTicks)
        DBQS_Num = 0;
}

// ---- Word filter --------------------------------------------------------------------------------

QString Chat::FilterChatText(const QString& text)
{
    static const QStringList words{
        QStringLiteral("傻逼"),   QStringLiteral("操你妈"), QStringLiteral("王八蛋"),
        QStringLiteral("狗日的"), QStringLiteral("贱人"),   QStringLiteral("他妈的"),
        QStringLiteral("她妈的"), QStringLiteral("它妈的"), QStringLiteral("婊子养的"),
        QStringLiteral("婊子"),   QStringLiteral("淫"),     QStringLiteral("色情"),
        QStringLiteral("黄色"),   QStringLiteral("shit"),   QStringLiteral("fuck"),
    };
    QString out = text;
    for (const QString& word : words)
        out.replace(word, QString(), Qt::CaseSensitive);
    return out;
}

ChatControls& Chat::controls()
{
    return c.mainwindow.controls();
}

// ---- Notices between hands (the continue prompt and the settlement) ---------------------------

void Chat::ShowNotice(const QString& line)
{
    QListWidget& notices = *controls().Sysmsg[0];
    notices.clear();
    notices.addItem(line);
}

void Chat::AppendNotice(const QString& line)
{
    controls().Sysmsg[0]->addItem(line);
}

void Chat::ClearNotice()
{
    controls().Sysmsg[0]->clear();
}

void Chat::ShowContinueNotices()
{
    ShowNotice(QStringLiteral("请点击【继续】按钮继续游戏！"));
    QListWidget& next = *controls().Sysmsg[1];
    next.clear();
    next.addItem(QStringLiteral("游戏将在15秒内开始"));
}

// ---- Keys the table shares with the chat history -----------------------------------------------

bool Chat::AltCPressed(int keyCode)
{
    if (keyCode == 18)
        AltCKeys[0] = 1;
    else if (keyCode == 67)
        AltCKeys[1] = 1;
    else
        AltCKeys = {0, 0};
    if (AltCKeys[0] != 1 || AltCKeys[1] != 1)
        return false;
    AltCKeys = {0, 0};
    return true;
}

// ---- The session's start-up, seats and login ----------------------------------------------------

void Chat::StartUp()
{
    ChatReady = vb::kTrue;
    StopChatButtonBlink();
}

void Chat::ShowNotices(const QString& first, const QString& second)
{
    auto& lists = controls().Sysmsg;
    lists[0]->clear();
    lists[1]->clear();
    lists[0]->addItem(first);
    if (!second.isEmpty())
        lists[1]->addItem(second);
}

// ---- The table left, lost or rejoined, as the session asks --------------------------------------

void Chat::ClearNoticeLines()
{
    ChatControls& ui = controls();
    ui.Sysmsg[0]->clear();
    ui.Sysmsg[1]->clear();
}

void Chat::ShowOnlyNotice(const QString& line)
{
    ShowNotice(line);
    controls().Sysmsg[1]->clear();
}

namespace {
const QString kReconnectWait = QStringLiteral("正在重连服务器，请等待...！");
}

void Chat::ShowReconnectWait()
{
    ShowOnlyNotice(kReconnectWait);
}

void Chat::EndReconnectWait()
{
    // The line stands in the first list (the reply left the second empty); a newer line moves up.
    auto& lists = controls().Sysmsg;
    if (lists[0]->count() == 0 || lists[0]->item(0)->text() != kReconnectWait)
        return;
    const QString newer = lists[1]->count() > 0 ? lists[1]->item(0)->text() : QString();
    lists[0]->clear();
    lists[1]->clear();
    if (!newer.isEmpty())
        lists[0]->addItem(newer);
}

void Chat::eraseEmoticons()
{
    for (int slot = 0; slot < 4; ++slot)
        controls().ucAni_BBQS[slot].setAnimatedGIF(media::GifPicture{});
}

void Chat::ResetEmoticons()
{
    // The flag is what has the emoticon task erase a playing emoticon: it goes down only with
    // the emoticon, or the emoticon would play on at the next table.
    if (DBQS_flag != 0)
        eraseEmoticons();
    DBQS_flag = 0;
    DBQS_Num = 0;
    DBQ_click_time = 0;
}

void Chat::ClearChatBox()
{
    controls().Chat->clear();
}

void Chat::HideSpeakBoxes()
{
    for (QWidget* box : SpeakBoxes())
        box->hide();
}

void Chat::CloseSpeakBoxes()
{
    for (QWidget* box : SpeakBoxes())
        box->close();
}
