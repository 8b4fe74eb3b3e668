// One call-sheet note list on screen: a heading, the table of notes, Add and Delete. It opens the
// note editor as a sheet to add or edit a note, files the note the editor stored, asks before a
// delete and deletes the note the question was asked for. The header and footer pane shows four of
// these, the notes pane and the on-site pane one each.

#pragma once

#include "app/callsheet_editor/panes/call_sheet_note_list.h"
#include "app/callsheet_editor/panes/call_sheet_note_list_model.h"
#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/callsheet_panels/call_sheet_note_view_delegate.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class RowButtonClicks;

// What distinguishes one note list from another.
struct CallSheetNoteListKind {
    qint64 callSheetNoteType = 0;
    QString dragKind;  // first field of the drag texts
    QString heading;   // "" for none
    QString deleteAlertName;
    QString deleteTitle;
    QString deleteMessage;
    QString borderColor;             // of a new note
    bool includeBoxEnabled = false;  // managers may tick the include box
    bool showsOnSiteItems = false;
};

// Main thread only. Holds the list's notes until cleanHouse() or its end.
class CallSheetNoteListView : public QWidget, public CallSheetNoteViewDelegate {
    Q_OBJECT

public:
    CallSheetNoteListView(kestrin::Production& production, const CallSheetNoteListKind& kind,
                          std::function<bool()> canManageCallSheet, QWidget* parent = nullptr);
    ~CallSheetNoteListView() override;

    const CallSheetNoteListKind& kind() const { return m_kind; }
    CallSheetNoteList& list() { return m_list; }
    CallSheetNoteListModel& model() { return m_model; }

    // Lists the day's notes of the kind.
    void refresh(const QString& stripBoardDayUUID);
    // Gives the notes back and empties the table.
    void cleanHouse();
    // Add and Delete: Add for a manager, Delete too while a row is selected.
    void configureButtons();

    // The add action: a new note in the editor.
    void add();
    // Edits the note of the row (a double-click or the row's edit button); managers only.
    void editRow(int row);
    // The delete action: asks about the selected row's note.
    void deleteSelected();
    // A row's button, as its click does: edit, or the include box (a refused write says so).
    void rowButtonClicked(const QModelIndex& index, const QString& button);
    // The open editor and the open question, or null.
    CallSheetNoteViewController* editor() const { return m_editor; }
    Popover* popover() const { return m_popover; }

    void callSheetNoteViewWantsToSave(CallSheetNoteViewController* editor) override;
    void callSheetNoteViewWantsToCancel(CallSheetNoteViewController* editor) override;

    QListView* table() const { return m_table; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QLabel* lblHeading() const { return m_lblHeading; }

private:
    // The answer to the delete question about the note: "Yes" (button 2) deletes it.
    void deleteAnswered(AlertAnswer button, const QString& noteUUID);
    int selectedRow() const;
    void openEditor(const kestrin::NotePtr& note);

    kestrin::Production* m_production;
    CallSheetNoteListKind m_kind;
    std::function<bool()> m_canManageCallSheet;
    CallSheetNoteList m_list;
    CallSheetNoteListModel m_model;
    kestrin::CallSheetNotePtr m_editingCallSheetNote;
    bool m_addingNewNote = false;
    QLabel* m_lblHeading = nullptr;
    QListView* m_table = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    RowButtonClicks* m_rowClicks = nullptr;
    QPointer<CallSheetNoteViewController> m_editor;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
