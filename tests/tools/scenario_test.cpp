// The table server's scenario files: words, steps and the mistakes a scenario can hold.
#include "frames/client_frames.h"
#include "frames/server_frames.h"
#include "scenario.h"

#include <gtest/gtest.h>

using namespace tableserver;

TEST(ScenarioWords, QuotesHoldBlanksAndCommentsEndTheLine)
{
    struct Case {
        const char* line;
        QStringList words;
    };
    const Case cases[] = {
        {"send 18  value 0 15 0 1", {"send", "18", "value", "0", "15", "0", "1"}},
        {"  send 18 body 16 gbk 100 \"http://a b\"  # the address",
         {"send", "18", "body", "16", "gbk", "100", "http://a b"}},
        {"expect 18 field 16 gbk 16 \"a\\\"b\\\\\"",
         {"expect", "18", "field", "16", "gbk", "16", "a\"b\\"}},
        {"send 22 body 16 gbk 200 \"\"", {"send", "22", "body", "16", "gbk", "200", ""}},
        {"send 22 body 16 gbk 10 \"# not a comment\"",
         {"send", "22", "body", "16", "gbk", "10", "# not a comment"}},
        {"# only a comment", {}},
        {"", {}},
        {"send 22 body 16 gbk 20 凯坡山庄", {"send", "22", "body", "16", "gbk", "20", "凯坡山庄"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokenize(QString::fromUtf8(c.line), 1), c.words) << c.line;
    EXPECT_THROW(tokenize(QStringLiteral("send 18 body 16 gbk 4 \"open"), 1), ScenarioError);
}

TEST(Scenario, StepsCarryTheirFramesAndExpectations)
{
    const Scenario s = parseScenario(QStringLiteral(
        "# a whole scenario\n"
        "listen 127.0.0.2 4000\n"
        "accept timeout 500\n"
        "ignore KeepAlive 0x45\n"
        "expect Login timeout 5000 seat 0 value * * * 256 field 14 u8 1 field 16 gbk 16 u1\n"
        "send LoginReply value 0 15 0 1 body 16 gbk 100 \"http://a\" body 260 hex 0709\n"
        "pause 250\n"
        "silence 100\n"
        "expect ContinueReply seat 4 param 0 spare 0 body 16 zeros 256\n"
        "ignore none\n"
        "expect close timeout 700\n"
        "close\n"
        "send 276 seat 15 value -1 0 0 0\n"));
    EXPECT_EQ(s.host, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(s.port, 4000);
    ASSERT_EQ(s.steps.size(), 11u);

    EXPECT_EQ(s.steps[0].kind, Step::Kind::Accept);
    EXPECT_EQ(s.steps[0].milliseconds, 500);
    EXPECT_EQ(s.steps[0].line, 3);

    EXPECT_EQ(s.steps[1].kind, Step::Kind::Ignore);
    EXPECT_EQ(s.steps[1].commands, (std::vector<int>{24, 0x45}));

    const Step& login = s.steps[2];
    EXPECT_EQ(login.kind, Step::Kind::Expect);
    EXPECT_EQ(login.milliseconds, 5000);
    EXPECT_EQ(login.match.command, 18);
    EXPECT_EQ(login.match.seat, 0);
    EXPECT_EQ(login.match.spare, std::nullopt);
    EXPECT_EQ(login.match.value[0], std::nullopt);
    EXPECT_EQ(login.match.value[3], 256);
    ASSERT_EQ(login.match.fields.size(), 2u);
    EXPECT_EQ(frames::describe(login.match.fields[1]), QStringLiteral("16 gbk 16 \"u1\""));
    EXPECT_EQ(
        login.source,
        QStringLiteral(
            "expect Login timeout 5000 seat 0 value * * * 256 field 14 u8 1 field 16 gbk 16 u1"));

    const Step& reply = s.steps[3];
    EXPECT_EQ(reply.kind, Step::Kind::Send);
    frames::Frame want =
        frames::loginReply({.result = 1, .turnCode = 15, .adUrl = QStringLiteral("http://a")})
            .session(7, 9);
    EXPECT_EQ(reply.frame, want);

    EXPECT_EQ(s.steps[4].kind, Step::Kind::Pause);
    EXPECT_EQ(s.steps[4].milliseconds, 250);
    EXPECT_EQ(s.steps[5].kind, Step::Kind::Silence);
    EXPECT_EQ(s.steps[5].milliseconds, 100);
    EXPECT_EQ(s.steps[6].match.command, 16);
    EXPECT_EQ(s.steps[6].match.seat, 4);
    EXPECT_EQ(s.steps[6].milliseconds, kDefaultExpectMs);
    EXPECT_EQ(s.steps[7].kind, Step::Kind::Ignore);
    EXPECT_TRUE(s.steps[7].commands.empty());
    EXPECT_EQ(s.steps[8].kind, Step::Kind::ExpectClose);
    EXPECT_EQ(s.steps[8].milliseconds, 700);
    EXPECT_EQ(s.steps[9].kind, Step::Kind::Close);

    const frames::Frame& high = s.steps[10].frame;
    EXPECT_EQ(high[2], 0x01);
    EXPECT_EQ(high[3], 0x14);
    EXPECT_EQ(high[6], 15);
    EXPECT_EQ(high[8], 0xFF);
    EXPECT_EQ(high[9], 0xFF);
}

TEST(Scenario, DefaultsAndLaterFieldsOverwriteEarlierOnes)
{
    const Scenario s = parseScenario(
        QStringLiteral("send 9 body 16 i64 -1 body 16 u8 0x10\nexpect 24\nexpect close\naccept\n"));
    EXPECT_EQ(s.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.port, 0);
    EXPECT_EQ(s.steps[0].frame, frames::FrameBuilder(9).le64(16, -1).u8(16, 0x10).frame());
    EXPECT_EQ(s.steps[1].milliseconds, kDefaultExpectMs);
    EXPECT_EQ(s.steps[2].milliseconds, kDefaultExpectMs);
    EXPECT_EQ(s.steps[3].milliseconds, kDefaultAcceptMs);
}

TEST(Scenario, AStreamSendsOneFrameManyTimesAndMayNumberThem)
{
    const Scenario s = parseScenario(
        QStringLiteral("stream 2000 every 50 ChatCommand seat 2 body 16 gbk 8 hi number 14 be16\n"
                       "stream 3 every 0 PlayerReady\n"));
    ASSERT_EQ(s.steps.size(), 2u);
    const Step& chat = s.steps[0];
    EXPECT_EQ(chat.kind, Step::Kind::Stream);
    EXPECT_EQ(chat.count, 2000);
    EXPECT_EQ(chat.milliseconds, 50);
    EXPECT_EQ(chat.frame, frames::FrameBuilder(19).seat(2).gbk(16, 8, u"hi").frame());
    ASSERT_TRUE(chat.counter);
    EXPECT_EQ(chat.counter->offset, 14);
    EXPECT_EQ(chat.counter->type, frames::Field::Type::Be16);
    EXPECT_FALSE(s.steps[1].counter);
    EXPECT_EQ(s.steps[1].count, 3);
}

TEST(Scenario, ClockFieldsAreLeftToTheServer)
{
    const Scenario s = parseScenario(
        QStringLiteral("send MatchTable body 16 u8 1 body 21 clock -234 body 25 u32 600\n"
                       "stream 2 every 10 ServerTime body 16 clock 62\n"));
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].frame, frames::FrameBuilder(82).u8(16, 1).le32(25, 600).frame())
        << "the clock field stays empty";
    ASSERT_EQ(s.steps[0].clockFields.size(), 1u);
    EXPECT_EQ(s.steps[0].clockFields[0].offset, 21);
    EXPECT_EQ(s.steps[0].clockFields[0].type, frames::Field::Type::U32);
    EXPECT_EQ(s.steps[0].clockFields[0].number, -234);
    ASSERT_EQ(s.steps[1].clockFields.size(), 1u);
    EXPECT_EQ(s.steps[1].clockFields[0].number, 62);
}

TEST(Scenario, ChatStepsSendTheChatFrames)
{
    const Scenario s = parseScenario(QStringLiteral("chat 2 zhang3 line \"张三说道： 好\"\n"
                                                    "chat 8 wangwu line hi to 1\n"
                                                    "chat 4 lisi phrase2 3 \"李四说道： 快\"\n"
                                                    "chat 2 zhang3 emoticon 18\n"
                                                    "relay ChatCommand\n"));
    ASSERT_EQ(s.steps.size(), 5u);
    const frames::ChatCommand rows[] = {
        {.seat = 2,
         .text = QStringLiteral("张三说道： 好"),
         .senderName = QStringLiteral("zhang3")},
        {.seat = 8,
         .target = 1,
         .text = QStringLiteral("hi"),
         .senderName = QStringLiteral("wangwu")},
        {.seat = 4,
         .kind = 2,
         .number = 3,
         .text = QStringLiteral("李四说道： 快"),
         .senderName = QStringLiteral("lisi")},
        {.seat = 2, .kind = 3, .number = 18, .senderName = QStringLiteral("zhang3")},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(s.steps[i].kind, Step::Kind::Send) << i;
        EXPECT_EQ(s.steps[i].frame, frames::chatCommand(rows[i]).frame()) << i;
    }
    EXPECT_EQ(s.steps[4].kind, Step::Kind::Relay);
    EXPECT_EQ(s.steps[4].commands, std::vector<int>{19});
}

TEST(Scenario, MistakesNameTheirLine)
{
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"pause 10\nbogus 1", 2, "\"bogus\" is not a step"},
        {"send NoSuchCommand", 1, "is not a command"},
        {"expect LoginReply", 1, "is not a command"},
        {"send 18 value 1 2 3", 1, "value is missing"},
        {"send 18 seat 256", 1, "seat 256 is not in -128..255"},
        {"send 18 value 0 0 0 65536", 1, "value 65536 is not in"},
        {"send 18 body 271 u16 1", 1, "does not fit the frame"},
        {"send 18 body 16 gbk 2 abc", 1, "takes 3 bytes, the field only 2"},
        {"send 18 body 16 hex 0g", 1, "is not a string of hex bytes"},
        {"send 18 body 16 hex 123", 1, "is not a string of hex bytes"},
        {"send 18 body 16 u9 1", 1, "\"u9\" is not a field type"},
        {"send 18 body 16 u8", 1, "number is missing"},
        {"send 18 body 16 u8 1x", 1, "\"1x\" is not a number"},
        {"send 18 body 16 fill 4 256", 1, "fill byte 256"},
        {"send 18 tail 1", 1, "send does not know \"tail\""},
        {"send 18 number 14 be16", 1, "send does not know \"number\""},
        {"stream 0 every 50 18", 1, "count 0 is not in"},
        {"stream 5 each 50 18", 1, "followed by every MS"},
        {"stream 5 every 50 18 number 16 gbk 4 x", 1, "number needs a number type, not \"gbk\""},
        {"stream 5 every 50 18 number 271 u16", 1, "does not fit the frame"},
        {"stream 300 every 50 18 number 16 u8", 1, "the numbers up to 299 do not fit"},
        {"stream 5 every 50 18 tail", 1, "stream does not know \"tail\""},
        {"expect 18 field 16 gbk 300 x", 1, "text width 300 is not in 1..272"},
        {"expect 18 value * * * x", 1, "\"x\" is not a number"},
        {"expect 18 timeout -5", 1, "time-out -5 is not in"},
        {"expect close soon", 1, "expect close does not know \"soon\""},
        {"pause", 1, "milliseconds is missing"},
        {"pause 10 20", 1, "\"20\" is one word too many"},
        {"close now", 1, "one word too many"},
        {"ignore", 1, "command is missing"},
        {"pause 1\nlisten 127.0.0.1 0", 2, "listen comes once"},
        {"listen 127.0.0.1 70000", 1, "port 70000 is not in 0..65535"},
        {"accept in 5", 1, "\"in\" is not known here"},
        {"send 18 body 16 gbk 4 \"u1", 1, "quote is not closed"},
        {"chat 2 zhang3 shout hi", 1, "chat kind is line, phrase1, phrase2 or emoticon"},
        {"chat 2 zhang3 emoticon 5 at 1", 1, "chat ends with \"to MASK\""},
        {"chat 2 zhang3 phrase1 300 x", 1, "phrase number 300 is not in"},
        {"chat 2 zhang3 line", 1, "text is missing"},
        {"relay", 1, "command is missing"},
        {"send 18 body 16 clock", 1, "seconds is missing"},
        {"send 18 body 16 clock 2147483648", 1, "seconds 2147483648 is not in"},
        {"send 18 body 270 clock 0", 1, "does not fit the frame"},
        {"expect 18 field 16 clock 0", 1, "\"clock\" is not a field type"},
    };
    for (const Case& c : cases) {
        try {
            parseScenario(QString::fromUtf8(c.text));
            ADD_FAILURE() << c.text << ": no error";
        } catch (const ScenarioError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says)))
                << c.text << ": " << e.message().toStdString();
        }
    }
}

TEST(Scenario, UnreadableFileIsAnError)
{
    EXPECT_THROW(loadScenario(QStringLiteral("/nonexistent/scenario.scn")), ScenarioError);
}
