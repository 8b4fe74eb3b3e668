// The script cell of one scene.

#include "app/common/scene_script_cell_view.h"

#include "app/common/scene_script_view.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvo {

// Shows one scene's script by placing a SceneScriptView in a scroll area that fills the cell; the
// area does not resize its widget, so the pane keeps its own size and scrolls.
SceneScriptCellView::SceneScriptCellView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("sceneScriptCell"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrScript = new QScrollArea(this);
    m_scrScript->setWidgetResizable(false);
    layout->addWidget(m_scrScript);
}

void SceneScriptCellView::setScene(const kestrin::ScenePtr& scene) {
    m_scene = scene;
    if (!scene) {
        return;
    }
    // The pane before goes with its paragraphs' uses.
    delete m_scrScript->takeWidget();
    m_sceneScriptView = new SceneScriptView(m_production);
    // Done before the pane enters the scroll area: with no viewport yet, it measures its text at
    // once.
    m_sceneScriptView->setScenes({scene});
    m_scrScript->setWidget(m_sceneScriptView);
}

}  // namespace tarvo
