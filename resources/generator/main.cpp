// mjassets: draws the program's pictures, synthesises its sound effects, records its voices and
// writes its data files. The build runs it; see resources/CMakeLists.txt.
//
//   mjassets pictures <assets folder>         res/GIF/<id>, res/CUSTOM/<id>, res/FORM/<name>, .qrc
//   mjassets data <program folder> <rule.txt> rule.ini and chat.ini, GBK
//   mjassets sounds <music folder>            the six effects
//   mjassets voices <wolan folder> <espeak>   every voice file
//   mjassets sheet <assets folder> <png> [scale]   a contact sheet of the drawn pictures

#include "contact_sheet.h"
#include "pictures.h"
#include "synth.h"
#include "texts.h"
#include "voices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int drawPictures(const QString& folder)
{
    // The pictures are independent: draw and encode them on every core, write them in order.
    const QList<pictures::Job> jobs = pictures::jobs();
    std::vector<QByteArray> encoded(std::size_t(jobs.size()));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < jobs.size(); i = next++) {
            const pictures::Job& job = jobs[i];
            encoded[std::size_t(i)] = pictures::encode(job.format, job.draw());
        }
    };
    const int threads = std::max(1, QThread::idealThreadCount());
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }

    QString qrc =
        QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const QString relative = QStringLiteral("res/%1/%2").arg(jobs[i].type, jobs[i].name);
        if (encoded[std::size_t(i)].isEmpty()) {
            std::fprintf(stderr, "picture %s could not be drawn\n", qPrintable(relative));
            return 1;
        }
        if (!writeFile(QDir(folder).filePath(relative), encoded[std::size_t(i)])) {
            return 1;
        }
        qrc += QStringLiteral("  <file>%1</file>\n").arg(relative);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    // The resource list last: the build takes it as the sign that every picture is there.
    if (!writeFile(QDir(folder).filePath(QStringLiteral("mj_assets.qrc")), qrc.toUtf8())) {
        return 1;
    }
    std::printf("%lld pictures on %d threads\n", qlonglong(jobs.size()), threads);
    return 0;
}

int writeData(const QString& folder, const QString& ruleSource)
{
    QFile rule(ruleSource);
    if (!rule.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(ruleSource));
        return 1;
    }
    const QString text = QString::fromUtf8(rule.readAll());
    const bool ok =
        writeFile(QDir(folder).filePath(QStringLiteral("rule.ini")), texts::toGbkLines(text)) &&
        writeFile(QDir(folder).filePath(QStringLiteral("chat.ini")), texts::chatIni());
    return ok ? 0 : 1;
}

int writeSounds(const QString& folder)
{
    for (const synth::Effect& e : synth::effects()) {
        if (!writeFile(QDir(folder).filePath(QString::fromLatin1(e.file)), synth::wav(e.make()))) {
            return 1;
        }
    }
    return 0;
}

int recordVoices(const QString& folder, const QString& espeak)
{
    if (!voices::record(folder, espeak)) {
        return 1;
    }
    // The stamp that tells the build the folder is complete.
    return writeFile(QDir(folder).filePath(QStringLiteral(".recorded")),
                     QByteArray::number(voices::allLines().size()))
               ? 0
               : 1;
}

int usage()
{
    std::fprintf(stderr, "usage: mjassets pictures|data|sounds|voices|sheet <folder> ...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return usage();
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const bool drawing = mode == u"pictures" || mode == u"sheet";
    if (drawing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QCoreApplication> app;
    if (drawing) {
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList args = app->arguments();
    try {
        if (mode == u"pictures") {
            return drawPictures(args[2]);
        }
        if (mode == u"data" && args.size() >= 4) {
            return writeData(args[2], args[3]);
        }
        if (mode == u"sounds") {
            return writeSounds(args[2]);
        }
        if (mode == u"voices" && args.size() >= 4) {
            return recordVoices(args[2], args[3]);
        }
        if (mode == u"sheet" && args.size() >= 4) {
            const double scale = args.size() >= 5 ? args[4].toDouble() : 1.0;
            return contact_sheet::build(args[2], scale > 0 ? scale : 1.0).save(args[3]) ? 0 : 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mjassets: %s\n", e.what());
        return 1;
    }
    return usage();
}
