// The extras pane of the call-sheet window.

#include "app/callsheet_panels/call_sheet_extras_view_controller.h"

#include "app/callsheet_panels/call_sheet_extra_type_set_call_time_view_controller.h"
#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/extras_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/daily_schedule/extras_time_group_edits.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <algorithm>

namespace tarvo {

namespace {

// The notes pane in its extras-notes kind.
constexpr int kExtrasNotes = 5;
const QString kBlack = QStringLiteral("0|0|0|255");

}  // namespace

// Builds only the view. The rows and the model wait for the first setStripBoardDay that has a day
// and a production, because both are constructed from the production; until then m_rows and
// m_model are null, and the methods that can be reached earlier test for that.
CallSheetExtrasViewController::CallSheetExtrasViewController(QWidget* parent)
    : CallSheetPaneWithNotes(Qt::Horizontal, tr("Extras Notes"), kExtrasNotes, parent) {
    setObjectName(QStringLiteral("callSheetExtrasViewController"));
    m_tvExtras = new QTableView(splitter());
    m_tvExtras->setObjectName(QStringLiteral("tvExtras"));
    // setItemDelegate does not take ownership, so the table is also the delegate's parent and
    // deletes it.
    m_tvExtras->setItemDelegate(new ExtrasRowDelegate(m_tvExtras));
    m_tvExtras->verticalHeader()->hide();
    // The vertical header sets the row heights even while hidden. With ResizeToContents they
    // follow the delegate's size hints, so a long note gets a taller row.
    m_tvExtras->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tvExtras->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tvExtras->setSelectionMode(QAbstractItemView::SingleSelection);
    // DoubleClicked is left out of the triggers: a double-click goes to editExtraType instead of
    // opening a cell editor.
    m_tvExtras->setEditTriggers(QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    m_tvExtras->setDragEnabled(true);
    m_tvExtras->setAcceptDrops(true);
    m_tvExtras->setDragDropMode(QAbstractItemView::DragDrop);
    m_tvExtras->setDefaultDropAction(Qt::MoveAction);
    // With overwrite mode off, a drop goes between rows as an insertion instead of replacing the
    // contents of the row under it.
    m_tvExtras->setDragDropOverwriteMode(false);
    m_tvExtras->setDropIndicatorShown(true);
    splitter()->addWidget(m_tvExtras);
    // buttonAt turns a click's position into a button name, and that name is the string
    // rowButtonClicked compares.
    m_clicks = new RowButtonClicks(m_tvExtras, &ExtrasRowDelegate::buttonAt);
    connect(m_clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                rowButtonClicked(index.row(), button);
            });
    connect(m_tvExtras, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { editExtraType(index.row()); });
}

CallSheetExtrasViewController::~CallSheetExtrasViewController() {
    m_alert.dismiss();
    if (m_timePopover) {
        m_timePopover->close();
    }
    // The editor has this pane as its delegate and would call back into it on save or cancel, so
    // it must not stay open after the pane is gone.
    if (m_noteEditor) {
        SheetHost::dismissSheet(m_noteEditor);
    }
    // The model goes before the rows it reads.
    m_tvExtras->setModel(nullptr);
    // The table is a child widget and is deleted only after this class's members, so it was
    // detached from the model first.
    m_model.reset();
}

// The rows and the model are made once and kept; a later day only loads them again. Without a day
// or a production it returns before reading anything, and emptying the table is left to
// cleanHouse.
void CallSheetExtrasViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    // Must come first, because refreshExtras reads the day back through stripBoardDay(). The notes
    // beside the table get the day separately, from showNotesDay at the end.
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    if (!stripBoardDay || !production) {
        return;
    }
    if (!m_rows) {
        m_rows = std::make_unique<ExtrasRows>(*production);
        m_model = std::make_unique<ExtrasRowsModel>(*production, *m_rows);
        m_model->setNoteLabelFont(m_tvExtras->font());
        m_tvExtras->setModel(m_model.get());
        QHeaderView* header = m_tvExtras->horizontalHeader();
        // Each column at least as wide as its heading.
        for (int column = 0; column < ExtrasRowsModel::ColumnCount; ++column) {
            // For an ordinary column whose heading needs 95, max(80, 95) gives 95; one that needs
            // 60 stays at 80. This runs only when the model is made, so a change of day does not
            // itself reset the widths.
            const int width = column == ExtrasRowsModel::NotesColumn               ? 200
                              : column == ExtrasRowsModel::ReportPickupPointColumn ? 120
                                                                                   : 80;
            header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
        }
        header->setStretchLastSection(true);
        connect(
            m_model.get(), &ExtrasRowsModel::invalidTime, this, [this](const QModelIndex& cell) {
                // The invalid-time message is kept in m_timePopover, apart from m_alert, so an
                // alert still showing has to be dismissed here.
                m_alert.dismiss();
                CallSheetTimeField::showInvalidTimeMessageInSlot(m_timePopover, m_tvExtras, cell);
            });
        connect(
            m_model.get(), &ExtrasRowsModel::numberTooLarge, this,
            [this](const QModelIndex& cell) { NumberFieldLimit::showRefusal(m_tvExtras, cell); });
        connect(m_model.get(), &ExtrasRowsModel::quantityLimited, this,
                [this](const QModelIndex& index, qint64 limit) {
                    showMessage(tr("Quantity"), tr("The most you can enter here is %1").arg(limit),
                                index);
                });
        // This only informs: with 12 allocated and 10 needed the message names both numbers, and
        // the pane neither changes nor reloads a row.
        connect(m_model.get(), &ExtrasRowsModel::totalDiffers, this,
                [this](const QModelIndex& index, qint64 allocated, qint64 needed) {
                    showMessage(tr("Total Extras"),
                                tr("You have allocated %1 to time groups but you need a total of "
                                   "%2.")
                                    .arg(allocated)
                                    .arg(needed),
                                index);
                });
        // After the message the rows are read again, so that the table shows what is stored and
        // not the edit that was refused.
        connect(m_model.get(), &ExtrasRowsModel::writeRefused, this, [this] {
            tellEditRefused();
            refreshExtras();
        });
        // The model has already changed the rows here, so they are recounted and shown again
        // without being loaded.
        connect(m_model.get(), &ExtrasRowsModel::rowsMovedInPlace, this,
                &CallSheetExtrasViewController::showRowsInPlace);
    }
    refreshExtras();
    showNotesDay(stripBoardDay);
}

// The full path: rights, drag source, rows from the store, then model and spans. Does nothing
// before the first day has been set. Use showRowsInPlace instead when m_rows already holds the
// change.
void CallSheetExtrasViewController::refreshExtras() {
    kestrin::Production* production = currentProduction();
    if (!m_rows || !stripBoardDay() || !production) {
        return;
    }
    const auto user = production->currentUser();
    // The two rights are separate: the header gives editing to managers, and dragging to the file
    // owner and schedule owners. Both are asked again at each refresh.
    m_model->setRights(canManageCallSheet(), isFileOwnerOrScheduleOwner());
    m_model->setDragSource(stripBoard() ? stripBoard()->stripBoardUUID() : QString(),
                           stripBoardDay()->stripBoardDayUUID());
    m_rows->load(stripBoardDay()->stripBoardDayUUID(), user ? user->participantUUID() : QString());
    m_model->reload();
    // Spans go by the table's row numbers, so they can be set only once the model has the new
    // rows.
    spanRows();
}

// Only time groups use the separate columns; other kinds of row stretch over the full width. For a
// header, a note, a time group and an actor in rows 0 to 3, rows 0, 1 and 3 are spanned. The table
// keeps spans by position, not by content, so without the clearing an inserted group could inherit
// the span of the row that stood there before.
void CallSheetExtrasViewController::spanRows() {
    m_tvExtras->clearSpans();
    for (int row = 0; row < m_rows->count(); ++row) {
        if (m_rows->at(row)->kind != ExtrasRow::Kind::TimeGroup) {
            m_tvExtras->setSpan(row, 0, 1, ExtrasRowsModel::ColumnCount);
        }
    }
}

void CallSheetExtrasViewController::cleanHouse() {
    m_alert.dismiss();
    if (m_timePopover) {
        m_timePopover->close();
    }
    cleanHouseNotes();
    // m_rows and m_model are created together, so one test covers both. They are emptied, not
    // destroyed, and serve the next day.
    if (m_rows) {
        m_rows->clear();
        m_model->reload();
        m_tvExtras->clearSpans();
    }
}

// Reached from a double-click and from the actor's edit button. Headers and time groups fall
// through and do nothing.
void CallSheetExtrasViewController::editExtraType(int row) {
    const ExtrasRow* shown = m_rows ? m_rows->at(row) : nullptr;
    if (!shown || !canManageCallSheet() || !callSheetViewController()) {
        return;
    }
    if (shown->kind == ExtrasRow::Kind::ExtraActor) {
        // The row holds the placement, while the editor needs the scheduled actor's record, so it
        // is looked up by UUID. If there is none, no editor opens.
        const auto scheduledActor = kestrin::getRecordForUUID<kestrin::ScheduledActor>(
            *currentProduction(), shown->extraActor->scheduledActorUUID());
        if (scheduledActor) {
            // Kept because the save callback receives only a widget, and the rows to redraw are
            // found by this UUID.
            m_editedScheduledActorUUID = scheduledActor->scheduledActorUUID();
            callSheetViewController()->performSegue(QStringLiteral("editExtraActor"), this,
                                                    QVariant::fromValue(scheduledActor));
        }
    } else if (shown->kind == ExtrasRow::Kind::Note) {
        openNoteEditor(shown->note);
    }
}

void CallSheetExtrasViewController::rowButtonClicked(int row, const QString& button) {
    const ExtrasRow* shown = m_rows ? m_rows->at(row) : nullptr;
    // Handled ahead of the manager test below, so notifying does not depend on that right;
    // notifyExtraActor checks the row itself.
    if (shown && button == QLatin1String(ExtrasRowDelegate::kNotifyButton)) {
        notifyExtraActor(*shown);
        return;
    }
    // A note's edit button and a type's Add Note show for everyone.
    if (shown && button == QLatin1String(CallSheetNoteRowDelegate::kEditButton)) {
        openNoteEditor(shown->note);
        return;
    }
    if (shown && button == QLatin1String(ExtrasRowDelegate::kAddNoteButton)) {
        addNote(*shown);
        return;
    }
    // Everything after this point is for managers only. A button meant for everyone has to be
    // handled above it.
    if (!shown || !canManageCallSheet()) {
        return;
    }
    if (button == QLatin1String(ExtrasRowDelegate::kEditActorButton)) {
        editExtraType(row);
    } else if (button == QLatin1String(ExtrasRowDelegate::kEditCallTimeButton)) {
        // The one way to the type's call-time sheet, which must be reachable: it opens that sheet
        // and nothing else.
        if (callSheetViewController()) {
            callSheetViewController()->performSegue(QStringLiteral("editExtraTypeCallTime"), this,
                                                    QVariant::fromValue(shown->extra));
        }
    } else if (button == QLatin1String(ExtrasRowDelegate::kAddTimeGroupButton)) {
        addTimeGroup(*shown);
    } else if (button == QLatin1String(ExtrasRowDelegate::kRemoveTimeGroupButton)) {
        askToRemoveTimeGroup(row);
    } else if (button == QLatin1String(CallSheetNoteRowDelegate::kDeleteButton)) {
        askToDeleteNote(row);
    }
}

void CallSheetExtrasViewController::notifyExtraActor(const ExtrasRow& row) {
    if (row.kind != ExtrasRow::Kind::ExtraActor || !row.actor.sharesData || !row.extraActor ||
        !callSheetViewController()) {
        return;
    }
    callSheetViewController()->callSheetActorCellWantsToNotifyScheduledActorUUID(
        row.extraActor->scheduledActorUUID());
}

void CallSheetExtrasViewController::addTimeGroup(const ExtrasRow& header) {
    // A type without a group has nothing to follow: nothing is added.
    QString added;
    // Copied out first, since `header` refers to a row inside m_rows and insertGroup changes those
    // rows.
    const QString extra = header.extra->scheduledExtraUUID();
    const kestrin::ExtrasEdit result =
        kestrin::addExtrasTimeGroup(*currentProduction(), extra, &added);
    if (result == kestrin::ExtrasEdit::Failed) {
        tellEditRefused();
    }
    // `added` is used only after Stored. A result that is neither Stored nor Failed leaves the
    // rows alone and shows no message.
    if (result == kestrin::ExtrasEdit::Stored) {
        m_rows->insertGroup(extra, added);
        showRowsInPlace();
    }
}

// For changes already made in m_rows: counts again, then reloads the model, then sets the spans,
// without reading the store. Call it after every insertion or removal in m_rows, or counts and
// spans stay those of the old rows.
void CallSheetExtrasViewController::showRowsInPlace() {
    m_rows->recount();
    m_model->reload();
    spanRows();
}

void CallSheetExtrasViewController::ask(const QString& name, const QString& title,
                                        const QString& message, const QString& button1,
                                        const QString& button2, int row, bool middle,
                                        std::function<void(AlertAnswer button)> answer) {
    m_alert.dismiss();
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1, 1);
    // The question is dismissed before the answer runs, so a message or a change of rows caused by
    // the answer does not meet an open question.
    alert->setAnswer([alert, answer = std::move(answer)](AlertAnswer button) {
        alert->dismiss();
        answer(button);
    });
    const QRect shown = m_tvExtras->visualRect(m_model->index(row, 0));
    // A row with top 40 and height 30 has bottom() 69, so its strip is at y 69 and 1 high.
    // visualRect works in viewport coordinates, which is why the popover is placed relative to the
    // viewport.
    const QRect anchor = middle ? stripThroughRowMiddle(shown)
                                : QRect(shown.left(), shown.bottom(), shown.width(), 1);
    alert->showInPopoverRelativeToRect(anchor, m_tvExtras->viewport());
    m_alert.replace(alert);
}

void CallSheetExtrasViewController::askToRemoveTimeGroup(int row) {
    // The rows can change while the question is open, so the answer works by the group's UUID and
    // not by the row number. The QPointer in the callback covers the pane being gone by then.
    const QString group = m_rows->at(row)->group->scheduledExtraTimeUUID();
    ask(QStringLiteral("deleteTimeGroup"), tr("Remove Time Group"),
        tr("Are you sure you want to remove this time group?"), tr("Yes"), tr("No"), row, false,
        [pane = QPointer<CallSheetExtrasViewController>(this), group](AlertAnswer button) {
            // Yes is the first button here; in askToDeleteNote it is the second. The tested answer
            // has to change along with the button order.
            if (!pane || button != AlertAnswer::First) {
                return;
            }
            const kestrin::ExtrasEdit result =
                kestrin::removeExtrasTimeGroup(*pane->currentProduction(), group);
            if (result == kestrin::ExtrasEdit::Stored) {
                pane->m_rows->removeGroup(group);
                pane->showRowsInPlace();
                return;
            }
            if (result == kestrin::ExtrasEdit::Failed) {
                pane->tellEditRefused();
            }
            // Reached for every result but Stored, with or without a message: the rows shown may
            // no longer match the store, so they are loaded again.
            pane->refreshExtras();
        });
}

void CallSheetExtrasViewController::askToDeleteNote(int row) {
    const QString note = m_rows->at(row)->note->noteUUID();
    ask(QStringLiteral("deleteNote"), tr("Delete Note"),
        tr("Are you sure you want to delete this note?"), tr("No"), tr("Yes"), row, true,
        [pane = QPointer<CallSheetExtrasViewController>(this), note](AlertAnswer button) {
            // The buttons are No, then Yes, so only the second answer deletes.
            if (!pane || button != AlertAnswer::Second) {
                return;
            }
            if (kestrin::deleteNoteWithNoteUUID(*pane->currentProduction(), note)) {
                pane->m_rows->removeNote(note);
                pane->showRowsInPlace();
                return;
            }
            pane->tellEditRefused();
            pane->refreshExtras();
        });
}

// Takes the place of any alert still showing. The index may be invalid, as when saving a note
// fails; visualRect then gives an empty rectangle.
void CallSheetExtrasViewController::showMessage(const QString& title, const QString& message,
                                                const QModelIndex& index) {
    m_alert.dismiss();
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message,
                                          tr("OK"), QString(), QString(), 1, 1);
    alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
    alert->showInPopoverRelativeToRect(m_tvExtras->visualRect(index), m_tvExtras->viewport());
    m_alert.replace(alert);
}

void CallSheetExtrasViewController::addNote(const ExtrasRow& header) {
    kestrin::Production& production = *currentProduction();
    // Its text is opaque black from the record itself.
    auto note = kestrin::newStyledNote(production, header.extra->scheduledExtraUUID(), kBlack);
    // The note is not inserted yet: that happens in callSheetNoteViewWantsToSave, so cancelling
    // never reaches insertNewNote.
    openNoteEditor(note);
}

void CallSheetExtrasViewController::openNoteEditor(const kestrin::NotePtr& note) {
    // One note editor at a time: while one is open, a further request is ignored, and with it a
    // note just made by addNote.
    if (m_noteEditor || !note) {
        return;
    }
    auto* editor = new CallSheetNoteViewController(*currentProduction());
    editor->setNote(note);
    editor->setDelegate(this);
    editor->load();
    m_noteEditor = editor;
    SheetHost::presentAsSheet(
        editor, callSheetViewController() ? callSheetViewController()->callSheetWidget() : this);
}

void CallSheetExtrasViewController::callSheetNoteViewWantsToSave(
    CallSheetNoteViewController* editor) {
    const auto note = editor->note();
    // The editor stores a note it was given with a key; a new one is written here.
    if (note && note->noteUUID().isEmpty() && !kestrin::insertNewNote(*currentProduction(), note)) {
        showMessage(tr("Save Note"), tr("The note could not be saved."), QModelIndex());
        return;
    }
    // openNoteEditor refuses while this pointer is set, so it is cleared by hand and does not
    // depend on when the dismissed widget is deleted.
    m_noteEditor.clear();
    SheetHost::dismissSheet(editor);
    // A new note is not in m_rows yet, so the rows are loaded again and not just redrawn.
    refreshExtras();
}

void CallSheetExtrasViewController::callSheetNoteViewWantsToCancel(
    CallSheetNoteViewController* editor) {
    m_noteEditor.clear();
    SheetHost::dismissSheet(editor);
}

void CallSheetExtrasViewController::callSheetExtraActorViewWantsToCancel(QWidget* editor) {
    SheetHost::dismissSheet(editor);
}

void CallSheetExtrasViewController::callSheetExtraActorViewWantsToSave(QWidget* editor) {
    SheetHost::dismissSheet(editor);
    // Redraws the rows of the actor remembered by editExtraType, without loading the day again.
    if (m_model) {
        m_model->redrawExtraActor(m_editedScheduledActorUUID);
    }
}

void CallSheetExtrasViewController::callSheetExtraTypeSetCallTimeViewWantsToCancel(
    CallSheetExtraTypeSetCallTimeViewController* editor) {
    SheetHost::dismissSheet(editor);
}

void CallSheetExtrasViewController::callSheetExtraTypeSetCallTimeViewWantsToSave(
    CallSheetExtraTypeSetCallTimeViewController* editor) {
    // Only the header shows the type's new call time and place: rows a removal or a drop left
    // in place stay so.
    if (m_model && editor->scheduledExtra()) {
        m_model->redrawHeader(editor->scheduledExtra()->scheduledExtraUUID());
    }
    // Dismissed last, because the lines above still ask the editor for its extra type.
    SheetHost::dismissSheet(editor);
}

}  // namespace tarvo

// The registered name is the same string the constructor sets as the object name. The pane is made
// without a parent.
TARVO_CALL_SHEET_PANE("callSheetExtrasViewController",
                      [] { return new tarvo::CallSheetExtrasViewController; })
