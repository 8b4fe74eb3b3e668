// The crew pane of the call-sheet window.

#include "app/callsheet_panels/call_sheet_participants_view_controller.h"

#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_participant_view_controller.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/transportation_row_alerts.h"
#include "app/callsheet_panels/transportation_row_edits.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_crew_deletion.h"
#include "kestrin/daily_schedule/crew_call_changes.h"
#include "kestrin/daily_schedule/crew_call_edits.h"
#include "kestrin/daily_schedule/crew_pane_row_deletes.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"
#include "kestrin/daily_schedule/transportation_line_edits.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace tarvo {

namespace {

using Kind = CrewRow::Kind;

// Removing a crew member and deleting an additional crew line both use this alert name.
const QString kDeleteAdditionalCrew = QStringLiteral("deleteAdditionalCrew");
const QString kDeleteNote = QStringLiteral("deleteNote");

}  // namespace

// Builds the bar and an empty table. The rows and the model need a production, so they wait for
// the first setStripBoardDay(); methods that can run earlier test m_rows.
CallSheetParticipantsViewController::CallSheetParticipantsViewController(QWidget* parent)
    : CallSheetPane(parent) {
    setObjectName(QStringLiteral("callSheetParticipantsViewController"));
    m_cmbSecondCallTime = new QComboBox(this);
    m_cmbSecondCallTime->setObjectName(QStringLiteral("cmbSecondCallTime"));
    // Item i stands for the day's second time column i - 1.
    m_cmbSecondCallTime->addItems({tr("No Second Time"), tr("Second Time Column")});
    m_tfSecondCallTimeTitle = new QLineEdit(this);
    m_tfSecondCallTimeTitle->setObjectName(QStringLiteral("tfSecondCallTimeTitle"));
    m_tfSecondCallTimeTitle->setPlaceholderText(tr("Second time title"));
    m_lblTotalCrew = new QLabel(this);
    m_lblTotalCrew->setObjectName(QStringLiteral("lblTotalCrew"));
    m_lblTotalAdditionalCrew = new QLabel(this);
    m_lblTotalAdditionalCrew->setObjectName(QStringLiteral("lblTotalAdditionalCrew"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_cmbSecondCallTime);
    bar->addWidget(m_tfSecondCallTimeTitle);
    bar->addStretch();
    bar->addWidget(new QLabel(tr("Crew:"), this));
    bar->addWidget(m_lblTotalCrew);
    bar->addWidget(new QLabel(tr("Additional Crew:"), this));
    bar->addWidget(m_lblTotalAdditionalCrew);

    m_tvParticipants = new QTableView(this);
    m_tvParticipants->setObjectName(QStringLiteral("tvParticipants"));
    // A view does not take ownership of its item delegate, so the table is made its parent to have
    // it deleted.
    m_tvParticipants->setItemDelegate(new CrewRowDelegate(m_tvParticipants));
    m_tvParticipants->verticalHeader()->hide();
    m_tvParticipants->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tvParticipants->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tvParticipants->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click is left out of the edit triggers because it opens the row's editor sheet
    // through the connection below.
    m_tvParticipants->setEditTriggers(QAbstractItemView::SelectedClicked |
                                      QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    m_tvParticipants->setShowGrid(false);
    m_tvParticipants->setDragEnabled(true);
    m_tvParticipants->setAcceptDrops(true);
    m_tvParticipants->setDragDropMode(QAbstractItemView::DragDrop);
    // With copy as the default action, the view does not remove the dragged rows after a drop, as
    // it would after a move.
    m_tvParticipants->setDefaultDropAction(Qt::CopyAction);
    // Drops go between rows and do not replace the contents of the cell under the pointer.
    m_tvParticipants->setDragDropOverwriteMode(false);
    m_tvParticipants->setDropIndicatorShown(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_tvParticipants);

    connect(m_tvParticipants, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { editCallSheetParticipant(index.row()); });
    m_clicks = new RowButtonClicks(m_tvParticipants, &CrewRowDelegate::buttonAt);
    m_clicks->setToolTips(&CrewRowDelegate::toolTip);
    // The click arrives with the button's name, which rowButtonClicked() compares with the
    // constants of the model and of the note delegate.
    connect(m_clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                rowButtonClicked(index.row(), button);
            });
    connect(m_cmbSecondCallTime, &QComboBox::currentIndexChanged, this,
            &CallSheetParticipantsViewController::secondTimeColumnChosen);
    connect(m_tfSecondCallTimeTitle, &QLineEdit::editingFinished, this,
            &CallSheetParticipantsViewController::secondTimeTitleEdited);
}

// The table is a child widget, deleted by the QWidget destructor after this class's members are
// gone. It is therefore detached from the model here, while the model still exists.
CallSheetParticipantsViewController::~CallSheetParticipantsViewController() {
    // The production can outlive the pane, so its change signals are let go before anything they
    // use is taken down.
    m_changes.clear();
    m_alert.dismiss();
    if (m_popover) {
        m_popover->close();
    }
    // The model goes before the rows it reads.
    m_tvParticipants->setModel(nullptr);
    m_model.reset();
}

// Shows a day. The first call with both a day and a production also makes the rows, the model and
// the connections; later calls reuse them. A null day returns before the rows are touched;
// emptying them is the work of cleanHouse().
void CallSheetParticipantsViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    if (!stripBoardDay || !production) {
        return;
    }
    // Done once only: connecting again for each day would run every handler several times for one
    // signal.
    if (!m_rows) {
        m_rows = std::make_unique<CrewRows>(*production);
        m_model = std::make_unique<CrewRowsModel>(*production, *m_rows);
        m_tvParticipants->setModel(m_model.get());
        sizeColumns();
        connect(m_model.get(), &CrewRowsModel::invalidTime, this, [this](const QModelIndex& cell) {
            CallSheetTimeField::showInvalidTimeMessageInSlot(m_popover, m_tvParticipants, cell);
        });
        connect(m_model.get(), &CrewRowsModel::numberTooLarge, this,
                [this](const QModelIndex& cell) {
                    NumberFieldLimit::showRefusal(m_tvParticipants, cell);
                });
        connect(m_model.get(), &CrewRowsModel::transportationTypeNotListed, this,
                &CallSheetParticipantsViewController::offerTransportationType);
        // Crew linked to an actor follow the actor's new hair and make-up time.
        m_changes.add(connect(
            &production->changes<kestrin::ScheduledActorChanges>(),
            &kestrin::ScheduledActorChanges::scheduledActorTimeChanged, this, [this] {
                // Production and day are asked for when the signal comes, not captured at set-up,
                // since the pane may by then show another day or have no open production.
                if (kestrin::Production* open = currentProduction();
                    open && this->stripBoardDay()) {
                    kestrin::storeCrewCallsOfDay(*open, this->stripBoardDay()->stripBoardDayUUID());
                }
            }));
        // A deleted note or transport line of these rows: the rows come from the file again.
        m_changes.add(connect(&production->changes<kestrin::CrewCallChanges>(),
                              &kestrin::CrewCallChanges::crewPaneRowDeleted, this,
                              [this](const QString& deletedUUID) {
                                  // The signal can concern a row outside the day on show; the
                                  // lookup then gives a negative number and nothing is reloaded.
                                  if (m_rows &&
                                      m_rows->rowOfNoteOrTransportation(deletedUUID) >= 0) {
                                      refreshParticipants();
                                  }
                              }));
        // The reload after the message replaces the refused value in the cell with the stored one.
        connect(m_model.get(), &CrewRowsModel::writeRefused, this, [this] {
            tellEditRefused();
            refreshParticipants();
        });
    }
    // setCurrentIndex() emits currentIndexChanged, and without this flag secondTimeColumnChosen()
    // would write the value just read back to the day.
    m_skipIt = true;
    // A stored -1 selects item 0, "No Second Time", and a stored 0 selects item 1.
    // secondTimeColumnChosen() takes the one off again.
    m_cmbSecondCallTime->setCurrentIndex(static_cast<int>(stripBoardDay->secondTimeColumn()) + 1);
    m_skipIt = false;
    // No flag is needed here, as setText() does not emit editingFinished.
    m_tfSecondCallTimeTitle->setText(stripBoardDay->secondTimeColumnTitle());
    // What the rows show is what the file holds: the day's calls are stored first.
    kestrin::storeCrewCallsOfDay(*production, stripBoardDay->stripBoardDayUUID());
    refreshParticipants();
}

// Reads the day again and rebuilds the table. The order matters: the model gets the user's rights
// first, then the rows are loaded, then the model reloads from them, and only then can spans and
// totals be worked out. CrewRow pointers taken before this call must not be used after it.
void CallSheetParticipantsViewController::refreshParticipants() {
    if (!m_rows || !stripBoardDay()) {
        return;
    }
    kestrin::Production* production = currentProduction();
    const auto user = production ? production->currentUser() : nullptr;
    // Editing times and managing the call sheet are separate rights, so a user may hold one
    // without the other; deleting a transportation line has a third check.
    m_model->setTimesEditable(isFileOwnerOrScheduleOwner());
    m_model->setCanManage(canManageCallSheet());
    m_model->setTransportationDeletable(production &&
                                        TransportationRowEdits::mayDelete(*production));
    // The unit and user keys are empty strings when there is no board or no current user.
    m_rows->load(stripBoardDay()->stripBoardDayUUID(),
                 stripBoard() ? stripBoard()->unitUUID() : QString(),
                 user ? user->participantUUID() : QString());
    m_model->reload(stripBoardDay());
    spanRows();
    calculateTotalCrew();
}

void CallSheetParticipantsViewController::refreshParticipantsForScheduledDepartmentParticipant(
    const QString& scheduledDepartmentParticipantUUID) {
    refreshParticipants();
    // The row is looked up by key after the reload, because members may have moved. It is -1 when
    // the member is not among the day's rows, and the table then stays where it is.
    const int row = m_rows ? m_rows->rowOfMember(scheduledDepartmentParticipantUUID) : -1;
    if (row >= 0) {
        m_tvParticipants->scrollTo(m_model->index(row, 0));
    }
}

// Joins cells according to the kind of each row. Headings and notes take the full width, a
// transportation line joins two ranges of columns, and the other kinds keep single cells.
void CallSheetParticipantsViewController::spanRows() {
    // Spans belong to row numbers, not to records; without clearing them, a member row could
    // inherit the full-width span of a note that stood there before.
    m_tvParticipants->clearSpans();
    for (int row = 0; row < m_rows->count(); ++row) {
        const Kind kind = m_rows->at(row)->kind;
        if (kind == Kind::AdditionalCrewHeader || kind == Kind::NotesHeader || kind == Kind::Note) {
            m_tvParticipants->setSpan(row, 0, 1, CrewRowsModel::ColumnCount);
        } else if (kind == Kind::Transportation) {
            // The span is a number of columns, so both ends count: columns 2 to 4 would give 4 - 2
            // + 1 = 3.
            m_tvParticipants->setSpan(row, CrewRowsModel::kTransportationTypeFirstColumn, 1,
                                      CrewRowsModel::kTransportationTypeLastColumn -
                                          CrewRowsModel::kTransportationTypeFirstColumn + 1);
            m_tvParticipants->setSpan(row, CrewRowsModel::kTransportationNotesFirstColumn, 1,
                                      CrewRowsModel::kTransportationNotesLastColumn -
                                          CrewRowsModel::kTransportationNotesFirstColumn + 1);
        }
    }
}

// Must run after setModel(), because a header ignores resizeSection() for sections that do not
// exist yet.
void CallSheetParticipantsViewController::sizeColumns() {
    QHeaderView* header = m_tvParticipants->horizontalHeader();
    header->resizeSection(CrewRowsModel::NameColumn, 230);
    header->resizeSection(CrewRowsModel::CallTypeColumn, 150);
    for (int column : {CrewRowsModel::MinutesColumn, CrewRowsModel::SecondMinutesColumn,
                       CrewRowsModel::AsteriskColumn}) {
        header->resizeSection(column, 44);
    }
    for (int column : {CrewRowsModel::CallColumn, CrewRowsModel::SecondTimeColumn}) {
        header->resizeSection(column, 80);
    }
    header->resizeSection(CrewRowsModel::ColorCodeColumn, 110);
    header->setStretchLastSection(true);
}

void CallSheetParticipantsViewController::calculateTotalCrew() {
    m_lblTotalCrew->setText(QString::number(m_rows ? m_rows->totalCrew() : 0));
    m_lblTotalAdditionalCrew->setText(QString::number(m_rows ? m_rows->totalAdditionalCrew() : 0));
}

// Empties the table but keeps the rows object, the model and their connections, so the next
// setStripBoardDay() can fill them again. The alert goes first, as its question is about a row
// that is about to disappear.
void CallSheetParticipantsViewController::cleanHouse() {
    m_alert.dismiss();
    if (m_rows) {
        m_rows->clear();
        m_model->reload(nullptr);
        m_tvParticipants->clearSpans();
    }
}

std::vector<kestrin::RecordPtr> CallSheetParticipantsViewController::participantEntities() const {
    return m_rows ? m_rows->entities() : std::vector<kestrin::RecordPtr>{};
}

void CallSheetParticipantsViewController::secondTimeColumnChosen(int index) {
    // Qt reports index -1 when a box has no current item; taking one off that would store -2.
    if (m_skipIt || !stripBoardDay() || index < 0) {
        return;
    }
    // Item 0 stores -1 for no second column, and item 1 stores 0.
    saveDayInteger(kestrin::StripBoardDay::kSecondTimeColumn, index - 1);
}

void CallSheetParticipantsViewController::secondTimeTitleEdited() {
    // editingFinished also comes when the field merely loses focus, so an unchanged title is not
    // written again.
    if (!stripBoardDay() ||
        stripBoardDay()->secondTimeColumnTitle() == m_tfSecondCallTimeTitle->text()) {
        return;
    }
    saveDayText(kestrin::StripBoardDay::kSecondTimeColumnTitle, m_tfSecondCallTimeTitle->text());
}

// Opens the editor that fits the kind of row, on a double-click or a member's edit button. It
// needs the right to manage the call sheet; kinds without an editor, such as headings, departments
// and transportation lines, do nothing.
void CallSheetParticipantsViewController::editCallSheetParticipant(int row) {
    const CrewRow* crew = m_rows ? m_rows->at(row) : nullptr;
    if (!crew || !canManageCallSheet() || !callSheetViewController()) {
        return;
    }
    switch (crew->kind) {
        case Kind::Member:
            // The record being edited is remembered until the editor's delegate call comes back,
            // where it is released.
            m_editingScheduledDepartmentParticipant = crew->member;
            // The variant must hold the member pointer type itself, because the segue tells member
            // from department by that type.
            callSheetViewController()->performSegue(QStringLiteral("editParticipant"), this,
                                                    QVariant::fromValue(crew->member));
            return;
        case Kind::AdditionalCrew:
            m_editingScheduledDepartmentAdditionalCrew = crew->line;
            openAdditionalCrewEditor(crew->line);
            return;
        case Kind::Note:
            // A note row that carries a line belongs to that additional crew line; one without
            // belongs to the department.
            openNoteEditor(crew->note, crew->line != nullptr);
            return;
        default:
            return;
    }
}

// Sends a click to its action by the button's name. Several names are shared by different kinds of
// row, so most branches look at the kind as well before they use the record that goes with it.
void CallSheetParticipantsViewController::rowButtonClicked(int row, const QString& button) {
    const CrewRow* crew = m_rows ? m_rows->at(row) : nullptr;
    CallSheetPaneHost* window = callSheetViewController();
    if (!crew || !window) {
        return;
    }
    if (button == QLatin1String(CrewRowsModel::kSelectCallTimeButton)) {
        selectCallTime(row);
    } else if (button == QLatin1String(CrewRowsModel::kSetTimesButton)) {
        // This opens the same segue as a member's edit button, but with a department in the
        // variant, which puts the editor in department mode.
        m_selectingTimeForScheduledDepartment = crew->department;
        window->performSegue(QStringLiteral("editParticipant"), this,
                             QVariant::fromValue(crew->department));
    } else if (button == QLatin1String(CrewRowsModel::kSetCallButton)) {
        // The right to manage is asked here too, as the segue would otherwise open for anyone
        // whose click arrives.
        if (crew->kind == Kind::Department && canManageCallSheet()) {
            m_selectingTimeForScheduledDepartment = crew->department;
            window->performSegue(QStringLiteral("setDepartmentCallTime"), this,
                                 QVariant::fromValue(crew->department));
        }
    } else if (button == QLatin1String(CrewRowsModel::kAddCrewButton)) {
        // On a department the button starts a new line entered by hand, built only in memory and
        // tied to the department by its key. On an additional crew line it asks the window to add
        // people for that line's title and department.
        if (crew->kind == Kind::Department) {
            auto line = std::make_shared<kestrin::ScheduledDepartmentAdditionalCrew>();
            line->setScheduledDepartmentUUID(crew->department->scheduledDepartmentUUID());
            line->setSource(kestrin::kSourceByHand);
            openAdditionalCrewEditor(line);
        } else if (crew->line) {
            window->callSheetParticipantsWantsToAddParticipants(
                crew->line->departmentParticipantTitleUUID(),
                crew->line->scheduledDepartmentUUID());
        }
    } else if (button == QLatin1String(CrewRowsModel::kAddNoteButton)) {
        // A note hangs on the key of its owner, which is the line for an additional crew row and
        // the department otherwise. The flag tells the editor which of the two it has.
        if (crew->kind == Kind::AdditionalCrew) {
            newNote(crew->line->scheduledDepartmentAdditionalCrewUUID(), true);
        } else {
            newNote(crew->department->scheduledDepartmentUUID(), false);
        }
    } else if (button == QLatin1String(CrewRowsModel::kEditButton) ||
               button == QLatin1String(CallSheetNoteRowDelegate::kEditButton)) {
        // A line's and a note's edit buttons show for everyone and open their editors; a
        // member's shows only with the right to manage, as the double-click asks.
        if (crew->kind == Kind::AdditionalCrew) {
            m_editingScheduledDepartmentAdditionalCrew = crew->line;
            openAdditionalCrewEditor(crew->line);
        } else if (crew->kind == Kind::Note) {
            openNoteEditor(crew->note, crew->line != nullptr);
        } else {
            editCallSheetParticipant(row);
        }
    } else if (button == QLatin1String(CallSheetNoteRowDelegate::kDeleteButton)) {
        if (crew->kind == Kind::Note && canManageCallSheet()) {
            confirmNoteDelete(row);
        }
    } else if (button == QLatin1String(CrewRowsModel::kDeleteButton)) {
        // The key each confirmation needs comes from a different record of the row, so each kind
        // has its own method; kinds not named here ignore the button.
        if (crew->kind == Kind::Member) {
            confirmRemoval(row);
        } else if (crew->kind == Kind::Transportation) {
            confirmTransportationDelete(row);
        } else if (crew->kind == Kind::AdditionalCrew) {
            confirmLineDelete(row);
        }
    } else if (button == QLatin1String(CrewRowsModel::kNotifyButton)) {
        // A member's button concerns that person alone; on other rows the whole department is
        // meant, and the pane's entities are sent along.
        if (crew->kind == Kind::Member) {
            window->callSheetParticipantCellWantsToNotifyScheduledDepartmentParticipant(
                *crew->member);
        } else {
            window->sendNotificationToScheduledDepartmentUUID(
                crew->department->scheduledDepartmentUUID(), participantEntities());
        }
    } else if (button == QLatin1String(CrewRowsModel::kAddTransportationButton)) {
        addTransportation(row);
    }
}

// Opens the time picker over a member's call cell. The picker works on a hidden line edit, and its
// answer is written to the model in selectTimeViewSelectedTimeForTextField().
void CallSheetParticipantsViewController::selectCallTime(int row) {
    const CrewRow* crew = m_rows ? m_rows->at(row) : nullptr;
    const QModelIndex cell = m_model->index(row, CrewRowsModel::CallColumn);
    // The picker follows the same rule as typing: a cell the model does not let the user edit
    // cannot be changed by the button either.
    if (!crew || crew->kind != Kind::Member || !(m_model->flags(cell) & Qt::ItemIsEditable)) {
        return;
    }
    if (m_popover) {
        m_popover->close();
    }
    if (!m_pickedCallTime) {
        // The picker writes a field of the pane's own and shows beside the cell.
        m_pickedCallTime = new QLineEdit(this);
        m_pickedCallTime->hide();
        // The popover needs a widget to point at, and a table cell is not one. The anchor is a
        // child of the viewport, so the rectangle from visualRect() fits it without conversion,
        // and it lets mouse events through to the cells below.
        m_pickAnchor = new QWidget(m_tvParticipants->viewport());
        m_pickAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The key is kept, not the row number, because a reload while the picker is open can move the
    // member.
    m_pickingMember = crew->member->scheduledDepartmentParticipantUUID();
    m_pickedCallTime->setText(cell.data(Qt::EditRole).toString());
    m_pickAnchor->setGeometry(m_tvParticipants->visualRect(cell));
    m_pickAnchor->show();
    auto* picker = new SelectTimeViewController(
        CallSheetTimeField::pickerTime(m_pickedCallTime->text()), m_pickedCallTime);
    picker->setDelegate(this);
    m_popover = picker->showInPopover(m_pickAnchor);
}

void CallSheetParticipantsViewController::selectTimeViewWantsToCancel(
    SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

// Closes the picker and writes the time as if it had been typed into the cell, so the model's own
// handling of bad times and refused writes applies. The text can still be read after closing,
// since the line edit belongs to the pane.
void CallSheetParticipantsViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
    const int row = m_rows ? m_rows->rowOfMember(m_pickingMember) : -1;
    // The member may have been removed while the picker was open; the picked time is then dropped.
    if (row >= 0 && textField) {
        m_model->setData(m_model->index(row, CrewRowsModel::CallColumn), textField->text(),
                         Qt::EditRole);
    }
}

// Shows a question beside a row and passes the answer on to the caller's function. Callers should
// capture keys, not CrewRow pointers, as the rows can be reloaded before the user answers.
void CallSheetParticipantsViewController::confirm(const QString& name, const QString& title,
                                                  const QString& message, const QString& button1,
                                                  const QString& button2, int row,
                                                  qint64 noButtonClickedAction, bool atBottom,
                                                  std::function<void(AlertAnswer button)> answer) {
    auto* alert = new AlertViewController(name, title, message, button1, button2, QString(), 1,
                                          noButtonClickedAction, this);
    alert->setAnswer([alert, answer = std::move(answer)](AlertAnswer button) {
        // The question is dismissed before the answer is handled, because handling it may rebuild
        // the rows the alert points to or show another alert.
        alert->dismiss();
        answer(button);
    });
    const QRect cell = m_tvParticipants->visualRect(m_model->index(row, 0));
    // The alert points to a strip one pixel high, either at the row's lower edge or at its middle.
    // A row at 40 with a height of 30 gives 40 + 15 = 55 for the middle and 69 for the edge, as
    // QRect::bottom() is the last pixel inside.
    const int y = atBottom ? cell.bottom() : cell.top() + cell.height() / 2;
    alert->showInPopoverRelativeToRect(QRect(cell.left(), y, cell.width(), 1),
                                       m_tvParticipants->viewport());
    m_alert.replace(alert);
}

// The key is copied now, because the row it comes from may no longer exist when the answer
// arrives.
void CallSheetParticipantsViewController::confirmRemoval(int row) {
    const QString key = m_rows->at(row)->member->scheduledDepartmentParticipantUUID();
    confirm(kDeleteAdditionalCrew, tr("Remove Participant"),
            tr("Are you sure you want to remove this participant from the schedule?"), tr("No"),
            tr("Yes"), row, 1, false,
            [this, key](AlertAnswer button) { removalAnswered(key, button); });
    // confirm() has just put its alert into m_alert, so this reaches the alert for this very
    // question and gives it the member's key.
    m_alert.alert()->setObject(key);
}

void CallSheetParticipantsViewController::confirmLineDelete(int row) {
    const QString key = m_rows->at(row)->line->scheduledDepartmentAdditionalCrewUUID();
    confirm(
        kDeleteAdditionalCrew, tr("Delete Additional Crew"),
        tr("Are you sure you want to delete this additional crew?"), tr("No"), tr("Yes"), row, 1,
        false, [this, key](AlertAnswer button) {
            // Yes is the second button; any other answer leaves the line as it is. The production
            // is asked for again, as it may have been closed while the question was open.
            if (button != AlertAnswer::Second || !currentProduction()) {
                return;
            }
            if (!kestrin::deleteScheduledDepartmentAdditionalCrewUUID(*currentProduction(), key)) {
                tellEditRefused();
            }
            // Reloads after a success and after a failure alike, since no notification is relied
            // on for additional crew lines here.
            refreshParticipants();
        });
}

void CallSheetParticipantsViewController::confirmNoteDelete(int row) {
    const QString key = m_rows->at(row)->note->noteUUID();
    confirm(kDeleteNote, tr("Delete Note"), tr("Are you sure you want to delete this note?"),
            tr("No"), tr("Yes"), row, 1, false, [this, key](AlertAnswer button) {
                if (button == AlertAnswer::Second && currentProduction()) {
                    // There is no reload at this point: a successful delete is announced by
                    // crewPaneRowDeleted, whose handler in setStripBoardDay() refreshes the rows.
                    rowDeleteAnswered(kestrin::deleteCrewPaneNote(*currentProduction(), key));
                }
            });
}

void CallSheetParticipantsViewController::confirmTransportationDelete(int row) {
    const QString key = m_rows->at(row)->transportation->scheduledTransportationUUID();
    // The namespace is spelled out because the plain name would find this method and not the free
    // function that builds the alert.
    m_alert.replace(tarvo::confirmTransportationDelete(
        this, m_tvParticipants->viewport(), m_tvParticipants->visualRect(m_model->index(row, 0)),
        [this, key] {
            if (currentProduction()) {
                rowDeleteAnswered(kestrin::deleteCrewPaneTransportation(*currentProduction(), key));
            }
        }));
}

void CallSheetParticipantsViewController::offerTransportationType(const QModelIndex& index,
                                                                  const QString& title) {
    // The signal names a cell, so the row is checked to still be a transportation line before its
    // record is used.
    const CrewRow* crew = m_rows ? m_rows->at(index.row()) : nullptr;
    if (!crew || crew->kind != Kind::Transportation) {
        return;
    }
    m_alert.replace(tarvo::offerTransportationType(
        this, m_tvParticipants->viewport(), m_tvParticipants->visualRect(index),
        [this, key = crew->transportation->scheduledTransportationUUID(), title](bool yes) {
            // The model is tested again at the time of the answer, and it receives the line's key,
            // as the cell index may no longer point to the same line.
            if (m_model) {
                m_model->transportationTypeAnswered(key, title, yes);
            }
        }));
}

void CallSheetParticipantsViewController::rowDeleteAnswered(kestrin::CrewPaneRowDelete result) {
    // The delete's notification rebuilt the rows; a failed one leaves them as the file holds them.
    if (result == kestrin::CrewPaneRowDelete::Failed) {
        tellEditRefused();
        refreshParticipants();
    }
}

// Carries out the answer to confirmRemoval(). Only the second button, Yes, removes the member; a
// refused delete is told, and the rows are reloaded in both cases.
void CallSheetParticipantsViewController::removalAnswered(
    const QString& scheduledDepartmentParticipantUUID, AlertAnswer button) {
    kestrin::Production* production = currentProduction();
    if (button != AlertAnswer::Second || !production) {
        return;
    }
    if (!kestrin::deleteScheduledDepartmentParticipantUUID(*production,
                                                           scheduledDepartmentParticipantUUID)) {
        tellEditRefused();
    }
    // A removal can take the department with it: the rows come from a fresh read of the day.
    refreshParticipants();
}

// Stores a new transportation line for the member at once, with no editor in between, and reloads
// so that it shows as a row to fill in. If the line could not be made, the rows stay as they are.
void CallSheetParticipantsViewController::addTransportation(int row) {
    const CrewRow* crew = m_rows->at(row);
    kestrin::Production* production = currentProduction();
    if (!crew || crew->kind != Kind::Member || !production || !stripBoardDay()) {
        return;
    }
    const auto line = kestrin::addCrewMemberTransportation(
        *production, crew->member->scheduledDepartmentParticipantUUID());
    if (!line) {
        tellEditRefused();
        return;
    }
    // The rows read the new line again and hold their own use.
    kestrin::releaseRecords(*production,
                            kestrin::RecordList<kestrin::ScheduledTransportation>{line}, false);
    refreshParticipants();
}

// Serves both new and existing lines: the sheet simply receives the record. The pane is its
// delegate and must dismiss it in the two addEditAdditionalCrewView methods.
void CallSheetParticipantsViewController::openAdditionalCrewEditor(
    const kestrin::ScheduledDepartmentAdditionalCrewPtr& line) {
    kestrin::Production* production = currentProduction();
    if (!production || !callSheetViewController()) {
        return;
    }
    AdditionalCrewEditorForm::Records records;
    records.scheduledDepartmentAdditionalCrew = line;
    auto* sheet = new AddEditAdditionalCrewSheet(*production, records);
    sheet->setDelegate(this);
    sheet->presentAsSheet(callSheetViewController()->callSheetWidget());
}

void CallSheetParticipantsViewController::newNote(const QString& entityUUID,
                                                  bool additionalCrewNote) {
    kestrin::Production* production = currentProduction();
    if (!production) {
        return;
    }
    // Black border on white; its text is opaque black from the record itself.
    auto note = kestrin::newStyledNote(*production, entityUUID, QStringLiteral("0|0|0|255"));
    // Puts the note after the others of the same owner: if the highest sort order there is 4, the
    // new note gets 5. The note is not inserted until the editor reports a save.
    note->setSortOrder(kestrin::maxNoteSortOrderForEntityUUID(*production, entityUUID) + 1);
    openNoteEditor(note, additionalCrewNote);
}

void CallSheetParticipantsViewController::openNoteEditor(const kestrin::NotePtr& note,
                                                         bool additionalCrewNote) {
    kestrin::Production* production = currentProduction();
    if (!production || !callSheetViewController()) {
        return;
    }
    auto* editor = new CallSheetNoteViewController(*production);
    editor->setNote(note);
    editor->setAdditionalCrewNote(additionalCrewNote);
    editor->setDelegate(this);
    // Called last, once the note, its kind and the delegate are in place.
    editor->load();
    SheetHost::presentAsSheet(editor, callSheetViewController()->callSheetWidget());
}

// The same editor serves members and departments, so a cancel releases both remembered records,
// whichever of them was set.
void CallSheetParticipantsViewController::callSheetParticipantViewWantsToCancel(
    CallSheetParticipantViewController* editor) {
    SheetHost::dismissSheet(editor);
    m_editingScheduledDepartmentParticipant.reset();
    m_selectingTimeForScheduledDepartment.reset();
}

void CallSheetParticipantsViewController::callSheetParticipantViewWantsToSave(
    CallSheetParticipantViewController* editor) {
    SheetHost::dismissSheet(editor);
    m_editingScheduledDepartmentParticipant.reset();
}

void CallSheetParticipantsViewController::callSheetParticipantViewWantsToSaveForScheduledDepartment(
    CallSheetParticipantViewController* editor) {
    SheetHost::dismissSheet(editor);
    m_selectingTimeForScheduledDepartment.reset();
}

void CallSheetParticipantsViewController::callSheetSetCallTimeViewWantsToCancel(QWidget* sheet) {
    SheetHost::dismissSheet(sheet);
    m_selectingTimeForScheduledDepartment.reset();
}

// Stores the call time chosen for the department remembered when the sheet was opened. The sheet
// is dismissed first, so a refusal is told over the pane and not over the sheet.
void CallSheetParticipantsViewController::callSheetSetCallTimeViewWantsToSave(
    QWidget* sheet, bool ownCall, const QString& selectedTime) {
    SheetHost::dismissSheet(sheet);
    // Takes the department and clears the field in one step, so the early return below cannot
    // leave an old one behind for the next sheet.
    const kestrin::ScheduledDepartmentPtr department =
        std::exchange(m_selectingTimeForScheduledDepartment, nullptr);
    kestrin::Production* production = currentProduction();
    if (!department || !production) {
        return;
    }
    // The rows of the changed calls follow the stored calls; a refused write is told.
    if (kestrin::setScheduledDepartmentCrewCallTime(
            *production, department->scheduledDepartmentUUID(), ownCall, selectedTime) ==
        kestrin::CrewCallEdit::Failed) {
        tellEditRefused();
        refreshParticipants();
    }
}

void CallSheetParticipantsViewController::addEditAdditionalCrewViewWantsToCancel(
    AddEditAdditionalCrewSheet* sheet) {
    sheet->dismiss();
    m_editingScheduledDepartmentAdditionalCrew.reset();
}

// Dismisses the sheet and reloads, since a new or changed line can alter the rows as well as the
// crew totals. The record passed in is not needed, as the reload reads the day again.
void CallSheetParticipantsViewController::
    addEditAdditionalCrewViewWantsToSaveScheduledDepartmentAdditionalCrew(
        AddEditAdditionalCrewSheet* sheet,
        const kestrin::ScheduledDepartmentAdditionalCrewPtr& crew, bool addedNew) {
    Q_UNUSED(crew);
    Q_UNUSED(addedNew);
    sheet->dismiss();
    m_editingScheduledDepartmentAdditionalCrew.reset();
    refreshParticipants();
}

// An empty key marks a note that newNote() made and nobody has stored yet; a note with a key skips
// the insert.
void CallSheetParticipantsViewController::callSheetNoteViewWantsToSave(
    CallSheetNoteViewController* editor) {
    const auto note = editor->note();
    // The editor stores a note it was given with a key; a new one is written here.
    kestrin::Production* production = currentProduction();
    if (note && note->noteUUID().isEmpty() &&
        (!production || !kestrin::insertNewNote(*production, note))) {
        AlertViewController::showMessageInPopover(
            AlertViewController::kMessageOnly, tr("Save Note"), tr("The note could not be saved."),
            nullptr, editor);
        // Leaves the editor open after a failed insert, so the user keeps the text and can try
        // again.
        return;
    }
    SheetHost::dismissSheet(editor);
    refreshParticipants();
}

// A new note has not been stored at this point, so dismissing the editor is enough to drop it.
void CallSheetParticipantsViewController::callSheetNoteViewWantsToCancel(
    CallSheetNoteViewController* editor) {
    SheetHost::dismissSheet(editor);
}

}  // namespace tarvo

// Runs during static initialisation, so the factory must not do any work until it is called. The
// identifier is the key by which CallSheetPaneRegistry::instantiate() finds this pane; with a
// different string that lookup would give the placeholder. The pane is made without a parent and
// belongs to the caller.
TARVO_CALL_SHEET_PANE("callSheetParticipantsViewController",
                      [] { return new tarvo::CallSheetParticipantsViewController; })
