// The jade task reader: any bytes are read as jadetask.xml. Every outcome is a table of entries
// 1..n with a problem line for each entry it skipped; an exception, a sanitizer report or a crash
// is a failure, and so is a task whose prize count differs from its prize lists.

#include "rewards/jade_file.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const jade::JadeTables tables = jade::ParseJadeTasks(bytes);
    if (tables.levels.empty() || tables.tasks.empty())
        std::abort();
    for (const JadeTask& task : tables.tasks) {
        if (task.PrizeKinds.size() != task.PrizeCounts.size() ||
            static_cast<std::size_t>(task.PrizeCount) != task.PrizeKinds.size())
            std::abort();
    }
    return 0;
}
