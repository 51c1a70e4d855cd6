#include "scenario.h"

#include "frames/commands.h"
#include "frames/server_frames.h"

#include <QFile>
#include <algorithm>
#include <limits>

namespace tableserver {

using frames::Direction;
using frames::Field;

ScenarioError::ScenarioError(int line, const QString& message)
    : std::runtime_error(QStringLiteral("line %1: %2").arg(line).arg(message).toStdString()),
      line_(line), message_(message)
{
}

QStringList tokenize(const QString& line, int lineNumber)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            if (ch == u'\\' && i + 1 < line.size()) {
                word += line[++i];
            } else if (ch == u'"') {
                quoted = false;
            } else {
                word += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
            inWord = true;
        } else if (ch == u'#') {
            break;
        } else if (ch.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted)
        throw ScenarioError(lineNumber, QStringLiteral("a quote is not closed"));
    if (inWord)
        words << word;
    return words;
}

namespace {

// Walks the words of one line.
class Words {
public:
    Words(QStringList words, int line) : words_(std::move(words)), line_(line) {}

    bool atEnd() const { return pos_ >= words_.size(); }
    QString peek() const { return atEnd() ? QString() : words_[pos_]; }

    QString take(const char* what)
    {
        if (atEnd())
            fail(QStringLiteral("%1 is missing").arg(QLatin1String(what)));
        return words_[pos_++];
    }

    std::int64_t number(const char* what, std::int64_t low, std::int64_t high)
    {
        const QString word = take(what);
        bool ok = false;
        std::int64_t v = 0;
        const bool negative = word.startsWith(u'-');
        const QStringView digits = QStringView(word).mid(negative ? 1 : 0);
        if (digits.startsWith(u"0x", Qt::CaseInsensitive))
            v = digits.mid(2).toLongLong(&ok, 16);
        else if (!digits.isEmpty() && digits[0] >= u'0' && digits[0] <= u'9')
            v = digits.toLongLong(&ok, 10);
        if (!ok)
            fail(QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), word));
        if (negative)
            v = -v;
        if (v < low || v > high)
            fail(QStringLiteral("%1 %2 is not in %3..%4")
                     .arg(QLatin1String(what))
                     .arg(v)
                     .arg(low)
                     .arg(high));
        return v;
    }

    int milliseconds(const char* what)
    {
        return static_cast<int>(number(what, 0, std::numeric_limits<int>::max()));
    }

    [[noreturn]] void fail(const QString& message) const { throw ScenarioError(line_, message); }

private:
    QStringList words_;
    qsizetype pos_ = 0;
    int line_;
};

constexpr std::int64_t kByteLow = -128;
constexpr std::int64_t kByteHigh = 255;
constexpr std::int64_t kWordLow = -32768;
constexpr std::int64_t kWordHigh = 65535;

int command(Words& w, Direction direction)
{
    const QString word = w.take("command");
    const std::optional<int> n = frames::commandNumber(word, direction);
    if (!n)
        w.fail(QStringLiteral("\"%1\" is not a command").arg(word));
    return *n;
}

QByteArray hexBytes(Words& w)
{
    QString digits = w.take("hex bytes");
    digits.remove(u' ');
    const bool allHex = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        const char16_t u = c.toLower().unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
    });
    if (digits.isEmpty() || digits.size() % 2 != 0 || !allHex)
        w.fail(QStringLiteral("\"%1\" is not a string of hex bytes").arg(digits));
    return QByteArray::fromHex(digits.toLatin1());
}

// "OFFSET TYPE ARGUMENTS": the arguments depend on the type. "OFFSET clock SECONDS", where
// `clock` is given (a frame to send), is a u32 of the server's clock plus SECONDS, marked in
// *clock.
Field field(Words& w, bool* clock = nullptr)
{
    Field f;
    f.offset = static_cast<int>(w.number("offset", 0, frames::kFrameSize - 1));
    const QString typeName = w.take("field type");
    if (typeName == u"clock" && clock) {
        f.type = Field::Type::U32;
        f.width = frames::numberWidth(f.type);
        f.number = w.number("seconds", std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max());
        *clock = true;
        if (f.offset + f.width > frames::kFrameSize)
            w.fail(QStringLiteral("field %1 does not fit the frame").arg(frames::describe(f)));
        return f;
    }
    if (typeName == u"zeros") {
        f.type = Field::Type::Fill;
        f.width = static_cast<int>(w.number("byte count", 1, frames::kFrameSize));
        f.number = 0;
        return f;
    }
    const std::optional<Field::Type> type = frames::fieldType(typeName);
    if (!type)
        w.fail(QStringLiteral("\"%1\" is not a field type").arg(typeName));
    f.type = *type;
    switch (f.type) {
    case Field::Type::Gbk:
        f.width = static_cast<int>(w.number("text width", 1, frames::kFrameSize));
        f.text = w.take("text");
        break;
    case Field::Type::Hex:
        f.bytes = hexBytes(w);
        f.width = static_cast<int>(f.bytes.size());
        break;
    case Field::Type::Fill:
        f.width = static_cast<int>(w.number("byte count", 1, frames::kFrameSize));
        f.number = w.number("fill byte", 0, 255);
        break;
    default: {
        f.width = frames::numberWidth(f.type);
        if (f.width >= 8) {
            f.number = w.number("number", std::numeric_limits<std::int64_t>::min() + 1,
                                std::numeric_limits<std::int64_t>::max());
        } else {
            const std::int64_t low = -(std::int64_t{1} << (8 * f.width - 1));
            const std::int64_t high = (std::int64_t{1} << (8 * f.width)) - 1;
            f.number = w.number("number", low, high);
        }
    }
    }
    if (f.offset + f.width > frames::kFrameSize)
        w.fail(QStringLiteral("field %1 does not fit the frame").arg(frames::describe(f)));
    return f;
}

// "OFFSET TYPE" of a number type, without the number: where a stream's frames carry theirs.
Field numberField(Words& w)
{
    Field f;
    f.offset = static_cast<int>(w.number("offset", 0, frames::kFrameSize - 1));
    const QString typeName = w.take("field type");
    const std::optional<Field::Type> type = frames::fieldType(typeName);
    if (!type || frames::numberWidth(*type) == 0)
        w.fail(QStringLiteral("number needs a number type, not \"%1\"").arg(typeName));
    f.type = *type;
    f.width = frames::numberWidth(f.type);
    if (f.offset + f.width > frames::kFrameSize)
        w.fail(QStringLiteral("field %1 does not fit the frame").arg(frames::describe(f)));
    return f;
}

// `streamed`: the frame of a stream step, which may name where its number goes.
Step send(Words& w, Step step, bool streamed = false)
{
    step.kind = Step::Kind::Send;
    const int cmd = command(w, Direction::ToClient);
    try {
        frames::Frame& frame = step.frame;
        frame = frames::FrameBuilder(cmd).frame();
        while (!w.atEnd()) {
            const QString key = w.take("keyword");
            if (key == u"spare") {
                frames::putU8(frame, 5, w.number("spare", kByteLow, kByteHigh));
            } else if (key == u"seat") {
                frames::putU8(frame, 6, w.number("seat", kByteLow, kByteHigh));
            } else if (key == u"param") {
                frames::putU8(frame, 7, w.number("param", kByteLow, kByteHigh));
            } else if (key == u"value") {
                for (int i = 0; i < 4; ++i)
                    frames::putBigEndian(frame, 8 + 2 * i, 2,
                                         w.number("value", kWordLow, kWordHigh));
            } else if (key == u"body" || key == u"field") {
                bool clock = false;
                const Field f = field(w, &clock);
                if (clock)
                    step.clockFields.push_back(f);
                else
                    frames::writeField(frame, f);
            } else if (streamed && key == u"number") {
                step.counter = numberField(w);
            } else {
                w.fail(QStringLiteral("%1 does not know \"%2\"")
                           .arg(QLatin1String(streamed ? "stream" : "send"), key));
            }
        }
    } catch (const frames::FrameError& e) {
        w.fail(QString::fromStdString(e.what()));
    }
    return step;
}

void noMore(const Words& w);

// "chat SEAT NAME line TEXT", "chat SEAT NAME phrase1|phrase2 NUMBER TEXT",
// "chat SEAT NAME emoticon ID", each optionally followed by "to MASK" (a whisper): a ChatCommand
// from the player NAME at seat mask SEAT, sent as a send step.
Step chat(Words& w, Step step)
{
    step.kind = Step::Kind::Send;
    frames::ChatCommand c;
    c.seat = static_cast<int>(w.number("seat", kByteLow, kByteHigh));
    c.senderName = w.take("name");
    const QString kind = w.take("chat kind");
    if (kind == u"line") {
        c.kind = 0;
        c.text = w.take("text");
    } else if (kind == u"phrase1" || kind == u"phrase2") {
        c.kind = kind == u"phrase1" ? 1 : 2;
        c.number = static_cast<int>(w.number("phrase number", 0, 255));
        c.text = w.take("text");
    } else if (kind == u"emoticon") {
        c.kind = 3;
        c.number = static_cast<int>(w.number("emoticon id", 0, 255));
    } else {
        w.fail(QStringLiteral("chat kind is line, phrase1, phrase2 or emoticon, not \"%1\"")
                   .arg(kind));
    }
    if (!w.atEnd()) {
        if (w.take("keyword") != u"to")
            w.fail(QStringLiteral("chat ends with \"to MASK\" or nothing"));
        c.target = static_cast<int>(w.number("target", kByteLow, kByteHigh));
    }
    noMore(w);
    try {
        step.frame = frames::chatCommand(c).frame();
    } catch (const frames::FrameError& e) {
        w.fail(QString::fromStdString(e.what()));
    }
    return step;
}

// "stream COUNT every MS CMD ...": the send step's words, and "number OFFSET TYPE".
Step stream(Words& w, Step step)
{
    const int count = static_cast<int>(w.number("count", 1, 1'000'000));
    if (w.take("every") != u"every")
        w.fail(QStringLiteral("stream COUNT is followed by every MS"));
    const int milliseconds = w.milliseconds("milliseconds");
    step = send(w, step, true);
    step.kind = Step::Kind::Stream;
    step.count = count;
    step.milliseconds = milliseconds;
    if (step.counter) {
        const int bits = 8 * frames::numberWidth(step.counter->type);
        if (bits < 63 && count - 1 >= (std::int64_t{1} << bits))
            w.fail(QStringLiteral("the numbers up to %1 do not fit %2")
                       .arg(count - 1)
                       .arg(frames::describe(*step.counter)));
    }
    return step;
}

Step expect(Words& w, Step step)
{
    if (w.peek() == u"close") {
        w.take("close");
        step.kind = Step::Kind::ExpectClose;
        step.milliseconds = kDefaultExpectMs;
        while (!w.atEnd()) {
            const QString key = w.take("keyword");
            if (key != u"timeout")
                w.fail(QStringLiteral("expect close does not know \"%1\"").arg(key));
            step.milliseconds = w.milliseconds("time-out");
        }
        return step;
    }
    step.kind = Step::Kind::Expect;
    step.milliseconds = kDefaultExpectMs;
    FrameMatch& m = step.match;
    m.command = command(w, Direction::ToServer);
    while (!w.atEnd()) {
        const QString key = w.take("keyword");
        if (key == u"timeout")
            step.milliseconds = w.milliseconds("time-out");
        else if (key == u"spare")
            m.spare = static_cast<int>(w.number("spare", kByteLow, kByteHigh)) & 0xFF;
        else if (key == u"seat")
            m.seat = static_cast<int>(w.number("seat", kByteLow, kByteHigh)) & 0xFF;
        else if (key == u"param")
            m.param = static_cast<int>(w.number("param", kByteLow, kByteHigh)) & 0xFF;
        else if (key == u"value")
            for (int i = 0; i < 4; ++i) {
                if (w.peek() == u"*")
                    w.take("value");
                else
                    m.value[i] = static_cast<int>(w.number("value", kWordLow, kWordHigh)) & 0xFFFF;
            }
        else if (key == u"field" || key == u"body")
            m.fields.push_back(field(w));
        else
            w.fail(QStringLiteral("expect does not know \"%1\"").arg(key));
    }
    return step;
}

Step ignore(Words& w, Step step)
{
    step.kind = Step::Kind::Ignore;
    if (w.peek() == u"none") {
        w.take("none");
    } else {
        do
            step.commands.push_back(command(w, Direction::ToServer));
        while (!w.atEnd());
    }
    return step;
}

Step timed(Words& w, Step step, Step::Kind kind, int defaultMs)
{
    step.kind = kind;
    step.milliseconds = defaultMs;
    while (!w.atEnd()) {
        const QString key = w.take("keyword");
        if (key != u"timeout")
            w.fail(QStringLiteral("\"%1\" is not known here").arg(key));
        step.milliseconds = w.milliseconds("time-out");
    }
    return step;
}

void noMore(const Words& w)
{
    if (!w.atEnd())
        w.fail(QStringLiteral("\"%1\" is one word too many").arg(w.peek()));
}

} // namespace

Scenario parseScenario(const QString& text)
{
    Scenario scenario;
    bool listenSeen = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const QString source = lines[i].trimmed();
        Words w(tokenize(lines[i], lineNumber), lineNumber);
        if (w.atEnd())
            continue;
        const QString verb = w.take("step");
        Step step;
        step.line = lineNumber;
        step.source = source;
        if (verb == u"listen") {
            if (listenSeen || !scenario.steps.empty())
                w.fail(QStringLiteral("listen comes once, before every step"));
            listenSeen = true;
            scenario.host = w.take("address");
            scenario.port = static_cast<int>(w.number("port", 0, 65535));
            noMore(w);
            continue;
        }
        if (verb == u"send") {
            step = send(w, step);
        } else if (verb == u"stream") {
            step = stream(w, step);
        } else if (verb == u"chat") {
            step = chat(w, step);
        } else if (verb == u"expect") {
            step = expect(w, step);
        } else if (verb == u"accept") {
            step = timed(w, step, Step::Kind::Accept, kDefaultAcceptMs);
        } else if (verb == u"pause" || verb == u"silence") {
            step.kind = verb == u"pause" ? Step::Kind::Pause : Step::Kind::Silence;
            step.milliseconds = w.milliseconds("milliseconds");
            noMore(w);
        } else if (verb == u"close") {
            step.kind = Step::Kind::Close;
            noMore(w);
        } else if (verb == u"ignore") {
            step = ignore(w, step);
        } else if (verb == u"relay") {
            step = ignore(w, step);
            step.kind = Step::Kind::Relay;
        } else {
            w.fail(QStringLiteral("\"%1\" is not a step").arg(verb));
        }
        scenario.steps.push_back(std::move(step));
    }
    return scenario;
}

Scenario loadScenario(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ScenarioError(0, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return parseScenario(QString::fromUtf8(file.readAll()));
}

} // namespace tableserver
