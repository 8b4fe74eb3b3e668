// Generating a version's PDF with a test view of known pages: the attachment kept and replaced,
// the status from the approvals, and a PDF that can't be read changing nothing.

#include "app/callsheet_output/call_sheet_pdf_generation.h"
#include "app/callsheet_output/call_sheet_version_rules.h"
#include "app/reports/printable_report.h"
#include "app/reports/report_printer.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/production_report_version_approval.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPainter>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Pages that say which page they are.
class KnownPages : public PrintableReport {
public:
    // The page count is the one thing a test varies, so the number of pages read back from a
    // stored PDF tells which run produced it.
    explicit KnownPages(qint64 pages) : m_pages(pages) {}
    QSizeF paperSize() const override { return {612, 792}; }
    qint64 pageCount() const override { return m_pages; }
    void paintPage(QPainter& painter, qint64 page) const override {
        // Pages are counted from 0 but labelled from 1, so page 0 reads "Page 1". The point is the
        // start of the text's baseline, 72 units in from the left and from the top.
        painter.drawText(QPointF(72, 72), QStringLiteral("Page %1").arg(page + 1));
    }

private:
    qint64 m_pages;
};

// Each test starts with one shoot day and one call sheet, version A, that has no attachment set.
// Tests call generate() to run the real generation with a print step that writes into the
// temporary folder, then load the records again to see what was stored.
class CallSheetPdfGenerationTest : public ::testing::Test {
protected:
    CallSheetPdfGenerationTest() {
        const QString dayUUID = fixture.addShootDay(1, "07:00:00");
        callSheetUUID = fixture.add<CallSheet>([&](CallSheet& sheet) {
            sheet.setStripBoardDayUUID(dayUUID);
            sheet.setVersion("A");
        });
    }

    // Loads the sheet anew on each call, so a change a test made to its own copy counts here once
    // it has been saved. With garbage set, the print step writes plain text under the PDF's name
    // and never calls the factory, so the page count has no effect.
    CallSheetPdfGeneration::Result generate(qint64 pages, bool garbage = false) {
        auto sheet = fixture.load<CallSheet>(callSheetUUID);
        const auto print = [&](const ReportRun& run, const ReportPipeline::Factory& factory) {
            // Noted before the branch, so a run that goes on to write garbage is listed too.
            printedRuns << run.fileName + "|" + run.intermediateFileName;
            const QString path = folder.filePath(run.fileName);
            if (garbage) {
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("not a pdf");
                // Returning destroys the QFile, which flushes and closes it before the caller gets
                // the path to read.
                return path;
            }
            // The lambda that makes KnownPages ignores its setting, so no master report setting
            // has to be created for the test.
            const auto report = factory(nullptr);
            EXPECT_TRUE(ReportPrinter::printToFile(*report, path));
            return path;
        };
        return CallSheetPdfGeneration::generateCallSheetPDF(
            fixture.production(), sheet,
            [pages](const MasterReportSettingPtr&) { return std::make_unique<KnownPages>(pages); },
            print);
    }

    CallSheetOutputFixture fixture;
    TempFolder folder;
    QString callSheetUUID;
    // One entry for each print call, in order, as the file name, a bar and the intermediate file
    // name.
    QStringList printedRuns;
};

TEST_F(CallSheetPdfGenerationTest, GeneratingTwiceKeepsOneAttachmentWithTheNewFileAndThumbnail) {
    const auto first = generate(2);
    ASSERT_TRUE(first.stored) << first.error.toStdString();
    EXPECT_EQ(printedRuns.front(), "CallSheet.pdf|TempCallSheet.pdf");
    const auto sheet = fixture.load<CallSheet>(callSheetUUID);
    const QString attachmentUUID = sheet->attachmentUUID();
    ASSERT_FALSE(attachmentUUID.isEmpty());
    // A unit without approvers: approved at once, and Distribute is offered.
    EXPECT_EQ(sheet->callSheetStatus(), CallSheetVersionRules::kApproved);
    EXPECT_TRUE(CallSheetVersionRules::offersDistribute(fixture.production(), *sheet));
    auto attachment = fixture.load<Attachment>(attachmentUUID);
    EXPECT_TRUE(attachment->fileName().endsWith("/CallSheet.pdf"));
    EXPECT_EQ(attachment->entityUUID(), callSheetUUID);
    // Plants bytes that no real thumbnail would equal, so the last check can tell a replaced
    // thumbnail from one left over.
    EXPECT_TRUE(saveThumbnail(*attachment, QByteArray("old thumbnail")));
    // A new PDF of a distributed version is not distributed yet.
    sheet->setCallSheetStatus(kCallSheetStatusDistributed);
    // The status has to be saved because generate() reads the stored sheet. Without this the
    // second run would start from Approved, and finding Approved afterwards would prove nothing.
    ASSERT_TRUE(sheet->save());

    // Four pages against the first run's two: the count read back below shows that the file itself
    // was replaced.
    ASSERT_TRUE(generate(4).stored);
    EXPECT_EQ(fixture.load<CallSheet>(callSheetUUID)->attachmentUUID(), attachmentUUID);
    EXPECT_EQ(fixture.load<CallSheet>(callSheetUUID)->callSheetStatus(), kCallSheetStatusApproved);
    // The sheet keeping its attachment key doesn't rule out a stray second row, so the undeleted
    // attachments of this sheet are counted as well.
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = ? AND "
                            "DeletedFlag = 0",
                            {callSheetUUID}),
              1);
    attachment = fixture.load<Attachment>(attachmentUUID);
    const QString stored = folder.filePath("stored.pdf");
    QFile out(stored);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A missing object becomes an empty file, which can't give the four pages expected below. The
    // close that follows flushes the bytes before the reader opens the same path.
    out.write(getObject(*attachment).value_or(QByteArray()));
    out.close();
    brannock::PDFPageCopy reader;
    EXPECT_EQ(reader.appendPages(stored), 4);
    // The new PDF's thumbnail: a kept thumbnail would show the replaced PDF.
    EXPECT_NE(getThumbnail(*attachment).value_or(QByteArray()), "old thumbnail");
}

// The unit has one approver, whose approval row exists but names nobody in its approved-by column.
// Generation still stores the PDF; what is held back is the approved status and, with it, the
// offer to distribute.
TEST_F(CallSheetPdfGenerationTest, AnApproverWhoHasNotApprovedLeavesTheVersionUnapproved) {
    const QString approver = fixture.addParticipant("Outi", "Approver");
    const QString membership = fixture.addMembership(approver, fixture.mainUnitUUID, QString(),
                                                     CallSheetVersionRules::kApproverRole);
    (void)membership;
    const QString approvalUUID = fixture.add<CallSheetApproval>([&](CallSheetApproval& approval) {
        approval.setCallSheetUUID(callSheetUUID);
        approval.setParticipantUUID(approver);
        approval.setNotes("Line one\nLine two\nLine three");
    });
    ASSERT_TRUE(generate(1).stored);
    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    EXPECT_EQ(sheet->callSheetStatus(), CallSheetVersionRules::kNotApproved);
    EXPECT_FALSE(CallSheetVersionRules::offersDistribute(fixture.production(), *sheet));

    RetainedRecords<UnitParticipant> rows(fixture.production());
    CallSheetVersionRules::retainApprovalRows(fixture.production(), rows.list(),
                                              fixture.mainUnitUUID);
    // Stops the test here if the list is empty, since front() on an empty list is undefined.
    ASSERT_EQ(rows.size(), 1u);
    // 20 is the height passed in for a row. The note's three lines must push the result past 60,
    // three times that.
    EXPECT_GT(CallSheetVersionRules::rowHeight(fixture.production(), *sheet, *rows.front(), 20),
              60);

    // Filling in the approver is what turns the row into an approval. It is saved first because
    // the check gets just the sheet's key and has to find the approvals in the database.
    auto approval = fixture.load<CallSheetApproval>(approvalUUID);
    approval->setApprovedByUUID(approver);
    ASSERT_TRUE(approval->save());
    EXPECT_TRUE(kestrin::isCallSheetApprovedForCallSheetUUID(fixture.production(), callSheetUUID));
}

TEST_F(CallSheetPdfGenerationTest, AnUnreadablePdfKeepsTheOldAttachmentAndStatus) {
    // A good run comes first, so that there is an attachment and a status for the failed run to
    // leave alone.
    ASSERT_TRUE(generate(2).stored);
    auto sheet = fixture.load<CallSheet>(callSheetUUID);
    // Distributed since: a failed new PDF leaves it so.
    sheet->setCallSheetStatus(kCallSheetStatusDistributed);
    ASSERT_TRUE(sheet->save());
    const QString attachmentUUID = sheet->attachmentUUID();
    // The bytes are compared as well as the key, because a run could keep the same attachment and
    // still overwrite its content.
    const auto before = getObject(*fixture.load<Attachment>(attachmentUUID));

    const auto failed = generate(1, true);
    EXPECT_FALSE(failed.stored);
    EXPECT_FALSE(failed.error.isEmpty());
    // Replaces the copy in hand with the stored row; the old copy would show the old values
    // whatever the failed run had written.
    sheet = fixture.load<CallSheet>(callSheetUUID);
    EXPECT_EQ(sheet->attachmentUUID(), attachmentUUID);
    EXPECT_EQ(sheet->callSheetStatus(), kCallSheetStatusDistributed);
    EXPECT_EQ(getObject(*fixture.load<Attachment>(attachmentUUID)), before);
}

// A production report version's approval row grows with its approver's note as a call sheet's does.
TEST_F(CallSheetPdfGenerationTest, AProductionReportApproversNoteMakesTheRowTaller) {
    const QString approver = fixture.addParticipant("Outi", "Approver");
    const QString other = fixture.addParticipant("Pekka", "Approver");
    // Both people are approvers of the unit, but one alone gets an approval row with a note, so
    // the other serves as the plain row to compare with.
    for (const QString& person : {approver, other}) {
        fixture.addMembership(person, fixture.mainUnitUUID, QString(),
                              CallSheetVersionRules::kApproverRole);
    }
    const QString versionUUID = fixture.add<ProductionReportVersion>(
        [](ProductionReportVersion& row) { row.setVersion("A"); });
    fixture.add<ProductionReportVersionApproval>([&](ProductionReportVersionApproval& row) {
        row.setProductionReportVersionUUID(versionUUID);
        row.setParticipantUUID(approver);
        row.setNotes("Line one\nLine two\nLine three");
    });
    const auto version = fixture.load<ProductionReportVersion>(versionUUID);
    RetainedRecords<UnitParticipant> rows(fixture.production());
    CallSheetVersionRules::retainApproverRowsForUnitUUIDs(fixture.production(), rows.list(),
                                                          {fixture.mainUnitUUID});
    ASSERT_EQ(rows.size(), 2u);
    // The rows are told apart by participant, so the test doesn't depend on the order they come
    // in. The approver without a note must get exactly the 20 passed in.
    for (const auto& row : rows) {
        const qreal height =
            CallSheetVersionRules::rowHeight(fixture.production(), *version, *row, 20);
        if (row->participantUUID() == approver) {
            EXPECT_GT(height, 60);
        } else {
            EXPECT_EQ(height, 20);
        }
    }
}

TEST(CallSheetVersionRules, VersionTextAndColourKeys) {
    EXPECT_EQ(CallSheetVersionRules::versionText("rev b"), "REV B");
    // The flag picks the prefix, false for call sheets and true for production reports, and the
    // number is appended as it is.
    EXPECT_EQ(CallSheetVersionRules::colorDefaultsKey(false, 3), "TRCallSheetVersionColor3");
    EXPECT_EQ(CallSheetVersionRules::colorDefaultsKey(true, 1), "TRProductionReportVersionColor1");
}

}  // namespace
}  // namespace tarvo::test
