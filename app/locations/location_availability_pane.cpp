/*
 * Lists the availability windows of one production location and stores an add, an edit or a delete
 * as soon as it is confirmed. setLocation picks the location, and refreshDates fills m_dates and
 * m_list in one go, so row n of the list shows m_dates[n]; the lookups by row depend on that
 * pairing. The records in m_dates are retained in the production, and cleanHouse releases them
 * before a reload, a change of location or the pane's end. The sheet answers through the two
 * delegate methods, the delete question through deleteAnswered.
 */
#include "app/locations/location_availability_pane.h"

#include "app/common/availability_window_text.h"
#include "app/common/production_lists.h"
#include "app/locations/tr.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/dialogs/availability_date_view_controller.h"
#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/core/merge_sort.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using locations::Tr;

// The window's key in its row, where the user may edit it: the row's Edit button.
constexpr int kDateKeyRole = Qt::UserRole + 1;

// The row of a window: its type and dates, in red when it is a window of unavailability.
void showWindowInRow(QListWidgetItem& item, const kestrin::EntityAvailabilityDate& window,
                     bool editable) {
    const AvailabilityWindowText text = availabilityWindowText(window);
    item.setText(text.type + QLatin1Char(' ') + text.dates);
    // An invalid QVariant clears the colour, so a row shown again after its window was edited from
    // unavailable to available loses its red.
    item.setData(Qt::ForegroundRole, text.unavailable ? QVariant(QBrush(Qt::red)) : QVariant());
    item.setData(kDateKeyRole, editable ? window.entityAvailabilityDateUUID() : QString());
}

}  // namespace

LocationAvailabilityPane::LocationAvailabilityPane(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_cover = new QLabel(Tr::tr("A saved location has no availability dates."), this);
    m_cover->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_cover);
    m_list = new QListWidget(this);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(Tr::tr("Add"), this);
    m_delete = new QPushButton(Tr::tr("Delete"), this);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &LocationAvailabilityPane::addDate);
    connect(m_delete, &QPushButton::clicked, this, &LocationAvailabilityPane::askToDeleteDate);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &LocationAvailabilityPane::configureButtons);
    // The button, and the double click, on the rows the user may edit.
    openRowsByButton(m_list, Tr::tr("Edit"), kDateKeyRole,
                     [this](const QString& key) { editDate(indexOfKey(m_dates, key)); });
    // No location is set yet, so mayChange() is false and both buttons start hidden.
    configureButtons();
}

// The list is a child widget, deleted by QWidget's destructor after this body has run, so
// cleanHouse can still clear it here.
LocationAvailabilityPane::~LocationAvailabilityPane() {
    m_shownAlert.dismiss();
    cleanHouse();
}

void LocationAvailabilityPane::setLocation(kestrin::Production* production,
                                           const QString& locationUUID,
                                           std::function<bool()> mayChange) {
    // Must run while m_production is still the earlier one: the records have to be released to the
    // production they were retained in.
    cleanHouse();
    m_production = production;
    m_locationUUID = locationUUID;
    m_mayChange = std::move(mayChange);
    m_cover->setVisible(!m_production);
    m_list->setVisible(m_production != nullptr);
    refreshDates();
}

// Leaves m_dates empty, so a second call in a row releases nothing. Without a production m_dates
// has never been filled, and only the lists are cleared.
void LocationAvailabilityPane::cleanHouse() {
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_dates, false);
    }
    m_dates.clear();
    m_list->clear();
}

void LocationAvailabilityPane::refreshDates() {
    cleanHouse();
    if (m_production && !m_locationUUID.isEmpty()) {
        kestrin::retainEntityAvailabilityDatesForEntityUUID(*m_production, m_dates, m_locationUUID);
        // The only place where the windows are sorted; the rows are then added in the order of
        // m_dates.
        kestrin::sortWithComparison(m_dates, &kestrin::sortByTypeFromDateFromTime);
    }
    const bool editable = mayChange();
    for (const auto& window : m_dates) {
        showWindowInRow(*new QListWidgetItem(m_list), *window, editable);
    }
    // Refilling the list took the selection with it, so whether Delete shows is worked out again.
    configureButtons();
}

// No production or no callback counts as no. The callback is asked again on each call and its
// answer is not kept, so a change in the user's rights counts from the next action.
bool LocationAvailabilityPane::mayChange() const {
    return m_production && m_mayChange && m_mayChange();
}

void LocationAvailabilityPane::configureButtons() {
    const bool may = mayChange();
    m_add->setVisible(may);
    m_delete->setVisible(may && !m_list->selectedItems().isEmpty());
}

void LocationAvailabilityPane::addDate() {
    if (!mayChange()) {
        return;
    }
    auto* sheet = new AvailabilityDateViewController(nullptr, this);
    sheet->setDelegate(this);
    sheet->presentAsSheet(this);
}

AvailabilityDateViewController* LocationAvailabilityPane::editDate(int row) {
    // The key lookup of the row button and callers with a row of their own both end here, so a row
    // outside m_dates opens no sheet and gives null.
    if (!mayChange() || row < 0 || row >= static_cast<int>(m_dates.size())) {
        return nullptr;
    }
    auto* sheet = new AvailabilityDateViewController(m_dates[static_cast<size_t>(row)], this);
    sheet->setDelegate(this);
    sheet->presentAsSheet(this);
    return sheet;
}

void LocationAvailabilityPane::availabilityDateViewWantsToSaveDate(
    AvailabilityDateViewController* sheet,
    const std::shared_ptr<kestrin::EntityAvailabilityDate>& record) {
    sheet->dismiss();
    if (!m_production || !record) {
        return;
    }
    // Has to be read before the store: a window without a key is a new one, and once stored it may
    // carry its key.
    const bool isNew = record->entityAvailabilityDateUUID().isEmpty();
    if (!kestrin::storeEntityAvailabilityDate(*m_production, record, m_locationUUID)) {
        m_shownAlert.showMessage(AlertViewController::kMessageOnly, Tr::tr("Availability Date"),
                                 Tr::tr("The availability date could not be saved. Nothing was "
                                        "changed."),
                                 {}, m_list);
        return;
    }
    if (isNew) {
        // The store's use of the new window is the list's, which is read and sorted again.
        kestrin::releaseRecords(
            *m_production, kestrin::RecordList<kestrin::EntityAvailabilityDate>{record}, false);
        refreshDates();
        return;
    }
    // An edited window keeps its row, wherever its new dates would sort it.
    const int row = indexOfKey(m_dates, record->entityAvailabilityDateUUID());
    // item() gives null for a row outside the list, such as -1, so m_dates is indexed only for a
    // row that is there.
    if (QListWidgetItem* item = m_list->item(row)) {
        showWindowInRow(*item, *m_dates[static_cast<size_t>(row)], mayChange());
    }
}

void LocationAvailabilityPane::availabilityDateViewWantsToCancel(
    AvailabilityDateViewController* sheet) {
    sheet->dismiss();
}

void LocationAvailabilityPane::askToDeleteDate() {
    const int row = m_list->currentRow();
    if (!m_production || row < 0 || row >= static_cast<int>(m_dates.size())) {
        return;
    }
    // The answer holds the window and not its row, so "Yes" deletes the window asked about even if
    // the list was read again while the question stood open.
    const auto window = m_dates[static_cast<size_t>(row)];
    auto* alert = new AlertViewController(
        QStringLiteral("deleteDate"), Tr::tr("Delete Availability Date"),
        Tr::tr("Are you sure you want to delete the selected availability date?"),
        QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1, this);
    alert->setAnswer([this, alert, window](AlertAnswer button) {
        alert->dismiss();
        deleteAnswered(window, button);
    });
    const QRect cell = m_list->visualItemRect(m_list->item(row));
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_list->viewport());
    m_shownAlert.replace(alert);
}

void LocationAvailabilityPane::deleteAnswered(const kestrin::EntityAvailabilityDatePtr& window,
                                              AlertAnswer button) {
    // The alert's titles are given as "No", then "Yes", so Second is "Yes". The production is
    // tested again because the pane may have been emptied before the answer came.
    if (button != AlertAnswer::Second || !m_production) {
        return;
    }
    if (!kestrin::deleteEntityAvailabilityDate(*m_production, window)) {
        m_shownAlert.showMessage(AlertViewController::kMessageOnly,
                                 Tr::tr("Delete Availability Date"),
                                 Tr::tr("The availability date could not be deleted. Nothing was "
                                        "changed."),
                                 {}, m_list);
        return;
    }
    // The whole list is read again, which keeps the rows and m_dates paired after one window has
    // gone.
    refreshDates();
}

}  // namespace tarvo
