// The paragraph editor of one scene: its heading entries (INT/EXT, set, DAY/NIGHT) and its
// paragraphs, picked in the script pane (in paragraph mode) and changed in a panel with their page
// number, type, character and text, added, deleted and moved. Every change is written at once
// (script_editing.h); Done tells the opener whether the script changed.

#pragma once

#include "app/scenes/script_editing.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace brannock {
class CustomView;
}

namespace tarvo {

class EditScriptWindow;
class SceneScriptView;

class EditScriptViewDelegate {
public:
    virtual ~EditScriptViewDelegate() = default;
    virtual void editScriptViewIsDone(EditScriptWindow* editor, bool changesToScript) = 0;
};

// Main thread only. The production outlives the editor; the scene's paragraphs and the
// production's characters stay held while it lives.
class EditScriptWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the scene of `scenes` with the key; without one the editor stays empty.
    EditScriptWindow(kestrin::Production& production,
                     const kestrin::RecordList<kestrin::Scene>& scenes,
                     const QString& startingSceneUUID, QWidget* parent = nullptr);
    ~EditScriptWindow() override;

    void setDelegate(EditScriptViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();

    // The actions of the editor.
    void sceneScriptViewDidSelectScriptPart(const QString& scriptPartUUID);
    void editScriptPart(const kestrin::ScriptPartPtr& part);
    void paragraphTypeSelected(int segment);
    void saveParagraph();
    void addScriptPart();
    void deleteScriptPart();
    void moveUp();
    void moveDown();
    // Moves the edited paragraph up or down; a refused write is told.
    void moveParagraph(bool up);
    // Tells the user a change could not be saved, beside `control`.
    void writeFailed(QWidget* control);
    void cancelParagraph();
    void done();
    // The user chose an entry of a heading box / left a heading box.
    void headingEntryChosen(HeadingEntry entry, int index);
    void headingEditingFinished(HeadingEntry entry);

    ScriptEditingSession& session() { return m_session; }
    const kestrin::ScriptPartPtr& editingScriptPart() const { return m_editingScriptPart; }
    SceneScriptView* scriptView() const { return m_scriptView; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QComboBox* headingBox(HeadingEntry entry) const;
    brannock::CustomView* vParagraph() const { return m_vParagraph; }
    QLineEdit* tfPageNumber() const { return m_tfPageNumber; }
    QButtonGroup* segType() const { return m_segType; }
    QComboBox* cmbCharacter() const { return m_cmbCharacter; }
    QLineEdit* tfModifier() const { return m_tfModifier; }
    QPlainTextEdit* tfText() const { return m_tfText; }
    QPushButton* cmdSaveParagraph() const { return m_cmdSaveParagraph; }
    QPushButton* cmdDeleteParagraph() const { return m_cmdDeleteParagraph; }
    QPushButton* cmdUp() const { return m_cmdUp; }
    QPushButton* cmdDown() const { return m_cmdDown; }
    Popover* popover() const { return m_popover; }

private:
    void buildView();
    void setScene(const kestrin::ScenePtr& scene);
    void rebuildScriptView();
    void showHeadingEntries();
    void configureMoveButtons();
    void closePanel();
    void setTypeEnabled(bool enabled);
    void setSpeechFieldsEnabled(bool enabled);
    // Any click dismisses the alert, then `act` (if set) acts on the clicked button.
    void showMessage(const QString& name, const QString& title, const QString& message,
                     const QString& button1, const QString& button2, QWidget* anchor,
                     std::function<void(AlertAnswer button)> act = {});
    void answerAddHeadingEntry(HeadingEntry entry, AlertAnswer button);
    void answerDeleteScriptPart(AlertAnswer button);

    kestrin::Production& m_production;
    ScriptEditingSession m_session;
    kestrin::ScriptPartPtr m_editingScriptPart;
    EditScriptViewDelegate* m_delegate = nullptr;
    QPointer<Popover> m_popover;
    bool m_skipIt = false;

    QLabel* m_lblHeading = nullptr;
    std::array<QComboBox*, 3> m_headingBoxes{};
    QScrollArea* m_scrScript = nullptr;
    SceneScriptView* m_scriptView = nullptr;
    brannock::CustomView* m_vParagraph = nullptr;
    QLineEdit* m_tfPageNumber = nullptr;
    QButtonGroup* m_segType = nullptr;
    QComboBox* m_cmbCharacter = nullptr;
    QLineEdit* m_tfModifier = nullptr;
    QPlainTextEdit* m_tfText = nullptr;
    QPushButton* m_cmdSaveParagraph = nullptr;
    QPushButton* m_cmdDeleteParagraph = nullptr;
    QPushButton* m_cmdUp = nullptr;
    QPushButton* m_cmdDown = nullptr;
};

}  // namespace tarvo
