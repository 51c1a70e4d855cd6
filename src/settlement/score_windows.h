#pragma once
// The three pop-up windows of the settlement: Score (战绩板, the score sheet), Hero (英雄榜, the
// hand history) and Information (the player card). Borderless, each with its background picture,
// drawn translucent over the table (ui/translucent.h), dragged by a press on the body (Information
// has no drag), hidden by its close areas. They show what the settlement keeps (settlement.h); they
// hold no state of their own beyond the widgets.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Client;
class QListWidget;
struct ScoreSheet;
struct HeroRow;
struct HeroPlayers;

namespace settlement {

// A pop-up of the settlement: the client area as one surface, dragged by a press of any button on
// it.
class PopupForm : public ui::Form {
    Q_OBJECT

public:
    PopupForm(Client& c, const QString& name, const QString& caption, int width, int height,
              const QString& background, bool draggable);
    Client& c;
    ui::Surface Body;
    // Centres the window on the table surface Pic1 of the main window.
    void CentreOnTable();
};

class Score : public PopupForm {
    Q_OBJECT

public:
    explicit Score(Client& c);
    std::array<QListWidget*, 8> State{};
    ui::ControlArray<ui::Image> Tou;
    ui::ControlArray<ui::Label> ID;
    ui::ControlArray<ui::Image> Image1; // the minimise and close areas

    // Shows the sheet: names, their colours, avatars, the lists and their colours.
    void ShowSheet(const ScoreSheet& sheet);
    // F1 while the sheet has the focus: the sheet and the table are minimised, the chat pop-ups and
    // the player card go, and the lobby is minimised too.
    void BossKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class Hero : public PopupForm {
    Q_OBJECT

public:
    explicit Hero(Client& c);
    QListWidget* Num = nullptr;
    std::array<QListWidget*, 4> Grade{};
    ui::Label Label1;
    ui::Label Label2;
    ui::Label Label3;
    ui::ControlArray<ui::Label> ID;
    ui::ControlArray<ui::Image> Tou;
    ui::ControlArray<ui::Label> sumScore;
    ui::ControlArray<ui::Image> Image1;

    // Shows the players' names and avatars over the columns.
    void ShowPlayers(const HeroPlayers& players);
    // Shows the history rows and the running totals (new rows are appended, so a selection and
    // the scroll position stay).
    void ShowRows(const std::vector<HeroRow>& rows, const std::array<QString, 4>& totals);
    // A double-click on a row: the row's position (-1 when none is selected).
    std::function<void(int row)> RowDoubleClicked;

private:
    // Every other list takes the selected row and the top row of the clicked one.
    void FollowList(QListWidget* clicked);
};

class Information : public PopupForm {
    Q_OBJECT

public:
    explicit Information(Client& c);
    std::array<std::unique_ptr<ui::Label>, 9> Labels; // the row captions Label1..Label9
    ui::ControlArray<ui::Label> Inf;
};

} // namespace settlement
