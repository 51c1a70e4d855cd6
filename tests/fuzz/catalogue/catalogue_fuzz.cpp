// The catalogue reader: any bytes are read as a catalogue document into fresh tables, once with
// the ordinary prices and once with the northern ones, and every prize table read is copied into a
// live match with the jade amounts worked out, as the sign-up messages do. A document that is not
// read (false, CatalogueFault, vb::Error) is a normal outcome; a sanitizer report, a crash or any
// other exception is a failure. The same bytes as a catalogue address must give a cache name that
// stays inside the catalogue folder, or none.

#include "core/vb.h"
#include "match/catalogue.h"
#include "match/match_tables.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Every definition's prize table copied into a live match of its own, with a small and the
// largest prize value.
void copyPrizes(MatchTables& tables)
{
    const int n = std::min(tables.MatchDefCount, 64);
    tables.LiveMatches.assign(1, {});
    for (int i = 1; i <= n; ++i) {
        LiveMatch live;
        live.Id = i;
        live.DefIndex = static_cast<std::int16_t>(i);
        live.JadeValue = 500;
        tables.LiveMatches.push_back(live);
    }
    tables.LiveMatchCount = n;
    tables.IndexLiveMatches();
    for (int i = 1; i <= n; ++i) {
        for (std::int32_t value : {0, INT32_MAX}) {
            try {
                tables.CopyPrizeTableToLiveMatch(i, value, QString());
            } catch (const vb::Error&) {
                // an amount beyond a Double: the handler's error exit
            }
        }
    }
}

void readCatalogue(QByteArrayView document, int priceRegion)
{
    MatchTables tables;
    tables.PriceRegion = priceRegion;
    try {
        if (catalogue::Parse(document, tables))
            copyPrizes(tables);
    } catch (const catalogue::CatalogueFault&) {
    } catch (const vb::Error&) {
    }
}

void checkCacheName(QByteArrayView bytes)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]+$"));
    const QString name = catalogue::CacheNameFromUrl(QString::fromUtf8(bytes));
    if (!name.isEmpty() &&
        (!safe.match(name).hasMatch() || name == QLatin1String(".") || name == QLatin1String("..")))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readCatalogue(bytes, 0);
    readCatalogue(bytes, 2);
    if (size <= 1024)
        checkCacheName(bytes);
    return 0;
}
