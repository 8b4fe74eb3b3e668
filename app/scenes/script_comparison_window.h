// The script comparison window: for one scene at a time, the scene as the script now stands beside
// its latest earlier version, each paragraph without a counterpart in the other version in red;
// Previous and Next step through the listed scenes of the same revision. It only reads, and runs
// modally.

#pragma once

#include "kestrin/core/production.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace brannock {
class DualTableViewScrollView;
}

namespace tarvo {

class SceneScriptView;

// Main thread only. The production outlives the window.
class ScriptComparisonWindow : public QDialog {
    Q_OBJECT

public:
    ScriptComparisonWindow(kestrin::Production& production, QStringList scenes,
                           const QString& startingSceneUUID, QWidget* parent = nullptr);

    // Shows the scene named by currentSceneUUID().
    void refreshView();
    void previous();
    void next();

    const QString& currentSceneUUID() const { return m_currentSceneUUID; }
    QLabel* lblScene() const { return m_lblScene; }
    QLabel* lblHasMultipleStrips() const { return m_lblHasMultipleStrips; }
    QPushButton* cmdPrevious() const { return m_cmdPrevious; }
    QPushButton* cmdNext() const { return m_cmdNext; }
    SceneScriptView* currentPane() const { return m_current; }
    SceneScriptView* previousPane() const { return m_previous; }

private:
    void step(int offset);

    kestrin::Production& m_production;
    QStringList m_scenes;
    QString m_currentSceneUUID;
    QLabel* m_lblScene = nullptr;
    QLabel* m_lblHasMultipleStrips = nullptr;
    brannock::DualTableViewScrollView* m_scrCurrentVersion = nullptr;
    brannock::DualTableViewScrollView* m_scrPreviousVersion = nullptr;
    QPushButton* m_cmdPrevious = nullptr;
    QPushButton* m_cmdNext = nullptr;
    SceneScriptView* m_current = nullptr;
    SceneScriptView* m_previous = nullptr;
};

}  // namespace tarvo
