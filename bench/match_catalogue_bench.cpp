// Reading a large match catalogue: 10,000 match definitions with fees and prize tables naming
// props, the whole document parsed into the tables as the catalogue link and the download do.
// Our goal on this class of machine: under 50 ms per parse.

#include "match/catalogue.h"

#include <QString>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

namespace {

QByteArray generatedCatalogue(int matches)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalogue>\n");
    xml += QStringLiteral("<item n=\"20\">");
    for (int i = 1; i <= 20; ++i)
        xml += QStringLiteral("<g%1 id=\"%1\" na=\"道具%1\" des=\"说明\" un=\"个\" sid=\"%1\" "
                              "price=\"%2\"/>")
                   .arg(i)
                   .arg(i * 10);
    xml += QStringLiteral("</item><room_chip n=\"2\"><roomchipnum1 id=\"101\" num=\"50\"/>"
                          "<roomchipnum2 id=\"102\" num=\"80\"/></room_chip>");
    xml += QStringLiteral("<matchinfo n=\"%1\">").arg(matches);
    for (int i = 1; i <= matches; ++i)
        xml += QStringLiteral("<m%1 id=\"%2\" na=\"第%1场快赛\" rm=\"每小时一场\" mtype=\"1\" "
                              "ex=\"g:500;3:2\" ut=\"64\" utl=\"8\" des=\"四人一桌，积分排名\" "
                              "rl=\"打满八局\" pz=\"1;g:10000;1:0.5;9:2|2;g:5000|3;g:2000|4-10;"
                              "g:500;3:1\"/>\n")
                   .arg(i)
                   .arg(1000 + i);
    xml += QStringLiteral("</matchinfo></catalogue>\n");
    return xml.toUtf8();
}

void BM_ParseCatalogue(benchmark::State& state)
{
    const QByteArray document = generatedCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MatchTables tables;
        const bool read = catalogue::Parse(document, tables);
        benchmark::DoNotOptimize(read);
        if (!read || tables.MatchDefCount != state.range(0))
            state.SkipWithError("the catalogue was not read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * document.size());
}

// The floor under the reader: Qt's XML tokenizer alone walking the same document, every attribute
// list fetched, nothing kept.
void BM_TokenizeCatalogue(benchmark::State& state)
{
    const QByteArray document = generatedCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QXmlStreamReader reader(document);
        qsizetype attributes = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                attributes += reader.attributes().size();
        }
        benchmark::DoNotOptimize(attributes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * document.size());
}

} // namespace

BENCHMARK(BM_TokenizeCatalogue)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCatalogue)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
