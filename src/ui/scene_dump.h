#pragma once
// The scene dump, for tests and debugging: when MJTABLE_SCENE_DUMP names a file, every window of
// the program with its geometry, its surfaces' windowless controls, and its windowed controls (list
// boxes with their items, text boxes with their text, and the other named child widgets: surfaces,
// picture boxes, panels) with their geometry and visibility, are written to it as JSON, replacing
// the file atomically.
//
// {"windows": [{"window": "MainForm", "visible": true, "caption": "...",
//   "left": 0, "top": 0, "width": 1040, "height": 796, "keyboard": true,
//   "controls": [{"surface": "Pic1", "name": "MJ_Image", "index": 3, "kind": "Image",
//                 "left": 442.5, "top": 120, "width": 41, "height": 57, "visible": true,
//                 "enabled": true, "picture": 201, "pictureEmpty": false, "caption": "",
//                 "z": 0}, ...],
//   "lists": [{"name": "Sysmsg", "index": 0, "parent": "Pic1", "left": 312, "top": 696,
//              "width": 281, "height": 13, "visible": true, "items": ["..."]}],
//   "texts": [{"name": "Chat", "index": -1, "parent": "Pic1", ..., "text": "..."}],
//   "boxes": [{"name": "Pic1", "index": -1, "parent": "MainForm", ..., "kind": "Surface"}]}]}
//
// The windows are the program's windows: every Form, also those drawn inside another, and any other
// top-level widget holding a surface (Qt's own tool tips and menus are left out), sorted by name;
// a window's geometry is its place on the screen, a windowed control's is in its parent's pixels,
// "keyboard" says whether the keys typed now go to the window (the program is the active one and
// the control with the keyboard is in that window, not in a window drawn inside it),
// and its "visible" says whether it shows when its window does. Controls are listed per surface in
// drawing order, "z" counting from 0 at the back. "index" is -1 outside a control array; a windowed
// control gives its index through the dynamic property "Index". Hidden windows are included.
//
// The program writes the dump after each dispatched server frame, at the end of each tick of its
// pump timer when the scene changed since the last dump (so what a countdown or any other timer
// changed shows within a tick), and before it ends.

#include <QJsonObject>
#include <QString>

namespace ui {

inline constexpr const char* kSceneDumpVariable = "MJTABLE_SCENE_DUMP";

// The scene of every top-level window as one JSON object.
QJsonObject sceneJson();
// Writes the scene to the file atomically; false when it cannot be written.
bool writeSceneDump(const QString& path);
// Writes the scene unless the file holds this very scene already; true when it wrote.
bool writeSceneDumpIfChanged(const QString& path);
// The two above to the file MJTABLE_SCENE_DUMP names, when it is set; otherwise they cost one
// environment lookup.
void writeSceneDumpIfRequested();
void writeSceneDumpIfChangedAndRequested();

} // namespace ui
