// One row of a call-sheet versions list: the version's label, its approval light, a button that
// opens its PDF and one that asks the list's owner to open the version. Filling the row stores the
// version's status as its approvals give it (call_sheet_status.h) and shows that.

#pragma once

#include "app/callsheet_editor/call_sheet_approvals.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvo {

class CallSheetVersionCellView;

class CallSheetVersionCellDelegate {
public:
    virtual ~CallSheetVersionCellDelegate() = default;
    virtual void callSheetVersionCellWantsToEditVersion(CallSheetVersionCellView* cell) = 0;
};

class CallSheetVersionCellView : public QWidget {
    Q_OBJECT

public:
    explicit CallSheetVersionCellView(kestrin::Production& production, QWidget* parent = nullptr);

    void setDelegate(CallSheetVersionCellDelegate* delegate) { m_delegate = delegate; }
    // Fills the row with the version and the label it shows.
    void setCallSheet(const kestrin::CallSheetPtr& callSheet, const QString& label);
    const kestrin::CallSheetPtr& callSheet() const { return m_callSheet; }
    // The same for a production report's version: its label, and its status from its approvals by
    // every approver of the units of the report's days.
    void setProductionReportVersion(const kestrin::ProductionReportVersionPtr& version);
    const kestrin::ProductionReportVersionPtr& productionReportVersion() const {
        return m_productionReportVersion;
    }
    CallSheetApprovals::Light light() const { return m_light; }
    // Whether the status shown is the one stored: no when it could not be written.
    bool statusStored() const { return m_statusStored; }
    // Writes the PDF into the private temporary folder and opens it; answers the path written.
    QString viewPDF();
    void openVersion();

    QPushButton* cmdShowPDF() const { return m_cmdShowPDF; }
    QLabel* lblVersion() const { return m_lblVersion; }

private:
    kestrin::Production& m_production;
    CallSheetVersionCellDelegate* m_delegate = nullptr;
    void showLight(const QString& attachmentUUID);

    kestrin::CallSheetPtr m_callSheet;
    kestrin::ProductionReportVersionPtr m_productionReportVersion;
    CallSheetApprovals::Light m_light = CallSheetApprovals::Light::Pending;
    bool m_statusStored = false;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_imgStatus = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdShowPDF = nullptr;
};

}  // namespace tarvo
