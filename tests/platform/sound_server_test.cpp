// The check that spares loading the sound module where no sound server could be reached.

#include "platform/sound_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct File {
    const char* path; // under the test's root
    const char* text;
    bool executable = false;
};

struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> environment;
    std::vector<File> files;
    bool superuser;
    bool displayNamesServer;
    bool mayExist;
};

TEST(SoundServer, FoundWhereTheAudioLibraryLooks)
{
    const std::vector<std::pair<const char*, const char*>> user{
        {"HOME", "/home/p"}, {"PATH", "/usr/bin:/bin"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}};
    const Case cases[] = {
        {"nothing", user, {}, false, false, false},
        {"named by the environment", {{"PULSE_SERVER", "tcp:host"}}, {}, true, false, true},
        {"named by the display", user, {}, false, true, true},
        {"the user's socket", user, {{"/run/user/1000/pulse/native", ""}}, false, false, true},
        {"the user's socket, no runtime folder named",
         {{"HOME", "/home/p"}},
         {{"/run/user/1000/pulse/native", ""}},
         false,
         false,
         false},
        {"a socket of its own runtime path",
         {{"PULSE_RUNTIME_PATH", "/tmp/pr"}},
         {{"/tmp/pr/native", ""}},
         true,
         false,
         true},
        {"the system's socket", {}, {{"/run/pulse/native", ""}}, true, false, true},
        {"the system's socket in /var", {}, {{"/var/run/pulse/native", ""}}, true, false, true},
        {"a socket per machine id",
         {{"HOME", "/home/p"}},
         {{"/home/p/.config/pulse/0123-runtime/native", ""}},
         true,
         false,
         true},
        {"a socket per machine id, the old folder",
         {{"HOME", "/home/p"}},
         {{"/home/p/.pulse/0123-runtime/native", ""}},
         true,
         false,
         true},
        {"named by the machine's client.conf",
         user,
         {{"/etc/pulse/client.conf", "; a comment\n  default-server = tcp:host\n"}},
         false,
         false,
         true},
        {"a client.conf naming none",
         user,
         {{"/etc/pulse/client.conf", "; default-server = tcp:host\nautospawn = no\n"
                                     "default-server =\n"}},
         false,
         false,
         false},
        {"named by a client.conf.d file",
         user,
         {{"/etc/pulse/client.conf.d/50-net.conf", "default-server=unix:/s\n"}},
         false,
         false,
         true},
        {"named by the user's client.conf",
         user,
         {{"/home/p/.config/pulse/client.conf", "default-server = h\n"}},
         false,
         false,
         true},
        {"named by the old client.conf",
         user,
         {{"/home/p/.pulse/client.conf", "default-server = h\n"}},
         false,
         false,
         true},
        {"named by the conf the environment names",
         {{"PULSE_CLIENTCONFIG", "/opt/c.conf"}},
         {{"/opt/c.conf", "default-server = h\n"}},
         true,
         false,
         true},
        {"started for a user", user, {{"/usr/bin/pulseaudio", "", true}}, false, false, true},
        {"never started for the superuser",
         user,
         {{"/usr/bin/pulseaudio", "", true}},
         true,
         false,
         false},
        {"a server program that cannot run",
         user,
         {{"/usr/bin/pulseaudio", ""}},
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const File& f : c.files) {
            const QString path = root.path() + QLatin1String(f.path);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(f.text);
            if (f.executable)
                file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
        SoundServerPlaces places;
        for (const auto& [name, value] : c.environment)
            places.environment.insert(QLatin1String(name), QLatin1String(value));
        places.root = root.path();
        places.superuser = c.superuser;
        places.displayNamesServer = c.displayNamesServer;
        EXPECT_EQ(soundServerMayExist(places), c.mayExist);
    }
}

} // namespace
