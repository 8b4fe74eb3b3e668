// The row's buttons only pass the click on: the list decides what editing or adding days means.

#include "app/reports/production_report_cell_view.h"

#include "kestrin/core/date_display_texts.h"
#include "kestrin/platform/localized_strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

// The label and buttons are children of the cell, so Qt deletes them with it.
ProductionReportCellView::ProductionReportCellView(QWidget* parent) : QWidget(parent) {
    m_lblProductionReportTitle = new QLabel(this);
    m_lblProductionReportTitle->setObjectName(QStringLiteral("lblProductionReportTitle"));
    m_cmdAddStripBoardDay = new QPushButton(tr("Add Days"), this);
    m_cmdAddStripBoardDay->setObjectName(QStringLiteral("cmdAddStripBoardDay"));
    m_cmdEditProductionReport = new QPushButton(tr("Edit"), this);
    m_cmdEditProductionReport->setObjectName(QStringLiteral("cmdEditProductionReport"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    // Stretch 1 gives the title all spare width, which keeps the two buttons at the end of the
    // row.
    layout->addWidget(m_lblProductionReportTitle, 1);
    layout->addWidget(m_cmdAddStripBoardDay);
    layout->addWidget(m_cmdEditProductionReport);

    connect(m_cmdAddStripBoardDay, &QPushButton::clicked, this,
            &ProductionReportCellView::addStripBoardDay);
    connect(m_cmdEditProductionReport, &QPushButton::clicked, this,
            &ProductionReportCellView::editProductionReport);
}

QString ProductionReportCellView::titleForProductionReport(
    const kestrin::ProductionReport& productionReport) {
    // The two-argument arg() fills both places in one pass, so a percent sign in the localized
    // text isn't taken for a place marker. Day 1 counted from the report's date is that date
    // itself.
    return QStringLiteral("%1 %2").arg(
        kestrin::localizedString(QStringLiteral("Production Report for")),
        kestrin::localizedShortDateStringForDays(1, productionReport.productionReportDate()));
}

void ProductionReportCellView::setProductionReport(
    const kestrin::ProductionReportPtr& productionReport) {
    // Assigned even when null, so a reused row no longer hands its former report to the delegate.
    m_productionReport = productionReport;
    if (productionReport) {
        m_lblProductionReportTitle->setText(titleForProductionReport(*productionReport));
    }
}

void ProductionReportCellView::editProductionReport() {
    // Without a delegate the click does nothing. The report is passed on as held, so the delegate
    // has to expect null when the row was given none.
    if (ProductionReportCellDelegate* delegate = m_delegate.get()) {
        delegate->productionReportCellWantsToEditProductionReport(*this, m_productionReport);
    }
}

void ProductionReportCellView::addStripBoardDay() {
    if (ProductionReportCellDelegate* delegate = m_delegate.get()) {
        // Only the cell is passed; the delegate finds the row's report through productionReport().
        delegate->productionReportCellWantsToAddStripBoardDay(*this);
    }
}

}  // namespace tarvo
