#include "platform/message_box.h"

#include "ui/form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct ButtonSet {
    std::vector<int> answers; // in the order the buttons stand
};

ButtonSet buttonsOf(int buttons)
{
    switch (buttons & 7) {
    case vbmsg::OKCancel:
        return {{vbmsg::OK, vbmsg::Cancel}};
    case vbmsg::AbortRetryIgnore:
        return {{vbmsg::Abort, vbmsg::Retry, vbmsg::Ignore}};
    case vbmsg::YesNoCancel:
        return {{vbmsg::Yes, vbmsg::No, vbmsg::Cancel}};
    case vbmsg::YesNo:
        return {{vbmsg::Yes, vbmsg::No}};
    case vbmsg::RetryCancel:
        return {{vbmsg::Retry, vbmsg::Cancel}};
    default:
        return {{vbmsg::OK}};
    }
}

QString buttonText(int answer)
{
    switch (answer) {
    case vbmsg::OK:
        return QStringLiteral("确定");
    case vbmsg::Cancel:
        return QStringLiteral("取消");
    case vbmsg::Abort:
        return QStringLiteral("中止");
    case vbmsg::Retry:
        return QStringLiteral("重试");
    case vbmsg::Ignore:
        return QStringLiteral("忽略");
    case vbmsg::Yes:
        return QStringLiteral("是");
    default:
        return QStringLiteral("否");
    }
}

// A box without a title shows the program's name.
QString effectiveTitle(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// A box drawn inside a window: a modal window of the window's own, the box's title over the box,
// in the window's middle; the window's other windows and the table take no click or key until it
// is answered.
class BoxInside {
public:
    BoxInside(QWidget& window, QMessageBox& box, const QString& title)
        : frame_(new ui::Form(QStringLiteral("MsgBox"), {}, &window))
    {
        frame_->setCaption(title);
        frame_->setWindowModality(Qt::ApplicationModal);
        auto* outline = new QFrame(frame_);
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        outline->setAutoFillBackground(true);
        auto* around = new QVBoxLayout(frame_);
        around->setContentsMargins(0, 0, 0, 0);
        around->setSizeConstraint(QLayout::SetFixedSize);
        around->addWidget(outline);
        auto* layout = new QVBoxLayout(outline);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
        auto* caption = new QLabel(title, outline);
        caption->setContentsMargins(8, 4, 8, 4);
        caption->setAutoFillBackground(true);
        caption->setBackgroundRole(QPalette::Highlight);
        caption->setForegroundRole(QPalette::HighlightedText);
        layout->addWidget(caption);
        box.setParent(outline, Qt::Widget);
        box.setAutoFillBackground(true);
        layout->addWidget(&box);
        box.show();
        frame_->show();
        if (QPushButton* button = box.defaultButton())
            button->setFocus(Qt::ActiveWindowFocusReason);
    }
    ~BoxInside()
    {
        // Hidden first, so that the keyboard goes back to where it was.
        if (frame_)
            frame_->hide();
        delete frame_;
    }
    BoxInside(const BoxInside&) = delete;
    BoxInside& operator=(const BoxInside&) = delete;

private:
    QPointer<ui::Form> frame_;
};

} // namespace

void logBoxLine(const QString& prompt, const QString& title)
{
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray line = (effectiveTitle(title) + QStringLiteral(": ") + text).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

int defaultAnswer(int buttons)
{
    const auto set = buttonsOf(buttons);
    std::size_t index = 0;
    if (buttons & vbmsg::DefaultButton3)
        index = 2;
    else if (buttons & vbmsg::DefaultButton2)
        index = 1;
    return set.answers[std::min(index, set.answers.size() - 1)];
}

int QtMessageBoxes::show(const QString& prompt, int buttons, const QString& title)
{
    logBoxLine(prompt, title);
    if (!qEnvironmentVariableIsEmpty("MJTABLE_AUTOCLOSE_DIALOGS"))
        return defaultAnswer(buttons);

    QMessageBox box;
    box.setWindowTitle(effectiveTitle(title));
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbmsg::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbmsg::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case vbmsg::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbmsg::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const int fallback = defaultAnswer(buttons);
    const ButtonSet set = buttonsOf(buttons);
    std::vector<std::pair<QPushButton*, int>> pushed;
    for (int answer : set.answers) {
        auto* b = box.addButton(buttonText(answer), QMessageBox::AcceptRole);
        pushed.emplace_back(b, answer);
        if (answer == fallback)
            box.setDefaultButton(b);
        // Closing the box answers Cancel where there is one, and OK when OK is all there is.
        if (answer == vbmsg::Cancel || set.answers.size() == 1)
            box.setEscapeButton(b);
    }
    std::optional<BoxInside> inside;
    if (window_ && window_->isVisible() && !window_->isMinimized())
        inside.emplace(*window_, box, effectiveTitle(title));
    box.exec();
    // The box is taken out of the frame before the frame goes.
    box.hide();
    box.setParent(nullptr);
    inside.reset();
    for (auto& [b, answer] : pushed)
        if (box.clickedButton() == b)
            return answer;
    return fallback;
}
