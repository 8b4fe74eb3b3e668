// The row of one shoot day under its report (and in the day picker): the unit, the day's title and
// its date, with buttons that ask the list to open the day's call sheet, print the day's report or
// take the day off its report.

#pragma once

#include "app/production_reports/production_report_day_labels.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvo {

class ProductionReportStripboardDayCellView;

// The list's view controller.
class ProductionReportStripboardDayDelegate {
public:
    virtual ~ProductionReportStripboardDayDelegate() = default;
    virtual void productionReportStripboardDayWantsToOpenCallSheet(
        ProductionReportStripboardDayCellView& cell) = 0;
    virtual void productionReportStripBoardDayWantsToDeleteProductionReportDay(
        ProductionReportStripboardDayCellView& cell) = 0;
    virtual void productionReportStripboardDayWantsToGenerateProductionReport(
        ProductionReportStripboardDayCellView& cell) = 0;
};

// Main thread only. The delegate is not owned; without one (the picker) the buttons are hidden.
class ProductionReportStripboardDayCellView : public QWidget {
    Q_OBJECT

public:
    explicit ProductionReportStripboardDayCellView(int row, QWidget* parent = nullptr);

    void setLabels(const ProductionReportDayLabels& labels);
    void setDelegate(ProductionReportStripboardDayDelegate* delegate);
    // The list row the cell stands in.
    int row() const { return m_row; }

    QLabel* lblUnit() const { return m_lblUnit; }
    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblDate() const { return m_lblDate; }
    QPushButton* cmdOpenCallSheet() const { return m_cmdOpenCallSheet; }
    QPushButton* cmdGenerate() const { return m_cmdGenerate; }
    QPushButton* cmdDeleteDay() const { return m_cmdDeleteDay; }

private:
    int m_row;
    ProductionReportStripboardDayDelegate* m_delegate = nullptr;
    QLabel* m_lblUnit = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblDate = nullptr;
    QPushButton* m_cmdOpenCallSheet = nullptr;
    QPushButton* m_cmdGenerate = nullptr;
    QPushButton* m_cmdDeleteDay = nullptr;
};

}  // namespace tarvo
