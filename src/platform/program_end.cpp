#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>

void ProgramEnd::end(int status)
{
    if (!ending_) {
        ending_ = true;
        // A hook that fails must not keep the program from ending.
        for (auto& hook : hooks_) {
            try {
                hook();
            } catch (...) {
            }
        }
    }
    if (mode_ == Mode::Throw)
        throw ProgramExit{status};
    std::fflush(nullptr);
    std::_Exit(status);
}
