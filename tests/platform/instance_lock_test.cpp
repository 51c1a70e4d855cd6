// One client per program folder, in this process and across processes.

#include "peer.h"
#include "platform/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(InstanceLock, SecondAcquireFailsUntilTheFirstLetsGo)
{
    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    ASSERT_TRUE(folder.isValid() && otherFolder.isValid());
    InstanceLock first;
    InstanceLock second;
    EXPECT_FALSE(first.held());
    ASSERT_TRUE(first.acquire(folder.path()));
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(first.acquire(folder.path())) << "acquiring the held folder again keeps it";
    EXPECT_FALSE(second.acquire(folder.path()));
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.acquire(otherFolder.path())) << "another folder is another lock";

    first.release();
    EXPECT_FALSE(first.held());
    InstanceLock third;
    EXPECT_TRUE(third.acquire(folder.path()));
}

TEST(InstanceLock, EndsWithTheObject)
{
    QTemporaryDir folder;
    {
        InstanceLock lock;
        ASSERT_TRUE(lock.acquire(folder.path()));
    }
    InstanceLock again;
    EXPECT_TRUE(again.acquire(folder.path()));
}

// "folder", "folder/./" and a link to the folder are one program folder.
TEST(InstanceLock, SpellingsOfOneFolderShareTheLock)
{
    QTemporaryDir parent;
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("程序")));
    const QString folder = parent.path() + QStringLiteral("/程序");
    const QString link = parent.path() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(folder, link));

    InstanceLock held;
    ASSERT_TRUE(held.acquire(folder));
    for (const QString& spelling :
         {folder + QStringLiteral("/./"), link, parent.path() + QStringLiteral("/x/../程序")}) {
        InstanceLock other;
        EXPECT_FALSE(other.acquire(spelling)) << spelling.toStdString();
    }
}

TEST(InstanceLock, HeldAcrossProcessesAndFreedWhenTheHolderDies)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        InstanceLock mine;
        ASSERT_TRUE(mine.acquire(folder.path()));
        EXPECT_EQ(Peer::run({QStringLiteral("lock"), folder.path()}), QStringLiteral("busy"));
    }

    Peer holder({QStringLiteral("lock"), folder.path()});
    ASSERT_EQ(holder.readLine(), QStringLiteral("locked"));
    InstanceLock mine;
    EXPECT_FALSE(mine.acquire(folder.path()));
    holder.kill();
    EXPECT_TRUE(mine.acquire(folder.path()));
}

TEST(InstanceLock, LongFolderPathsWork)
{
    QTemporaryDir parent;
    QString deep = parent.path();
    for (int i = 0; i < 12; ++i)
        deep += QStringLiteral("/a_rather_long_folder_name");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString sibling = deep.chopped(1) + QStringLiteral("X");
    ASSERT_TRUE(QDir().mkpath(sibling));

    InstanceLock held;
    ASSERT_TRUE(held.acquire(deep));
    InstanceLock same;
    EXPECT_FALSE(same.acquire(deep));
    InstanceLock other;
    EXPECT_TRUE(other.acquire(sibling));
    EXPECT_EQ(Peer::run({QStringLiteral("lock"), deep}), QStringLiteral("busy"));
}

} // namespace
