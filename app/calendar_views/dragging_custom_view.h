// One date cell of the stripboard calendar's month grid: the day-of-month label, the day pane's
// list when the date has shoot days with strips, a drag of the whole date (when it had shoot
// days), and drops of dates and placed strips that the month decides and carries out.

#pragma once

#include "app/calendar_views/calendar_day_pane_view.h"
#include "brannock/views/custom_view.h"

#include <QPointer>

class QLabel;

namespace tarvo {

class StripboardCalendar;

// Main thread only. The month outlives the cell.
class DraggingCustomView : public brannock::CustomView {
    Q_OBJECT

public:
    DraggingCustomView(StripboardCalendar& month, int index, QWidget* parent = nullptr);

    int index() const { return m_index; }
    QLabel* dateLabel() const { return m_dateLabel; }
    // The list shown below the label, or null; the cell takes it over.
    CalendarDayPaneView* paneView() const { return m_paneView; }
    void setPaneView(CalendarDayPaneView* view);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPane();

    StripboardCalendar& m_month;
    int m_index;
    QLabel* m_dateLabel = nullptr;
    QPointer<CalendarDayPaneView> m_paneView;
    bool m_dropAllowed = false;
    // The drag over the cell carries a date of another cell that the month lets move here.
    bool m_dayFromElsewhereAllowed = false;
};

}  // namespace tarvo
