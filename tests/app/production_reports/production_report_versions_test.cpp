// A production report's versions on a real file: the version sheet's approvers of every unit of
// the report, the version row's light and stored status, and Generate storing the joined PDF with
// its status and showing it.

#include "app/callsheet_editor/call_sheet_version_cell_view.h"
#include "app/callsheet_output/call_sheet_version_view_controller.h"
#include "app/production_reports/production_report_version_printing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/production_report_version_approval.h"
#include "kestrin/settings/master_report_settings.h"
#include "production_reports_fixture.h"
#include "support/app/named_pages_report.h"
#include "support/app/temporary_home.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace tarvo::test {
namespace {

// Builds one production report with a day of the main unit and a day of a second unit, an approver
// for each, and a version row "A". The tests then drive the version through the sheet, the list
// row and PDF generation. `version` is the state they share: `approve()` adds approval rows for
// it, `generate()` prints it, and `storedPdfText()` reads back what was stored. Approvals have to
// be inserted before the row is set or the PDF generated, because those steps work out the status.
class ProductionReportVersionsTest : public ProductionReportsFixture {
protected:
    ProductionReportVersionsTest() {
        // The day from `boardC` is added before the main unit's day, so the tests that expect the
        // main unit first show that the order does not follow insertion.
        report = addReport(QStringLiteral("03/04/2025"));
        addReportDay(report, addDay(boardC, 1));
        addReportDay(report, addDay(f.boardA, 1));
        mainApprover = approver(QStringLiteral("Mia"), f.mainUnitUUID);
        secondApprover = approver(QStringLiteral("Sam"), secondUnit);
        version = insertRow<kestrin::ProductionReportVersion>(production(), [&](auto& row) {
            row.setProductionReportUUID(report);
            row.setVersion(QStringLiteral("A"));
        });
    }
    // What makes a person an approver here is the unit membership with the call sheet approver
    // role; production report versions use that same role.
    QString approver(const QString& name, const QString& unitUUID) {
        const QString person = f.addParticipant(name, QStringLiteral("Approver"));
        f.addMembership(person, unitUUID, QString(), kestrin::kUnitRoleCallSheetApprover);
        return person;
    }
    // Inserts only the approval row. The version's stored status stays as it was until a row view
    // or a generation evaluates the approvals again.
    void approve(const QString& person) {
        insertRow<kestrin::ProductionReportVersionApproval>(production(), [&](auto& row) {
            row.setProductionReportVersionUUID(version->key());
            row.setParticipantUUID(person);
            row.setApprovedByUUID(person);
        });
    }
    // Runs the real assembly and storing, but swaps both report makers for reports that print only
    // their name and page number, so the joined text shows which parts were printed and in what
    // order. It uses the current `version`, so a test can point that at another report first.
    ProductionReportPdfAssembly::Result generate() {
        ProductionReportPrinting printing;
        printing.makeAllUnitsReport = [](kestrin::Production&, const auto&, const auto&,
                                         const auto&) {
            return std::make_unique<NamedPagesReport>(QStringLiteral("All units"), 1);
        };
        // The summary flag goes into the page name: a main unit page reads "Main Unit page 2"
        // without the summary and "Main Unit with summary page 2" with it.
        printing.makeUnitDayReport = [](kestrin::Production&, const auto&, const auto&, const auto&,
                                        const auto&, const QString& unitTitle, bool showSummary) {
            return std::make_unique<NamedPagesReport>(
                unitTitle + (showSummary ? QStringLiteral(" with summary") : QString()), 2);
        };
        return ProductionReportVersionPrinting::generate(
            production(), version,
            [](const QString&, const QString&) { return kestrin::newMasterReportSetting(); },
            printing);
    }
    // Writes the stored attachment to a file and returns the text that the external `pdftotext`
    // tool extracts from it, so that tool must be installed where the tests run.
    QString storedPdfText() {
        const auto attachment =
            kestrin::getRecordForUUID<kestrin::Attachment>(production(), version->attachmentUUID());
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // attachment is recorded as a failure here and an empty file is written below instead of
        // following the null pointer.
        EXPECT_NE(attachment, nullptr);
        const QString path = home.path() + QStringLiteral("/stored.pdf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(attachment ? kestrin::getObject(*attachment).value_or(QByteArray())
                              : QByteArray());
        file.close();
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    TemporaryHome home;
    QString report, mainApprover, secondApprover;
    kestrin::ProductionReportVersionPtr version;
};

TEST_F(ProductionReportVersionsTest, TheSheetListsTheApproversOfEveryUnitOfTheReport) {
    const QStringList units =
        ProductionReportVersionPrinting::unitUUIDsOfReport(production(), report);
    EXPECT_EQ(units, (QStringList{f.mainUnitUUID, secondUnit}));
    CallSheetVersionViewController sheet(production(), version, units,
                                         QStringLiteral("Production Report - 3/4/25"), 1, {});
    // A widget that was never shown reports itself as not visible, so without this call the two
    // hidden button checks below would pass whatever the sheet did.
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Production Report Version"));
    // One approver for each of the two units. The count is asserted because the next lines reach
    // into the first cell.
    ASSERT_EQ(sheet.approvalsTable()->count(), 2);
    ASSERT_NE(sheet.approvalCell(0), nullptr);
    EXPECT_EQ(sheet.approvalCell(0)->label(QStringLiteral("lblApproverNameLabel"))->text(),
              QStringLiteral("Approver:"));
    EXPECT_FALSE(sheet.distributeButton()->isVisible());
    EXPECT_FALSE(sheet.cancelButton()->isVisible());
    const Screenshot shot = saveScreenshot(&sheet, QStringLiteral("production_report_version"));
    // The sheet's heading names the kind of version, not the opener's heading.
    EXPECT_TRUE(shot.shows(QStringLiteral("Production Report Version")));
    EXPECT_FALSE(shot.shows(QStringLiteral("Production Report - 3/4/25")));
}

TEST_F(ProductionReportVersionsTest, TheRowIsPendingUntilEveryUnitsApproverApprovedAndStoresIt) {
    // Reads the column straight from the database, so the checks see what was written and not just
    // what the record holds in memory.
    const auto stored = [&] {
        return f.file().queryInteger(
            "SELECT ProductionReportStatus FROM "
            "tblProductionReportVersion WHERE "
            "ProductionReportVersionUUID = ?",
            {version->key()});
    };
    CallSheetVersionCellView row(production());
    row.setProductionReportVersion(version);
    EXPECT_EQ(row.light(), CallSheetApprovals::Light::Pending);
    EXPECT_EQ(stored(), 0);
    approve(mainApprover);
    // Setting the same version again makes the row pick up the new approval. With one of two
    // approvers done, the light must stay pending.
    row.setProductionReportVersion(version);
    EXPECT_EQ(row.light(), CallSheetApprovals::Light::Pending);
    approve(secondApprover);
    row.setProductionReportVersion(version);
    EXPECT_EQ(row.light(), CallSheetApprovals::Light::Approved);
    EXPECT_TRUE(row.statusStored());
    EXPECT_EQ(stored(), 1);
}

TEST_F(ProductionReportVersionsTest, GenerateStoresTheJoinedPdfWithTheStatusOfItsApprovals) {
    approve(mainApprover);
    ASSERT_EQ(generate().error, QString());
    // Only one of the two units has approved, so the status is 0. It is read from the same object
    // that was passed in, which generation must therefore update.
    EXPECT_EQ(version->productionReportStatus(), 0);
    const QString attachmentUUID = version->attachmentUUID();
    ASSERT_FALSE(attachmentUUID.isEmpty());
    const QString text = storedPdfText();
    EXPECT_LT(text.indexOf(QStringLiteral("All units page 1")),
              text.indexOf(QStringLiteral("Main Unit page 2")));
    // The main unit's last page comes before the second unit's first, so each day's report is
    // joined whole and not interleaved.
    EXPECT_LT(text.indexOf(QStringLiteral("Main Unit page 2")),
              text.indexOf(QStringLiteral("Second Unit page 1")));

    approve(secondApprover);
    ASSERT_EQ(generate().error, QString());
    EXPECT_EQ(version->productionReportStatus(), 1);
    // The second generation reuses the existing attachment: its UUID stays the same and there is
    // still one live row.
    EXPECT_EQ(version->attachmentUUID(), attachmentUUID);
    EXPECT_EQ(liveCount("tblAttachment"), 1);
}

// Generating again asks under the production report's own title and name, and "No" prints nothing.
TEST_F(ProductionReportVersionsTest, GeneratingAgainAsksUnderTheProductionReportsTitle) {
    // Gives the version a stored PDF first; that is what makes the click below ask before
    // printing.
    ASSERT_EQ(generate().error, QString());
    int printed = 0;
    CallSheetVersionViewController::Hooks hooks;
    hooks.generateProductionReport = [&](const kestrin::ProductionReportVersionPtr&) {
        ++printed;
        return ProductionReportPdfAssembly::Result();
    };
    CallSheetVersionViewController sheet(
        production(), version,
        ProductionReportVersionPrinting::unitUUIDsOfReport(production(), report),
        QStringLiteral("Production Report - 3/4/25"), 1, hooks);
    sheet.show();
    sheet.generateButton()->click();
    AlertViewController* question = sheet.currentAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title(), QStringLiteral("Generate Production Report PDF"));
    EXPECT_EQ(question->alertName(), QStringLiteral("generateProductionReportPDF"));
    // Button 2 is the "No" answer, so the counting hook must not have run.
    question->alertPanelButtonClicked(2);
    EXPECT_EQ(printed, 0);
}

// The sheet's Generate shows the stored PDF as the call sheet's is shown: through the viewer, or
// told where it is saved when no viewer is set up.
TEST_F(ProductionReportVersionsTest, GenerateShowsTheWrittenPdf) {
    QStringList shown;
    CallSheetVersionViewController::Hooks hooks;
    hooks.generateProductionReport = [&](const kestrin::ProductionReportVersionPtr&) {
        return generate();
    };
    // Records the path in place of starting a viewer.
    hooks.openFile = [&](const QString& path) { shown << path; };
    CallSheetVersionViewController sheet(
        production(), version,
        ProductionReportVersionPrinting::unitUUIDsOfReport(production(), report),
        QStringLiteral("Production Report - 3/4/25"), 1, hooks);
    // This version has no PDF yet, so the click generates at once without a question.
    sheet.generateButton()->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(QFileInfo(shown.front()).fileName(), QStringLiteral("ProductionReport.pdf"));
    EXPECT_TRUE(QFileInfo::exists(shown.front()));
    EXPECT_FALSE(version->attachmentUUID().isEmpty());
}

TEST_F(ProductionReportVersionsTest, AReportOfOneDayPrintsThatDaysReportAloneWithItsSummary) {
    const QString single = addReport(QStringLiteral("03/06/2025"));
    addReportDay(single, addDay(f.boardA, 3));
    // Replaces the fixture's version, so `generate()` and `storedPdfText()` both work on the new
    // report.
    version = insertRow<kestrin::ProductionReportVersion>(
        production(), [&](auto& row) { row.setProductionReportUUID(single); });
    ASSERT_EQ(generate().error, QString());
    const QString text = storedPdfText();
    // With a single day there is no separate all units part, so the day's own report has to carry
    // the summary.
    EXPECT_TRUE(text.contains(QStringLiteral("Main Unit with summary page 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("All units")));
}

TEST_F(ProductionReportVersionsTest, AReportWithoutDaysPrintsTheAllUnitsSummaryAlone) {
    const QString empty = addReport(QStringLiteral("03/07/2025"));
    version = insertRow<kestrin::ProductionReportVersion>(
        production(), [&](auto& row) { row.setProductionReportUUID(empty); });
    ASSERT_EQ(generate().error, QString());
    const QString text = storedPdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("All units page 1")));
    // The search is case sensitive: "All units page 1" does not contain "Unit", while any unit's
    // day report would.
    EXPECT_FALSE(text.contains(QStringLiteral("Unit")));
}

}  // namespace
}  // namespace tarvo::test
