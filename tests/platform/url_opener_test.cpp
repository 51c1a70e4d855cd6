// The desktop's opener as the program starts it: a web address only, and with the environment the
// program was started with, whatever the program has changed in its own since (its web panels run
// without GL and with the web engine's flags; a browser must not).
#include "platform/url_opener.h"
#include "support/scoped_variable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A stand-in xdg-open: it writes the addresses it was handed, then its whole environment,
        // which it renames into place last.
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        const QByteArray folder = dir.path().toUtf8();
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + folder + "/addresses'\nenv -0 > '" +
                     folder + "/environment.part'\nmv '" + folder + "/environment.part' '" +
                     folder + "/environment'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The stand-in's environment, once it has written it.
    std::optional<QProcessEnvironment> openersEnvironment()
    {
        const QString path = dir.filePath(QStringLiteral("environment"));
        if (!QTest::qWaitFor([&] { return QFile::exists(path); }, 60000))
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QProcessEnvironment environment;
        for (const QByteArray& entry : file.readAll().split('\0')) {
            const qsizetype equals = entry.indexOf('=');
            if (equals > 0)
                environment.insert(QString::fromLocal8Bit(entry.left(equals)),
                                   QString::fromLocal8Bit(entry.mid(equals + 1)));
        }
        return environment;
    }
    QByteArray addresses()
    {
        QFile file(dir.filePath(QStringLiteral("addresses")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(DesktopOpener, TheBrowserGetsTheEnvironmentTheProgramStartedWith)
{
    // The program as started: the stand-in first in PATH, web engine flags of the user's own, no
    // GL integration chosen, and the start-up notice of its own launch.
    QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
    started.insert(QStringLiteral("PATH"),
                   dir.path() + u':' + started.value(QStringLiteral("PATH")));
    started.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--user-flag"));
    started.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    started.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("mjtable-launch_TIME42"));
    DesktopUrlOpener opener(started);
    // Then the program changes its own, as it does for its web panels.
    const ScopedVariable gl("QT_XCB_GL_INTEGRATION", "none");
    const ScopedVariable flags("QTWEBENGINE_CHROMIUM_FLAGS",
                               "--user-flag --disable-gpu --js-flags=\"--jitless\"");
    const ScopedVariable launch("DESKTOP_STARTUP_ID", nullptr);

    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("file:///etc/hostname"))));
    const QUrl page(QStringLiteral("https://example.invalid/page?a=1&b=%E4%B8%AD"));
    ASSERT_TRUE(opener.open(page));
    const std::optional<QProcessEnvironment> got = openersEnvironment();
    ASSERT_TRUE(got) << "the stand-in xdg-open never ran";
    EXPECT_EQ(addresses().toStdString(), page.toEncoded().toStdString() + '\n')
        << "the web address alone, as it was given";

    struct Expected {
        const char* name;
        std::optional<std::string> value; // none: not set
    };
    const Expected expected[] = {
        {"QT_XCB_GL_INTEGRATION", std::nullopt},
        {"QTWEBENGINE_CHROMIUM_FLAGS", "--user-flag"},
        {"PATH", started.value(QStringLiteral("PATH")).toStdString()},
        // Its own launch's notice has been answered by the program's window.
        {"DESKTOP_STARTUP_ID", std::nullopt},
    };
    for (const Expected& e : expected) {
        const QString name = QString::fromLatin1(e.name);
        const std::optional<std::string> value =
            got->contains(name) ? std::optional(got->value(name).toStdString()) : std::nullopt;
        EXPECT_EQ(value, e.value) << e.name;
    }
}

} // namespace
