#pragma once
// The jade task definitions of jadetask.xml in the program folder: levels (colour and multiple)
// under "rank", tasks (id, two description lines, prizes) under "task". Read as the match
// catalogue is read; an entry that breaks the file's grammar is skipped and named in the problems,
// so that a bad file never stops the table.
//
//   <jade>
//     <rank n="2"><lvl1 color="65280" mutiple="2"/><lvl2 color="255" mutiple="3"/></rank>
//     <task n="1"><task_1 id="7" des="..." des2="..." prize="1:5;3:2"/></task>
//   </jade>

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct JadeLevel {
    std::int16_t Level = 0; // the level's number, 1..n
    std::int32_t Color = 0;
    std::uint8_t Multiple = 0;
};

struct JadeTask {
    std::int32_t Id = 0;
    QString Des;
    QString Des2;
    std::vector<std::int32_t> PrizeKinds;  // one per prize item
    std::vector<std::int32_t> PrizeCounts; // one per prize item
    std::int16_t PrizeCount = 0;
};

namespace jade {

// The tables of a document: entries 1..n of each, entry 0 unused; an entry whose element is
// missing or broken stays empty.
struct JadeTables {
    std::vector<JadeLevel> levels{1};
    std::vector<JadeTask> tasks{1};
    QStringList problems; // one line per skipped entry or section
};

// Reads the document. A document that is not well-formed XML gives empty tables and one problem.
JadeTables ParseJadeTasks(QByteArrayView document);

} // namespace jade
