// The list editor: a production's or the master pick list in a table with Add, Delete and, where
// the list has one, the save-to-master box; each row with its title and an edit button, the title
// sheet for adding and renaming (or, for a list of notes, the note row and the note sheet under the
// box of the kinds of note), and reordering by dragging. One window for every simple list, set
// apart by its ListEditorKind.

#pragma once

#include "app/list_editors/add_edit_list_entry_view_controller.h"
#include "app/list_editors/list_editor_kind.h"
#include "app/list_editors/list_side_pane.h"
#include "app/list_editors/pick_list.h"
#include "app/list_editors/pick_list_model.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

// Main thread only.
class ListEditorViewController : public QWidget,
                                 public AddEditListEntryViewDelegate,
                                 public AddEditNoteViewDelegate {
    Q_OBJECT

public:
    ListEditorViewController(const ListEditorKind& kind, kestrin::Production* production,
                             kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID,
                             bool managingMaster, QWidget* parent = nullptr);
    ~ListEditorViewController() override;

    // Loads the list.
    void refreshView();
    // Gives the listed entries back.
    void cleanHouse();
    // Stores the list's number setting, if it has one; the window always closes.
    bool windowShouldClose();
    void configureButtons();

    // The Add button and a row's edit button or double-click: the title sheet.
    void addEntry();
    void editEntry(int row);
    // The Delete button: asks about the selected entry; the answer acts on that entry.
    void deleteSelected();

    void addEditListEntryViewWantsToCancel(AddEditListEntryViewController* sheet) override;
    void addEditListEntryViewWantsToSave(AddEditListEntryViewController* sheet) override;
    void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) override;
    void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) override;

    const ListEditorTexts& texts() const { return m_texts; }
    PickList& list() { return m_list; }
    PickListModel& model() { return m_model; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QListView* tableView() const { return m_table; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QCheckBox* chkSaveToMaster() const { return m_chkSaveToMaster; }
    // None for a list without a number setting.
    QLineEdit* numberSettingField() const { return m_numberSetting; }
    AddEditListEntryViewController* sheet() const { return m_sheet; }
    // None for a list without a side pane.
    ListSidePane* sidePane() const { return m_sidePane; }
    // A list of notes only.
    QComboBox* cmbType() const { return m_cmbType; }
    AddEditNoteSheet* noteSheet() const { return m_noteSheet; }
    Popover* popover() const { return m_popover; }

private:
    int selectedRow() const;
    QString selectedKey() const;
    // The model reads the list again with the entry of `key` selected; without it (none, or gone)
    // nothing is selected and the side pane hides.
    void reloadSelecting(const QString& key);
    void openSheet(bool adding, int row);
    void openNoteSheet(bool adding, int row);
    // A list of notes lists them only under the first kind of note.
    bool listsNoteKind() const;
    // The Yes of the delete question.
    void answerDelete(const QString& key);
    // The master list's text when in master mode and given, else `text`.
    QString masterText(const QString& master, const QString& text) const;
    QString deleteTitle() const;
    // A message alert in a popover beside `anchor`, answered by its Ok, which gives `anchor` the
    // focus unless `focusAnchor` is false.
    void showMessage(const QString& alertName, const QString& title, const QString& message,
                     QWidget* anchor, bool focusAnchor = true);

    ListEditorKind m_kind;
    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QString m_userUUID;
    const ListEditorTexts& m_texts;
    PickList m_list;
    PickListModel m_model;
    QString m_editingKey;
    QLabel* m_lblHeading = nullptr;
    QListView* m_table = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QCheckBox* m_chkSaveToMaster = nullptr;
    QLineEdit* m_numberSetting = nullptr;
    QComboBox* m_cmbType = nullptr;
    ListSidePane* m_sidePane = nullptr;
    QPointer<AddEditListEntryViewController> m_sheet;
    QPointer<AddEditNoteSheet> m_noteSheet;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
