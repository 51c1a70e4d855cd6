#pragma once
// exchangeFrm: the jade exchange window. Twenty prizes with their jade prices, eight a page in two
// rows of four, page buttons, a help line, and buttons that open the exchange page and the member
// page in the browser. Frameless, always on top, dragged by its body; opened and closed with the
// table's ImgJadeExch button. Made on first use by JadeExchange (below); closing only hides it.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <QStringList>
#include <memory>
#include <vector>

class Client;

class exchangeFrm : public ui::Form {
    Q_OBJECT

public:
    static constexpr int kWidthTwips = 7830;
    static constexpr int kHeightTwips = 7335;

    explicit exchangeFrm(Client& c);

    struct ExchangeItem {
        QStringList Texts; // the name, the price and an optional extra line
        std::int16_t PictureId = 0;
    };

    Client& c;
    ui::Surface Surface;
    ui::ControlArray<ui::Image> imglist;      // cell frames; 0 the hidden template
    ui::ControlArray<ui::Image> exchangelist; // prize pictures
    ui::ControlArray<ui::Label> title1;       // prize names
    ui::ControlArray<ui::Label> title2;       // price lines
    ui::Image scroll;
    ui::Image pageDown;
    ui::Image pageUp;
    ui::Label page;
    ui::Label help;
    ui::Image exchange;
    ui::Image img_buyvip;
    ui::Label Label_close;

    std::vector<ExchangeItem> ExchangeCatalogue;
    float ExchangeGridTop = 0;
    float ExchangeGridLeft = 0;
    float ExchangeRowGap = 0;
    float ExchangeColumnGap = 0;
    std::int16_t ExchangeLastIndex = 0;
    std::int16_t ExchangePageCount = 0;
    std::int16_t ExchangePage = 1;
    float ExchangeDragX = 0;
    float ExchangeDragY = 0;
    bool ExchangeDragging = false;

    void LayoutExchangeGrid();
    void BuildExchangeCatalogue();
    void ShowExchangePage(int p);
    void pageUp_Click();
    void pageDown_Click();
    void Label_close_Click();
    void exchange_MouseDown();
    void exchange_MouseUp();
    void img_buyvip_MouseDown();
    void img_buyvip_MouseUp();
    // x and y in twips of the window.
    void Form_MouseDown(double x, double y);
    void Form_MouseMove(double x, double y);
    void Form_MouseUp();

private:
    void Form_Load();
};

// The table's side of the jade exchange: its button and the window, made on first use.
class JadeExchange {
public:
    explicit JadeExchange(Client& c);
    JadeExchange(const JadeExchange&) = delete;
    JadeExchange& operator=(const JadeExchange&) = delete;
    ~JadeExchange();

    Client& c;

    exchangeFrm& ExchangeWindow(); // made (loaded) on first use
    void ImgJadeExch_MouseUp();
    void ImgJadeExch_MouseMove();
    // Hides the jade exchange window (leaving the table).
    void HideJadeExchange();

    // ---- The table's hover reset ---------------------------------------------------------------
    // The exchange button back to its normal picture, unless it shows it already.
    void ResetJadeExchangeHover();

    // ---- The session's dispatch ---------------------------------------------------------------
    // The exchange button back in front of the table (after every server command).

    // ---- Asked by the table ---------------------------------------------------------------------
    // The jade exchange button to the front (over a new hand's walls).
    void BringButtonToFront();

private:
    std::unique_ptr<exchangeFrm> exchange_;
};
