// One call-sheet note list on screen, with its editor and delete question.

#include "app/callsheet_editor/panes/call_sheet_note_list_view.h"

#include "app/callsheet_panels/call_sheet_note_row_delegate.h"
#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/common/keeps_place_when_hidden.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/first_selected_row.h"
#include "kestrin/callsheet/call_sheet_row_edits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Shows one note list with its Add and Delete buttons and runs the editor sheet and the delete
// question for it. Clicks lead to add(), editRow() or deleteSelected(); the editor and the alert
// answer later through callbacks, which change m_list first and then tell m_model which row
// changed. m_addingNewNote and m_editingCallSheetNote carry over from opening the editor to its
// save. Permission is asked through m_canManageCallSheet when buttons are set up and again before
// an add, edit or delete starts, so a change of rights takes effect without rebuilding the view.
CallSheetNoteListView::CallSheetNoteListView(kestrin::Production& production,
                                             const CallSheetNoteListKind& kind,
                                             std::function<bool()> canManageCallSheet,
                                             QWidget* parent)
    : QWidget(parent),
      m_production(&production),
      m_kind(kind),
      m_canManageCallSheet(std::move(canManageCallSheet)),
      m_list(production, kind.callSheetNoteType, kind.dragKind),
      m_model(m_list) {
    m_lblHeading = new QLabel(kind.heading, this);
    QFont bold = m_lblHeading->font();
    bold.setBold(true);
    m_lblHeading->setFont(bold);
    m_lblHeading->setVisible(!kind.heading.isEmpty());
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    keepPlaceWhenHidden(m_cmdDelete);
    m_table = new QListView(this);
    m_table->setModel(&m_model);
    m_table->setItemDelegate(new CallSheetNoteRowDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setDragDropMode(QAbstractItemView::InternalMove);
    m_table->setDragEnabled(true);
    m_table->setAcceptDrops(true);
    m_table->setDropIndicatorShown(true);
    m_table->setDefaultDropAction(Qt::MoveAction);
    // Row heights follow the note texts, so the view must measure each row; Adjust below lays them
    // out again when the width changes.
    m_table->setUniformItemSizes(false);
    m_table->setResizeMode(QListView::Adjust);
    m_model.setLabelFont(m_table->font());
    m_model.setShowsOnSiteItems(kind.showsOnSiteItems);
    m_rowClicks = new RowButtonClicks(m_table, &CallSheetNoteRowDelegate::buttonAt);

    auto* top = new QHBoxLayout;
    top->addWidget(m_lblHeading);
    top->addStretch();
    top->addWidget(m_cmdAdd);
    top->addWidget(m_cmdDelete);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);

    connect(m_cmdAdd, &QPushButton::clicked, this, &CallSheetNoteListView::add);
    connect(m_cmdDelete, &QPushButton::clicked, this, &CallSheetNoteListView::deleteSelected);
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editRow(index.row()); });
    // Connected after setModel(), because setting a model gives the view a new selection model.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CallSheetNoteListView::configureButtons);
    connect(m_rowClicks, &RowButtonClicks::clicked, this, &CallSheetNoteListView::rowButtonClicked);
    // No selection signal has come yet, so the buttons' first state is set here.
    configureButtons();
}

CallSheetNoteListView::~CallSheetNoteListView() {
    if (m_popover) {
        m_popover->close();
    }
    if (m_editor) {
        // The delegate is cleared before the sheet is dismissed, so the editor cannot call back
        // into a view that is being destroyed.
        m_editor->setDelegate(nullptr);
        SheetHost::dismissSheet(m_editor);
    }
}

// The rights are set before the rows are loaded, the model reloads only after the list holds the
// new day, and the buttons come last because both rights and rows may have changed.
void CallSheetNoteListView::refresh(const QString& stripBoardDayUUID) {
    m_model.setMayManage(m_canManageCallSheet(), m_kind.includeBoxEnabled);
    m_list.refresh(stripBoardDayUUID);
    m_model.reload();
    configureButtons();
}

void CallSheetNoteListView::cleanHouse() {
    // The list is emptied first, so that the reload finds no rows and the model keeps showing none
    // of the records given back.
    m_list.cleanHouse();
    m_model.reload();
}

int CallSheetNoteListView::selectedRow() const {
    return firstSelectedRow(*m_table);
}

void CallSheetNoteListView::configureButtons() {
    const bool mayManage = m_canManageCallSheet();
    m_cmdAdd->setVisible(mayManage);
    // Delete needs a selected row as well as the right to manage; selectionChanged brings control
    // back here as the selection comes and goes.
    m_cmdDelete->setVisible(mayManage && selectedRow() >= 0);
}

void CallSheetNoteListView::openEditor(const kestrin::NotePtr& note) {
    // One editor at a time: m_editor stays set until save or cancel clears it.
    if (m_editor) {
        return;
    }
    auto* editor = new CallSheetNoteViewController(*m_production);
    editor->setNote(note);
    editor->setDelegate(this);
    editor->setCallSheetNoteType(m_kind.callSheetNoteType);
    // Only kind 8 ties a note to an on-site item, so only there does the editor need the existing
    // call-sheet note; a new one has none yet.
    if (!m_addingNewNote && m_kind.callSheetNoteType == 8) {
        editor->setCallSheetNote(m_editingCallSheetNote);
    }
    editor->load();
    m_editor = editor;
    SheetHost::presentAsSheet(editor, this);
}

void CallSheetNoteListView::add() {
    if (!m_canManageCallSheet()) {
        return;
    }
    m_addingNewNote = true;
    m_editingCallSheetNote.reset();
    // The Note is still unsaved here; it is stored by addNote() when the editor asks to save, so
    // cancelling leaves nothing behind.
    openEditor(m_list.newNote(m_kind.borderColor));
}

void CallSheetNoteListView::editRow(int row) {
    const auto note = m_list.noteAt(row);
    if (!note || !m_canManageCallSheet()) {
        return;
    }
    // The text may be missing although the call-sheet note is listed; there is then nothing to
    // edit and no sheet opens.
    const auto text = m_list.textNoteAt(row);
    if (!text) {
        return;
    }
    // The record is kept rather than the row number, so the save can find the note by its key even
    // if its row has changed.
    m_editingCallSheetNote = note;
    m_addingNewNote = false;
    openEditor(text);
}

void CallSheetNoteListView::rowButtonClicked(const QModelIndex& index, const QString& button) {
    if (button == QLatin1String(CallSheetNoteRowDelegate::kEditButton)) {
        editRow(index.row());
    } else if (button == QLatin1String(CallSheetNoteRowDelegate::kIncludeBox)) {
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // setData() also gives false when the box is disabled. The second test separates the two
        // cases, so the message appears only when an enabled box could not be written.
        if (!m_model.setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole) &&
            index.data(CallSheetNoteRowDelegate::IncludeEnabledRole).toBool()) {
            // The box shows what the file holds again.
            if (m_popover) {
                m_popover->close();
            }
            auto* alert = AlertViewController::showMessageInPopover(
                AlertViewController::kMessageOnly, tr("Call Sheet"), changeNotSavedMessage(this),
                nullptr, this);
            alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
            m_popover = alert->parentPopover();
        }
    }
}

void CallSheetNoteListView::deleteSelected() {
    // The table allows several selected rows, but the question and the delete concern only the one
    // selectedRow() gives. With nothing selected noteAt() gives null and no question is asked.
    const auto note = m_list.noteAt(selectedRow());
    if (!note || !m_canManageCallSheet()) {
        return;
    }
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(m_kind.deleteAlertName, m_kind.deleteTitle, m_kind.deleteMessage,
                                tr("No"), tr("Yes"), QString(), 1, 1, this);
    // The answer acts on this note, whatever is selected by then.
    alert->setAnswer([alert, view = QPointer<CallSheetNoteListView>(this),
                      noteUUID = note->callSheetNoteUUID()](AlertAnswer button) {
        alert->dismiss();
        if (view) {
            view->deleteAnswered(button, noteUUID);
        }
    });
    const QRect row = m_table->visualRect(m_model.index(selectedRow()));
    // The popover points at a strip one pixel high across the middle of the row: a row at y 40
    // with height 30 gives y 55. visualRect() is in viewport coordinates, hence the viewport as
    // the parent.
    m_popover = alert->showInPopoverRelativeToRect(
        QRect(row.x(), row.y() + row.height() / 2, row.width(), 1), m_table->viewport());
}

void CallSheetNoteListView::deleteAnswered(AlertAnswer button, const QString& noteUUID) {
    // The second button is the Yes of deleteSelected(). The model hears of a removal only when
    // deleteNote() gives a row; on -1 the list is unchanged and the rows must stay as they are.
    if (button == AlertAnswer::Second) {
        const int row = m_list.deleteNote(noteUUID);
        if (row >= 0) {
            m_model.noteRemoved(row);
        }
    }
    configureButtons();
}

// For a new note, files it in the list and then shows the added row. For an existing one it stores
// the chosen on-site item if the kind has one, and has the row's look worked out again.
void CallSheetNoteListView::callSheetNoteViewWantsToSave(CallSheetNoteViewController* editor) {
    const auto note = editor->note();
    if (m_addingNewNote) {
        // A missing note is treated like a failed write: the method returns early, with m_editor
        // and m_addingNewNote still set, so the next save from the same sheet tries to add again.
        if (!note ||
            !m_list.addNote(note, m_kind.callSheetNoteType == 8 ? editor->selectedOnSiteItemUUID()
                                                                : QString())) {
            // Nothing was written; the sheet stays for another try.
            AlertViewController::showMessageInPopover(
                AlertViewController::kMessageOnly, tr("Save Note"),
                tr("The note could not be saved."), nullptr, this);
            return;
        }
        m_model.noteAppended();
    } else if (m_editingCallSheetNote) {
        if (m_kind.callSheetNoteType == 8) {
            if (!kestrin::setCallSheetNoteEntity(*m_production, m_editingCallSheetNote,
                                                 editor->selectedOnSiteItemUUID())) {
                AlertViewController::showMessageInPopover(
                    AlertViewController::kMessageOnly, tr("Call Sheet"),
                    tr("The note could not be saved."), nullptr, this);
            }
        }
        // The row is looked up again by key, since it may have moved while the sheet was open;
        // noteChanged() ignores the -1 of a note that has left the list.
        m_model.noteChanged(m_list.rowOf(m_editingCallSheetNote->callSheetNoteUUID()));
    }
    // Clearing m_editor is what lets openEditor() open the next sheet.
    m_editor.clear();
    SheetHost::dismissSheet(editor);
}

// Nothing is written and the list is not touched; a new Note that was never filed is simply not
// added.
void CallSheetNoteListView::callSheetNoteViewWantsToCancel(CallSheetNoteViewController* editor) {
    m_editor.clear();
    SheetHost::dismissSheet(editor);
}

}  // namespace tarvo
