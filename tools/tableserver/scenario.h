#pragma once
// A scenario of the table server: where to listen and the steps to play with the one client.
// The file format is described in README.md beside this file.

#include "frames/field.h"
#include "frames/frame.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tableserver {

// What a received frame must hold: its command and any chosen header and body fields.
struct FrameMatch {
    int command = 0;
    std::optional<int> spare;
    std::optional<int> seat;
    std::optional<int> param;
    std::array<std::optional<int>, 4> value; // compared as 16-bit patterns
    std::vector<frames::Field> fields;
};

struct Step {
    enum class Kind {
        Accept,      // wait for the client to connect
        Send,        // send `frame`
        Expect,      // the next frame not ignored must match `match`
        ExpectClose, // the client must close the connection, sending nothing further
        Silence,     // no frame (but ignored ones) may arrive for `milliseconds`
        Pause,       // wait `milliseconds`, taking in what arrives
        Close,       // close the connection
        Ignore,      // from now on pass over frames of `commands` (none: ignore nothing)
        Stream,      // send `frame` `count` times, one every `milliseconds`
        Relay,       // from now on send every frame of `commands` back as it came (none: stop)
    };

    Kind kind = Kind::Pause;
    int line = 0;         // line in the scenario file
    QString source;       // the line as written
    int milliseconds = 0; // time-out of accept, expect and expect close; length of pause, silence
    frames::Frame frame{};
    FrameMatch match;
    std::vector<int> commands;
    int count = 0;                        // Stream: frames to send
    std::optional<frames::Field> counter; // Stream: where each frame carries its number 0, 1...
    // Send, Stream: u32 fields that carry the server's clock plus their number of seconds.
    std::vector<frames::Field> clockFields;
};

struct Scenario {
    QString host = QStringLiteral("127.0.0.1");
    int port = 0; // 0: any free port
    std::vector<Step> steps;
};

constexpr int kDefaultAcceptMs = 30000;
constexpr int kDefaultExpectMs = 10000;

class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, const QString& message);
    int line() const { return line_; }
    QString message() const { return message_; }

private:
    int line_;
    QString message_;
};

// Splits one line into words: blanks separate them, double quotes hold a word with blanks (\" and
// \\ inside), '#' outside quotes starts a comment.
QStringList tokenize(const QString& line, int lineNumber);

Scenario parseScenario(const QString& text);
Scenario loadScenario(const QString& path); // ScenarioError with line 0 when it cannot be read

} // namespace tableserver
