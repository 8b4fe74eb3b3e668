// The upper part of the call-sheet window's Locations tab: the shoot day's locations, one row each
// in the order the day's strips first name them. A row's edit button or a double-click opens the
// location's window (an open one comes to the front).

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/location.h"

#include <memory>

class QListView;

namespace tarvo {

class LocationsModel;
class RowButtonClicks;

// Main thread only.
class CallSheetLocationsViewController : public CallSheetPane {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 84;

    explicit CallSheetLocationsViewController(QWidget* parent = nullptr);
    ~CallSheetLocationsViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // Reads the day's locations again.
    void refreshLocations();
    // Opens the window of the row's location; false outside the rows or without a document.
    bool editLocation(int row);

    QListView* tvLocations() const { return m_tvLocations; }
    LocationsModel* model() const { return m_model.get(); }
    RowButtonClicks* rowClicks() const { return m_clicks; }
    const kestrin::RecordList<kestrin::Record>& locations() const { return m_locations; }

private:
    QListView* m_tvLocations = nullptr;
    RowButtonClicks* m_clicks = nullptr;
    std::unique_ptr<LocationsModel> m_model;
    kestrin::RecordList<kestrin::Record> m_locations;  // one use each
};

}  // namespace tarvo
