// The cast pane of the call-sheet window.

#include "app/callsheet_panels/call_sheet_cast_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/transportation_row_alerts.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "kestrin/daily_schedule/crew_pane_row_deletes.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTableView>

namespace tarvo {

namespace {

// The notes pane in its cast-notes kind.
constexpr int kCastNotes = 4;

}  // namespace

// Sets up the table and its clicks but no model: rows and model need a production and are made by
// the first setStripBoardDay() that has one. Slots that can run earlier therefore check m_rows or
// m_model.
CallSheetCastViewController::CallSheetCastViewController(QWidget* parent)
    : CallSheetPaneWithNotes(Qt::Vertical, tr("Cast Notes"), kCastNotes, parent) {
    setObjectName(QStringLiteral("callSheetCastViewController"));
    m_tvCast = new QTableView(splitter());
    m_tvCast->setObjectName(QStringLiteral("tvCast"));
    m_tvCast->setItemDelegate(new CastRowDelegate(m_tvCast));
    m_tvCast->verticalHeader()->hide();
    m_tvCast->verticalHeader()->setDefaultSectionSize(CastRowDelegate::kRowHeight);
    m_tvCast->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tvCast->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click is left out of the edit triggers, because on the name column it opens the
    // cast-actor editor instead.
    m_tvCast->setEditTriggers(QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_tvCast->setDragEnabled(true);
    m_tvCast->setAcceptDrops(true);
    m_tvCast->setDragDropMode(QAbstractItemView::DragDrop);
    m_tvCast->setDefaultDropAction(Qt::CopyAction);
    // With overwrite mode off, a drop is aimed between rows or at a row as a whole and does not
    // replace the cells under it.
    m_tvCast->setDragDropOverwriteMode(false);
    splitter()->addWidget(m_tvCast);
    // CastRowDelegate::buttonAt decides which button a click hit, and its name comes back in the
    // signal below.
    m_clicks = new RowButtonClicks(m_tvCast, &CastRowDelegate::buttonAt);
    connect(m_clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                if (button == QLatin1String(CastRowDelegate::kNotifyButton)) {
                    notifyActor(index.row());
                } else if (button == QLatin1String(CastRowDelegate::kEditActorButton)) {
                    editActor(index.row());
                } else if (button == QLatin1String(CastRowDelegate::kDeleteTransportationButton)) {
                    askToDeleteTransportation(index.row());
                } else if (m_model) {
                    // Reached by any button name not matched above, so a new button needs its own
                    // branch before this one, or its click would add a transport line.
                    m_model->addTransportation(index.row());
                }
            });
    connect(m_tvCast, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == CastRowsModel::NameColumn) {
            editCastActor(index.row());
        }
    });
}

CallSheetCastViewController::~CallSheetCastViewController() {
    // The connections, the open question and the popover go first, since the handlers of the first
    // two call back into this object. m_popover is a QPointer and is null if the popover has
    // already been destroyed.
    m_changes.clear();
    m_alert.dismiss();
    if (m_popover) {
        m_popover->close();
    }
    // The model goes before the rows it reads.
    m_tvCast->setModel(nullptr);
    // The table belongs to the splitter and outlives these members, so it had to let go of the
    // model before this line destroys it.
    m_model.reset();
}

// The first day that comes with a production creates the rows, the model and the connections;
// later days only load into them, so no signal is connected twice. A null day is passed to the
// base and changes nothing else here: emptying the table is the work of cleanHouse().
void CallSheetCastViewController::setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    if (!stripBoardDay || !production) {
        return;
    }
    if (!m_rows) {
        m_rows = std::make_unique<CastRows>(*production);
        m_model = std::make_unique<CastRowsModel>(*production, *m_rows);
        m_tvCast->setModel(m_model.get());
        sizeColumns();
        connect(m_model.get(), &CastRowsModel::invalidTime, this, [this](const QModelIndex& cell) {
            CallSheetTimeField::showInvalidTimeMessageInSlot(m_popover, m_tvCast, cell);
        });
        connect(m_model.get(), &CastRowsModel::numberTooLarge, this,
                [this](const QModelIndex& cell) { NumberFieldLimit::showRefusal(m_tvCast, cell); });
        // A typed type that is not in the list takes a round trip: the model signals it,
        // offerTransportationType() asks the user, and the answer goes back to the model through
        // transportationTypeAnswered().
        connect(m_model.get(), &CastRowsModel::transportationTypeNotListed, this,
                &CallSheetCastViewController::offerTransportationType);
        // A linked row names the actor it follows: the rows are read again.
        const auto linked = [this](const QString& stripBoardDayUUID) {
            // The announcement carries the day it concerns; links made on other days are ignored.
            // The day is asked for at that moment, not captured, so the handler follows later day
            // changes.
            if (this->stripBoardDay() &&
                stripBoardDayUUID == this->stripBoardDay()->stripBoardDayUUID()) {
                refreshCast();
            }
        };
        m_changes.add(connect(&production->changes<kestrin::ScheduledActorChanges>(),
                              &kestrin::ScheduledActorChanges::scheduledActorLinkedToScheduledActor,
                              this, linked));
        connect(m_model.get(), &CastRowsModel::rowsChanged, this,
                &CallSheetCastViewController::refreshCast);
        // After a refused write the rows are read again, so that the table shows what is stored
        // and not what was typed.
        connect(m_model.get(), &CastRowsModel::writeRefused, this, [this] {
            tellEditRefused();
            refreshCast();
        });
    }
    refreshCast();
    showNotesDay(stripBoardDay);
}

void CallSheetCastViewController::sizeColumns() {
    QHeaderView* header = m_tvCast->horizontalHeader();
    for (int column = 0; column < CastRowsModel::ColumnCount; ++column) {
        // Not every column stands for a field, so fieldOfColumn() is tested before it is
        // dereferenced. Minutes columns get 48 pixels, others 82; the three wider columns are set
        // after the loop, which would otherwise overwrite them.
        const bool minutes = CastRowsModel::fieldOfColumn(column) &&
                             kestrin::isMinutesField(*CastRowsModel::fieldOfColumn(column));
        header->resizeSection(column, minutes ? 48 : 82);
    }
    // The head shot, the name and up to three buttons.
    header->resizeSection(CastRowsModel::NameColumn, 300);
    header->resizeSection(CastRowsModel::ReadyTypeColumn, 120);
    header->resizeSection(CastRowsModel::ReportPickupPointColumn, 120);
}

// The order matters: the user's rights are put on the model first, then the rows are loaded, then
// the model is told to reload, and last the spans are laid over the new row numbers. The rights
// are asked for on each call, so a changed role takes effect with the next refresh.
void CallSheetCastViewController::refreshCast() {
    if (!m_rows || !stripBoardDay()) {
        return;
    }
    m_model->setDragAllowed(isFileOwnerOrScheduleOwner());
    m_model->setCanManage(canManageCallSheet());
    m_model->setTransportationDeletable(currentProduction() &&
                                        TransportationRowEdits::mayDelete(*currentProduction()));
    m_rows->load(stripBoardDay()->stripBoardDayUUID());
    m_model->reload();
    spanGroupRows();
}

// Spans belong to row numbers, not to records. The old ones are cleared first, or a cell merged
// for a divider would stay merged when an actor moves to that row. Actor rows get no span.
void CallSheetCastViewController::spanGroupRows() {
    m_tvCast->clearSpans();
    for (int row = 0; row < m_rows->count(); ++row) {
        const CastRow::Kind kind = m_rows->at(row)->kind;
        if (kind == CastRow::Kind::Divider) {
            m_tvCast->setSpan(row, 0, 1, CastRowsModel::ColumnCount);
        } else if (kind == CastRow::Kind::Transportation) {
            // Both end columns are included, hence the + 1: notes in columns 3 to 7 would span 7 -
            // 3 + 1 = 5 columns.
            m_tvCast->setSpan(row, CastRowsModel::kTransportationNotesFirstColumn, 1,
                              CastRowsModel::kTransportationNotesLastColumn -
                                  CastRowsModel::kTransportationNotesFirstColumn + 1);
            // The delete cell takes the rest of the row. ColumnCount is already one past the last
            // column, so no + 1 is needed here.
            m_tvCast->setSpan(
                row, CastRowsModel::kTransportationDeleteColumn, 1,
                CastRowsModel::ColumnCount - CastRowsModel::kTransportationDeleteColumn);
        }
    }
}

// Empties the table but keeps the rows object, the model and the connections for the next day. The
// rows are cleared before the model reloads, as the model reads from them; the two are created
// together, so testing m_rows covers both.
void CallSheetCastViewController::cleanHouse() {
    cleanHouseNotes();
    if (m_rows) {
        m_rows->clear();
        m_model->reload();
        m_tvCast->clearSpans();
    }
}

// Any user can double-click a name, so the right to manage is tested here. Rows that are not
// actors, such as dividers and transport lines, are ignored.
void CallSheetCastViewController::editCastActor(int row) {
    const CastRow* cast = m_rows ? m_rows->at(row) : nullptr;
    if (!cast || cast->kind != CastRow::Kind::Actor || !canManageCallSheet() ||
        !callSheetViewController()) {
        return;
    }
    callSheetViewController()->performSegue(QStringLiteral("editCastActor"), this,
                                            QVariant::fromValue(cast->actor));
}

void CallSheetCastViewController::editActor(int row) {
    const CastRow* cast = m_rows ? m_rows->at(row) : nullptr;
    if (!cast || cast->kind != CastRow::Kind::Actor || !callSheetViewController()) {
        return;
    }
    callSheetViewController()->performSegue(QStringLiteral("editCastActor"), this,
                                            QVariant::fromValue(cast->actor));
}

void CallSheetCastViewController::offerTransportationType(const QModelIndex& index,
                                                          const QString& title) {
    const CastRow* cast = m_rows ? m_rows->at(index.row()) : nullptr;
    if (!cast || cast->kind != CastRow::Kind::Transportation) {
        return;
    }
    // The qualified name is needed because this method hides the free function of the same name.
    // The callback keeps the transport line's key and not its row, as the rows may have been read
    // again by the time the user answers.
    m_alert.replace(tarvo::offerTransportationType(
        this, m_tvCast->viewport(), m_tvCast->visualRect(index),
        [this, key = cast->transportation->scheduledTransportationUUID(), title](bool yes) {
            if (m_model) {
                m_model->transportationTypeAnswered(key, title, yes);
            }
        }));
}

// The right to delete is tested again here, although the model was already told of it in
// refreshCast(), because it may have changed since the rows were drawn.
void CallSheetCastViewController::askToDeleteTransportation(int row) {
    const CastRow* cast = m_rows ? m_rows->at(row) : nullptr;
    kestrin::Production* production = currentProduction();
    if (!cast || cast->kind != CastRow::Kind::Transportation || !production ||
        !TransportationRowEdits::mayDelete(*production)) {
        return;
    }
    m_alert.replace(confirmTransportationDelete(
        this, m_tvCast->viewport(), m_tvCast->visualRect(m_model->index(row, 0)),
        [this, key = cast->transportation->scheduledTransportationUUID()] {
            // The production is asked for anew when the user says yes, since it may have been
            // closed while the question stood open.
            kestrin::Production* open = currentProduction();
            if (!open) {
                return;
            }
            // The line leaves, and its actor's row offers to add one again.
            if (kestrin::deleteCrewPaneTransportation(*open, key) ==
                kestrin::CrewPaneRowDelete::Failed) {
                tellEditRefused();
            }
            // Runs after a failure as well, so the table shows what is stored whichever way the
            // delete went.
            refreshCast();
        }));
}

// Needs an actor row that shares data and has an actor record. This pane only hands the actor's
// key to the window, which does the notifying.
void CallSheetCastViewController::notifyActor(int row) {
    const CastRow* cast = m_rows ? m_rows->at(row) : nullptr;
    if (!cast || cast->kind != CastRow::Kind::Actor || !cast->sharesData || !cast->actor ||
        !callSheetViewController()) {
        return;
    }
    callSheetViewController()->callSheetActorCellWantsToNotifyScheduledActorUUID(
        cast->actor->scheduledActorUUID());
}

}  // namespace tarvo

// The key repeats the object name set in the constructor; keep the two alike.
TARVO_CALL_SHEET_PANE("callSheetCastViewController",
                      [] { return new tarvo::CallSheetCastViewController; })
