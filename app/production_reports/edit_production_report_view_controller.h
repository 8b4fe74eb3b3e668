// The editor of one production report: its date, the scenes and eighths added and cut, the
// production's scripted totals, and the report's versions. Saving writes the report and the
// totals in one unit of work; a version is stored as soon as it is added, which is offered once
// the report is stored.

#pragma once

#include "app/callsheet_editor/call_sheet_version_cell_view.h"
#include "app/production_reports/production_report_versions_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "brannock/views/select_date_view_delegate.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_version.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

// Main thread only. Holds one use of each version it lists.
class EditProductionReportViewController : public QWidget,
                                           public brannock::SelectDateViewDelegate,
                                           public CallSheetVersionCellDelegate {
    Q_OBJECT

public:
    EditProductionReportViewController(kestrin::Production& production,
                                       const kestrin::ProductionReportPtr& report,
                                       bool addingNewReport, QWidget* parent = nullptr);
    ~EditProductionReportViewController() override;

    void save();
    void cancel();
    void selectDate();
    // The date picker's answer: refused with an alert when another live report has the date.
    void chooseDate(const QDate& date);
    // A date typed into the date field: taken as a chosen one; an unreadable text is told and the
    // field shows the date it had.
    void reportDateTyped();
    void addVersion();
    // Asks first; "Yes" deletes the selected version with its approvals and PDF.
    void deleteVersion();
    void configureVersionButtons();
    // The version sheet closed: its version may have changed.
    void callSheetVersionViewWantsToBeDone();

    void selectDateViewWantsToSelectDate(brannock::SelectDateViewController* picker,
                                         const std::optional<QDateTime>& date) override;
    void selectDateViewWantsToCancel(brannock::SelectDateViewController* picker) override;
    void callSheetVersionCellWantsToEditVersion(CallSheetVersionCellView* cell) override;

    const QString& selectedDate() const { return m_selectedDate; }
    const kestrin::RecordList<kestrin::ProductionReportVersion>& versions() const {
        return m_versions.list();
    }
    QLineEdit* field(const char* name) const;
    QPushButton* button(const char* name) const;
    QListView* versionsTable() const { return m_tvVersions; }
    AlertViewController* currentAlert() const { return m_alert; }

Q_SIGNALS:
    void editProductionReportViewWantsToCancel();
    void editProductionReportViewWantsToSave(bool addingNewReport);
    // A version to open in the version sheet: a version just added with its place in the list
    // (from 1), under which the sheet remembers a colour picked for it for the next version added
    // there; one opened from its row with 0, so that no new version takes a colour picked in it.
    void editProductionReportViewWantsToOpenVersion(
        const kestrin::ProductionReportVersionPtr& version, qint64 numberInList);

private:
    void buildView();
    void fillFields();
    void fieldEditingFinished(QLineEdit* field, QLineEdit* pages);
    // Offers Save or says why not (ProductionReportEditorRules::saveState).
    void configureSave();
    void reloadVersions();
    int selectedVersionRow() const;
    void showAlert(AlertViewController* alert, QWidget* anchor);

    kestrin::Production& m_production;
    kestrin::ProductionReportPtr m_report;
    bool m_addingNewReport;
    QString m_selectedDate;
    // A date was chosen or a number field edited since the editor opened.
    bool m_edited = false;
    kestrin::RetainedRecords<kestrin::ProductionReportVersion> m_versions;
    QPointer<Popover> m_popover;
    QPointer<AlertViewController> m_alert;
    QListView* m_tvVersions = nullptr;
    ProductionReportVersionsModel m_versionsModel;
};

}  // namespace tarvo
