// Controls declared once: a panel made from its list has every control under its member's name,
// the defined elements of its arrays, and their start visibility; windowed control arrays.

#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

#define TEST_PANEL_CONTROLS(X)                                                                     \
    X(ui::Label, Number, 0, Hidden)                                                                \
    X(ui::ControlArray<ui::Image>, Tou, 3, Shown)                                                  \
    X(ui::ControlArray<ui::Label>, Nid, 2, Hidden)                                                 \
    X(ui::Image, ZhiNan, 0, Shown)                                                                 \
    X(ui::WindowedArray<QListWidget>, Sysmsg, 1, Shown)                                            \
    X(ui::Windowed<QLineEdit>, Chat, 0, Hidden)

struct TestPanel {
    explicit TestPanel(ui::Surface& surface)
        : surface(surface){TEST_PANEL_CONTROLS(MJ_DEFINE_CONTROL)} ui::Surface & surface;
    TEST_PANEL_CONTROLS(MJ_CONTROL_MEMBER)
};

} // namespace

TEST(ControlList, MakesEveryControlWithItsNameElementsAndVisibility)
{
    ui::Surface pic1{"Pic1"};
    TestPanel panel(pic1);
    // Made in list order; the arrays' further elements after the whole list.
    QStringList order;
    for (const ui::Control* c : pic1.controls())
        order << QStringLiteral("%1(%2)%3").arg(c->Name()).arg(c->Index()).arg(c->Visible());
    EXPECT_EQ(order, (QStringList{"Number(-1)0", "Tou(0)1", "Nid(0)0", "ZhiNan(-1)1", "Tou(1)1",
                                  "Tou(2)1", "Tou(3)1", "Nid(1)0", "Nid(2)0"}));
    EXPECT_EQ(&panel.Tou[3], pic1.controls()[6]);
    EXPECT_FALSE(panel.Nid.loaded(3));

    ASSERT_EQ(panel.Sysmsg.UBound(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(panel.Sysmsg[i]->objectName(), "Sysmsg");
        EXPECT_EQ(panel.Sysmsg[i]->property("Index").toInt(), i);
        EXPECT_EQ(panel.Sysmsg[i]->parent(), &pic1);
        EXPECT_FALSE(panel.Sysmsg[i]->isHidden());
    }
    EXPECT_EQ(panel.Chat->objectName(), "Chat");
    EXPECT_FALSE(panel.Chat->property("Index").isValid()) << "no array, no index";
    EXPECT_TRUE(panel.Chat->isHidden());
}

TEST(ControlList, WindowedArrayElements)
{
    QWidget parent;
    ui::WindowedArray<QListWidget> lists(parent, "Sysmsg");
    lists[0]->setGeometry(1, 2, 30, 40);
    QListWidget* second = lists.Load(2);
    EXPECT_EQ(second->geometry(), QRect(1, 2, 30, 40)) << "element 0's place";
    EXPECT_TRUE(second->isHidden());
    EXPECT_FALSE(lists.loaded(1));
    EXPECT_EQ(lists.UBound(), 2);
    const auto error = [](auto&& use) {
        try {
            use();
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(error([&] { (void)lists[1]; }), vb::kSubscriptOutOfRange);
    EXPECT_EQ(error([&] { (void)lists[-1]; }), vb::kSubscriptOutOfRange);
    EXPECT_EQ(error([&] { lists.Load(2); }), ui::kObjectAlreadyLoaded);
    EXPECT_EQ(error([&] { lists.Load(-1); }), vb::kSubscriptOutOfRange);
}
