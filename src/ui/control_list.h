#pragma once
// Controls declared once. A window's panel lists its controls in one X-macro list; the list gives
// each control its member, its name (the member's name, as the scene dump and the placement table
// know it), the elements defined with the window and whether they start shown:
//
//   #define MJ_SEAT_CONTROLS(X)      (each line but the last ends in a backslash)
//       X(ui::ControlArray<ui::Image>, Tou, 3, Hidden) /* avatars 0..3 */
//       X(ui::Label, Zhuang, 0, Shown)
//
//   struct SeatControls {
//       explicit SeatControls(ui::Surface& surface) : surface(surface)
//       {
//           MJ_SEAT_CONTROLS(MJ_DEFINE_CONTROL);
//       }
//       ui::Surface& surface;
//       MJ_SEAT_CONTROLS(MJ_CONTROL_MEMBER);
//   };
//
// The semicolons after the lists make each a statement or a member declaration of its own, so that
// clang-format lays the constructor and the members out as it lays out any other.
//
// Columns: the type (a windowless control, a ControlArray of one, or a windowed control: Windowed
// or WindowedArray), the name, the highest element index defined with the window (0 for a single
// control), and Shown or Hidden for every defined element. Controls are made in list order, so a
// later control lies in front of an earlier one; elements 1.. of an array are made after the whole
// list, in list order. Positions, sizes, fonts and colours are not set here but in the window's
// placement table (ui/placement.h).

#include "core/vb.h"
#include "ui/control.h"
#include "ui/control_array.h"
#include "ui/surface.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace ui {

// A windowed control (list box, text box, picture box) of a surface: a child widget named like
// the control, owned by its parent widget. Used like a pointer: Chat->setText(...).
template <typename W> class Windowed {
public:
    Windowed(QWidget& parent, const QString& name) : widget_(new W(&parent))
    {
        widget_->setObjectName(name);
    }
    Windowed(const Windowed&) = delete;
    Windowed& operator=(const Windowed&) = delete;

    W* get() const { return widget_; }
    W* operator->() const { return widget_; }
    operator W*() const { return widget_; }

private:
    W* widget_;
};

// A control array of windowed controls: element 0 from the start, Load(i) makes element i; each
// element carries its index in the dynamic property "Index", which the scene dump reads. Using an
// element that is not loaded raises vb::kSubscriptOutOfRange.
template <typename W> class WindowedArray {
public:
    // Indexes run from 0 to kMaxIndex, as in ControlArray.
    static constexpr int kMaxIndex = 32767;

    WindowedArray(QWidget& parent, const QString& name) : parent_(parent), name_(name) { Load(0); }
    WindowedArray(const WindowedArray&) = delete;
    WindowedArray& operator=(const WindowedArray&) = delete;

    W* operator[](int index) const
    {
        if (!loaded(index))
            throw vb::Error(vb::kSubscriptOutOfRange, "control array element not loaded");
        return elements_[static_cast<std::size_t>(index)];
    }
    bool loaded(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < elements_.size() &&
               elements_[static_cast<std::size_t>(index)] != nullptr;
    }
    // Makes element index, hidden, with element 0's geometry and font.
    W* Load(int index)
    {
        if (index < 0 || index > kMaxIndex)
            throw vb::Error(vb::kSubscriptOutOfRange, "control array index out of range");
        if (loaded(index))
            throw vb::Error(kObjectAlreadyLoaded, "object already loaded");
        auto* made = new W(&parent_);
        made->setObjectName(name_);
        made->setProperty("Index", index);
        if (index > 0) {
            made->setGeometry(elements_[0]->geometry());
            made->setFont(elements_[0]->font());
            made->hide();
        }
        if (static_cast<std::size_t>(index) >= elements_.size())
            elements_.resize(static_cast<std::size_t>(index) + 1, nullptr);
        elements_[static_cast<std::size_t>(index)] = made;
        return made;
    }
    int UBound() const { return static_cast<int>(elements_.size()) - 1; }

    // The loaded elements in index order, for range-for.
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    QWidget& parent_;
    QString name_;
    std::vector<W*> elements_;
};

enum class Defined : bool { Hidden = false, Shown = true };

// Makes the elements 1..last that are defined with the window and gives every defined element its
// start visibility.
inline void defineControl(Control& control, int, Defined shown)
{
    control.setVisible(shown == Defined::Shown);
}
template <typename T> void defineControl(ControlArray<T>& array, int last, Defined shown)
{
    for (int i = 1; i <= last; ++i)
        array.Load(i);
    for (int i = 0; i <= last; ++i)
        array[i].setVisible(shown == Defined::Shown);
}
template <typename W> void defineControl(Windowed<W>& control, int, Defined shown)
{
    control->setVisible(shown == Defined::Shown);
}
template <typename W> void defineControl(WindowedArray<W>& array, int last, Defined shown)
{
    for (int i = 1; i <= last; ++i)
        array.Load(i);
    for (int i = 0; i <= last; ++i)
        array[i]->setVisible(shown == Defined::Shown);
}

} // namespace ui

// The member of one list row; the panel has a ui::Surface& named surface declared before it.
#define MJ_CONTROL_MEMBER(Type, name, last, shown) Type name{surface, QStringLiteral(#name)};
// The start state of one list row, in the panel's constructor.
#define MJ_DEFINE_CONTROL(Type, name, last, shown)                                                 \
    ::ui::defineControl(name, last, ::ui::Defined::shown);
