// The sheet on which one version of a shoot day's call sheet, or of a production report, is named,
// annotated, coloured, approved and turned into a PDF; a call sheet's is also distributed.
// Window-modal over the call-sheet window; every edit is saved at once. What it decides is in
// CallSheetVersionRules, what Generate and Distribute do in CallSheetPdfGeneration and
// CallSheetDistribution. Its two questions stand in a popover beside the control they are about
// (whether to replace the PDF beside Generate, a blank version beside the version field); what
// else it tells, shows and opens goes through its hooks.

#pragma once

#include "app/callsheet_output/call_sheet_approval_cell_view.h"
#include "app/callsheet_output/call_sheet_distribution.h"
#include "app/callsheet_output/call_sheet_pdf_generation.h"
#include "app/callsheet_output/production_report_pdf_assembly.h"
#include "app/callsheet_output/version_sheet_record.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/note_sheet_editor.h"
#include "app/shell/dialogs/shown_alert.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {

class ApplicationServices;

// Main thread only.
class CallSheetVersionViewController : public QWidget, public CallSheetApprovalCellDelegate {
    Q_OBJECT

public:
    struct Hooks {
        std::function<void(const QString& title, const QString& message)> tell;
        std::function<void(const QString& path)> openFile;
        // Chooses a colour starting from the given one; invalid when the user cancelled.
        std::function<QColor(const QColor& current)> chooseColor;
        CallSheetPdfGeneration::Print print;
        // The report printed for the version; empty for the printed call sheet.
        ReportPipeline::Factory makeCallSheet;
        CallSheetDistribution::Hooks distribution;
        // Prints a production report's version and stores it as its PDF: the file written
        // (shown through openFile as the printed call sheet is) and why nothing was stored (empty
        // when it was or the user cancelled).
        std::function<ProductionReportPdfAssembly::Result(
            const kestrin::ProductionReportVersionPtr& version)>
            generateProductionReport;
        // The logged-in account's password confirmed through the Tarvo System before an approval
        // is recorded: 1 verified, 0 cancelled (a refused password is told where it was typed).
        CallSheetApprovalCellView::Verifier verifyAccount;
    };

    // The hooks of the running application: its alerts, viewer, page set-up and mail program.
    static Hooks applicationHooks(ApplicationServices& services);
    // The same, with Distribute's upload of the shoot day's call sheet to the Tarvo System.
    static Hooks applicationHooks(ApplicationServices& services, kestrin::Production& production,
                                  const QString& stripBoardDayUUID);

    CallSheetVersionViewController(kestrin::Production& production,
                                   const kestrin::CallSheetPtr& callSheet, const QString& unitUUID,
                                   const QString& callSheetTitle, bool addingNew,
                                   qint64 numberInList, Hooks hooks, QWidget* parent = nullptr);
    // A production report's version: the approvers are those of every unit of `unitUUIDs` (the
    // units of the report's days); there is no Cancel and no Distribute.
    CallSheetVersionViewController(kestrin::Production& production,
                                   const kestrin::ProductionReportVersionPtr& version,
                                   const QStringList& unitUUIDs, const QString& callSheetTitle,
                                   qint64 numberInList, Hooks hooks, QWidget* parent = nullptr);
    ~CallSheetVersionViewController() override;

    // Shows the sheet window-modally over `window`.
    void presentAsSheet(QWidget* window);

    // The buttons' actions.
    void generatePDF();
    void distribute();
    void viewPDF();
    void done();
    void cancel();
    void setVersionColor(const QColor& color);

    QLineEdit* versionField() const { return m_version; }
    QPlainTextEdit* notesView() const { return m_notes; }
    QListWidget* approvalsTable() const { return m_approvals; }
    // The approval row of the table's row, or null.
    CallSheetApprovalCellView* approvalCell(int row) const;
    // The note sheet of an approval while it is open, or null.
    AddEditNoteSheet* noteSheet() const { return m_noteEditor ? m_noteEditor->sheet() : nullptr; }
    QPushButton* generateButton() const { return m_generate; }
    QPushButton* distributeButton() const { return m_distribute; }
    QPushButton* pdfButton() const { return m_pdf; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The question or message shown in a popover, or null.
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

    // The approval rows' reports.
    void callSheetApprovalCellApprovedCallSheetVersion(CallSheetApprovalCellView* cell) override;
    void callSheetApprovalCellWantsToEditNoteForCallSheetApproval(
        CallSheetApprovalCellView* cell, const kestrin::CallSheetApprovalPtr& approval) override;
    void callSheetApprovalCellWantsToEditNoteForProductionReportVersionApproval(
        CallSheetApprovalCellView* cell,
        const kestrin::ProductionReportVersionApprovalPtr& approval) override;
    void callSheetApprovalCellCouldNotSaveApproval(CallSheetApprovalCellView* cell) override;

Q_SIGNALS:
    void callSheetVersionViewWantsToBeDone();
    void callSheetVersionViewWantsToCancelAddingVersion(const kestrin::CallSheetPtr& callSheet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CallSheetVersionViewController(kestrin::Production& production,
                                   std::unique_ptr<VersionSheetRecord> record,
                                   const QString& callSheetTitle, bool addingNew,
                                   qint64 numberInList, Hooks hooks, QWidget* parent);
    void buildView();
    void reloadApprovals();
    void refreshButtons();
    void openNoteSheet(const NoteSheetTarget& target);
    void saveVersion();
    void saveNotes();
    // The Generate alert's title for this sheet's kind of version.
    QString generateTitle() const;
    void generateNow();

    kestrin::Production& m_production;
    std::unique_ptr<VersionSheetRecord> m_record;
    kestrin::CallSheetPtr m_callSheet;
    QString m_unitUUID;
    kestrin::ProductionReportVersionPtr m_productionReportVersion;
    QStringList m_unitUUIDs;
    QString m_callSheetTitle;
    bool m_addingNew = false;
    qint64 m_numberInList = 0;
    Hooks m_hooks;
    // Set while Generate works or asks whether to replace the PDF: Generate then does nothing.
    bool m_busy = false;
    ShownAlert m_shownAlert;
    // The note sheet of an approval while it is open.
    QPointer<NoteSheetEditor> m_noteEditor;

    QLabel* m_title = nullptr;
    QLineEdit* m_version = nullptr;
    QLabel* m_date = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_color = nullptr;
    QListWidget* m_approvals = nullptr;
    QPushButton* m_generate = nullptr;
    QPushButton* m_distribute = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_done = nullptr;
};

}  // namespace tarvo
