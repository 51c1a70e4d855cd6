// The catalogue document, its cache and its download.

#include "match_fixture.h"

#include "core/gbk.h"
#include "frames/match_frames.h"
#include "match/catalogue.h"
#include "media/md5.h"

namespace {

const QString kCatalogue = QStringLiteral(
    R"(<?xml version="1.0" encoding="%1"?>
<root>
  <item n="2">
    <g1 id="3" na="香烟" des="d" un="包" sid="1" price="10" pricenorth="12"/>
    <g2 id="9" na="门票" des="d" un="张" sid="2" price="20" pricenorth="25"/>
  </item>
  <room_chip n="3"><roomchipnum1 id="r1" num="5"/><roomchipnum3 id="r3" num="7"/></room_chip>
  <matchinfo n="2">
    <m1 id="11" na="快赛" rm="r" mtype="1" ex="g:500;;3:2" ut="8" utl="4" des="d" rl="l"
        pz="1;g:1000|2;g:500;1:0.5|3"/>
    <m2 id="12" na="大赛" rm="r" mtype="2" ex="g:100;9:1" ut="8" utl="4" des="d" rl="l"
        pz="1;9:2;g:0|2;g500"/>
  </matchinfo>
</root>)");

QByteArray document(const char* encoding)
{
    const QString text = kCatalogue.arg(QLatin1String(encoding));
    return QByteArray(encoding) == "UTF-8" ? text.toUtf8() : gbk::encode(text);
}

} // namespace

TEST(Catalogue, ReadsBothEncodings)
{
    for (const char* encoding : {"UTF-8", "GB2312", "gbk"}) {
        MatchTables t;
        ASSERT_TRUE(catalogue::Parse(document(encoding), t)) << encoding;
        ASSERT_EQ(t.PropCount, 2);
        EXPECT_EQ(t.PropCatalogue[1].Name, "香烟") << encoding;
        EXPECT_EQ(t.PropCatalogue[1].IconId, 567);
        EXPECT_EQ(t.PropCatalogue[2].IconId, 855);
        EXPECT_EQ(t.PropCatalogue[2].Price, 20);
        EXPECT_EQ(t.RoomChipCount, 3);
        EXPECT_EQ(t.RoomChipTable[2].RoomId, "") << "a missing room limit stays empty";
        EXPECT_EQ(t.RoomChipTable[3].MaxChips, 7);
        ASSERT_EQ(t.MatchDefCount, 2);
        const MatchDefinition& quick = t.MatchDefs[1];
        EXPECT_EQ(quick.FeeText, "500金币") << "the empty item stops the fee";
        ASSERT_EQ(quick.PrizeTable.size(), 3u);
        EXPECT_EQ(quick.PrizeTable[0], (PrizeRow{"第1名", "1000金币", ""}));
        EXPECT_EQ(quick.PrizeTable[1], (PrizeRow{"第2名", "500金币+翡翠奖励×0.5", "0.5"}));
        EXPECT_EQ(quick.PrizeTable[2], PrizeRow{}) << "entry 3 has no reward and stops the table";
        EXPECT_EQ(t.MatchDefs[2].FeeText, "100金币+1门票");
        EXPECT_EQ(t.MatchDefs[2].PrizeTable[0].RewardText, "2张门票");
        EXPECT_EQ(t.MatchDefs[2].PrizeTable[1], (PrizeRow{"第2名", "", ""}));
        EXPECT_EQ(t.GetMatchTypeById(12), 2);
    }
}

TEST(Catalogue, IconsAndPrices)
{
    for (auto [id, icon] : std::initializer_list<std::pair<int, int>>{
             {1, 568}, {8, 571}, {9, 855}, {20, 866}, {21, 786}, {0, 786}, {-3, 786}})
        EXPECT_EQ(PropIconId(id), icon) << id;
    MatchTables north;
    north.PriceRegion = 2;
    ASSERT_TRUE(catalogue::Parse(document("UTF-8"), north));
    EXPECT_EQ(north.PropCatalogue[2].Price, 25);
    const QByteArray noPrice =
        QByteArray(R"(<r><item n="1"><g1 id="1" na="a" des="d" un="u" sid="1" )"
                   R"(pricenorth="5"/></item><matchinfo n="0"/></r>)");
    MatchTables t;
    EXPECT_THROW(catalogue::Parse(noPrice, t), catalogue::CatalogueFault);
    EXPECT_FALSE(catalogue::Parse(noPrice, north)) << "no matches";
}

TEST(Catalogue, BrokenDocuments)
{
    MatchTables t;
    EXPECT_FALSE(catalogue::Parse("<root><matchinfo n=\"1\">", t)) << "not well-formed";
    EXPECT_FALSE(catalogue::Parse("<root/>", t)) << "no matchinfo";
    EXPECT_THROW(catalogue::Parse(R"(<r><matchinfo n="2"><m1 id="1" na="a" rm="" mtype="1" ex="" )"
                                  R"(ut="1" utl="1" des="" rl="" pz="1;g:5"/></matchinfo></r>)",
                                  t),
                 catalogue::CatalogueFault)
        << "m2 is missing";
    EXPECT_EQ(t.MatchDefs[1].Id, 1) << "what was read stays";
    EXPECT_THROW(catalogue::Parse(R"(<r><matchinfo n="1"><m1 id="1" na="a" rm="" mtype="x" ex="" )"
                                  R"(ut="1" utl="1" des="" rl="" pz="1"/></matchinfo></r>)",
                                  t),
                 vb::Error);
    EXPECT_THROW(
        catalogue::Parse(R"(<r><matchinfo n="1"><m1 id="3000000000" na="a" rm="" mtype="1")"
                         R"( ex="" ut="1" utl="1" des="" rl="" pz="1"/></matchinfo></r>)",
                         t),
        vb::Error)
        << "an id beyond 32 bits";
}

TEST(Catalogue, CacheNames)
{
    for (auto [url, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"http://h/x/cat.xml", "cat.xml"},
             {"https://h/cat_2-1.xml?v=3#top", "cat_2-1.xml"},
             {"http://h/x/", ""},
             {"http://h/x/..", ""},
             {"http://h/%2e%2e%2fmjtable", ""},
             {"http://h/a b.xml", ""},
             {"ftp://h/cat.xml", ""},
             {"file:///etc/passwd", ""},
             {"cat.xml", ""}})
        EXPECT_EQ(catalogue::CacheNameFromUrl(url), QString::fromLatin1(name)) << url;
}

TEST_F(MatchTest, LinkWithValidCacheParsesAtOnce)
{
    const QByteArray doc = document("UTF-8");
    writeCache("cat.xml", doc);
    dispatch(link(Md5OfBytes(doc).toUpper(), "http://h/cat.xml", 1, 0));
    EXPECT_EQ(m.CatalogueLoaded, vb::kTrue);
    EXPECT_EQ(m.CatalogueParsed, vb::kTrue);
    EXPECT_TRUE(transport->urls.isEmpty()) << "no request with a valid cache";
    EXPECT_EQ(m.PriceRegion, 1);
    EXPECT_EQ(m.GoldReserve, 200);
    EXPECT_EQ(m.MatchDefCount, 2);
}

TEST_F(MatchTest, BrokenCacheSwitchesTheFeatureOffOnly)
{
    const QByteArray doc = R"(<r><matchinfo n="2"/></r>)";
    writeCache("cat.xml", doc);
    m.MatchPanelEnabled = vb::kTrue;
    EXPECT_EQ(endStatus([&] { dispatch(link(Md5OfBytes(doc), "http://h/cat.xml")); }), -1);
    EXPECT_EQ(m.CatalogueLoaded, 0);
    EXPECT_EQ(m.MatchPanelEnabled, 0);
}

TEST_F(MatchTest, DownloadReplacesTheCacheOnlyWhenTheDigestMatches)
{
    const QByteArray good = document("GB2312");
    writeCache("cat.xml", "old");
    dispatch(link(Md5OfBytes(good), "http://h/cat.xml", 0, 0xFFFFFFFF));
    EXPECT_EQ(m.PriceRegion, 2);
    EXPECT_EQ(m.GoldReserve, 4294967295.0);
    EXPECT_EQ(transport->urls, QStringList{"http://h/cat.xml"});
    EXPECT_EQ(m.CatalogueDownloading, vb::kTrue);
    transport->finish(DownloadEnd::Completed, "tampered");
    EXPECT_EQ(m.CatalogueDownloading, 0);
    QFile cache(dir.path() + "/catalogue/cat.xml");
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_EQ(cache.readAll(), "old") << "a mismatch keeps the old cache";
    EXPECT_EQ(QDir(dir.path() + "/catalogue").entryList(QDir::Files | QDir::Hidden),
              QStringList{"cat.xml"})
        << "nothing but the cache is left";
    cache.close();

    dispatch(link(Md5OfBytes(good), "http://h/cat.xml"));
    transport->finish(DownloadEnd::Completed, good);
    EXPECT_EQ(m.CatalogueLoaded, vb::kTrue);
    EXPECT_EQ(m.CatalogueDownloading, 0);
    EXPECT_EQ(Md5OfFile(dir.path() + "/catalogue/cat.xml"), Md5OfBytes(good));
    EXPECT_EQ(m.MatchDefs[1].Name, "快赛");
}

// The download has a name of its own: a catalogue whose cache name is tmp.xml is put in place and
// read like any other.
TEST_F(MatchTest, ACatalogueNamedTmpXmlLoads)
{
    const QByteArray good = document("UTF-8");
    dispatch(link(Md5OfBytes(good), "http://h/tmp.xml"));
    transport->finish(DownloadEnd::Completed, good);
    EXPECT_EQ(m.CatalogueLoaded, vb::kTrue);
    EXPECT_EQ(QDir(dir.path() + "/catalogue").entryList(QDir::Files | QDir::Hidden),
              QStringList{"tmp.xml"});
    EXPECT_EQ(Md5OfFile(dir.path() + "/catalogue/tmp.xml"), Md5OfBytes(good));
}

TEST_F(MatchTest, DownloadEnds)
{
    dispatch(link("0123456789abcdef0123456789abcdef", "http://h/cat.xml"));
    transport->finish(DownloadEnd::NotFound);
    EXPECT_EQ(m.CatalogueDownloading, 0);
    EXPECT_EQ(m.MatchPanelEnabled, 0);
    dispatch(link("0123456789abcdef0123456789abcdef", "http://h/cat.xml"));
    transport->finish(DownloadEnd::Failed);
    EXPECT_EQ(m.CatalogueDownloading, vb::kTrue) << "the error state only cancels";
    dispatch(link("0123456789abcdef0123456789abcdef", "http://h/x/.."));
    EXPECT_FALSE(transport->running()) << "a new link cancels; an unsafe name fetches nothing";
    EXPECT_EQ(transport->urls.size(), 2);
    dispatch(link("      ", "http://h/cat.xml"));
    EXPECT_EQ(m.CatalogueLoaded, 0);
}

TEST_F(MatchTest, LinkTableTimeAndListSignUpByItself)
{
    const QByteArray doc = document("UTF-8");
    writeCache("cat.xml", doc);
    p.InGame = true;
    dispatch(link(Md5OfBytes(doc), "http://h/cat.xml"));
    dispatch(frames::matchTable({{.id = 11, .start = 45296, .duration = 600, .jadeValue = 500}}));
    dispatch(frames::autoSignUpSetting(60));
    dispatch(frames::serverTimeReply(45296 - 62));
    dispatch(frames::matchSignUpList({}));
    ASSERT_EQ(m.MatchPanelEnabled, vb::kTrue);
    EXPECT_TRUE(controls().ImgShowMatch.Visible());
    for (int s = 0; s < 3; ++s) {
        m.MatchTimerTick();
        clock().advance(1000);
    }
    EXPECT_NE(m.live(1).LastSignUpTick, 0) << "signed up 60 s before the start";
}
