// The actor editor's availability dates.

#include "app/actors/actor_dates_pane.h"

#include "app/actors/casting_list_view.h"
#include "app/actors/casting_rows.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/editor_alert.h"
#include "app/actors/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/availability_date_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/core/merge_sort.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

using actors::Tr;

// Builds the list and both buttons and wires them so that a selection change re-evaluates the
// buttons, while a double click and the row's open action both end in editDate. The closing
// configure call hides both buttons, because no actor has been set yet and m_actorUUID is empty.
ActorDatesPane::ActorDatesPane(kestrin::Production& production, std::function<bool()> mayManage,
                               QWidget* parent)
    : QWidget(parent), m_production(production), m_mayManage(std::move(mayManage)) {
    m_model = new CastingRowsModel(this);
    m_tvDates = newCastingListView("tvDates", m_model, this);
    m_cmdAddDate = new QPushButton(Tr::tr("Add Date"), this);
    m_cmdDeleteDate = new QPushButton(Tr::tr("Delete Date"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAddDate);
    buttons->addWidget(m_cmdDeleteDate);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tvDates, 1);
    layout->addLayout(buttons);
    connect(m_cmdAddDate, &QPushButton::clicked, this, &ActorDatesPane::addDate);
    connect(m_cmdDeleteDate, &QPushButton::clicked, this, &ActorDatesPane::deleteDate);
    connect(m_tvDates->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ActorDatesPane::configureAvailabilityDateButtons);
    connect(m_tvDates, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editDate(index.row()); });
    onCastingRowOpened(m_tvDates, this, [this](int row) { editDate(row); });
    configureAvailabilityDateButtons();
}

// Releases the held windows while m_model is still alive; the child widgets go later, in the
// QWidget base destructor.
ActorDatesPane::~ActorDatesPane() {
    cleanHouse();
}

// Lets go of the previous actor's windows before the new UUID is stored, so m_dates holds one
// actor's records at a time. An empty UUID leaves the list empty and, through showRows, hides both
// buttons.
void ActorDatesPane::setActorUUID(const QString& actorUUID) {
    cleanHouse();
    m_actorUUID = actorUUID;
    if (!m_actorUUID.isEmpty()) {
        kestrin::retainEntityAvailabilityDatesForEntityUUID(m_production, m_dates, m_actorUUID);
        // The order of m_dates is also the order of the rows: editDate and deleteDate use the row
        // number as an index into it, so the sort has to come before showRows.
        kestrin::sortWithComparison(m_dates, &kestrin::sortByTypeFromDateFromTime);
    }
    showRows();
}

// May be called repeatedly: after the first call m_dates is empty and there is nothing left to
// release.
void ActorDatesPane::cleanHouse() {
    kestrin::releaseRecords(m_production, m_dates, false);
    m_dates.clear();
    m_model->setRows({});
}

// Rebuilds the rows from m_dates, one per window and in the same order. The right is asked once so
// that the rows agree with each other, and the buttons follow last because replacing the rows can
// change the selection.
void ActorDatesPane::showRows() {
    std::vector<CastingRow> rows;
    const bool may = mayManage();
    for (const auto& window : m_dates) {
        CastingRow row = CastingRows::availabilityRow(*window);
        // The row's edit button only for a user who may change the actor.
        row.showsOpen = may;
        rows.push_back(std::move(row));
    }
    m_model->setRows(std::move(rows));
    configureAvailabilityDateButtons();
}

// Add needs the right and an actor, Delete needs a selected row as well. With the right, an actor
// and nothing selected, only Add shows.
void ActorDatesPane::configureAvailabilityDateButtons() {
    const bool may = mayManage() && !m_actorUUID.isEmpty();
    m_cmdAddDate->setVisible(may);
    m_cmdDeleteDate->setVisible(may && m_tvDates->selectionModel()->hasSelection());
}

// A null record opens the sheet for a new window, where editDate hands over an existing one. The
// pane is the sheet's delegate, so the outcome arrives in one of the two availabilityDateView
// methods.
AvailabilityDateViewController* ActorDatesPane::addDate() {
    if (!mayManage() || m_actorUUID.isEmpty()) {
        return nullptr;
    }
    auto* sheet = new AvailabilityDateViewController(nullptr, this);
    sheet->setDelegate(this);
    sheet->presentAsSheet(this);
    return sheet;
}

AvailabilityDateViewController* ActorDatesPane::editDate(int row) {
    // With three windows, rows 0 to 2 pass; the -1 of an invalid index is refused.
    if (!mayManage() || row < 0 || row >= static_cast<int>(m_dates.size())) {
        return nullptr;
    }
    auto* sheet = new AvailabilityDateViewController(m_dates[static_cast<size_t>(row)], this);
    sheet->setDelegate(this);
    sheet->presentAsSheet(this);
    return sheet;
}

void ActorDatesPane::availabilityDateViewWantsToSaveDate(
    AvailabilityDateViewController* sheet,
    const std::shared_ptr<kestrin::EntityAvailabilityDate>& record) {
    // The sheet goes first, on every path, so the alert shown after a failed store is not raised
    // while the sheet is up.
    sheet->dismiss();
    if (!record || m_actorUUID.isEmpty()) {
        return;
    }
    // Taken before the store call, while an empty UUID still marks a window that has not been
    // stored.
    const bool isNew = record->entityAvailabilityDateUUID().isEmpty();
    if (!kestrin::storeEntityAvailabilityDate(m_production, record, m_actorUUID)) {
        tell(Tr::tr("Availability Date"),
             Tr::tr("The availability date could not be saved. Nothing was changed."));
        return;
    }
    if (isNew) {
        // The store's use of the new window is the list's; it takes its sorted place.
        m_dates.push_back(record);
        kestrin::sortWithComparison(m_dates, &kestrin::sortByTypeFromDateFromTime);
    }
    // An edited window keeps its row until the actor is loaded again.
    showRows();
}

void ActorDatesPane::availabilityDateViewWantsToCancel(AvailabilityDateViewController* sheet) {
    sheet->dismiss();
}

void ActorDatesPane::deleteDate() {
    const QModelIndexList selected = m_tvDates->selectionModel()->selectedRows();
    if (selected.isEmpty() || !mayManage()) {
        return;
    }
    // The question is answered later, when the row number may no longer fit, so the callback keeps
    // the window itself and not its row.
    const auto window = m_dates.at(static_cast<size_t>(selected.first().row()));
    showEditorAlertAtRow(m_popover, this, m_tvDates, selected.first().row(), kDeleteDateAlert,
                         Tr::tr("Delete Availability Date"),
                         Tr::tr("Are you sure you want to delete the selected availability date?"),
                         Tr::tr("No"), Tr::tr("Yes"), [this, window](AlertAnswer button) {
                             if (button == AlertAnswer::Second) {
                                 deleteAnswered(window);
                             }
                         });
}

// Finds the window by pointer. If it left m_dates while the question was open, for example through
// setActorUUID, the answer is dropped and nothing is deleted.
void ActorDatesPane::deleteAnswered(const kestrin::EntityAvailabilityDatePtr& window) {
    // The window asked about, wherever it stands in the list now.
    const auto at = std::find(m_dates.begin(), m_dates.end(), window);
    if (at == m_dates.end()) {
        return;
    }
    if (!kestrin::deleteEntityAvailabilityDate(m_production, window)) {
        tell(Tr::tr("Delete Availability Date"),
             Tr::tr("The availability date could not be deleted. Nothing was changed."));
        return;
    }
    // The row goes only after the delete has succeeded. Once erased, the window is out of
    // cleanHouse's reach, so its use is released separately here.
    m_dates.erase(at);
    kestrin::releaseRecords(m_production,
                            kestrin::RecordList<kestrin::EntityAvailabilityDate>{window}, false);
    // Clearing the selection keeps the window that moves up into the freed row from being taken as
    // selected for the next delete.
    m_tvDates->clearSelection();
    showRows();
}

void ActorDatesPane::tell(const QString& title, const QString& message) {
    showEditorAlert(m_popover, this, m_tvDates, AlertViewController::kMessageOnly, title, message,
                    Tr::tr("Ok"), QString(), [](AlertAnswer) {});
}

// Null when no popover is up, since the QPointer empties itself, or when its content is not an
// alert.
AlertViewController* ActorDatesPane::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

}  // namespace tarvo
