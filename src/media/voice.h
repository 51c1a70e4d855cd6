#pragma once
// What names a player's voice files: the voice code and variant, the gender and the voice number
// of the player's profile.

#include <QString>

namespace media {

struct Voice {
    QString Code;
    QString Variant;
    int Gender = 0;
    int Number = 0;
};

} // namespace media
