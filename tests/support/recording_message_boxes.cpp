#include "support/recording_message_boxes.h"

int RecordingMessageBoxes::show(const QString& prompt, int buttons, const QString& title)
{
    logBoxLine(prompt, title);
    shown.push_back({prompt, buttons, title});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    return defaultAnswer(buttons);
}
