// The "Select Characters" sheet of a scene: every character the scene lacks (of the series and the
// scene's episode in a series), chosen by selecting rows; Save hands the chosen candidates to the
// opener, which puts them into the scene. A character added to the production meanwhile (from the
// characters window the sheet opens) joins the list; a listed one changed meanwhile is drawn anew.

#pragma once

#include "app/scenes/scene_characters_model.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/scene.h"

#include <QWidget>
#include <vector>

class QDialog;
class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class SceneAddCharactersSheet;

class SceneAddCharactersViewDelegate {
public:
    virtual ~SceneAddCharactersViewDelegate() = default;
    virtual void sceneAddCharactersViewWantsToCancel(SceneAddCharactersSheet* sheet) = 0;
    virtual void sceneAddCharactersViewWantsToAddCharacter(SceneAddCharactersSheet* sheet) = 0;
    virtual void sceneAddCharactersViewWantsToAddCharacters(
        SceneAddCharactersSheet* sheet,
        const kestrin::RecordList<kestrin::CharacterInScene>& candidates,
        const kestrin::ScenePtr& scene) = 0;
};

// Main thread only. The production and the scene outlive the sheet.
class SceneAddCharactersSheet : public QWidget {
    Q_OBJECT

public:
    SceneAddCharactersSheet(kestrin::Production& production, const kestrin::ScenePtr& scene,
                            QWidget* parent = nullptr);
    ~SceneAddCharactersSheet() override;

    void setDelegate(SceneAddCharactersViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    // Rebuilds the candidates; the choices are not kept.
    void refreshView();
    void save();
    void cancel();

    const kestrin::RecordList<kestrin::CharacterInScene>& candidates() const {
        return m_candidates;
    }
    QListView* tvCharacters() const { return m_tvCharacters; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    void selectionChanged();

    kestrin::Production& m_production;
    kestrin::ScenePtr m_scene;
    kestrin::RecordList<kestrin::CharacterInScene> m_candidates;
    SceneCharactersModel m_model;
    QLabel* m_lblHeading = nullptr;
    QListView* m_tvCharacters = nullptr;
    QPushButton* m_cmdSave = nullptr;
    SceneAddCharactersViewDelegate* m_delegate = nullptr;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
