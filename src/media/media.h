#pragma once
// Media, controls and utilities: pictures, sound, MD5, custom controls.
//
// Pictures: the role tables (filled once by InitImageIdTables) give the "GIF" resource id of each
// picture role as decimal text; LoadResGif puts the picture of an id into a control:
//   c.media.LoadResGif(c.media.GifOperations[3], QStringLiteral("GIF"), Operation[1]);
// Sound: the table's effects (SoundNames) and voices (VoiceFile) play on the main buffer at full
// volume while SoundOn is on:
//   c.media.PlayAtFullVolume(c.media.SoundNames[2]);
// The procedures are defined in pictures.cpp, picture_ids.cpp and sound.cpp.

#include "core/vb.h"
#include "media/pictures.h"
#include "media/voice.h"
#include "ui/image.h"
#include "ui/picture.h"
#include "ui/scale.h"

#include <QString>
#include <array>

class Client;
class SoundDevice;

namespace ui {
class Surface;
}

class Media {
public:
    explicit Media(Client& c) : c(c) {}
    Media(const Media&) = delete;
    Media& operator=(const Media&) = delete;

    Client& c;

    // ---- Pictures

    // Decoded pictures, cached; also the surfaces' PictureSource.
    media::PictureStore pictures;

    // Role tables: the decimal text of a "GIF" resource id per picture role.
    std::array<QString, 20> GifButtons{};    // tool bar, pairs normal/hover; small below scale 1
    std::array<QString, 180> GifTiles{};     // by TilePicture
    std::array<QString, 24> GifOperations{}; // claim buttons, triples idle/offered/hover
    std::array<QString, 16> GifDice{};       // faces 1..6, then the rolling frames
    std::array<QString, 20> GifAvatars{};    // avatar portraits
    std::array<QString, 8> GifDialogButtons{}; // OK, OK hover, Cancel, Cancel hover, 关闭, 开启...
    std::array<QString, 4> GifCompass{};       // compass dial by own seat index
    std::array<std::array<QString, 9>, 4> GifActionWords{}; // (relative seat, claim word)
    // Fills every role table; the tool-bar pictures are chosen by the table's ScaleX, once.
    void InitImageIdTables(const ui::Scale& scale);

    // Loads picture id of the type ("GIF"; any case) into the target: -1 loaded, 0 failed, the
    // target then keeping its picture. An image's id may also be given as its decimal text.
    int LoadResGif(int id, const QString& type, ui::Image& target);
    int LoadResGif(const QString& id, const QString& type, ui::Image& target);
    int LoadResGif(int id, const QString& type, ui::Surface& target);
    // The same loading, the picture handed back; a null picture on failure.
    ui::Picture LoadResGifPicture(int id, const QString& type);

    // ---- Sound

    // The switches, -1 on and 0 off (the start-up switches them on). Effects and voices play only
    // while SoundOn is -1; SystemSoundOn is kept for the settings window and silences nothing.
    int MusicOn = vb::kFalse;
    int SystemSoundOn = vb::kFalse;
    int SoundOn = vb::kFalse;
    // Effect files by index: 1 music, 2 discard, 3 draw, 4 wall build-up, 5 dice, 6 countdown;
    // every other index is empty (playing it stops the main buffer).
    std::array<QString, 101> SoundNames{};
    // The voice folder, ending in "/".
    QString SoundPath;

    void InitSoundPaths();
    // Opens the sound device; SoundOn := 0 when there is none.
    void InitDirectSound();
    // Plays a WAV file on the main buffer, once, or looped when loop is -1, stopping what the
    // main buffer played. An empty path or a file that cannot be played plays nothing. The seat
    // is not used.
    void PlaySoundFile(const QString& path, int loop = 0, int seat = 0);
    // Stops the main buffer and rewinds it.
    void StopSound();
    // Main buffer volume: 3000 full, 0 thirty decibels down; any other value changes nothing.
    void SetSoundVolume(int volume);
    static constexpr int kFullVolume = 3000;
    // While SoundOn is -1: plays the file once on the main buffer (PlaySoundFile) at full volume.
    void PlayAtFullVolume(const QString& path, int seat = 0);
    // Plays a WAV file once on the chat channel of a relative seat 0..3 (8 dB down), cutting that
    // channel's previous phrase; other channels do nothing.
    void PlaySoundOnChannel(const QString& path, int channel);
    // No music of its own is ever loaded: nothing to stop.
    void StopMusic() {}
    // The voice file of a player's voice (Seats::SeatVoice) with the suffix ("01" chi, "43" a tile,
    // "0207" a phrase): SoundPath & "v" & code & variant & gender & voice number & suffix & ".wav".
    QString VoiceFile(const media::Voice& voice, const QString& suffix) const;

    // ---- The session's start-up -----------------------------------------------------------------
    // Every sound switch on, and the sound paths set (InitSoundPaths).
    void SwitchSoundOn();

private:
    SoundDevice& sound() const;
};
