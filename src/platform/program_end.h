#pragma once
// The one way the program ends. Status 0 for the planned ends (refused login, the lobby gone,
// leaving...), 1 for the error exit. Hooks registered by the subsystems run first (the scene dump,
// closing the socket). In tests, end() throws ProgramExit instead of ending the process.

#include <functional>
#include <vector>

struct ProgramExit {
    int status;
};

class ProgramEnd {
public:
    enum class Mode { Process, Throw };
    static constexpr int kPlanned = 0;
    static constexpr int kError = 1;

    explicit ProgramEnd(Mode mode) : mode_(mode) {}

    void addHook(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }
    // Runs the hooks (once), then ends the process, or throws ProgramExit in Throw mode.
    [[noreturn]] void end(int status);
    bool ending() const { return ending_; }
    // Throw mode only: a run that caught ProgramExit goes on as one that never ended (the hooks
    // run again at the next end). Ignored in Process mode, where end() does not return.
    void rearm()
    {
        if (mode_ == Mode::Throw)
            ending_ = false;
    }

private:
    Mode mode_;
    bool ending_ = false;
    std::vector<std::function<void()>> hooks_;
};
