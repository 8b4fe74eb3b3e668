// The production report joined from its pieces, tested with views of known pages (the production
// report views themselves belong to the production reports).

#include "app/callsheet_output/production_report_pdf_assembly.h"
#include "app/reports/report_output_folder.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/settings/master_report_settings.h"
#include "support/app/named_pages_report.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The name and page number appear as text on the pages, for example "Main day one page 2", which
// lets the tests find a piece in the joined file. Everything is captured by value, so the factory
// can be called after the arguments are gone.
ReportPipeline::Factory pages(const QString& name, qint64 count, QSizeF paper = {612, 792}) {
    return [=](const MasterReportSettingPtr&) {
        return std::make_unique<NamedPagesReport>(name, count, paper);
    };
}

// Answers the settings question as a user who accepts, and notes each key asked for. The list is
// held by pointer and must outlive the returned function.
ProductionReportPdfAssembly::ConfirmSettings confirmed(QStringList* keys) {
    return [keys](const QString& key, const QString&) {
        *keys << key;
        return newMasterReportSetting();
    };
}

QString pdfText(const QString& path) {
    QProcess process;
    // The pdftotext program must be on the path of the machine that runs the tests. The "-" sends
    // the text to standard output, where it is read once the process has ended.
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ProductionReportPdfAssembly, TheSummaryThenEachDayUnderItsUnitInOneFile) {
    // What other tests left in the report folder (dropped text, say) stays; nothing else is added.
    QStringList before = QDir(ReportOutputFolder::path()).entryList(QDir::Files);
    // The result has a fixed name and may already be there from an earlier run, so it is left out
    // of both listings before they are compared.
    before.removeAll(QStringLiteral("ProductionReport.pdf"));
    QStringList keys;
    const auto result = ProductionReportPdfAssembly::assemble(
        confirmed(&keys), false, pages("Summary", 1),
        {{"Main", pages("Main day one", 2)}, {"Main", pages("Main day two", 1, {792, 612})}});
    ASSERT_FALSE(result.path.isEmpty()) << result.error.toStdString();
    // One key means that the settings were asked for once for the whole file, not again for each
    // of its three pieces.
    EXPECT_EQ(keys, QStringList{"tarvoReportProductionReport"});
    EXPECT_EQ(QFileInfo(result.path).fileName(), "ProductionReport.pdf");
    // One summary page, two pages for the first day and one for the second make 4. The last piece
    // has another paper size and must be joined all the same.
    EXPECT_EQ(result.pages, 4);
    const QString text = pdfText(result.path);
    EXPECT_LT(text.indexOf("Summary page 1"), text.indexOf("Main day one page 2"));
    EXPECT_LT(text.indexOf("Main day one page 2"), text.indexOf("Main day two page 1"));
    // Only the result is left in the report folder.
    QStringList after = QFileInfo(result.path).dir().entryList(QDir::Files);
    after.removeAll(QStringLiteral("ProductionReport.pdf"));
    EXPECT_EQ(after, before);
    QFile::remove(result.path);
}

TEST(ProductionReportPdfAssembly, OneDayOfOneUnitIsPrintedAlone) {
    QStringList keys;
    const auto result = ProductionReportPdfAssembly::assemble(
        confirmed(&keys), true, pages("Summary", 1), {{"Main", pages("Only day", 2)}});
    // With the flag true and a single day the summary is left out: 2 pages, where joining both
    // would give 3.
    EXPECT_EQ(result.pages, 2);
    EXPECT_FALSE(pdfText(result.path).contains("Summary"));
    QFile::remove(result.path);
}

TEST(ProductionReportPdfAssembly, AnUnprintablePieceFailsTheWholeFile) {
    QStringList keys;
    // The first day can be printed but the factory of the second unit returns no report. No
    // shortened file may come out: the path stays empty and the error is set.
    const auto result = ProductionReportPdfAssembly::assemble(
        confirmed(&keys), false, pages("Summary", 1),
        {{"Main", pages("Day", 1)},
         {"Second", [](const MasterReportSettingPtr&) { return nullptr; }}});
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(ProductionReportPdfAssembly, CancelledSettingsPrintNothing) {
    // A null settings pointer means that the user cancelled. Path and error are then both empty,
    // which is how a caller tells a cancel from a failure, where the error has text.
    const auto result = ProductionReportPdfAssembly::assemble(
        [](const QString&, const QString&) { return MasterReportSettingPtr(); }, false,
        pages("Summary", 1), {});
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_TRUE(result.error.isEmpty());
}

TEST(ProductionReportPdfAssembly, UnitTitlesCannotReachOutOfTheFileName) {
    // Slashes, the colon, the asterisk and the question mark are dropped, while dots and spaces
    // stay. Without a separator the leading dots are just part of the name and cannot lead to
    // another folder.
    EXPECT_EQ(ProductionReportPdfAssembly::dayFileName("../Second: A/B*?"),
              "ProductionReport ..Second AB.pdf");
}

TEST(ProductionReportPdfAssembly, StoredWithTheStatusOrNotAtAll) {
    CallSheetOutputFixture fixture;
    const QString versionUUID = fixture.add<ProductionReportVersion>(
        [](ProductionReportVersion& version) { version.setVersion("A"); });
    QStringList keys;
    const auto result =
        ProductionReportPdfAssembly::assemble(confirmed(&keys), false, pages("Summary", 1), {});
    auto version = fixture.load<ProductionReportVersion>(versionUUID);
    QString error;
    ASSERT_TRUE(ProductionReportPdfAssembly::storeForVersion(fixture.production(), version, true,
                                                             result.path, &error));
    // The version is loaded again so that the checks see what was stored. The attachment must also
    // point back to the version through its entityUUID.
    version = fixture.load<ProductionReportVersion>(versionUUID);
    EXPECT_EQ(version->productionReportStatus(), 1);
    const QString attachmentUUID = version->attachmentUUID();
    EXPECT_EQ(fixture.load<Attachment>(attachmentUUID)->entityUUID(), versionUUID);

    // The same path is overwritten with something that only begins like a PDF. It is closed before
    // the call so that the bytes are on disk when the file is read.
    QFile broken(result.path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("%PDF- broken");
    broken.close();
    EXPECT_FALSE(ProductionReportPdfAssembly::storeForVersion(fixture.production(), version, false,
                                                              result.path, &error));
    // The failed call must leave the stored row as it was, with the status and the attachment of
    // the first call. A status saved ahead of the file, or an attachment replaced too early, would
    // show up here.
    version = fixture.load<ProductionReportVersion>(versionUUID);
    EXPECT_EQ(version->productionReportStatus(), 1);
    EXPECT_EQ(version->attachmentUUID(), attachmentUUID);
    QFile::remove(result.path);
}

}  // namespace
}  // namespace tarvo::test
