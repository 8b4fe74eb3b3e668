// The list of one day pane in its date cell: shows the pane's rows, lets the user drag the rows
// they may move (the pane learns which rows are in flight), takes drops between rows, keeps a
// selection within one stripboard, and asks to open what a double-clicked row names.

#pragma once

#include "app/calendar_views/calendar_day_pane.h"

#include <QListView>
#include <functional>

namespace tarvo {

class CalendarDayPaneModel;

// Main thread only. The pane outlives the view until the view is detached.
class CalendarDayPaneView : public QListView {
    Q_OBJECT

public:
    explicit CalendarDayPaneView(CalendarDayPane& pane, QWidget* parent = nullptr);

    CalendarDayPane& pane() const { return *m_pane; }
    // Shows another pane from its first row, nothing selected (the list kept for the cell).
    void setPane(CalendarDayPane& pane);
    CalendarDayPaneModel* paneModel() const { return m_model; }
    // The pane is let go of (it may be deleted before the view): the list shows nothing more.
    void detach();

    // Told what a double-click asks to open.
    std::function<void(const CalendarOpenRequest& request)> openRequested;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    CalendarDayPane* m_pane;
    CalendarDayPaneModel* m_model = nullptr;
};

}  // namespace tarvo
