// The production reports window of a document: the daily production reports by date, each with
// the shoot days it covers. From it a report is added, edited or deleted, shoot days are added to
// a report or taken off it, a day's call sheet is opened and a day's report printed.

#pragma once

#include "app/callsheet_output/call_sheet_version_view_controller.h"
#include "app/production_reports/edit_production_report_view_controller.h"
#include "app/production_reports/production_report_stripboard_day_cell_view.h"
#include "app/production_reports/production_reports_model.h"
#include "app/production_reports/select_production_days_view_controller.h"
#include "app/reports/production_report_cell_view.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/routed_window.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QListView;
class QPushButton;

namespace tarvo {

class Document;

// Main thread only. One per document; holds one use of each record it lists until it closes.
class ProductionReportsWindow : public QWidget,
                                public RoutedWindow,
                                public ProductionReportCellDelegate,
                                public ProductionReportStripboardDayDelegate {
    Q_OBJECT

public:
    // Prints a report to its file and shows it; the path written, empty when nothing was.
    using Print = std::function<QString(const ReportRun& run, const ReportPipeline::Factory&)>;

    ProductionReportsWindow(kestrin::Production& production, Document* document, Print print,
                            QWidget* parent = nullptr);
    ~ProductionReportsWindow() override;

    // What the version sheets opened from the editor ask, show and print with.
    void setVersionSheetHooks(CallSheetVersionViewController::Hooks hooks) {
        m_versionSheetHooks = std::move(hooks);
    }

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

    void addProductionReport();
    // Asks first; "Yes" deletes the selected report and its day links.
    void deleteProductionReport();
    // A double click: a report row opens its editor, a day row its call sheet.
    void editProductionReportItem(int row);

    void productionReportCellWantsToEditProductionReport(
        ProductionReportCellView& cell, const kestrin::ProductionReportPtr& report) override;
    void productionReportCellWantsToAddStripBoardDay(ProductionReportCellView& cell) override;
    void productionReportStripboardDayWantsToOpenCallSheet(
        ProductionReportStripboardDayCellView& cell) override;
    void productionReportStripBoardDayWantsToDeleteProductionReportDay(
        ProductionReportStripboardDayCellView& cell) override;
    void productionReportStripboardDayWantsToGenerateProductionReport(
        ProductionReportStripboardDayCellView& cell) override;

    ProductionReportsModel& model() { return m_model; }
    QListView* tvProductionReports() const { return m_tvProductionReports; }
    QPushButton* cmdAddProductionReport() const { return m_cmdAddProductionReport; }
    QPushButton* cmdDeleteProductionReport() const { return m_cmdDeleteProductionReport; }
    QWidget* cellAt(int row) const;
    AlertViewController* currentAlert() const { return m_alert; }
    EditProductionReportViewController* editor() const { return m_editor; }
    SelectProductionDaysViewController* picker() const { return m_picker; }
    CallSheetVersionViewController* versionSheet() const { return m_versionSheet; }

private:
    void buildView();
    void showCells();
    int selectedRow() const;
    void selectRow(int row);
    void openEditor(const kestrin::ProductionReportPtr& report, bool addingNewReport);
    void openPicker(const kestrin::ProductionReportPtr& report);
    void openCallSheet(int row);
    void openVersionSheet(EditProductionReportViewController* editor,
                          const kestrin::ProductionReportVersionPtr& version, qint64 numberInList);
    // Shows the alert beside the row; `confirmed` runs on button 1.
    void confirm(AlertViewController* alert, int row, std::function<void()> confirmed);
    int rowOfCell(const QWidget& cell) const;

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    Print m_print;
    ProductionReportsModel m_model;
    QListView* m_tvProductionReports = nullptr;
    QPushButton* m_cmdAddProductionReport = nullptr;
    QPushButton* m_cmdDeleteProductionReport = nullptr;
    QPointer<Popover> m_popover;
    QPointer<AlertViewController> m_alert;
    QPointer<EditProductionReportViewController> m_editor;
    QPointer<SelectProductionDaysViewController> m_picker;
    QPointer<CallSheetVersionViewController> m_versionSheet;
    CallSheetVersionViewController::Hooks m_versionSheetHooks;
};

}  // namespace tarvo
