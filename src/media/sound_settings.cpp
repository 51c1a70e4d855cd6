#include "media/sound_settings.h"

#include "app/client.h"
#include "app/main_form.h"
#include "table/table.h"

namespace {

// The row labels, in the client area's pixels.
struct Row {
    double top;
    const char* label; // FORM picture
};
constexpr Row kRows[4] = {
    {40, "vosset_row0"},  // 背景音乐
    {96, "vosset_row1"},  // 系统声音
    {152, "vosset_row2"}, // 功能声音
    {208, "vosset_row3"}, // 方言选择
};
constexpr double kRowLeft = 16;
constexpr double kRowWidth = 91;
constexpr double kRowHeight = 35;

// GifDialogButtons elements.
constexpr int kOkPicture = 0;
constexpr int kCancelPicture = 2;
constexpr int kTurnOffPicture = 4;
constexpr int kTurnOnPicture = 5;
constexpr int kDialectPicture = 7;

// A switch's other value: -1 when it was not -1.
int flipped(int on)
{
    return vb::Bool(on != vb::kTrue);
}

} // namespace

VosSet::VosSet(Client& c)
    : ui::Form(QStringLiteral("VosSet"), Qt::Tool | Qt::FramelessWindowHint, &c.mainForm()), c(c),
      Surface(QStringLiteral("VosSet"), this), Image1(Surface, QStringLiteral("Image1")),
      Command2(Surface, QStringLiteral("Command2")), Command1(Surface, QStringLiteral("Command1"))
{
    setCaption(QStringLiteral("音效设置"));
    setFixedSize(kClientWidth, kClientHeight);
    Surface.setGeometry(0, 0, kClientWidth, kClientHeight);
    Surface.setPictureSource(&c.media.pictures);
    Surface.setPicture(ui::Picture{0, c.media.pictures.form(QStringLiteral("vosset_back"))});
    Surface.setBackAroundPictureOnly(true);

    // The controls as the window was designed: four row labels, the first toggle, OK and Cancel.
    for (int i = 0; i < 4; ++i) {
        ui::Image& label = i == 0 ? Image1[0] : Image1.Load(i);
        label.setStretch(true);
        label.Move(kRowLeft, kRows[i].top, kRowWidth, kRowHeight);
        label.setPicture(
            ui::Picture{0, c.media.pictures.form(QString::fromLatin1(kRows[i].label))});
        label.setVisible(true);
    }
    Command1.Load(1).setVisible(true);
    Command2.events().Click = [this](int index) { Command2_Click(index); };
    Command1.events().Click = [this](int index) { Command1_Click(index); };

    Form_Load();
}

void VosSet::Form_Load()
{
    Media& m = c.media;
    const QString gif = QStringLiteral("GIF");
    m.LoadResGif(m.GifDialogButtons[kOkPicture], gif, Command1[0]);
    m.LoadResGif(m.GifDialogButtons[kCancelPicture], gif, Command1[1]);
    Command1[0].Move(28, 264);
    Command1[1].Move(Command1[0].Left() + 1.4 * Command1[0].Width(), 264);

    for (int i = 1; i < 4; ++i)
        Command2.Load(i).setVisible(true);
    for (int i = 0; i < 4; ++i) {
        OptionChanged[i] = vb::kFalse;
        Command2[i].Move(Image1[i].Left() + Image1[i].Width() + 20, Image1[i].Top() + 3);
        // Every row starts as if its switch were on.
        m.LoadResGif(m.GifDialogButtons[i < 3 ? kTurnOffPicture : kDialectPicture], gif,
                     Command2[i]);
    }
}

void VosSet::Command2_Click(int index)
{
    Media& m = c.media;
    OptionChanged.at(index) = ~OptionChanged.at(index);
    switch (index) {
    case 0:
        setMusic(flipped(m.MusicOn));
        break;
    case 1:
        m.SystemSoundOn = flipped(m.SystemSoundOn);
        showToggle(1, m.SystemSoundOn);
        break;
    case 2:
        m.SoundOn = flipped(m.SoundOn);
        showToggle(2, m.SoundOn);
        if (c.rewards.plugin.Prop_GameDllState > 0)
            c.rewards.plugin.PropPlugin.rec_state(1, m.SoundOn);
        break;
    default: // the dialect: one choice only
        break;
    }
}

void VosSet::Command1_Click(int index)
{
    Media& m = c.media;
    hide();
    if (index == 1) {
        // Cancel: the rows toggled since the last OK or Cancel go back; the props plug-in is not
        // told.
        if (OptionChanged[0])
            setMusic(flipped(m.MusicOn));
        if (OptionChanged[1]) {
            m.SystemSoundOn = flipped(m.SystemSoundOn);
            showToggle(1, m.SystemSoundOn);
        }
        if (OptionChanged[2]) {
            m.SoundOn = flipped(m.SoundOn);
            showToggle(2, m.SoundOn);
        }
        c.table.seats.SetVoiceCodes(QStringLiteral("27"));
    }
    OptionChanged.fill(vb::kFalse);
}

void VosSet::setMusic(int on)
{
    Media& m = c.media;
    m.MusicOn = on;
    if (on) {
        m.PlaySoundFile(m.SoundNames[1], vb::kTrue);
        m.SetSoundVolume(3000);
    } else {
        m.StopSound();
    }
    showToggle(0, on);
}

void VosSet::showToggle(int row, int on)
{
    Media& m = c.media;
    m.LoadResGif(m.GifDialogButtons[on ? kTurnOffPicture : kTurnOnPicture], QStringLiteral("GIF"),
                 Command2[row]);
}
