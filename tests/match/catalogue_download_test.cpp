// The catalogue's HTTP transfer against the stand-in web server: the body goes into the target
// file within the size limit, and every end that is not a whole response leaves no file behind,
// a server that drips its answer too among them.

#include "match/catalogue_download.h"
#include "support/closed_port.h"
#include "web_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QByteArray kBody(1000, 'x');

struct TransferCase {
    const char* name;
    QString path; // on the web server; empty: a port where nothing listens
    DownloadLimits limits;
    DownloadEnd::Kind kind;
};

void PrintTo(const TransferCase& c, std::ostream* os)
{
    *os << c.name;
}

class CatalogueDownload : public ::testing::TestWithParam<TransferCase> {
protected:
    CatalogueDownload()
    {
        QFile served(root.filePath("cat.xml"));
        EXPECT_TRUE(served.open(QIODevice::WriteOnly));
        served.write(kBody);
        served.close();
        server.setDripMs(20);
        EXPECT_TRUE(server.listen());
    }
    QString url(const QString& path) const
    {
        if (path.isEmpty())
            return QStringLiteral("http://127.0.0.1:%1/cat.xml").arg(refusing.port());
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(path);
    }

    QTemporaryDir root;
    QTemporaryDir folder;
    QString target = folder.filePath("download");
    webserver::WebServer server{root.path()};
    ClosedPort refusing;
};

DownloadLimits limits(qint64 maxBodyBytes, int totalMs = 120000)
{
    DownloadLimits l;
    l.maxBodyBytes = maxBodyBytes;
    l.totalMs = totalMs;
    return l;
}

TEST_P(CatalogueDownload, TheFileIsLeftOnlyByAWholeBody)
{
    const TransferCase& c = GetParam();
    // A file left from an earlier run is emptied or removed, never read as this body.
    QFile stale(target);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    HttpCatalogueTransport transport(QNetworkProxy::NoProxy, c.limits);
    std::optional<DownloadEnd> end;
    transport.start(QUrl(url(c.path)), target, [&](const DownloadEnd& e) { end = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 60000));
    EXPECT_EQ(end->kind, c.kind) << end->reason.toStdString();
    if (c.kind == DownloadEnd::Completed) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kBody);
    } else {
        EXPECT_FALSE(QFile::exists(target));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CatalogueDownload,
    ::testing::Values(
        TransferCase{"a body as long as the limit", "cat.xml", limits(1000),
                     DownloadEnd::Completed},
        TransferCase{"a body a byte over the limit", "cat.xml", limits(999), DownloadEnd::Failed},
        TransferCase{"a missing file", "missing.xml", limits(1000), DownloadEnd::NotFound},
        TransferCase{"a refused connection", QString(), limits(1000), DownloadEnd::Failed},
        // A byte every 20 ms is never idle for long, but the whole answer takes over 20 s.
        TransferCase{"a dripping answer past the time limit", "drip/cat.xml", limits(1000, 1500),
                     DownloadEnd::Failed}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A cancel (a new catalogue link) drops the partial file, and the dropped transfer never reports;
// the next one on the same transport ends as its own.
TEST_F(CatalogueDownload, ACancelledTransferLeavesNoFileAndNoEnd)
{
    HttpCatalogueTransport transport;
    int dropped = 0;
    transport.start(QUrl(url("drip/cat.xml")), target, [&](const DownloadEnd&) { ++dropped; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(target).size() > 0; }, 60000));
    transport.cancel();
    EXPECT_FALSE(QFile::exists(target));

    std::optional<DownloadEnd> end;
    transport.start(QUrl(url("cat.xml")), target, [&](const DownloadEnd& e) { end = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 60000));
    EXPECT_EQ(end->kind, DownloadEnd::Completed);
    EXPECT_EQ(dropped, 0);
}

TEST_F(CatalogueDownload, ATargetThatCannotBeWrittenEndsAtOnce)
{
    HttpCatalogueTransport transport;
    std::optional<DownloadEnd> end;
    transport.start(QUrl(url("cat.xml")), folder.filePath("no such folder/download"),
                    [&](const DownloadEnd& e) { end = e; });
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->kind, DownloadEnd::NotWritten);
}

} // namespace
