// The version row: a green light for an approved version, yellow for one still waiting.

#include "app/callsheet_editor/call_sheet_version_cell_view.h"

#include "app/reports/report_pipeline.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/unit_of_work.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

// The production is kept by reference and has to outlive the row. The label alone has a stretch
// factor, so it takes the spare width and pushes the buttons to the far end.
CallSheetVersionCellView::CallSheetVersionCellView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    m_imgStatus = new QLabel(this);
    m_imgStatus->setFixedSize(12, 12);
    m_lblVersion = new QLabel(this);
    m_cmdShowPDF = new QPushButton(tr("PDF"), this);
    m_cmdEdit = new QPushButton(tr("Edit"), this);
    layout->addWidget(m_imgStatus);
    layout->addWidget(m_lblVersion, 1);
    layout->addWidget(m_cmdShowPDF);
    layout->addWidget(m_cmdEdit);
    connect(m_cmdShowPDF, &QPushButton::clicked, this, [this] { viewPDF(); });
    connect(m_cmdEdit, &QPushButton::clicked, this, &CallSheetVersionCellView::openVersion);
}

// A null call sheet only replaces the held pointer; the label, light and buttons stay as they
// were.
void CallSheetVersionCellView::setCallSheet(const kestrin::CallSheetPtr& callSheet,
                                            const QString& label) {
    m_callSheet = callSheet;
    if (!callSheet) {
        return;
    }
    m_lblVersion->setText(label);
    kestrin::UnitOfWork work(m_production);
    // The commit is tried only if the refresh succeeded, and a failure of either one leads to the
    // rollback below.
    m_statusStored =
        kestrin::refreshCallSheetStatus(m_production, callSheet, work) && work.commit();
    if (!m_statusStored) {
        work.rollback();
    }
    // A status that could not be stored is shown as its approvals give it all the same.
    m_light = CallSheetApprovals::lightForStatus(
        m_statusStored
            ? callSheet->callSheetStatus()
            : kestrin::callSheetStatusForCallSheetUUID(m_production, callSheet->callSheetUUID()));
    // The light has to be worked out before this call, which reads m_light for the colour.
    showLight(callSheet->attachmentUUID());
}

// Follows the same steps as setCallSheet, but takes the label from the version itself. The two
// setters do not clear each other's record, and viewPDF looks at the call sheet first, so a row
// should be given one kind only.
void CallSheetVersionCellView::setProductionReportVersion(
    const kestrin::ProductionReportVersionPtr& version) {
    m_productionReportVersion = version;
    if (!version) {
        return;
    }
    m_lblVersion->setText(version->version());
    kestrin::UnitOfWork work(m_production);
    m_statusStored =
        kestrin::refreshProductionReportVersionStatus(m_production, version, work) && work.commit();
    if (!m_statusStored) {
        work.rollback();
    }
    m_light = CallSheetApprovals::lightForStatus(
        m_statusStored ? version->productionReportStatus()
                       : kestrin::productionReportVersionStatusForVersionUUID(
                             m_production, version->productionReportVersionUUID()));
    showLight(version->attachmentUUID());
}

// Any light other than Approved shows yellow. The radius of 6 is half the label's fixed size of
// 12, which makes the square a circle.
void CallSheetVersionCellView::showLight(const QString& attachmentUUID) {
    const QColor color =
        m_light == CallSheetApprovals::Light::Approved ? QColor(40, 170, 60) : QColor(235, 190, 0);
    m_imgStatus->setStyleSheet(
        QStringLiteral("background-color: %1; border-radius: 6px;").arg(color.name()));
    m_cmdShowPDF->setVisible(!attachmentUUID.isEmpty());
}

// The answer is empty when neither record has an attachment. Otherwise it is the path from the
// writing step, given back even if no viewer could open the file.
QString CallSheetVersionCellView::viewPDF() {
    const QString attachmentUUID =
        m_callSheet
            ? m_callSheet->attachmentUUID()
            : (m_productionReportVersion ? m_productionReportVersion->attachmentUUID() : QString());
    if (attachmentUUID.isEmpty()) {
        return {};
    }
    const QString path =
        CallSheetApprovals::writeAttachmentForViewing(m_production, attachmentUUID);
    // An empty path skips the opening and the message, so the user is told of a file only when
    // there is a path to name.
    if (!path.isEmpty() && !ReportPipeline::open(path)) {
        // No viewer is set up: the user learns where the file is.
        AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, tr("View PDF"),
                                                  ReportPipeline::unopenedFileMessage(path),
                                                  nullptr, m_cmdShowPDF);
    }
    return path;
}

// The delegate is not owned and has to outlive the row or be reset to null; without one the Edit
// button does nothing. The row passes itself, so the delegate can ask it which record it holds.
void CallSheetVersionCellView::openVersion() {
    if (m_delegate) {
        m_delegate->callSheetVersionCellWantsToEditVersion(this);
    }
}

}  // namespace tarvo
