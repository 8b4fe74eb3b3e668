// The editor of one character: heading, number with its lock, name, alias, type, gender, the cast
// actor, stand-in, drop days and disable-hold, merge, previous and next through the list it was
// opened with, and tabs with the character's scenes, elements, strips, strip elements, notes and
// attachments. Every change is written at once through CharacterEditing; questions use the shared
// alert in a popover.

#pragma once

#include "app/actors/actors_view_controller.h"
#include "app/characters/character_editing.h"
#include "app/characters/character_editor_lists.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/routed_window.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_type.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvo {

class Document;
class EntityNotesEditing;

// Main thread only. The production outlives the window.
class CharacterWindow : public QWidget,
                        public RoutedWindow,
                        public ActorsViewSelectDelegate,
                        public AddElementViewDelegate {
    Q_OBJECT

public:
    CharacterWindow(kestrin::Production& production, Document* document, QWidget* parent = nullptr);
    ~CharacterWindow() override;

    // The route's character, list and list title.
    void setRouteArguments(const QVariantMap& arguments) override;
    // An open editor found for a route to the elements tab shows that tab.
    void routeRepeated(const QVariantMap& arguments) override;
    void refreshView() override {}
    // Loads a character (giving back the one shown before).
    void setCharacterUUID(const QString& characterUUID);
    const QString& characterUUID() const { return m_characterUUID; }
    void setCharactersList(const QStringList& list, const QString& title);
    void cleanHouse();
    void configureForCurrentUser();

    // Field commits, as the fields do when their editing ends.
    void numberEdited();
    void nameEdited();
    void aliasEdited();
    void dropDaysEdited();
    void typeChosen(int index);
    // The typed text of the type box ended: the type of exactly that title is chosen.
    void typeTyped();
    void lockClicked();
    void genderClicked(const QString& gender);
    void standInClicked();
    void disableHoldClicked();
    void removeActorClicked();
    // Opens the cast actor's window.
    void openActorClicked();
    // Opens the add elements sheet on the character; a save refreshes the element lists.
    void addElementClicked();
    void addElementViewDidSave(AddElementsSheet* sheet) override;
    void addElementViewDidCancel(AddElementsSheet* sheet) override;
    // Opens the actors list as the picker of a cast actor; the chosen actor is cast.
    ActorsViewController* selectActorClicked();
    void actorsViewDidCancelSelection(ActorsViewController* view) override;
    void actorsViewDidSelectProjectActor(ActorsViewController* view,
                                         const kestrin::ActorPtr& actor) override;
    void actorsViewDidSelectMasterActor(ActorsViewController* view,
                                        const kestrin::MasterActorPtr& actor) override;
    void castActor(const kestrin::ActorPtr& actor);
    void castMasterActor(const kestrin::MasterActorPtr& masterActor);
    // Where saved actors come from (the document's master database when there is one).
    void setMasterData(kestrin::MasterData* master) { m_master = master; }
    void mergeClicked();
    // The merge proper, with the kept character picked.
    void mergeInto(const kestrin::CharacterPtr& kept);
    void previousCharacter();
    void nextCharacter();

    QLineEdit* numberField() const { return m_number; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* dropDaysField() const { return m_dropDays; }
    QLineEdit* aliasField() const { return m_alias; }
    // The message shown beside a field whose change could not be saved, if any.
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }
    QComboBox* typeBox() const { return m_type; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QTabWidget* tabs() const { return m_tabs; }
    QListWidget* scenesList() const { return m_scenes; }
    QListWidget* stripsList() const { return m_strips; }
    QListWidget* elementsList() const { return m_elements; }
    QListWidget* stripElementsList() const { return m_stripElements; }
    EntityNotesEditing* notesEditing() const { return m_notesEditing; }
    QPushButton* deleteElementButton() const { return m_deleteElement; }
    QPushButton* addElementButton() const { return m_addElement; }
    QPushButton* openActorButton() const { return m_openActor; }
    QPushButton* removeActorButton() const { return m_removeActor; }
    QLineEdit* actorField() const { return m_actor; }
    // Opens the strip of the strips list's row as the list's double click does.
    void openStripOfRow(int row);
    const CharacterEditorLists& lists() const { return m_lists; }
    // Shows the elements tab.
    void selectElementsTab();

protected:
    // Closing stops the notifications and gives the records back.
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    void refreshLists();
    void setTitle();
    // Shows the cast actor's name and its open and remove buttons (hidden without an actor).
    void showActor();
    // A question beside `at`; a click dismisses it and, while a character is edited, calls
    // `answer` with the button.
    void openAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, QWidget* at,
                   void (CharacterWindow::*answer)(AlertAnswer button));
    // The answers of the questions, each for its own alert.
    void swapNumbersAnswered(AlertAnswer button);
    void nameClashAnswered(AlertAnswer button);
    void removeActorAnswered(AlertAnswer button);
    void mergeAnswered(AlertAnswer button);
    // "Yes" (button 2) deletes the record the delete question named `alert` was asked about.
    void deleteAnswered(const QString& alert, AlertAnswer button);
    // The shown character's change, its number's change, as saved by this window.
    void announceChanged();
    void announceNumberChanged();
    void showMessage(const QString& title, const QString& message);
    void askToDelete(QListWidget* list, const QString& alert, const QString& title,
                     const QString& message);
    bool deleteRecord(const QString& alert, const QString& key);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    ShownAlert m_shownAlert;
    QString m_characterUUID;
    kestrin::CharacterPtr m_character;
    std::unique_ptr<CharacterEditing> m_editing;
    CharacterEditorLists m_lists{m_production};
    QStringList m_list;
    QString m_listTitle;
    kestrin::RecordList<kestrin::CharacterType> m_types;
    bool m_skip = false;

    QLabel* m_heading = nullptr;
    QLineEdit* m_number = nullptr;
    QCheckBox* m_locked = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_alias = nullptr;
    QComboBox* m_type = nullptr;
    QRadioButton* m_unknown = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLineEdit* m_actor = nullptr;
    QPushButton* m_removeActor = nullptr;
    QPushButton* m_openActor = nullptr;
    QPushButton* m_selectActor = nullptr;
    kestrin::MasterData* m_master = nullptr;
    QCheckBox* m_standIn = nullptr;
    QLineEdit* m_dropDays = nullptr;
    QCheckBox* m_disableHold = nullptr;
    QPushButton* m_merge = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_scenes = nullptr;
    QListWidget* m_strips = nullptr;
    QListWidget* m_elements = nullptr;
    QListWidget* m_stripElements = nullptr;
    QPushButton* m_deleteElement = nullptr;
    QPushButton* m_addElement = nullptr;
    EntityNotesEditing* m_notesEditing = nullptr;
    QString m_recordToDelete;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
