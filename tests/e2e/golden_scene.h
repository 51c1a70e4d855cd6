#pragma once
// Scene dumps compared with golden files: a scenario of build/tools/scenarios played at a quicker
// pace, and the named controls of the main window's table written one line each (name, index,
// place, size, visibility, picture). With MJ_UPDATE_GOLDEN=1 the comparison writes the golden file
// from the run instead.

#include "loopback_run.h"

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// The scenario file's text with every pause of up to four digits shortened to 60 ms (the
// day-long pause at the end stays); empty when the file cannot be read.
QString quickScenario(const QString& file);

// quickScenario's text up to and with the count-th line that begins with `line`, then the day-long
// pause, so that the scene stays as the frames up to that line leave it; empty when the file
// cannot be read or holds fewer such lines.
QString quickScenarioUpTo(const QString& file, const QString& line, int count = 1);

// A window of the client in the scene, with its caption, place, visibility and controls (empty
// when there is none).
QJsonObject sceneWindow(const QJsonObject& dump, const QString& window);

// A windowless control of the main window in the scene (empty when there is none).
QJsonObject sceneControl(const QJsonObject& dump, const QString& name, int index = -1);

// The golden file of a scene at a screen size: golden/<scene>_<width>x<height>.txt.
QString goldenFile(const QString& scene, QSize screen);

// What a line says of a hidden control's picture.
enum class HiddenPictures { Written, Left };

// One line per control of the main window whose name is listed, in the dump's order.
QStringList controlLines(const QJsonObject& dump, const QStringList& names,
                         HiddenPictures hidden = HiddenPictures::Written);

// What a player must be able to see and use on the table of any scene, each a fault named by
// the control: the dealer mark and the countdown clock stand inside the table; no visible control
// lies over the chat buttons, the bag button, the prize-winner list button and the chest prompt
// (windowed controls lie over every windowless one); no visible picture control is without a
// picture; and these pairs, while both show, share no pixel: a claim button and a tile face (the
// own discards lie just above the buttons), a tile and the wealth multiple's plate, the chest
// prompt and a tile face, the web panel (its picture and the ad page) and the chat tool-bar strip.
QStringList tableFaults(const QJsonObject& dump);

// Waits (generously) until the run's scene shows the golden file's lines and reports every line
// that differs, then every fault of tableFaults; with MJ_UPDATE_GOLDEN set, writes the scene once
// it has settled instead. A test whose hidden controls keep pictures of a time that the scenario
// does not fix (frames the client may or may not have taken in before the link dropped) leaves
// their pictures out.
void expectGoldenScene(LoopbackRun& run, const QString& goldenPath, const QStringList& names,
                       HiddenPictures hidden = HiddenPictures::Written);

// The same for another window of the client (the score sheet...): one line per control of that
// window whose name is listed, with its caption, until the run's scene shows the golden file's
// lines.
QStringList windowLines(const QJsonObject& dump, const QString& window, const QStringList& names);
void expectGoldenWindow(LoopbackRun& run, const QString& goldenPath, const QString& window,
                        const QStringList& names);

// The same for a scene that lasts only a moment (a claim offer, the chests' countdown): waits
// (generously) for the first scene in which `moment` holds, lets it settle while the moment lasts
// (a blink ends), then compares it with the golden file and reports its faults; with
// MJ_UPDATE_GOLDEN set, writes the settled scene instead.
void expectGoldenMoment(LoopbackRun& run, const QString& goldenPath, const QStringList& names,
                        const std::function<bool(const QJsonObject&)>& moment);
