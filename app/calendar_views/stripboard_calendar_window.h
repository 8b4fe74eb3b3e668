// The stripboard calendar window: the month title with its two month buttons, the stripboard
// choice, and the 42 date cells of the month, each showing its day pane's list when the date has
// shoot days. The month decides and writes; the window shows what it holds and opens what a
// double-clicked row asks for.

#pragma once

#include "app/calendar_views/stripboard_calendar.h"
#include "app/shell/routed_window.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvo {

class Document;
class DraggingCustomView;

// Main thread only. The production outlives the window.
class StripboardCalendarWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    StripboardCalendarWindow(kestrin::Production& production, Document* document,
                             QWidget* parent = nullptr);
    ~StripboardCalendarWindow() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    // Builds the grid for the month shown.
    void refreshView() override;

    StripboardCalendar& month() { return m_month; }
    QLabel* lblMonth() const { return m_lblMonth; }
    QComboBox* cmbStripboard() const { return m_cmbStripboard; }
    DraggingCustomView* cellAt(int index) const;

protected:
    // The title names the production as it is titled when the window shows.
    void showEvent(QShowEvent* event) override;

private:
    void showGrid();
    void showCell(int index);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    StripboardCalendar m_month;
    QLabel* m_lblMonth = nullptr;
    QComboBox* m_cmbStripboard = nullptr;
    std::array<DraggingCustomView*, StripboardCalendar::kCellCount> m_cells{};
    bool m_skipIt = false;
};

}  // namespace tarvo
