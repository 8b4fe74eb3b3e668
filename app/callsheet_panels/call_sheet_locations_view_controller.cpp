// The call sheet's locations pane.

#include "app/callsheet_panels/call_sheet_locations_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/common/location_window_route.h"
#include "app/locations/locations_view.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/document.h"
#include "kestrin/breakdown/location_repository.h"

#include <QListView>
#include <QVBoxLayout>

namespace tarvo {

// Shows a shoot day's locations in a list and opens a location's window from a row. Setting a day
// leads to refreshLocations, which gives back the records held so far, retains those of the new
// day and hands the model a pointer to m_locations. The model therefore reads the pane's own list,
// which may change only while the model is detached from it. Button clicks and double-clicks both
// end in editLocation.
CallSheetLocationsViewController::CallSheetLocationsViewController(QWidget* parent)
    : CallSheetPane(parent), m_model(std::make_unique<LocationsModel>()) {
    setObjectName(QStringLiteral("callSheetLocationsViewController"));
    m_tvLocations = new QListView(this);
    m_tvLocations->setObjectName(QStringLiteral("tvLocations"));
    auto* rows = new LocationRowDelegate(m_tvLocations, true, kRowHeight);
    m_tvLocations->setItemDelegate(rows);
    m_tvLocations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvLocations->setModel(m_model.get());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tvLocations);
    // The hit test needs this particular delegate, so the lambda captures it; both the delegate
    // and the click handler are made with the list as their parent.
    m_clicks = new RowButtonClicks(
        m_tvLocations, [rows](const QModelIndex& index, const QRect& row, const QPoint& point) {
            return rows->buttonAt(index, row, point);
        });
    connect(m_clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editLocation(index.row()); });
    connect(m_tvLocations, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editLocation(index.row()); });
}

CallSheetLocationsViewController::~CallSheetLocationsViewController() {
    // The list is a child widget and outlives m_model, so it lets go of the model before the
    // members are destroyed.
    m_tvLocations->setModel(nullptr);
    cleanHouse();
}

void CallSheetLocationsViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    if (stripBoardDay) {
        refreshLocations();
    }
}

void CallSheetLocationsViewController::refreshLocations() {
    // Runs before the checks, so a refresh without a day or a production leaves an empty list and
    // not the previous day's rows.
    cleanHouse();
    kestrin::Production* production = currentProduction();
    if (!production || !stripBoardDay()) {
        return;
    }
    kestrin::RecordList<kestrin::Location> locations;
    kestrin::retainLocationsForStripBoardDayUUID(*production, locations,
                                                 stripBoardDay()->stripBoardDayUUID());
    // Copied into a list of the base record type, which is what the model and the release in
    // cleanHouse work on.
    m_locations.assign(locations.begin(), locations.end());
    m_model->setRecords(&m_locations);
}

void CallSheetLocationsViewController::cleanHouse() {
    // The model must drop its pointer before the records are released and the list is cleared. As
    // the list ends up empty, a second call, such as the destructor's, releases nothing twice.
    m_model->setRecords(nullptr);
    if (kestrin::Production* production = currentProduction()) {
        kestrin::releaseRecords(*production, m_locations, false);
    }
    m_locations.clear();
}

bool CallSheetLocationsViewController::editLocation(int row) {
    const auto location = m_model->recordAt(row);
    Document* document =
        callSheetViewController() ? callSheetViewController()->document() : nullptr;
    if (!location || !document) {
        return false;
    }
    document->openWindow(locationWindowRoute(location->key()));
    return true;
}

}  // namespace tarvo

TARVO_CALL_SHEET_PANE("callSheetLocationsViewController",
                      [] { return new tarvo::CallSheetLocationsViewController; })
