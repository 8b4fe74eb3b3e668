// The script comparison window.

#include "app/scenes/script_comparison_window.h"

#include "app/common/scene_script_view.h"
#include "app/scenes/script_comparison.h"
#include "app/shell/dialogs/bold_label.h"
#include "brannock/views/dual_table_view_scroll_view.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_record.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds the dialog's widgets once and refills them for each scene shown. The state that moves is
// m_currentSceneUUID: step() changes it and calls refreshView(), which looks the scene up,
// replaces both panes and sets the labels and buttons. The rules it applies, such as the title and
// the older version to compare with, come from the free functions of script_comparison.h. The
// constructor calls refreshView() last, because that needs the labels, scroll views and buttons to
// exist.
ScriptComparisonWindow::ScriptComparisonWindow(kestrin::Production& production, QStringList scenes,
                                               const QString& startingSceneUUID, QWidget* parent)
    : QDialog(parent),
      m_production(production),
      m_scenes(std::move(scenes)),
      m_currentSceneUUID(startingSceneUUID) {
    setObjectName(QStringLiteral("scriptComparisonWindow"));
    setWindowTitle(comparisonWindowTitle(production.title()));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_lblScene = newBoldLabel(QString(), this);
    layout->addWidget(m_lblScene);
    m_lblHasMultipleStrips =
        new QLabel(tr("This scene is covered by more than one strip: check each of them."), this);
    m_lblHasMultipleStrips->setStyleSheet(QStringLiteral("color: #b00;"));
    layout->addWidget(m_lblHasMultipleStrips);
    auto* panes = new QGridLayout;
    panes->addWidget(new QLabel(tr("Current Version"), this), 0, 0);
    panes->addWidget(new QLabel(tr("Previous Version"), this), 0, 1);
    m_scrCurrentVersion = new brannock::DualTableViewScrollView(this);
    m_scrPreviousVersion = new brannock::DualTableViewScrollView(this);
    panes->addWidget(m_scrCurrentVersion, 1, 0);
    panes->addWidget(m_scrPreviousVersion, 1, 1);
    // The stretch of 1 gives the spare height to the panes; the labels and the button row have
    // none.
    layout->addLayout(panes, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdPrevious = new QPushButton(tr("Previous"), this);
    m_cmdNext = new QPushButton(tr("Next"), this);
    auto* cmdClose = new QPushButton(tr("Close"), this);
    buttons->addWidget(m_cmdPrevious);
    buttons->addWidget(m_cmdNext);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(m_cmdPrevious, &QPushButton::clicked, this, &ScriptComparisonWindow::previous);
    connect(m_cmdNext, &QPushButton::clicked, this, &ScriptComparisonWindow::next);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(1120, 760);
    refreshView();
}

void ScriptComparisonWindow::refreshView() {
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(m_production, m_currentSceneUUID);
    // The panes go with their views, giving their paragraphs back.
    delete m_scrCurrentVersion->takeWidget();
    delete m_scrPreviousVersion->takeWidget();
    // Cleared because they still point at the panes just deleted; without this, currentPane() and
    // previousPane() would hand out dead widgets when the scene is not found or has no older
    // version.
    m_current = nullptr;
    m_previous = nullptr;
    // A key without a record hides the warning, empties the label and leaves both sides blank.
    m_lblHasMultipleStrips->setVisible(scene &&
                                       sceneHasMultipleStrips(m_production, m_currentSceneUUID));
    m_lblScene->setText(scene ? kestrin::sceneNumberWithHeading(*scene) : QString());
    if (scene) {
        const kestrin::ScenePtr previous = previousVersionOfScene(m_production, *scene);
        m_current = new SceneScriptView(m_production);
        // Each pane compares with the other's scene, so differences show on both sides. Without an
        // older version this passes null and the right side stays empty.
        m_current->setCompareWithScene(previous);
        m_current->setScenes({scene});
        if (previous) {
            m_previous = new SceneScriptView(m_production);
            m_previous->setCompareWithScene(scene);
            m_previous->setScenes({previous});
            m_scrPreviousVersion->setWidget(m_previous);
        }
        m_scrCurrentVersion->setWidget(m_current);
    }
    // In a list of three, the first scene shows Next, the second both buttons, the third Previous.
    const ComparisonButtons buttons = comparisonButtons(m_scenes, m_currentSceneUUID);
    m_cmdPrevious->setVisible(buttons.previous);
    m_cmdNext->setVisible(buttons.next);
}

void ScriptComparisonWindow::step(int offset) {
    // With three scenes and the last shown, +1 gives 3, which is out of range, so the scene stays
    // and nothing is rebuilt.
    const qsizetype index = m_scenes.indexOf(m_currentSceneUUID) + offset;
    if (index >= 0 && index < m_scenes.size()) {
        m_currentSceneUUID = m_scenes[index];
        refreshView();
    }
}

void ScriptComparisonWindow::previous() {
    step(-1);
}

void ScriptComparisonWindow::next() {
    step(1);
}

}  // namespace tarvo
