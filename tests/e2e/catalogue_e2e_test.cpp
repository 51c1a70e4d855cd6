// The match catalogue over HTTP end to end: the real client, mjserver naming the catalogue, and the
// stand-in web server (mjwebserver) serving it. A catalogue is fetched once and cached; a second
// run with the cache fetches nothing; a missing file, a wrong digest and names that could reach
// outside the catalogue folder leave the match entry off and the cache as it was.

#include "loopback_run.h"
#include "web_server_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray kCatalogue = R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <item n="1"><g1 id="3" na="香烟" des="一包" un="包" sid="1" price="10" pricenorth="12"/></item>
  <matchinfo n="1">
    <m1 id="11" na="快赛" rm="每小时一场" mtype="1" ex="g:500" ut="64" utl="8" des="四人一桌"
        rl="打满八局" pz="1;g:1000|2;g:500"/>
  </matchinfo>
</catalogue>
)";

const QString kPlaceholderDigest = QStringLiteral("00000000000000000000000000000000");
const QString kPlaceholderUrl = QStringLiteral("http://127.0.0.1:9/match.xml");

QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// match.scn naming this digest and address. Where no sign-up can follow (no catalogue), the
// scenario stops before it and keeps the link open.
QString scenario(const QString& digest, const QString& url, bool untilSignUp = false)
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/match.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(kPlaceholderDigest, digest);
    text.replace(kPlaceholderUrl, url);
    if (untilSignUp) {
        const qsizetype cut = text.indexOf(QStringLiteral("expect MatchSignUp"));
        if (cut < 0)
            return {};
        text = text.left(cut) + QStringLiteral("pause 600000\n");
    }
    return text;
}

QString catalogueFolder(const LoopbackRun& run)
{
    return run.programDir() + QStringLiteral("/catalogue");
}

// The files in the catalogue folder, hidden ones too.
QStringList cacheFolderFiles(const LoopbackRun& run)
{
    return QDir(catalogueFolder(run)).entryList(QDir::Files | QDir::Hidden);
}

bool matchEntryShown(const LoopbackRun& run)
{
    return run.control(QStringLiteral("ImgShowMatch")).value(QStringLiteral("visible")).toBool();
}

} // namespace

TEST(CatalogueEndToEnd, AFetchedCatalogueIsCachedAndASecondRunFetchesNothing)
{
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    ASSERT_TRUE(web.serve(QStringLiteral("match.xml"), kCatalogue));

    QByteArray cached;
    {
        LoopbackRun first(QStringLiteral("fetch"));
        ASSERT_TRUE(
            first.startServer(scenario(md5(kCatalogue), web.url(QStringLiteral("match.xml")))));
        first.startLobby();
        ASSERT_TRUE(web.waitForRequest(QStringLiteral("GET /match.xml 200")))
            << web.requests().join('\n').toStdString();
        // The sign-up goes out once the fetched catalogue is read.
        ASSERT_TRUE(first.waitForServerLog(QStringLiteral("(MatchSignUp)"), 60000))
            << first.clientErrors().toStdString();
        EXPECT_TRUE(matchEntryShown(first));
        cached = readFile(catalogueFolder(first) + QStringLiteral("/match.xml"));
        EXPECT_EQ(cached, kCatalogue);
        EXPECT_EQ(cacheFolderFiles(first), QStringList{QStringLiteral("match.xml")});
    }

    // Again with that cache: its digest matches, nothing is requested.
    LoopbackRun second(QStringLiteral("cached"));
    ASSERT_TRUE(QDir().mkpath(catalogueFolder(second)));
    ASSERT_TRUE(writeFile(catalogueFolder(second) + QStringLiteral("/match.xml"), cached));
    ASSERT_TRUE(
        second.startServer(scenario(md5(kCatalogue), web.url(QStringLiteral("match.xml")))));
    second.startLobby();
    ASSERT_TRUE(second.waitForServerLog(QStringLiteral("(MatchSignUp)"), 60000))
        << second.clientErrors().toStdString();
    EXPECT_EQ(web.requests(), QStringList{QStringLiteral("GET /match.xml 200")});
}

// The download is written under a name of its own, so a catalogue named tmp.xml is fetched, put in
// place and read like any other.
TEST(CatalogueEndToEnd, ACatalogueNamedTmpXmlLoads)
{
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    ASSERT_TRUE(web.serve(QStringLiteral("tmp.xml"), kCatalogue));
    LoopbackRun run(QStringLiteral("tmpxml"));
    ASSERT_TRUE(run.startServer(scenario(md5(kCatalogue), web.url(QStringLiteral("tmp.xml")))));
    run.startLobby();
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(MatchSignUp)"), 60000))
        << run.clientErrors().toStdString();
    EXPECT_TRUE(matchEntryShown(run));
    EXPECT_EQ(readFile(catalogueFolder(run) + QStringLiteral("/tmp.xml")), kCatalogue);
    EXPECT_EQ(cacheFolderFiles(run), QStringList{QStringLiteral("tmp.xml")});
}

TEST(CatalogueEndToEnd, AMissingFileLeavesTheEntryOffAndWritesNothing)
{
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    LoopbackRun run(QStringLiteral("missing"));
    ASSERT_TRUE(run.startServer(
        scenario(md5(kCatalogue), web.url(QStringLiteral("missing.xml")), /*untilSignUp=*/true)));
    run.startLobby();
    ASSERT_TRUE(web.waitForRequest(QStringLiteral("GET /missing.xml 404")));
    ASSERT_TRUE(run.waitForClientErrors(QStringLiteral("the catalogue is not on the server")))
        << run.clientErrors().toStdString();
    EXPECT_FALSE(matchEntryShown(run));
    EXPECT_TRUE(QDir(catalogueFolder(run)).entryList(QDir::Files).isEmpty());
}

TEST(CatalogueEndToEnd, ADownloadWithTheWrongDigestKeepsTheOldCache)
{
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    ASSERT_TRUE(web.serve(QStringLiteral("match.xml"), kCatalogue));
    LoopbackRun run(QStringLiteral("digest"));
    const QByteArray old = "<catalogue/>\n";
    ASSERT_TRUE(QDir().mkpath(catalogueFolder(run)));
    ASSERT_TRUE(writeFile(catalogueFolder(run) + QStringLiteral("/match.xml"), old));
    // The server names a digest that neither the cache nor the served file has.
    ASSERT_TRUE(
        run.startServer(scenario(md5("another catalogue"), web.url(QStringLiteral("match.xml")),
                                 /*untilSignUp=*/true)));
    run.startLobby();
    ASSERT_TRUE(web.waitForRequest(QStringLiteral("GET /match.xml 200")));
    ASSERT_TRUE(run.waitForClientErrors(QStringLiteral("does not have the digest")))
        << run.clientErrors().toStdString();
    EXPECT_FALSE(matchEntryShown(run));
    EXPECT_EQ(readFile(catalogueFolder(run) + QStringLiteral("/match.xml")), old);
    EXPECT_EQ(cacheFolderFiles(run), QStringList{QStringLiteral("match.xml")});
}

// Names that would leave the catalogue folder, odd characters and other schemes fetch nothing.
TEST(CatalogueEndToEnd, UnsafeNamesAndOtherSchemesFetchNothing)
{
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    ASSERT_TRUE(web.serve(QStringLiteral("match.xml"), kCatalogue));
    const QString port = QString::number(web.port());
    const QStringList urls{
        QStringLiteral("http://127.0.0.1:%1/..").arg(port),
        QStringLiteral("http://127.0.0.1:%1/cat%2F..%2F..%2Fmjtable").arg(port),
        QStringLiteral("http://127.0.0.1:%1/a%20b.xml").arg(port),
        QStringLiteral("http://127.0.0.1:%1/").arg(port),
        QStringLiteral("ftp://127.0.0.1:%1/match.xml").arg(port),
    };
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        LoopbackRun run(QStringLiteral("unsafe"));
        ASSERT_TRUE(run.startServer(scenario(md5(kCatalogue), url, /*untilSignUp=*/true)));
        run.startLobby();
        ASSERT_TRUE(run.waitForClientErrors(QStringLiteral("no safe catalogue file name")))
            << run.clientErrors().toStdString();
        EXPECT_FALSE(matchEntryShown(run));
        EXPECT_FALSE(QDir(catalogueFolder(run)).exists() &&
                     !QDir(catalogueFolder(run)).entryList(QDir::Files).isEmpty());
    }
    EXPECT_TRUE(web.requests().isEmpty()) << web.requests().join('\n').toStdString();
}
