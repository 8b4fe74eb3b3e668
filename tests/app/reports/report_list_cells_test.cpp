// Tests of the two list cells: the production report's title with its short date, the pick-up
// type's title, a null record leaving the label as it was, and the buttons calling the delegate
// (nothing happens without one).

#include "app/reports/production_report_cell_view.h"
#include "app/reports/report_pick_up_types_cell_view.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace tarvo {
namespace {

class RecordingReportDelegate : public ProductionReportCellDelegate,
                                public ReportPickUpTypesCellDelegate {
public:
    void productionReportCellWantsToEditProductionReport(
        ProductionReportCellView&, const kestrin::ProductionReportPtr& report) override {
        calls.append(QStringLiteral("edit"));
        edited = report;
    }
    void productionReportCellWantsToAddStripBoardDay(ProductionReportCellView&) override {
        calls.append(QStringLiteral("add days"));
    }
    void reportPickUpTypesCellWantsToEditReportPickup(ReportPickUpTypesCellView&) override {
        calls.append(QStringLiteral("edit pick-up"));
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

TEST(ReportListCellsTest, PickUpTypeRowShowsTheTitleOfEitherList) {
    auto production = std::make_shared<kestrin::ReportPickup>();
    production->setTitle(QStringLiteral("Hotel"));
    auto master = std::make_shared<kestrin::MasterReportPickup>();
    master->setTitle(QStringLiteral("Base Camp"));
    ReportPickUpTypesCellView cell;
    cell.setReportPickup(production);
    EXPECT_EQ(cell.lblTitle()->text(), QStringLiteral("Hotel"));
    cell.setMasterReportPickup(nullptr);
    EXPECT_EQ(cell.lblTitle()->text(), QStringLiteral("Hotel"));
    cell.setMasterReportPickup(master);
    EXPECT_EQ(cell.lblTitle()->text(), QStringLiteral("Base Camp"));

    RecordingReportDelegate delegate;
    cell.setDelegate(&delegate);
    cell.cmdEditTitle()->click();
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("edit pick-up")});
}

}  // namespace
}  // namespace tarvo
