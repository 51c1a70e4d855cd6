// The role tables: which "GIF" resource shows which picture role.

#include "app/client.h"
#include "media/media.h"

#include <initializer_list>
#include <span>

namespace {

// Elements first..last of a role table hold the ids firstId, firstId + 1, ...
struct IdRun {
    int first;
    int last;
    int firstId;
};

void fill(std::span<QString> table, std::initializer_list<IdRun> runs)
{
    for (const IdRun& run : runs) {
        for (int i = run.first; i <= run.last; ++i)
            vb::At(table, i) = QString::number(run.firstId + i - run.first);
    }
}

} // namespace

void Media::InitImageIdTables(const ui::Scale& scale)
{
    // The tool bar keeps its send button large; the other buttons have small pictures for the
    // scaled-down table.
    if (scale.ScaleX == 1.0)
        fill(GifButtons, {{0, 19, 101}});
    else
        fill(GifButtons, {{0, 1, 101}, {2, 19, 381}});
    fill(GifTiles, {{0, 179, 201}});
    // 听 has no hover picture: 1500 names none, so hovering leaves the offered picture.
    fill(GifOperations, {{0, 17, 141}, {18, 19, 159}, {20, 20, 1500}, {21, 23, 138}});
    fill(GifDice, {{0, 15, 161}});
    fill(GifAvatars, {{0, 9, 191}, {10, 19, 401}});
    fill(GifDialogButtons, {{0, 7, 130}});
    fill(GifCompass, {{0, 3, 126}});
    fill(GifActionWords[0], {{0, 8, 940}});
    fill(GifActionWords[1], {{0, 8, 950}});
    fill(GifActionWords[2], {{0, 8, 960}});
    fill(GifActionWords[3], {{0, 8, 970}});
}
