// The Generate button of a day row in the production reports window prints that day's report:
// the report of the unit's day with its summary, under the unit's title, written to PDF (its pages
// rendered to PNG in the build folder for a person to look at).

#include "app/production_reports/production_report_stripboard_day_cell_view.h"
#include "app/production_reports/production_reports_window.h"
#include "app/reports/printable_report.h"
#include "app/reports/report_test_support.h"
#include "app/shell/dialogs/report_names.h"
#include "kestrin/core/bundled_fonts.h"
#include "production_reports_fixture.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QPushButton>

namespace tarvo::test {
namespace {

class ProductionReportDayRowPrintingTest : public ProductionReportsFixture {
protected:
    LocaleGuard locale{"en_US"};
    FixedReportDate date;
};

TEST_F(ProductionReportDayRowPrintingTest, GeneratePrintsTheDaysUnitReport) {
    kestrin::BundledFonts::load();
    const QString report = addReport(QStringLiteral("03/05/2025"));
    addReportDay(report, addDay(f.boardA, 3));
    QString printedKey;
    PrintedReport printed;
    ProductionReportsWindow window(
        production(), nullptr, [&](const ReportRun& run, const ReportPipeline::Factory& factory) {
            printedKey = run.reportKey;
            const auto made = factory(letterSettings());
            if (made) {
                printed = printAndRead(*made, QStringLiteral("production-report-day-row"));
            }
            return QString();
        });
    window.refreshView();
    window.resize(700, 400);
    window.show();
    saveScreenshot(&window, QStringLiteral("production-reports-day-row"));
    ASSERT_GE(window.model().rowCount(), 2);
    auto* cell = qobject_cast<ProductionReportStripboardDayCellView*>(window.cellAt(1));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->cmdGenerate()->isVisibleTo(&window));
    cell->cmdGenerate()->click();

    EXPECT_EQ(printedKey, QString::fromLatin1(TRReportProductionReport));
    ASSERT_TRUE(printed.written);
    EXPECT_GE(printed.pages, 2);
    EXPECT_TRUE(containsInOrder(printed.text, {"PRODUCTION REPORT", "Main Unit", "Day Number:",
                                               "Scripted", "Today", "CAST", "EXTRAS"}))
        << printed.text.toStdString();
}

}  // namespace
}  // namespace tarvo::test
