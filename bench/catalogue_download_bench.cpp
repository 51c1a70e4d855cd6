// Memory of the catalogue download: the stand-in web server (its own process, mjwebserver) serves
// a body within the 32 MiB limit and one far over it; the transfer streams either to a file, and
// this process's peak resident memory during the transfer is reported as peak_rss_growth_MiB.
// Our goal: a few MiB whatever the body (the network layer's read buffer), never the body's size.

#include "match/catalogue_download.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

// The peak resident set of this process in KiB since the last reset.
long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
long currentRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

class WebServerProcess {
public:
    explicit WebServerProcess(const QString& root)
    {
        process_.start(QStringLiteral(MJ_TOOLS_DIR "/mjwebserver"),
                       {QStringLiteral("--root"), root});
        QByteArray out;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            out += process_.readAllStandardOutput();
            const qsizetype at = out.indexOf("listening on ");
            if (at >= 0 && out.indexOf('\n', at) > at) {
                port_ = out.mid(at + 13, out.indexOf('\n', at) - at - 13).trimmed().toInt();
                return;
            }
        }
    }
    ~WebServerProcess()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};

void BM_DownloadCatalogue(benchmark::State& state)
{
    const qint64 bytes = state.range(0) * 1024 * 1024;
    QTemporaryDir root;
    {
        QFile served(root.filePath(QStringLiteral("cat.xml")));
        if (!served.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the served file");
            return;
        }
        const QByteArray block(1024 * 1024, 'x');
        for (qint64 left = bytes; left > 0; left -= block.size())
            served.write(block);
    }
    WebServerProcess server(root.path());
    if (server.port() == 0) {
        state.SkipWithError("mjwebserver did not start");
        return;
    }
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/cat.xml").arg(server.port()));
    const QString target = root.filePath(QStringLiteral("download"));
    long growth = 0;
    for (auto _ : state) {
        HttpCatalogueTransport transport;
        std::optional<DownloadEnd> end;
        const long before = currentRssKiB();
        resetPeakRss();
        transport.start(url, target, [&](const DownloadEnd& e) { end = e; });
        const QDeadlineTimer deadline(120000);
        while (!end && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        growth = std::max(growth, peakRssKiB() - before);
        const bool expected =
            end && (bytes <= DownloadLimits{}.maxBodyBytes ? end->kind == DownloadEnd::Completed
                                                           : end->kind == DownloadEnd::Failed);
        if (!expected)
            state.SkipWithError("the download did not end as its size says");
    }
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(growth) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

} // namespace

// 30 MiB is taken in, 100 MiB is refused at the limit.
BENCHMARK(BM_DownloadCatalogue)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
