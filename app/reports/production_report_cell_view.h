// One row of the list of daily production reports: the report's title ("Production Report for"
// and its date) with buttons that ask the list to edit the report or to add shoot days to it.

#pragma once

#include "brannock/views/delegate_pointer.h"
#include "kestrin/records/production_report.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvo {

class ProductionReportCellView;

// The list's view controller.
class ProductionReportCellDelegate {
public:
    virtual ~ProductionReportCellDelegate() = default;
    virtual void productionReportCellWantsToEditProductionReport(
        ProductionReportCellView& cell, const kestrin::ProductionReportPtr& productionReport) = 0;
    virtual void productionReportCellWantsToAddStripBoardDay(ProductionReportCellView& cell) = 0;
};

// Main thread only. Made and reused by the list's table; the list sets the delegate and the
// report of each row. The delegate is not owned.
class ProductionReportCellView : public QWidget {
    Q_OBJECT

public:
    explicit ProductionReportCellView(QWidget* parent = nullptr);

    // Keeps the report and, unless it is null, shows its title; a null report leaves the label.
    void setProductionReport(const kestrin::ProductionReportPtr& productionReport);
    const kestrin::ProductionReportPtr& productionReport() const { return m_productionReport; }
    void setDelegate(ProductionReportCellDelegate* delegate) { m_delegate = delegate; }
    ProductionReportCellDelegate* delegate() const { return m_delegate.get(); }

    // The label's text for a report: "Production Report for" and its date in the short style.
    static QString titleForProductionReport(const kestrin::ProductionReport& productionReport);

    QLabel* lblProductionReportTitle() const { return m_lblProductionReportTitle; }
    QPushButton* cmdAddStripBoardDay() const { return m_cmdAddStripBoardDay; }
    QPushButton* cmdEditProductionReport() const { return m_cmdEditProductionReport; }

    void editProductionReport();
    void addStripBoardDay();

private:
    QLabel* m_lblProductionReportTitle = nullptr;
    QPushButton* m_cmdAddStripBoardDay = nullptr;
    QPushButton* m_cmdEditProductionReport = nullptr;
    kestrin::ProductionReportPtr m_productionReport;
    brannock::DelegatePointer<ProductionReportCellDelegate> m_delegate;
};

}  // namespace tarvo
