#pragma once
// The scene dump, for tests and debugging: when MJTABLE_SCENE_DUMP names a file, every top-level
// window's surfaces with their windowless controls, and the items or text of every list box and
// text box, are written to it as JSON, replacing the file atomically.
//
// {"windows": [{"window": "MainForm", "visible": true, "caption": "...",
//   "controls": [{"surface": "Pic1", "name": "MJ_Image", "index": 3, "kind": "Image",
//                 "left": 442.5, "top": 120, "width": 41, "height": 57, "visible": true,
//                 "enabled": true, "picture": 201, "caption": "", "z": 0}, ...],
//   "lists": [{"name": "Sysmsg", "index": 0, "items": ["..."]}],
//   "texts": [{"name": "Chat", "index": -1, "text": "..."}]}]}
//
// The windows are the top-level Forms and any other top-level widget holding a surface (Qt's own
// tool tips and menus are left out), sorted by name; controls are listed per surface in drawing
// order, "z" counting from 0 at the back. "index" is -1 outside a control array; a windowed control
// gives its index through the dynamic property "Index". Hidden windows are included.

#include <QJsonObject>
#include <QString>

namespace ui {

inline constexpr const char* kSceneDumpVariable = "MJTABLE_SCENE_DUMP";

// The scene of every top-level window as one JSON object.
QJsonObject sceneJson();
// Writes the scene to the file atomically; false when it cannot be written.
bool writeSceneDump(const QString& path);
// Writes the scene when MJTABLE_SCENE_DUMP is set; otherwise costs one environment lookup.
void writeSceneDumpIfRequested();

} // namespace ui
