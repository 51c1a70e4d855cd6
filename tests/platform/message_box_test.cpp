// Message boxes: the default answers, the line on standard error, closing by themselves.

#include "platform/message_box.h"
#include "support/recording_message_boxes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(MessageBox, DefaultAnswerIsTheDefaultButtonOfTheSet)
{
    using namespace vbmsg;
    struct Case {
        int buttons;
        int answer;
    };
    const Case cases[] = {
        {OKOnly, OK},
        {OKOnly | Critical, OK},
        {OKCancel, OK},
        {OKCancel | DefaultButton2, Cancel},
        {AbortRetryIgnore, Abort},
        {AbortRetryIgnore | DefaultButton2, Retry},
        {AbortRetryIgnore | DefaultButton3, Ignore},
        {YesNoCancel | Question, Yes},
        {YesNoCancel | DefaultButton3, Cancel},
        {YesNo | DefaultButton2 | Exclamation, No},
        {RetryCancel | DefaultButton2, Cancel},
        {YesNo | DefaultButton3, No}, // past the last button: the last one
        {OKOnly | DefaultButton2, OK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultAnswer(c.buttons), c.answer) << "buttons " << c.buttons;
}

TEST(MessageBox, ClosesItselfAndLogsOneLine)
{
    qputenv("MJTABLE_AUTOCLOSE_DIALOGS", "1");
    QtMessageBoxes boxes;
    testing::internal::CaptureStderr();
    const int answer = boxes.show(QStringLiteral(" 沃岚麻将游戏已经运行！"), vbmsg::OKOnly,
                                  QStringLiteral("警告"));
    const int second = boxes.show(QStringLiteral("第一行\r\n第二行\n第三行"),
                                  vbmsg::YesNo | vbmsg::DefaultButton2, QStringLiteral("警告"));
    const int untitled = boxes.show(QStringLiteral("游戏启动失败！"), vbmsg::OKOnly, QString());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, vbmsg::OK);
    EXPECT_EQ(second, vbmsg::No);
    EXPECT_EQ(untitled, vbmsg::OK);
    const std::string app = QCoreApplication::applicationName().toStdString();
    EXPECT_EQ(QString::fromStdString(err), QString::fromStdString("警告:  沃岚麻将游戏已经运行！\n"
                                                                  "警告: 第一行 第二行 第三行\n" +
                                                                  app + ": 游戏启动失败！\n"));
}

TEST(MessageBox, RecordingBoxesAnswerQueuedThenDefault)
{
    RecordingMessageBoxes boxes;
    boxes.answers = {vbmsg::Cancel};
    testing::internal::CaptureStderr();
    EXPECT_EQ(boxes.show(QStringLiteral("a"), vbmsg::OKCancel, QStringLiteral("t")), vbmsg::Cancel);
    EXPECT_EQ(boxes.show(QStringLiteral("b"), vbmsg::OKCancel, QStringLiteral("t")), vbmsg::OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "t: a\nt: b\n");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].prompt, QStringLiteral("b"));
    EXPECT_EQ(boxes.shown[1].buttons, vbmsg::OKCancel);
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("t"));
}

} // namespace
