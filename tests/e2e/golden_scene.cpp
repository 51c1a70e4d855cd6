#include "golden_scene.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

QString quickScenario(const QString& file)
{
    QFile scenario(QStringLiteral(MJ_TOOLS_DIR "/scenarios/") + file);
    if (!scenario.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(scenario.readAll());
    text.replace(QRegularExpression(QStringLiteral("^pause ([0-9]{1,4})$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("pause 60"));
    return text;
}

QString quickScenarioUpTo(const QString& file, const QString& line, int count)
{
    QStringList kept;
    for (const QString& l : quickScenario(file).split(QLatin1Char('\n'))) {
        kept << l;
        if (l.startsWith(line) && --count == 0)
            return kept.join(QLatin1Char('\n')) + QStringLiteral("\npause 86400000\n");
    }
    return {};
}

QJsonObject sceneWindow(const QJsonObject& dump, const QString& window)
{
    for (const QJsonValue& w : dump[QStringLiteral("windows")].toArray())
        if (w[QStringLiteral("window")].toString() == window)
            return w.toObject();
    return {};
}

QJsonObject sceneControl(const QJsonObject& dump, const QString& name, int index)
{
    for (const QJsonValue& c :
         sceneWindow(dump, QStringLiteral("MainForm"))[QStringLiteral("controls")].toArray())
        if (c[QStringLiteral("name")].toString() == name &&
            c[QStringLiteral("index")].toInt() == index)
            return c.toObject();
    return {};
}

namespace {

// The controls of a window of the dump whose name is listed, in the dump's order.
QJsonArray namedControls(const QJsonObject& dump, const QString& window, const QStringList& names)
{
    QJsonArray controls;
    for (const QJsonValue& c : sceneWindow(dump, window)[QStringLiteral("controls")].toArray())
        if (names.contains(c[QStringLiteral("name")].toString()))
            controls.append(c);
    return controls;
}

// How a golden line begins: the control's name, index, place, size and visibility.
QString placeLine(const QJsonValue& c)
{
    return QStringLiteral("%1 %2 at %3,%4 size %5x%6 %7")
        .arg(c[QStringLiteral("name")].toString())
        .arg(c[QStringLiteral("index")].toInt())
        .arg(c[QStringLiteral("left")].toDouble())
        .arg(c[QStringLiteral("top")].toDouble())
        .arg(c[QStringLiteral("width")].toDouble())
        .arg(c[QStringLiteral("height")].toDouble())
        .arg(c[QStringLiteral("visible")].toBool() ? QStringLiteral("shown")
                                                   : QStringLiteral("hidden"));
}

} // namespace

QStringList controlLines(const QJsonObject& dump, const QStringList& names, HiddenPictures hidden)
{
    QStringList lines;
    for (const QJsonValue& c : namedControls(dump, QStringLiteral("MainForm"), names)) {
        QString line = placeLine(c);
        if (c[QStringLiteral("visible")].toBool() || hidden == HiddenPictures::Written)
            line += QStringLiteral(" picture %1").arg(c[QStringLiteral("picture")].toInt());
        lines << line;
    }
    return lines;
}

namespace {

QJsonObject mainForm(const QJsonObject& dump)
{
    for (const QJsonValue& window : dump[QStringLiteral("windows")].toArray())
        if (window[QStringLiteral("window")].toString() == QStringLiteral("MainForm"))
            return window.toObject();
    return {};
}

// A control's place as it is painted: the model rounded.
QRect paintedRect(const QJsonValue& c)
{
    const auto at = [&c](const char* key) { return qRound(c[QLatin1String(key)].toDouble()); };
    return QRect(at("left"), at("top"), at("width"), at("height"));
}

QString nameOf(const QJsonValue& c)
{
    const int index = c[QStringLiteral("index")].toInt();
    return c[QStringLiteral("name")].toString() +
           (index >= 0 ? QStringLiteral("(%1)").arg(index) : QString());
}

bool named(const QJsonValue& c, const char* name)
{
    return c[QStringLiteral("name")].toString() == QLatin1String(name);
}

bool visible(const QJsonValue& c)
{
    return c[QStringLiteral("visible")].toBool();
}

bool tile(const QJsonValue& c)
{
    return named(c, "MJ_Image");
}

// A tile image showing a face: the tile pictures are 201 + 36 x view + 9 x suit + rank - 1, and
// the two after the seven honours of each view are backs.
bool tileFace(const QJsonValue& c)
{
    const int n = c[QStringLiteral("picture")].toInt() - 201;
    return tile(c) && n >= 0 && n < 180 && n % 36 != 7 && n % 36 != 8;
}

bool claimButton(const QJsonValue& c)
{
    return named(c, "Operation");
}

// The wealth multiple's plate, whose box holds the digit.
bool wealthPlate(const QJsonValue& c)
{
    return named(c, "Imgwealth");
}

// The notice label while it asks for a chest (it also carries the props notices and the coins).
bool chestPrompt(const QJsonValue& c)
{
    const QString caption = c[QStringLiteral("caption")].toString();
    return named(c, "LbProp") && (caption.startsWith(QStringLiteral("请选择一个宝箱打开")) ||
                                  caption.startsWith(QStringLiteral("请等待")));
}

// The web panel's picture and the ad page in it.
bool webPanel(const QJsonValue& c)
{
    return named(c, "Bird") || named(c, "WebBrowser1");
}

bool chatStrip(const QJsonValue& c)
{
    return named(c, "imgLocation");
}

// Pairs of visible controls on the table that must not share a pixel, whichever lies in front.
struct Apart {
    bool (*first)(const QJsonValue&);
    bool (*second)(const QJsonValue&);
};

const Apart kApart[] = {
    // The claim buttons leave the discards (the own row lies just above them) to be seen.
    {claimButton, tileFace},
    // The left seat's hand beside the wealth multiple, not over it.
    {tile, wealthPlate},
    // The chest prompt off the discards and the hands.
    {chestPrompt, tileFace},
    // The web panel below the chat tool-bar strip, not over its end.
    {webPanel, chatStrip},
};

} // namespace

QStringList tableFaults(const QJsonObject& dump)
{
    const QJsonObject form = mainForm(dump);
    QStringList faults;
    QRect table;
    for (const QJsonValue& box : form[QStringLiteral("boxes")].toArray())
        if (box[QStringLiteral("name")].toString() == QStringLiteral("Pic1"))
            table = QRect(0, 0, box[QStringLiteral("width")].toInt(),
                          box[QStringLiteral("height")].toInt());
    if (table.isEmpty())
        return {QStringLiteral("no table surface Pic1")};

    // The windowed controls on the table that show.
    QList<QJsonValue> windowed;
    for (const char* kind : {"lists", "texts", "boxes"})
        for (const QJsonValue& w : form[QLatin1String(kind)].toArray())
            if (w[QStringLiteral("parent")].toString() == QStringLiteral("Pic1") &&
                w[QStringLiteral("visible")].toBool())
                windowed << w;

    const QJsonArray controls = form[QStringLiteral("controls")].toArray();
    // The windowed controls take part in the pairs too (the ad page is one).
    QList<QJsonValue> all = windowed;
    for (const QJsonValue& c : controls)
        if (visible(c))
            all << c;
    for (const Apart& apart : kApart)
        for (const QJsonValue& a : all)
            for (const QJsonValue& b : all)
                if (apart.first(a) && apart.second(b) && paintedRect(a).intersects(paintedRect(b)))
                    faults << nameOf(a) + QStringLiteral(" lies over ") + nameOf(b);
    const QStringList inside = {QStringLiteral("Host"), QStringLiteral("Time_Img")};
    const QStringList clickable = {QStringLiteral("imgword1"), QStringLiteral("imgword2"),
                                   QStringLiteral("Lbchat"), QStringLiteral("Bank"),
                                   QStringLiteral("bt_prizesort")};
    for (const QJsonValue& c : controls) {
        if (c[QStringLiteral("surface")].toString() != QStringLiteral("Pic1"))
            continue;
        const QString name = c[QStringLiteral("name")].toString();
        const QRect place = paintedRect(c);
        const bool shown = c[QStringLiteral("visible")].toBool();
        if (inside.contains(name) && (place.isEmpty() || !table.contains(place)))
            faults << QStringLiteral("%1 at %2,%3 size %4x%5 is not inside the table")
                          .arg(nameOf(c))
                          .arg(place.left())
                          .arg(place.top())
                          .arg(place.width())
                          .arg(place.height());
        // The claim bubbles hold no picture of their own: the action word inside is the picture.
        if (shown && c[QStringLiteral("kind")].toString() == QStringLiteral("Image") &&
            c[QStringLiteral("pictureEmpty")].toBool() && name != QStringLiteral("Speak"))
            faults << nameOf(c) + QStringLiteral(" shows without a picture");
        // Nothing hides the chest prompt while the player has to pick a chest.
        const bool mustShow = shown && (clickable.contains(name) || chestPrompt(c));
        if (!mustShow)
            continue;
        const int z = c[QStringLiteral("z")].toInt();
        for (const QJsonValue& above : controls)
            if (above[QStringLiteral("surface")] == c[QStringLiteral("surface")] &&
                above[QStringLiteral("z")].toInt() > z &&
                above[QStringLiteral("visible")].toBool() && paintedRect(above).intersects(place))
                faults << nameOf(above) + QStringLiteral(" lies over ") + nameOf(c);
        for (const QJsonValue& w : windowed)
            if (paintedRect(w).intersects(place))
                faults << nameOf(w) + QStringLiteral(" lies over ") + nameOf(c);
    }
    return faults;
}

namespace {

bool updatingGolden()
{
    return qEnvironmentVariableIsSet("MJ_UPDATE_GOLDEN");
}

// The golden file's lines (none while updating, when the file is written instead).
void readGolden(const QString& goldenPath, QStringList& golden)
{
    if (updatingGolden())
        return;
    QFile file(goldenPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    golden = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Updating, writes the scene as the golden file; else compares it with the golden lines and
// reports the faults of the dump it came from.
void settleGolden(const QString& goldenPath, const QStringList& golden, const QStringList& scene,
                  const QJsonObject& dump, const QString& clientErrors)
{
    if (updatingGolden()) {
        QFile file(goldenPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((scene.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_EQ(scene.size(), golden.size()) << clientErrors.toStdString();
    for (qsizetype i = 0; i < scene.size(); ++i)
        EXPECT_EQ(scene[i].toStdString(), golden[i].toStdString());
    const QStringList faults = tableFaults(dump);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// Waits (generously) until the run's scene, as `lines` writes it, is the golden file's; updating,
// writes the scene once it has settled.
void expectGoldenLines(LoopbackRun& run, const QString& goldenPath,
                       const std::function<QStringList(const QJsonObject&)>& lines)
{
    const bool update = updatingGolden();
    QStringList golden;
    ASSERT_NO_FATAL_FAILURE(readGolden(goldenPath, golden));
    QJsonObject dump;
    QStringList scene;
    const QDeadlineTimer deadline(update ? 45000 : 120000);
    while (!deadline.hasExpired()) {
        dump = run.sceneDump();
        scene = lines(dump);
        if (!update && scene == golden)
            break;
        QThread::msleep(100);
    }
    settleGolden(goldenPath, golden, scene, dump, run.clientErrors());
}

} // namespace

void expectGoldenScene(LoopbackRun& run, const QString& goldenPath, const QStringList& names,
                       HiddenPictures hidden)
{
    expectGoldenLines(run, goldenPath,
                      [&](const QJsonObject& dump) { return controlLines(dump, names, hidden); });
}

QStringList windowLines(const QJsonObject& dump, const QString& window, const QStringList& names)
{
    QStringList lines;
    for (const QJsonValue& c : namedControls(dump, window, names)) {
        QString line = placeLine(c);
        const QString caption = c[QStringLiteral("caption")].toString();
        if (!caption.isEmpty())
            line += QStringLiteral(" caption ") + caption;
        lines << line;
    }
    return lines;
}

void expectGoldenWindow(LoopbackRun& run, const QString& goldenPath, const QString& window,
                        const QStringList& names)
{
    expectGoldenLines(run, goldenPath,
                      [&](const QJsonObject& dump) { return windowLines(dump, window, names); });
}

void expectGoldenMoment(LoopbackRun& run, const QString& goldenPath, const QStringList& names,
                        const std::function<bool(const QJsonObject&)>& moment)
{
    const bool update = updatingGolden();
    QStringList golden;
    ASSERT_NO_FATAL_FAILURE(readGolden(goldenPath, golden));
    QJsonObject dump;
    ASSERT_TRUE(waitFor(
        [&] {
            dump = run.sceneDump();
            return moment(dump);
        },
        120000))
        << run.clientErrors().toStdString();
    // The moment can begin while the table still settles (the last discard blinks for a few
    // ticks): its scene is the one that matches the golden file, or, when none does while the
    // moment lasts, the last one of the moment. Updating, it is the scene that stays the same for
    // kSettledPolls polls in a row.
    constexpr int kSettledPolls = 20;
    QStringList scene = controlLines(dump, names);
    int unchanged = 0;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && (update ? unchanged < kSettledPolls : scene != golden)) {
        QThread::msleep(100);
        const QJsonObject next = run.sceneDump();
        if (next.isEmpty())
            continue; // caught while the client writes it
        if (!moment(next))
            break;
        const QStringList lines = controlLines(next, names);
        unchanged = lines == scene ? unchanged + 1 : 0;
        dump = next;
        scene = lines;
    }
    settleGolden(goldenPath, golden, scene, dump, run.clientErrors());
}

QString goldenFile(const QString& scene, QSize screen)
{
    return QStringLiteral(MJ_GOLDEN_DIR "/%1_%2x%3.txt")
        .arg(scene)
        .arg(screen.width())
        .arg(screen.height());
}
