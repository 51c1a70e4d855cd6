#include "voices.h"

#include "texts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <deque>
#include <memory>

namespace voices {

namespace {

// A voice set: the file-name prefix "v" & voice code & variant & gender digit & voice number, and
// how espeak-ng speaks it.
struct VoiceSet {
    const char* prefix;
    const char* voice; // espeak-ng voice and variant
    int pitch;         // 0..99
    int speed;         // words per minute
};

const VoiceSet kSets[] = {
    {"v271002", "cmn+f2", 62, 165}, {"v272002", "cmn+f4", 74, 150}, {"v273002", "cmn+f5", 50, 182},
    {"v271013", "cmn+m3", 42, 160}, {"v272013", "cmn+m1", 28, 145}, {"v273013", "cmn+m7", 55, 178},
};

struct Suffix {
    QString suffix;
    QString text;
};

QList<Suffix> suffixes()
{
    QList<Suffix> list = {
        {QStringLiteral("01"), QStringLiteral("吃")},
        {QStringLiteral("02"), QStringLiteral("碰")},
        {QStringLiteral("03"), QStringLiteral("杠")},
        {QStringLiteral("04"), QStringLiteral("胡了")},
        {QStringLiteral("38"), QStringLiteral("要杠吗")},
    };
    for (int suit : {1, 2, 4, 8}) {
        for (int rank = 1; rank <= (suit == 1 ? 7 : 9); ++rank) {
            list.append({QStringLiteral("%1%2").arg(suit).arg(rank), texts::tileName(suit, rank)});
        }
    }
    // Phrase voices: "02" for the first list, "01" for the second, then the number in two digits.
    const struct {
        const char* kind;
        QStringList phrases;
    } lists[] = {{"02", texts::phrases1()}, {"01", texts::phrases2()}};
    for (const auto& l : lists) {
        for (qsizetype k = 0; k < l.phrases.size(); ++k) {
            list.append({QStringLiteral("%1%2")
                             .arg(QLatin1String(l.kind))
                             .arg(k + 1, 2, 10, QLatin1Char('0')),
                         l.phrases[k]});
        }
    }
    return list;
}

} // namespace

QList<Line> allLines()
{
    QList<Line> lines;
    const QList<Suffix> all = suffixes();
    for (int set = 0; set < int(std::size(kSets)); ++set) {
        for (const Suffix& s : all) {
            lines.append(
                {QString::fromLatin1(kSets[set].prefix) + s.suffix + QStringLiteral(".wav"), s.text,
                 set});
        }
    }
    return lines;
}

bool record(const QString& folder, const QString& espeak)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    const QList<Line> lines = allLines();
    const int parallel = std::max(2, QThread::idealThreadCount());
    struct Job {
        std::unique_ptr<QProcess> process;
        QString path;
    };
    std::deque<Job> running;
    bool ok = true;

    auto finishOldest = [&]() {
        Job job = std::move(running.front());
        running.pop_front();
        job.process->waitForFinished(60000);
        const QFileInfo written(job.path);
        if (job.process->exitStatus() != QProcess::NormalExit || job.process->exitCode() != 0 ||
            !written.exists() || written.size() <= 44) {
            std::fprintf(stderr, "espeak-ng failed on %s: %s\n", qPrintable(job.path),
                         job.process->readAllStandardError().constData());
            ok = false;
        }
    };

    for (const Line& line : lines) {
        if (int(running.size()) >= parallel) {
            finishOldest();
        }
        const VoiceSet& set = kSets[line.set];
        Job job{std::make_unique<QProcess>(), QDir(folder).filePath(line.file)};
        job.process->setProgram(espeak);
        job.process->setArguments({QStringLiteral("-v"), QString::fromLatin1(set.voice),
                                   QStringLiteral("-p"), QString::number(set.pitch),
                                   QStringLiteral("-s"), QString::number(set.speed),
                                   QStringLiteral("-w"), job.path, line.text});
        job.process->start();
        if (!job.process->waitForStarted(10000)) {
            std::fprintf(stderr,
                         "cannot run %s: espeak-ng is needed to record the voices "
                         "(scripts/lib.sh installs it: apt-get install espeak-ng)\n",
                         qPrintable(espeak));
            return false;
        }
        running.push_back(std::move(job));
    }
    while (!running.empty()) {
        finishOldest();
    }
    return ok;
}

} // namespace voices
