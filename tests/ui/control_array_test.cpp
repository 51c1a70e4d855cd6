// Control arrays: element 0 exists, Load copies its properties and handlers into a hidden new
// element at the front, and every use of an element that is not loaded is a run-time error.

#include "core/vb.h"
#include "ui/control_array.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/pointers.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace {

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(ControlArray, LoadCopiesElementZeroHidden)
{
    TestPictures pictures;
    pictures.sizes = {{201, QSize(52, 59)}};
    ui::Surface s("Pic1");
    s.setPictureSource(&pictures);
    ui::ControlArray<ui::Image> tiles(s, "MJ_Image");
    ui::Image& zero = tiles[0];
    zero.setStretch(true);
    zero.Move(136, 120.5, 41, 57);
    zero.setPicture(201);
    zero.Tag = "t";
    zero.setToolTipText("tip");
    zero.setMousePointer(ui::pointer::Custom);
    zero.setEnabled(false);
    ui::Image other(s, "Other");

    ui::Image& one = tiles.Load(1);
    EXPECT_EQ(&one, &tiles[1]);
    EXPECT_EQ(one.Name(), "MJ_Image");
    EXPECT_EQ(one.Index(), 1);
    EXPECT_FALSE(one.Visible());
    EXPECT_TRUE(zero.Visible());
    EXPECT_EQ(one.Left(), 136);
    EXPECT_EQ(one.Top(), 120.5);
    EXPECT_EQ(one.Width(), 41);
    EXPECT_EQ(one.Height(), 57);
    EXPECT_TRUE(one.Stretch());
    EXPECT_EQ(one.PictureId(), 201);
    EXPECT_EQ(one.Tag, "t");
    EXPECT_EQ(one.ToolTipText(), "tip");
    EXPECT_EQ(one.MousePointer(), ui::pointer::Custom);
    EXPECT_FALSE(one.Enabled());
    // At the front of the drawing order.
    EXPECT_EQ(s.controls().back(), &one);
    EXPECT_LT(s.zRank(other), s.zRank(one));
}

TEST(ControlArray, LabelsCopyTextAndFont)
{
    ui::Surface s("Pic1");
    ui::ControlArray<ui::Label> names(s, "Nid");
    names[0].setCaption("东家");
    names[0].setForeColor(0xFF00);
    names[0].setBackStyle(ui::Label::Transparent);
    names[0].setFontName("楷体_GB2312");
    names[0].setFontSize(14.25);
    names[0].setFontBold(true);
    names[0].setAlignment(ui::Label::AlignCenter);
    names[0].setWordWrap(true);
    names.Load(3);
    const ui::Label& three = names[3];
    EXPECT_EQ(three.Caption(), "东家");
    EXPECT_EQ(three.ForeColor(), 0xFF00u);
    EXPECT_EQ(three.BackStyle(), ui::Label::Transparent);
    EXPECT_EQ(three.Font(), names[0].Font());
    EXPECT_EQ(three.Alignment(), ui::Label::AlignCenter);
    EXPECT_TRUE(three.WordWrap());
    EXPECT_FALSE(three.Visible());
}

TEST(ControlArray, ElementsShareTheArraysHandlers)
{
    ui::Surface s("Pic1");
    ui::ControlArray<ui::Image> buttons(s, "Operation");
    buttons[0].Move(0, 0, 10, 10);
    buttons.Load(1).Move(20, 0);
    buttons[1].setVisible(true);
    // Hooked after the load: the handler belongs to the whole array.
    std::vector<int> clicked;
    buttons.events().Click = [&](int index) { clicked.push_back(index); };
    click(s, {5, 5});
    click(s, {25, 5});
    EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
}

TEST(ControlArray, ElementsThatAreNotLoadedRaiseErrors)
{
    ui::Surface s("Pic1");
    ui::ControlArray<ui::Image> a(s, "A");
    a.Load(2);
    EXPECT_TRUE(a.loaded(0));
    EXPECT_FALSE(a.loaded(1));
    EXPECT_TRUE(a.loaded(2));
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(a.Count(), 2);

    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    const Case cases[] = {
        {"gap", [&] { a[1]; }, vb::kSubscriptOutOfRange},
        {"past the end", [&] { a[3]; }, vb::kSubscriptOutOfRange},
        {"negative", [&] { a[-1]; }, vb::kSubscriptOutOfRange},
        {"load negative", [&] { a.Load(-1); }, vb::kSubscriptOutOfRange},
        {"load too high", [&] { a.Load(32768); }, vb::kSubscriptOutOfRange},
        {"load twice", [&] { a.Load(2); }, ui::kObjectAlreadyLoaded},
        {"load element 0", [&] { a.Load(0); }, ui::kObjectAlreadyLoaded},
        {"unload element 0", [&] { a.Unload(0); }, ui::kCannotUnloadDesignControl},
        {"unload a gap", [&] { a.Unload(1); }, vb::kSubscriptOutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    EXPECT_EQ(a.Count(), 2);
}

TEST(ControlArray, UnloadRemovesTheElement)
{
    ui::Surface s("Pic1");
    ui::ControlArray<ui::Image> a(s, "A");
    a.Load(1);
    a.Load(2);
    a[2].setVisible(true);
    a.Unload(2);
    EXPECT_EQ(a.UBound(), 1);
    EXPECT_EQ(s.controls().size(), 2u);
    EXPECT_EQ(errorOf([&] { a[2]; }), vb::kSubscriptOutOfRange);
    a.Load(2); // loads again as a fresh copy of element 0
    EXPECT_FALSE(a[2].Visible());
}
