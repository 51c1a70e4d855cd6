#pragma once
// What the score window shows: eight lists (0..3 the seats' sheets, 4..7 their final-score boxes)
// with their text colours, and each seat's name, name colour and avatar. The settlement and the
// history file write it; the Score window draws it.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

inline constexpr int kSheetLists = 8;
inline constexpr int kAvatarCount = 20;

// A seat's nick and avatar index (decimal text) as its profile gave them.
struct ScoreAvatar {
    QString Name;
    QString PicIndex;
};

struct ScoreSheet {
    std::array<QStringList, kSheetLists> State{};
    // Colours are 0x00BBGGRR. The seats' lists are black, the final-score boxes red.
    std::array<std::int32_t, kSheetLists> StateColor{0, 0, 0, 0, 255, 255, 255, 255};
    std::array<QString, 4> ID{QStringLiteral("玩家0"), QStringLiteral("玩家1"),
                              QStringLiteral("玩家2"), QStringLiteral("玩家3")};
    std::array<std::int32_t, 4> IDColor{0x0080FFFF, 0x0080FFFF, 0x0080FFFF, 0x0080FFFF};
    std::array<int, 4> Avatar{-1, -1, -1, -1}; // avatar index 0..19, -1 none
};

// An avatar index as text (from a profile or the history file): 0..19, anything else shows
// avatar 0.
int AvatarIndex(const QString& text);

// Levels the lists so that their last lines stand on the same row: into each list go
// (longest count - own count + 1) empty lines, all just before its last line. Each list must
// hold at least one line.
void LevelLists(std::span<QStringList> lists);
