// The match panels' slide and the input of the match list: the entry button, the list rows, the
// list's paging and its close button.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "match/match_panel_layout.h"
#include "platform/clock.h"

#include <cstdint>

namespace {

constexpr int kSlideSteps = 10;
constexpr std::uint32_t kSlideStepMs = 20;

// Milliseconds from one reading of the clock to another, across the 32-bit wrap.
std::uint32_t elapsedMs(std::int64_t from, std::int64_t to)
{
    return static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from);
}

} // namespace

void Match::SlideMatchPanel(ui::Surface& panel, double fullWidth, double fullHeight, double endLeft,
                            double endTop, double startLeft, double startTop)
{
    Clock& clock = c.clock();
    panel.hide();
    panel.QWidget::raise();
    const auto place = [&](double fraction, double left, double top) {
        panel.setGeometry(qRound(left), qRound(top), qRound(fraction * fullWidth),
                          qRound(fraction * fullHeight));
    };
    place(0.1, startLeft, startTop);
    const double stepX = (endLeft - startLeft) / kSlideSteps;
    const double stepY = (endTop - startTop) / kSlideSteps;
    for (int i = 0; i < kSlideSteps; ++i) {
        const std::int64_t t0 = clock.milliseconds();
        for (;;) {
            if (ExitRequested) {
                panel.hide();
                return;
            }
            const std::uint32_t passed = elapsedMs(t0, clock.milliseconds());
            if (passed >= kSlideStepMs)
                break;
            clock.waitSeconds((kSlideStepMs - passed) / 1000.0);
        }
        panel.Cls();
        const double fraction = (i + 1) / double(kSlideSteps);
        if (i + 1 == kSlideSteps)
            place(1, endLeft, endTop);
        else
            place(fraction, startLeft + (i + 1) * stepX, startTop + (i + 1) * stepY);
        if (ExitRequested) {
            panel.hide();
            return;
        }
        clock.waitSeconds(0);
        panel.show();
    }
}

void Match::ImgShowMatch_MouseDown()
{
    // A press while either panel slides is ignored: the slide pumps events, and a second slide
    // inside the first would leave both panels standing over each other.
    if (SlideTick != 0)
        return;
    MatchControls& t = tableControls();
    if (!t.Pic_matchDetail->isHidden()) { // its own Visible, whatever the window shows
        t.Pic_matchDetail->hide();
        return;
    }
    SlideTick = std::max<std::int64_t>(c.clock().milliseconds(), 1);
    t.Pic_sortDetail->hide();
    const double startLeft = t.ImgShowMatch.Left();
    const double startTop = t.ImgShowMatch.Top();
    const ui::Surface& table = c.mainForm().Pic1;
    int page = TagNumber(t.Pic_matchDetail->Tag);
    ShowMatchList(page);
    ShowMatchDetail(TagNumber(controls().LblMathStart[0].Tag));
    SlideMatchPanel(*t.Pic_matchDetail, match::kPanelWidth, match::kPanelHeight,
                    (table.width() - match::kPanelWidth) / 2.0,
                    (table.height() - match::kPanelHeight) / 2.0, startLeft, startTop);
    SlideTick = 0;
}

void Match::LblMathStart_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    const int r = TagNumber(controls().LblMathStart[index].Tag);
    if (r < 1 || r > ShownMatchCount || r >= static_cast<int>(ShownMatches.size()))
        return;
    const int d = ShownMatches[static_cast<std::size_t>(r)].DefIndex;
    if (d >= 1 && d <= MatchDefCount)
        ShowMatchDetail(r);
}

void Match::PageMatchList(int step)
{
    const int page = TagNumber(tableControls().Pic_matchDetail->Tag);
    const int pages = TagNumber(controls().LblshowPage[0]->Tag);
    if ((step < 0 && page <= 1) || (step > 0 && page >= pages))
        return;
    int next = page + step;
    ShowMatchList(next);
    ShowMatchDetail(TagNumber(controls().LblMathStart[0].Tag));
}

void Match::ConnectMatchListInput()
{
    MatchControls& t = tableControls();
    MatchPanelControls& u = controls();
    t.ImgShowMatch.events().MouseDown = [this](int, const ui::MouseEvent&) {
        ImgShowMatch_MouseDown();
    };
    for (ui::ControlEvents* row :
         {&u.ImgMatch.events(), &u.LblMathName.events(), &u.LblMathStart.events(),
          &u.LblMathLeft.events(), &u.LblMathNum.events()})
        row->Click = [this](int index) { LblMathStart_Click(index); };
    u.ImgMatch.events().MouseMove = [this](int index, const ui::MouseEvent&) {
        if (index < 0 || index > 4)
            return;
        ui::Image& row = controls().ImgMatch[index];
        if (row.Tag != QLatin1String("1")) {
            row.Tag = QStringLiteral("1");
            row.setPicture(523);
        }
    };
    u.ImgUppage[0]->events().Click = [this](int) { PageMatchList(-1); };
    u.ImgDownpage[0]->events().Click = [this](int) { PageMatchList(1); };
    // The close button and the hover reset of the panel's blank area are the panel's own
    // (ConnectPanelInput).
}
