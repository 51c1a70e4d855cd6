// The catalogue link (address, digest and the shop's two settings) and the server time.

#include "app/client.h"
#include "match/catalogue_download.h"
#include "match/match.h"
#include "match/match_fields.h"
#include "match/match_handlers.h"
#include "session/session.h"

using namespace matchfields;

namespace {

constexpr std::size_t kDigestOffset = 16;
constexpr std::size_t kDigestLast = 47;
constexpr std::size_t kUrlOffset = 48;
constexpr std::size_t kTextLast = 255;

// Where reading the address stops: its NUL, or the first position after the text's last byte.
std::size_t urlEnd(const frame::Reader& f)
{
    std::size_t at = kUrlOffset;
    while (at <= kTextLast && f.byte(at) != 0)
        at += f.byte(at) >= 0x80 ? 2 : 1;
    return at;
}

QString trimSpaces(const QString& s)
{
    qsizetype start = 0, end = s.size();
    while (start < end && s[start] == QLatin1Char(' '))
        ++start;
    while (end > start && s[end - 1] == QLatin1Char(' '))
        --end;
    return s.mid(start, end - start);
}

} // namespace

void handlers::OnMatchCatalogueLink(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    // A new link replaces whatever the previous one was fetching.
    m.transport().cancel();
    m.LiveListReceived = vb::kFalse;
    m.LiveMatchCount = 0;
    m.IndexLiveMatches();
    m.CatalogueUrl = Text(f, kUrlOffset);
    const std::size_t end = urlEnd(f);
    if (end <= kTextLast) {
        const int region = f.byte(end + 2);
        m.PriceRegion = region != 0 ? region : 2;
        const std::uint32_t reserve = f.u32(end + 4, frame::LittleEndian);
        m.GoldReserve = reserve != 0 ? static_cast<double>(reserve) : 200.0;
    }
    m.CatalogueUrl = trimSpaces(m.CatalogueUrl);
    if (m.CatalogueUrl.isEmpty()) {
        m.CatalogueLoaded = vb::kFalse;
        m.HideMatchEntry();
        return;
    }
    m.CatalogueMd5 = trimSpaces(Text(f, kDigestOffset, kDigestLast));
    if (m.CatalogueMd5.isEmpty()) {
        m.CatalogueLoaded = vb::kFalse;
        m.HideMatchEntry();
        return;
    }
    m.UseCatalogueLink();
}

void handlers::OnServerTime(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    if (m.CatalogueLoaded == 0 && m.CatalogueDownloading == 0) {
        // An ignored answer does not keep the next request waiting.
        m.TimeRequestTick = 0;
        return;
    }
    m.ServerClock = Long(frame::Reader(p.Msg), 16);
    const std::int64_t now = p.c.clock().milliseconds();
    m.TimeRequestTick = 0;
    m.TimeSyncTick = now;
    m.ClockTick = now;
    m.ClockSynced = true;
}
