// The edit button only passes the click on; the editor opens its sheet for the row's record.

#include "app/reports/report_pick_up_types_cell_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

ReportPickUpTypesCellView::ReportPickUpTypesCellView(QWidget* parent) : QWidget(parent) {
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_cmdEditTitle = new QPushButton(tr("Edit"), this);
    m_cmdEditTitle->setObjectName(QStringLiteral("cmdEditTitle"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_lblTitle, 1);
    layout->addWidget(m_cmdEditTitle);
    connect(m_cmdEditTitle, &QPushButton::clicked, this,
            &ReportPickUpTypesCellView::editReportPickupTitle);
}

void ReportPickUpTypesCellView::setReportPickup(const kestrin::ReportPickupPtr& reportPickup) {
    m_reportPickup = reportPickup;
    if (reportPickup) {
        m_lblTitle->setText(reportPickup->title());
    }
}

void ReportPickUpTypesCellView::setMasterReportPickup(
    const kestrin::MasterReportPickupPtr& masterReportPickup) {
    m_masterReportPickup = masterReportPickup;
    if (masterReportPickup) {
        m_lblTitle->setText(masterReportPickup->title());
    }
}

void ReportPickUpTypesCellView::editReportPickupTitle() {
    if (ReportPickUpTypesCellDelegate* delegate = m_delegate.get()) {
        delegate->reportPickUpTypesCellWantsToEditReportPickup(*this);
    }
}

}  // namespace tarvo
