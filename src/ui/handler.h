#pragma once
// One event handler of a control or a surface (ControlEvents, Surface::KeyDown): a std::function
// that is set once. Two subsystems that wire the same event would otherwise lose the first one
// without a trace, so setting a handler that is already set stops the program at once, in every
// build, naming both handlers. Clearing (= nullptr) is always allowed: a handler that is to be
// replaced on purpose is cleared first.

#include <QtGlobal>
#include <functional>
#include <typeinfo>
#include <utility>

namespace ui {

template <typename Signature> class Handler;

template <typename R, typename... Args> class Handler<R(Args...)> {
public:
    Handler() = default;
    // A copy is what delivery calls, so that a handler may clear or replace its own slot.
    Handler(const Handler&) = default;
    Handler& operator=(const Handler& other) { return *this = other.function_; }

    Handler& operator=(std::function<R(Args...)> function)
    {
        if (function && function_)
            qFatal("an event handler is set a second time (clear it first to replace it): "
                   "set to %s, then to %s",
                   function_.target_type().name(), function.target_type().name());
        function_ = std::move(function);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

private:
    std::function<R(Args...)> function_;
};

} // namespace ui
