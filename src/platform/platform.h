#pragma once
// The seams between the program and the machine, bundled: the clock, message boxes, the one way
// to end, the sound device, and the program folder. The program builds the real set; tests build
// one with fakes.

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/sound_device.h"

#include <QString>
#include <memory>

struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<MessageBoxes> boxes;
    std::unique_ptr<ProgramEnd> end;
    std::unique_ptr<SoundDevice> sound;
    // The program folder: MJ_APP_DIR when set, otherwise the executable's folder.
    QString appDir;

    static std::unique_ptr<Platform> real();
    // Fake clock, recording message boxes, ProgramEnd throwing ProgramExit, recording sound device.
    static std::unique_ptr<Platform> forTests(const QString& appDir);

    FakeClock& fakeClock() { return static_cast<FakeClock&>(*clock); }
    RecordingMessageBoxes& recordedBoxes() { return static_cast<RecordingMessageBoxes&>(*boxes); }
    RecordingSoundDevice& recordedSound() { return static_cast<RecordingSoundDevice&>(*sound); }
};

// The program folder as the environment and the executable give it.
QString programFolder();
