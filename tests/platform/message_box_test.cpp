// Message boxes: the default answers, the line on standard error, closing by themselves, and a
// box drawn inside the table's window answered with the keys.

#include "platform/message_box.h"
#include "support/recording_message_boxes.h"
#include "ui/form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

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

// A box shown inside a window with a window of its own open, answered by keys typed once it
// shows. While it shows, the window is resized.
TEST(MessageBox, ABoxInsideTheWindowIsAnsweredByItsKeysAlone)
{
    const QByteArray autoclose = qgetenv("MJTABLE_AUTOCLOSE_DIALOGS");
    qunsetenv("MJTABLE_AUTOCLOSE_DIALOGS");
    using namespace vbmsg;
    struct Case {
        int buttons;
        std::vector<Qt::Key> keys;
        int answer;
    };
    const Case cases[] = {
        {OKOnly, {Qt::Key_Return}, OK},
        {OKOnly, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, OK},
        {OKOnly, {Qt::Key_Escape}, OK},
        {OKCancel, {Qt::Key_Escape}, Cancel},
        {OKCancel, {Qt::Key_Tab, Qt::Key_Return}, Cancel},
        {OKCancel, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, OK},
        {OKCancel, {Qt::Key_Backtab, Qt::Key_Return}, Cancel},
        {YesNo | DefaultButton2, {Qt::Key_A, Qt::Key_F1, Qt::Key_Return}, No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        ui::Form window(QStringLiteral("Table"));
        window.resize(640, 480);
        ui::Form open(QStringLiteral("Open"), Qt::Tool, &window);
        QLineEdit typed(&open);
        open.setGeometry(10, 10, 200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        open.show();
        QtMessageBoxes boxes;
        boxes.showInside(&window);

        // Types the keys once the box shows, one a turn of the event loop; gives up after a long
        // while, closing the box.
        std::size_t typedKeys = 0;
        bool covered = true;
        QElapsedTimer waited;
        waited.start();
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            ui::Form* box = ui::Form::modalInside(&window);
            if (!box) {
                if (waited.elapsed() > 30000) {
                    if (auto* m = window.findChild<QMessageBox*>())
                        m->done(0);
                }
                return;
            }
            if (typedKeys == 0) {
                // The window grows and shrinks under it: the box stays covering and in front.
                window.resize(800, 600);
                window.resize(500, 400);
                covered = window.childAt(2, 2) != nullptr && window.childAt(498, 398) != nullptr &&
                          !open.isAncestorOf(window.childAt(20, 20)) &&
                          window.childAt(20, 20) != &open;
            }
            if (typedKeys < c.keys.size()) {
                const Qt::Key k = c.keys[typedKeys++];
                QTest::keyClick(window.windowHandle(), k,
                                k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            }
        });
        typist.start(20);
        testing::internal::CaptureStderr();
        const int answer =
            boxes.show(QStringLiteral("确定吗？"), c.buttons, QStringLiteral("提示"));
        testing::internal::GetCapturedStderr();
        typist.stop();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(typedKeys, c.keys.size()) << "answered before its last key";
        EXPECT_TRUE(covered);
        EXPECT_TRUE(typed.text().isEmpty()) << "a key reached the window behind the box";
        EXPECT_EQ(ui::Form::modalInside(&window), nullptr);
        EXPECT_EQ(window.focusWidget(), &typed) << "the keyboard went back";
    }
    qputenv("MJTABLE_AUTOCLOSE_DIALOGS", autoclose);
}

} // namespace
