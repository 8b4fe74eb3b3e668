// Tests of the production reports list's cell: the report's title with its short date, a null
// record leaving the label as it was, and the buttons calling the delegate (nothing happens
// without one).

#include "app/reports/production_report_cell_view.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace tarvo {
namespace {

class RecordingReportDelegate : public ProductionReportCellDelegate {
public:
    void productionReportCellWantsToEditProductionReport(
        ProductionReportCellView&, const kestrin::ProductionReportPtr& report) override {
        calls.append(QStringLiteral("edit"));
        edited = report;
    }
    void productionReportCellWantsToAddStripBoardDay(ProductionReportCellView&) override {
        calls.append(QStringLiteral("add days"));
    }
    QStringList calls;
    kestrin::ProductionReportPtr edited;
};

TEST(ReportListCellsTest, ProductionReportRowShowsItsDateAndCallsTheList) {
    auto report = std::make_shared<kestrin::ProductionReport>();
    ASSERT_TRUE(report->setProductionReportDate(QStringLiteral("03/04/2025")));
    ProductionReportCellView cell;
    cell.cmdEditProductionReport()->click();  // no delegate yet: nothing happens
    cell.setProductionReport(report);
    EXPECT_EQ(cell.lblProductionReportTitle()->text(),
              QStringLiteral("Production Report for 3/4/25"));
    cell.setProductionReport(nullptr);
    EXPECT_EQ(cell.lblProductionReportTitle()->text(),
              QStringLiteral("Production Report for 3/4/25"));

    cell.setProductionReport(report);
    RecordingReportDelegate delegate;
    cell.setDelegate(&delegate);
    cell.cmdAddStripBoardDay()->click();
    cell.cmdEditProductionReport()->click();
    EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("add days"), QStringLiteral("edit")}));
    EXPECT_EQ(delegate.edited, report);
}

}  // namespace
}  // namespace tarvo
