#pragma once
// FrmGoods: the bag window. A small borderless pop-up over the table showing the props held, one
// slot per stack (the icon, the count over it, the prop's name as its tooltip), eight slots a page
// with previous and next buttons and a page label. Dragged by a press on its body; hidden, never
// destroyed, by its close button and by the chat tool bar's bag button. Made on first use by the
// match subsystem, which fills it (Match::BuildBagSlots, Match::ShowBagPage).

#include "media/ipic/ipic.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <array>
#include <memory>

class Client;

class FrmGoods : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kWidth = 296; // 4440 x 3300 twips
    static constexpr int kHeight = 220;
    static constexpr int kSlotsPerPage = 8;

    explicit FrmGoods(Client& c);

    Client& c;
    ui::Surface Surface;
    std::array<std::unique_ptr<media::iPic>, kSlotsPerPage> iPic1; // the slots of a page
    ui::ControlArray<ui::Image> ImgPage;                           // 0 previous, 1 next
    ui::Label LblshowPage;                                         // "<page>/<pages>"
    ui::Image ImgClose;
    // The page shown last.
    QString Tag;

    // Shows the window over the main window, or hides it (the bag button).
    void Toggle();

private:
    void Form_Load();
    void Form_MouseMove();
    void ImgPage_Click(int index);
};
