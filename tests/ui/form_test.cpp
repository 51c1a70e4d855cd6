// The windows drawn inside another are managed as a window manager manages windows: shown or
// pressed, one comes in front with the keyboard; one that stays on top stays so; hidden, it gives
// the keyboard back; whatever moves it, it stays inside its owner; a modal one covers its owner
// at every size, stays in front of the windows shown after it and keeps every key.
#include "ui/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The owner: a window of its own that notes the keys that reach it (a modifier's own press
// left out).
class Owner final : public ui::Form {
public:
    Owner() : ui::Form(QStringLiteral("Owner")) { setFocusPolicy(Qt::StrongFocus); }
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Shift)
            keys.push_back(event->key());
    }
};

// A window drawn inside the owner with two controls that take the keyboard.
struct Inside {
    Inside(QWidget& owner, const QString& name, QRect place,
           Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint)
        : form(name, flags, &owner), first(&form), second(&form)
    {
        form.setGeometry(place);
        first.setObjectName(name + QStringLiteral(".first"));
        second.setObjectName(name + QStringLiteral(".second"));
        first.setGeometry(4, 4, 60, 20);
        second.setGeometry(4, 30, 60, 20);
    }
    ui::Form form;
    QLineEdit first;
    QLineEdit second;
};

class Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner_.setGeometry(100, 100, 400, 300);
        owner_.show();
        owner_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
        owner_.setFocus();
    }

    std::unique_ptr<Inside> make(const QString& name, QRect place)
    {
        return std::make_unique<Inside>(owner_, name, place);
    }

    // The window drawn at a point of the owner.
    QString windowAt(QPoint at) const
    {
        for (QWidget* w = owner_.childAt(at); w; w = w->parentWidget()) {
            if (qobject_cast<ui::Form*>(w) && w != &owner_)
                return w->objectName();
        }
        return {};
    }
    QString keyboard() const
    {
        QWidget* focus = owner_.focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // A real press and release at a point of the owner, through the window system's path.
    void click(QPoint at) { QTest::mouseClick(owner_.windowHandle(), Qt::LeftButton, {}, at); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(owner_.windowHandle(), static_cast<Qt::Key>(k), m);
    }

    Owner owner_;
};

TEST_F(Windows, ShownOrPressedAWindowComesInFrontWithTheKeyboard)
{
    // A at 20,20 and B at 100,60 overlap from 100,60 to 220,140.
    auto a = make(QStringLiteral("A"), {20, 20, 200, 120});
    auto b = make(QStringLiteral("B"), {100, 60, 200, 120});
    const QPoint overlap(150, 100);
    a->form.show();
    EXPECT_EQ(keyboard(), QStringLiteral("A.first"));
    b->form.show();
    EXPECT_EQ(windowAt(overlap), QStringLiteral("B"));
    EXPECT_EQ(keyboard(), QStringLiteral("B.first"));

    // A press where A shows, beside its controls, and on one of its controls.
    struct Case {
        QPoint at;
        QString front, keys;
    };
    const Case cases[] = {
        {{40, 120}, QStringLiteral("A"), QStringLiteral("A.first")},
        {{250, 160}, QStringLiteral("B"), QStringLiteral("B.first")},
        {{40, 60}, QStringLiteral("A"), QStringLiteral("A.second")},
    };
    for (const Case& c : cases) {
        click(c.at);
        EXPECT_EQ(windowAt(overlap), c.front) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(keyboard(), c.keys) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(Windows, OneThatStaysOnTopStaysInFront)
{
    auto a = make(QStringLiteral("A"), {20, 20, 200, 120});
    Inside top(owner_, QStringLiteral("Top"), {100, 60, 200, 120},
               Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    top.form.show();
    a->form.show();
    EXPECT_EQ(windowAt({150, 100}), QStringLiteral("Top")) << "shown later";
    click({40, 120});
    EXPECT_EQ(windowAt({150, 100}), QStringLiteral("Top")) << "pressed";
    EXPECT_EQ(keyboard(), QStringLiteral("A.first"));
    a->form.raise();
    EXPECT_EQ(windowAt({150, 100}), QStringLiteral("Top")) << "raised by the program";
}

TEST_F(Windows, HiddenAWindowGivesTheKeyboardBack)
{
    auto a = make(QStringLiteral("A"), {20, 20, 200, 120});
    auto b = make(QStringLiteral("B"), {100, 60, 200, 120});
    a->form.show();
    a->second.setFocus();
    b->form.show();
    ASSERT_EQ(keyboard(), QStringLiteral("B.first"));
    b->form.hide();
    EXPECT_EQ(keyboard(), QStringLiteral("A.second"));
    a->form.hide();
    EXPECT_EQ(keyboard(), QStringLiteral("Owner"));
}

TEST_F(Windows, TabGoesRoundTheWindowsOwnControls)
{
    auto a = make(QStringLiteral("A"), {20, 20, 200, 120});
    a->form.show();
    const QStringList forward{"A.second", "A.first", "A.second"};
    for (const QString& next : forward) {
        key(Qt::Key_Tab);
        EXPECT_EQ(keyboard(), next);
    }
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard(), QStringLiteral("A.first"));
    EXPECT_TRUE(owner_.keys.empty()) << owner_.keys.front();

    // Nor does Tab in the owner go into the windows drawn inside it.
    QLineEdit own(&owner_);
    own.setObjectName(QStringLiteral("Owner.edit"));
    own.setGeometry(300, 250, 60, 20);
    own.show();
    own.setFocus();
    for (int k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        key(k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(keyboard(), QStringLiteral("Owner.edit"));
    }
}

TEST_F(Windows, WhateverMovesAWindowItStaysInsideItsOwner)
{
    auto a = make(QStringLiteral("A"), {20, 20, 200, 120});
    a->form.show();
    // The owner is 400 x 300: the window's top-left corner stays within 0..200, 0..180.
    struct Case {
        QPoint to, kept;
    };
    const Case cases[] = {
        {{50, 40}, {50, 40}},   {{350, 40}, {200, 40}}, {{50, 290}, {50, 180}},
        {{-80, 40}, {0, 40}},   {{50, -30}, {50, 0}},   {{900, 900}, {200, 180}},
        {{-900, -900}, {0, 0}},
    };
    for (const Case& c : cases) {
        a->form.move(c.to);
        EXPECT_EQ(a->form.pos(), c.kept) << c.to.x() << "," << c.to.y();
    }
    // Its own drag code moving it step by step by the pointer's way.
    a->form.move(150, 100);
    for (int step = 0; step < 10; ++step)
        a->form.move(a->form.pos() + QPoint(30, 25));
    EXPECT_EQ(a->form.pos(), QPoint(200, 180));
    // Placed while hidden, it is kept inside once shown.
    a->form.hide();
    a->form.move(600, 500);
    a->form.show();
    EXPECT_EQ(a->form.pos(), QPoint(200, 180));
    // Grown past the owner's edge.
    a->form.resize(260, 150);
    EXPECT_EQ(a->form.pos(), QPoint(140, 150));
    // The owner growing smaller.
    owner_.resize(300, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->form.pos() == QPoint(40, 50); }))
        << a->form.pos().x() << "," << a->form.pos().y();
}

// A modal window drawn inside, with two buttons.
struct Modal {
    explicit Modal(QWidget& owner)
        : form(QStringLiteral("Modal"), {}, &owner), yes(&form), no(&form)
    {
        form.setWindowModality(Qt::ApplicationModal);
        form.resize(120, 60);
        yes.setObjectName(QStringLiteral("Modal.yes"));
        no.setObjectName(QStringLiteral("Modal.no"));
        yes.setGeometry(4, 4, 50, 24);
        no.setGeometry(60, 4, 50, 24);
        yes.setFocusPolicy(Qt::StrongFocus);
        no.setFocusPolicy(Qt::StrongFocus);
    }
    ui::Form form;
    QPushButton yes;
    QPushButton no;
};

TEST_F(Windows, AModalWindowCoversItsOwnerAtEverySizeAndStaysInItsMiddle)
{
    auto a = make(QStringLiteral("A"), {20, 20, 200, 120});
    a->form.show();
    Modal modal(owner_);
    modal.form.show();
    for (const QSize size : {QSize(400, 300), QSize(640, 480), QSize(300, 200), QSize(400, 300)}) {
        owner_.resize(size);
        const QPoint middle((size.width() - 120) / 2, (size.height() - 60) / 2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return modal.form.pos() == middle; }))
            << size.width() << " x " << size.height();
        // Every point of the owner beside the box is covered: no window or control there.
        for (const QPoint at :
             {QPoint(1, 1), QPoint(size.width() - 2, size.height() - 2), QPoint(40, 40)}) {
            QWidget* hit = owner_.childAt(at);
            ASSERT_NE(hit, nullptr) << at.x() << "," << at.y();
            EXPECT_EQ(hit->objectName(), QStringLiteral("ModalCover")) << at.x() << "," << at.y();
        }
    }
    // A click beside it reaches nothing; the keyboard stays with it.
    click({40, 40});
    EXPECT_EQ(keyboard(), QStringLiteral("Modal.yes"));
    EXPECT_EQ(windowAt({40, 40}), QString());
    modal.form.hide();
    EXPECT_EQ(owner_.childAt(40, 40), &a->first) << "the cover goes with it";
    EXPECT_EQ(keyboard(), QStringLiteral("A.first"));
}

TEST_F(Windows, AModalWindowStaysInFrontOfWindowsShownAfterItAndKeepsEveryKey)
{
    Modal modal(owner_);
    modal.form.show();
    ASSERT_EQ(keyboard(), QStringLiteral("Modal.yes"));
    const QPoint middle = modal.form.geometry().center();

    // Shown after it, by the program: under it, and without the keyboard.
    Inside top(owner_, QStringLiteral("Top"), {100, 60, 200, 120},
               Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto a = make(QStringLiteral("A"), {100, 60, 200, 120});
    top.form.show();
    a->form.show();
    a->form.raise();
    EXPECT_EQ(windowAt(middle), QStringLiteral("Modal"));
    EXPECT_EQ(keyboard(), QStringLiteral("Modal.yes"));

    // Tab and Shift+Tab go round its two buttons; the other keys reach it, and nothing behind.
    const QStringList round{"Modal.no", "Modal.yes", "Modal.no", "Modal.yes"};
    for (const QString& next : round) {
        key(Qt::Key_Tab);
        EXPECT_EQ(keyboard(), next);
    }
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard(), QStringLiteral("Modal.no"));
    // The program puts the keyboard behind it: the next key goes to it all the same.
    int pressed = 0;
    QObject::connect(&modal.no, &QPushButton::pressed, [&] { ++pressed; });
    owner_.setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    for (const int k : {Qt::Key_Escape, Qt::Key_F1, Qt::Key_Return, Qt::Key_A})
        key(k);
    EXPECT_TRUE(owner_.keys.empty()) << owner_.keys.front();

    // Answered, the keyboard goes to the window that came while it showed.
    modal.form.hide();
    EXPECT_EQ(keyboard(), QStringLiteral("A.first"));
}

} // namespace
