#pragma once
// VB's control arrays of windowless controls: element 0 exists from the start (the control defined
// with the window); Load(i) creates element i as a copy of element 0's properties and handlers,
// hidden, at the front of the drawing order; Unload(i) removes it. Using an element that is not
// loaded raises vb::kSubscriptOutOfRange, as the table code relies on a run-time error there.
//
//   ui::ControlArray<ui::Image> MJ_Image{pic1, "MJ_Image"};
//   MJ_Image.events().MouseDown = [this](int index, const ui::MouseEvent& e) { ... };
//   MJ_Image.Load(1);
//   MJ_Image[1].Move(136, 120, 41, 57);

#include "core/vb.h"
#include "ui/control.h"

#include <QString>
#include <memory>
#include <vector>

namespace ui {

class Surface;

template <typename T> class ControlArray {
public:
    // Indexes run from 0 to kMaxIndex.
    static constexpr int kMaxIndex = 32767;

    ControlArray(Surface& surface, const QString& name) : surface_(surface), name_(name)
    {
        elements_.push_back(std::make_unique<T>(surface, name, 0));
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    T& operator[](int index) { return element(index); }
    const T& operator[](int index) const { return element(index); }

    bool loaded(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < elements_.size() &&
               elements_[static_cast<std::size_t>(index)] != nullptr;
    }
    // VB's Load: kSubscriptOutOfRange outside 0..kMaxIndex, kObjectAlreadyLoaded for an element
    // that exists.
    T& Load(int index)
    {
        if (index < 0 || index > kMaxIndex)
            throw vb::Error(vb::kSubscriptOutOfRange, "control array index out of range");
        if (loaded(index))
            throw vb::Error(kObjectAlreadyLoaded, "object already loaded");
        if (static_cast<std::size_t>(index) >= elements_.size())
            elements_.resize(static_cast<std::size_t>(index) + 1);
        auto made = std::make_unique<T>(surface_, name_, index);
        made->copyFrom(*elements_[0]);
        T& result = *made;
        elements_[static_cast<std::size_t>(index)] = std::move(made);
        return result;
    }
    // VB's Unload: element 0 cannot be unloaded (kCannotUnloadDesignControl); an element that is
    // not loaded raises kSubscriptOutOfRange.
    void Unload(int index)
    {
        element(index);
        if (index == 0)
            throw vb::Error(kCannotUnloadDesignControl, "cannot unload element 0");
        elements_[static_cast<std::size_t>(index)].reset();
        while (elements_.size() > 1 && elements_.back() == nullptr)
            elements_.pop_back();
    }

    // The highest loaded index, and how many are loaded.
    int UBound() const { return static_cast<int>(elements_.size()) - 1; }
    int Count() const
    {
        int n = 0;
        for (const auto& e : elements_)
            n += e != nullptr;
        return n;
    }

    // The handlers shared by every element.
    ControlEvents& events() { return elements_[0]->events(); }

private:
    T& element(int index) const
    {
        if (!loaded(index))
            throw vb::Error(vb::kSubscriptOutOfRange, "control array element not loaded");
        return *elements_[static_cast<std::size_t>(index)];
    }

    Surface& surface_;
    QString name_;
    std::vector<std::unique_ptr<T>> elements_;
};

} // namespace ui
