/*
 * Shows reports and their days as cell widgets in a list and turns clicks into sheets, deletions,
 * call sheets and printing. A click arrives as a row or a cell, and the model's item for that row
 * decides what can be done. Saving in the editor or choosing days ends in refreshView, which reads
 * the records again and makes new cells, while a confirmed deletion takes out just the rows
 * concerned. Alerts answer later, so the deletion handlers keep the record and look for its row
 * again.
 */
#include "app/production_reports/production_reports_window.h"

#include "app/common/call_sheet_window_route.h"
#include "app/production_reports/edit_production_report_view_controller.h"
#include "app/production_reports/production_report_printing.h"
#include "app/production_reports/production_report_version_printing.h"
#include "app/production_reports/production_reports_row_delegate.h"
#include "app/production_reports/select_production_days_view_controller.h"
#include "app/production_reports/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/report_names.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/first_selected_row.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/notes/production_report_writes.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

using production_reports::Tr;

// Builds the empty frame of the window; the cells first appear with refreshView.
ProductionReportsWindow::ProductionReportsWindow(kestrin::Production& production,
                                                 Document* document, Print print, QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_document(document),
      m_print(std::move(print)),
      m_model(production) {
    setObjectName(QStringLiteral("ProductionReportsWindowController"));
    setWindowTitle(Tr::tr("Production Reports"));
    buildView();
}

ProductionReportsWindow::~ProductionReportsWindow() = default;

void ProductionReportsWindow::buildView() {
    // Makes Qt fill the widget with its palette's Window colour, which is set to white below.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    auto* layout = new QVBoxLayout(this);
    m_tvProductionReports = new QListView(this);
    m_tvProductionReports->setObjectName(QStringLiteral("tvProductionReports"));
    m_tvProductionReports->setModel(&m_model);
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    m_tvProductionReports->setItemDelegate(new ProductionReportsRowDelegate(m_tvProductionReports));
    // Keeps a double click free for opening the editor or the call sheet.
    m_tvProductionReports->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvProductionReports->setMinimumSize(720, 360);
    layout->addWidget(m_tvProductionReports);
    auto* buttons = new QHBoxLayout;
    m_cmdAddProductionReport = new QPushButton(Tr::tr("Add Report"), this);
    m_cmdAddProductionReport->setObjectName(QStringLiteral("cmdAddProductionReport"));
    m_cmdDeleteProductionReport = new QPushButton(Tr::tr("Delete Report"), this);
    m_cmdDeleteProductionReport->setObjectName(QStringLiteral("cmdDeleteProductionReport"));
    // Nothing is selected yet; the selection handler below shows the button once a report row is
    // selected.
    m_cmdDeleteProductionReport->setVisible(false);
    buttons->addWidget(m_cmdAddProductionReport);
    buttons->addWidget(m_cmdDeleteProductionReport);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_cmdAddProductionReport, &QPushButton::clicked, this,
            [this] { addProductionReport(); });
    connect(m_cmdDeleteProductionReport, &QPushButton::clicked, this,
            [this] { deleteProductionReport(); });
    connect(m_tvProductionReports, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editProductionReportItem(index.row()); });
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the wrong one.
    connect(m_tvProductionReports->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                const auto* item = m_model.itemAt(selectedRow());
                // A day row or an empty selection hides the button, so it is offered for reports
                // alone.
                m_cmdDeleteProductionReport->setVisible(item && item->isReport());
            });
}

// The window lists the whole production whatever the route says, so the arguments change nothing.
void ProductionReportsWindow::setRouteArguments(const QVariantMap& arguments) {
    Q_UNUSED(arguments);
}

// The order matters: cells are attached to model rows, so the rows have to be read first.
void ProductionReportsWindow::refreshView() {
    m_model.rebuild();
    showCells();
}

// Gives each row its cell widget. The list takes ownership of a widget set on an index and
// disposes of the one it replaces, so calling this again leaves no old cells behind.
void ProductionReportsWindow::showCells() {
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const auto* item = m_model.itemAt(row);
        if (item->isReport()) {
            auto* cell = new ProductionReportCellView;
            cell->setDelegate(this);
            cell->setProductionReport(item->report);
            m_tvProductionReports->setIndexWidget(m_model.index(row), cell);
        } else {
            // The row passed here is the one at the time of building. Removing rows above shifts
            // the cell without telling it, which is why the handlers below ask rowOfCell instead.
            auto* cell = new ProductionReportStripboardDayCellView(row);
            cell->setLabels(item->labels);
            cell->setDelegate(this);
            m_tvProductionReports->setIndexWidget(m_model.index(row), cell);
        }
    }
}

QWidget* ProductionReportsWindow::cellAt(int row) const {
    return m_tvProductionReports->indexWidget(m_model.index(row));
}

// Finds a cell by comparing widget addresses row by row, so the result is right after removals
// too: a cell built for row 5 is found in row 3 once two rows above it are gone. Gives -1 for a
// widget that is not in the list.
int ProductionReportsWindow::rowOfCell(const QWidget& cell) const {
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (cellAt(row) == &cell) {
            return row;
        }
    }
    return -1;
}

int ProductionReportsWindow::selectedRow() const {
    return firstSelectedRow(*m_tvProductionReports);
}

// Replaces the selection, which also runs the handler that shows or hides the Delete button.
void ProductionReportsWindow::selectRow(int row) {
    m_tvProductionReports->selectionModel()->select(
        m_model.index(row), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Prepares a report for this production dated today and hands it to the editor. It is not put into
// the model here; the list is read again after the editor saves, and cancelling leaves the list as
// it was.
void ProductionReportsWindow::addProductionReport() {
    auto report = std::make_shared<kestrin::ProductionReport>();
    report->setProductionUUID(m_production.productionUUID());
    report->setProductionReportDate(
        kestrin::dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    openEditor(report, true);
}

void ProductionReportsWindow::editProductionReportItem(int row) {
    const auto* item = m_model.itemAt(row);
    if (!item) {
        return;
    }
    if (item->isReport()) {
        openEditor(item->report, false);
    } else {
        openCallSheet(row);
    }
}

// Opens the editor as a sheet over this window. Cancel just closes it; save closes it and reads
// the whole list again, since a new or changed date can move a report to another place. The flag
// tells the editor whether the report is new.
void ProductionReportsWindow::openEditor(const kestrin::ProductionReportPtr& report,
                                         bool addingNewReport) {
    auto* editor = new EditProductionReportViewController(m_production, report, addingNewReport);
    // A guarded pointer, so editor() gives null after the sheet has been destroyed.
    m_editor = editor;
    connect(editor, &EditProductionReportViewController::editProductionReportViewWantsToCancel,
            this, [editor] { SheetHost::dismissSheet(editor); });
    connect(editor, &EditProductionReportViewController::editProductionReportViewWantsToSave, this,
            [this, editor] {
                SheetHost::dismissSheet(editor);
                refreshView();
            });
    connect(
        editor, &EditProductionReportViewController::editProductionReportViewWantsToOpenVersion,
        this,
        [this, editor](const kestrin::ProductionReportVersionPtr& version, qint64 numberInList) {
            openVersionSheet(editor, version, numberInList);
        });
    SheetHost::presentAsSheet(editor, this);
}

// Opens one stored version as a sheet over the editor, not over this window, so closing it leads
// back to the editor.
void ProductionReportsWindow::openVersionSheet(EditProductionReportViewController* editor,
                                               const kestrin::ProductionReportVersionPtr& version,
                                               qint64 numberInList) {
    // The version carries just its report's UUID, so the report is looked up for the date in the
    // title; if it is not found the title ends without a date.
    const auto report = kestrin::getRecordForUUID<kestrin::ProductionReport>(
        m_production, version->productionReportUUID());
    const QString date =
        report ? kestrin::localizedShortDateStringForDays(1, report->productionReportDate())
               : QString();
    auto* sheet = new CallSheetVersionViewController(
        m_production, version,
        ProductionReportVersionPrinting::unitUUIDsOfReport(m_production,
                                                           version->productionReportUUID()),
        Tr::tr("Production Report - %1").arg(date), numberInList, m_versionSheetHooks);
    m_versionSheet = sheet;
    // The editor is the context of the connection, so Qt drops it when the editor is destroyed and
    // the captured pointer is not used afterwards.
    connect(sheet, &CallSheetVersionViewController::callSheetVersionViewWantsToBeDone, editor,
            [editor] { editor->callSheetVersionViewWantsToBeDone(); });
    sheet->presentAsSheet(editor);
}

void ProductionReportsWindow::openPicker(const kestrin::ProductionReportPtr& report) {
    auto* picker = new SelectProductionDaysViewController(m_production, report);
    m_picker = picker;
    connect(picker, &SelectProductionDaysViewController::selectProductionDaysViewWantsToCancel,
            this, [picker] { SheetHost::dismissSheet(picker); });
    connect(
        picker,
        &SelectProductionDaysViewController::selectProductionDaysViewWantsToSelectStripBoardDays,
        this, [this, picker](const QStringList& days, const kestrin::ProductionReportPtr& to) {
            // An empty choice or a missing report writes nothing, yet the sheet still closes and
            // the list is read again.
            if (to && !days.isEmpty()) {
                kestrin::addProductionReportDaysForStripBoardDayUUIDs(
                    m_production, to->productionReportUUID(), days);
            }
            SheetHost::dismissSheet(picker);
            refreshView();
        });
    SheetHost::presentAsSheet(picker, this);
}

// Needs just the UUID kept in the day link, so a row whose shoot day record is gone still asks for
// its call sheet. Report rows have no day and do nothing, as does a window whose document has been
// destroyed.
void ProductionReportsWindow::openCallSheet(int row) {
    const auto* item = m_model.itemAt(row);
    if (item && item->day && m_document) {
        m_document->openWindow(
            callSheetRouteForProductionReportForStripBoardDay(item->day->stripBoardDayUUID()));
    }
}

// Returns at once; the answer comes later through the callback. Callers must therefore capture
// what they need by value, not the item pointer or the row.
void ProductionReportsWindow::confirm(AlertViewController* alert, int row,
                                      std::function<void()> confirmed) {
    m_alert = alert;
    alert->setAnswer([alert, confirmed = std::move(confirmed)](AlertAnswer clicked) {
        // The alert is closed before the action runs, so the popover is not left attached to a
        // cell that the action removes.
        alert->dismiss();
        if (clicked == AlertAnswer::First) {
            confirmed();
        }
    });
    // A row without a cell, such as -1, falls back to the list itself as anchor.
    QWidget* anchor = cellAt(row);
    m_popover = alert->showInPopover(anchor ? anchor : m_tvProductionReports);
}

void ProductionReportsWindow::deleteProductionReport() {
    const int row = selectedRow();
    const auto* item = m_model.itemAt(row);
    if (!item || !item->isReport()) {
        return;
    }
    // Holds the record itself, because the item belongs to the model's list and may be gone or
    // moved when the answer comes.
    const kestrin::ProductionReportPtr report = item->report;
    confirm(
        new AlertViewController(
            QStringLiteral("deleteProductionReport"), Tr::tr("Delete Production Report"),
            Tr::tr("Are you sure you want to delete the production report for %1")
                .arg(kestrin::localizedShortDateStringForDays(1, report->productionReportDate())),
            Tr::tr("Yes"), Tr::tr("No"), QString(), 1, 0),
        row, [this, report] {
            // If the deletion fails the rows stay, so the list goes on showing what is stored.
            if (!kestrin::deleteProductionReport(m_production, report->productionReportUUID())) {
                return;
            }
            // Searches for the report again, since rows may have shifted while the alert was open.
            // Day rows hold a null report and cannot match. A report in row 4 with two days is
            // removed as rows 4 to 6, both ends included.
            for (int at = 0; at < m_model.rowCount(); ++at) {
                if (m_model.itemAt(at)->report == report) {
                    const auto [first, last] = m_model.rowsOfReportAt(at);
                    m_model.removeRows(first, last, true);
                    break;
                }
            }
            m_cmdDeleteProductionReport->setVisible(false);
        });
}

void ProductionReportsWindow::productionReportCellWantsToEditProductionReport(
    ProductionReportCellView& cell, const kestrin::ProductionReportPtr& report) {
    Q_UNUSED(cell);
    if (report) {
        openEditor(report, false);
    }
}

void ProductionReportsWindow::productionReportCellWantsToAddStripBoardDay(
    ProductionReportCellView& cell) {
    if (cell.productionReport()) {
        openPicker(cell.productionReport());
    }
}

void ProductionReportsWindow::productionReportStripboardDayWantsToOpenCallSheet(
    ProductionReportStripboardDayCellView& cell) {
    openCallSheet(rowOfCell(cell));
}

// Takes one day off its report after asking. The report and its other days keep their rows.
void ProductionReportsWindow::productionReportStripBoardDayWantsToDeleteProductionReportDay(
    ProductionReportStripboardDayCellView& cell) {
    const int row = rowOfCell(cell);
    const auto* item = m_model.itemAt(row);
    if (!item || !item->day) {
        return;
    }
    // Shows which day the question is about; as this is a day row, the Delete Report button
    // disappears as well.
    selectRow(row);
    const kestrin::ProductionReportDayPtr day = item->day;
    confirm(
        new AlertViewController(
            QStringLiteral("deleteProductionReportDay"), Tr::tr("Delete Production Report Day"),
            Tr::tr("Are you sure you want to delete this production report day."), Tr::tr("Yes"),
            Tr::tr("No"), QString(), 1, 0),
        row, [this, day] {
            if (!kestrin::deleteProductionReportDay(m_production, day->productionReportDayUUID())) {
                return;
            }
            // Looks for the link again by its record, as the row may have changed since the
            // question; a day is a single row, so first and last are the same.
            for (int at = 0; at < m_model.rowCount(); ++at) {
                if (m_model.itemAt(at)->day == day) {
                    m_model.removeRows(at, at, true);
                    break;
                }
            }
        });
}

void ProductionReportsWindow::productionReportStripboardDayWantsToGenerateProductionReport(
    ProductionReportStripboardDayCellView& cell) {
    const int row = rowOfCell(cell);
    const auto* item = m_model.itemAt(row);
    const auto& factory = ProductionReportPrinting::shared().makeUnitDayReport;
    // Printing needs a day row, a print function and a registered report maker; if one is missing
    // the click does nothing.
    if (!item || !item->day || !m_print || !factory) {
        return;
    }
    kestrin::ProductionReportPtr report;
    // A day row does not name its report, but it stands below it, so the nearest report row above
    // is the right one. From a day in row 6 with another day in row 5 and the report in row 4, the
    // loop passes 6 and 5 and stops after taking 4.
    for (int at = row; at >= 0 && !report; --at) {
        report = m_model.itemAt(at)->report;
    }
    const QString unitTitle = item->labels.unit;
    m_print(ReportRun{QString::fromLatin1(TRReportProductionReport),
                      QStringLiteral("ProductionReport.pdf"), QString()},
            [this, factory, report, day = item->day,
             unitTitle](const kestrin::MasterReportSettingPtr& settings) {
                return factory(m_production, report, day, nullptr, settings, unitTitle, true);
            });
}

}  // namespace tarvo
