// A table cell showing the script of one scene: a scroll area holding the scene's script pane,
// made afresh each time the cell is given a scene. The pane only reads (no picking of ranges, no
// paragraph mode, no comparison).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scene.h"

#include <QWidget>

class QScrollArea;

namespace tarvo {

class SceneScriptView;

// Main thread only. The production outlives the cell; the pane holds the scene's paragraphs in
// the production's cache until the next scene is set and while the cell lives.
class SceneScriptCellView : public QWidget {
    Q_OBJECT

public:
    explicit SceneScriptCellView(kestrin::Production& production, QWidget* parent = nullptr);

    // Stores the scene; a scene (not none) replaces the pane with a new one showing it.
    void setScene(const kestrin::ScenePtr& scene);
    const kestrin::ScenePtr& scene() const { return m_scene; }
    SceneScriptView* sceneScriptView() const { return m_sceneScriptView; }
    QScrollArea* scrScript() const { return m_scrScript; }

private:
    kestrin::Production& m_production;
    kestrin::ScenePtr m_scene;
    QScrollArea* m_scrScript = nullptr;
    SceneScriptView* m_sceneScriptView = nullptr;
};

}  // namespace tarvo
