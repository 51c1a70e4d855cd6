#pragma once
// Message boxes of the unit tests.

#include "platform/message_box.h"

#include <QString>
#include <vector>

// For tests: records every box and answers the default button (or the next queued answer).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString prompt;
        int buttons;
        QString title;
    };
    int show(const QString& prompt, int buttons, const QString& title) override;
    std::vector<Shown> shown;
    std::vector<int> answers; // consumed front to back
};
