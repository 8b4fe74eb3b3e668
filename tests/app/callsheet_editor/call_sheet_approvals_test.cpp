// Version lights and approval rows on a real file: the light and the stored status from the
// approvals, one approval record per person however often the row is shown, the approved one of
// two, and the PDF written under a safe name away from Documents.

#include "app/callsheet_editor/call_sheet_approvals.h"
#include "app/callsheet_editor/call_sheet_version_cell_view.h"
#include "app/callsheet_output/call_sheet_approval_cell_view.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>

namespace tarvo {
namespace {

// Seeds a day with one call sheet version, and lets tests add approvers and approvals by SQL.
// Cells are then given the records through their setters, and the setters do the work: a version
// cell works out its light and stores the status, an approval row finds or creates the person's
// approval. A change made behind a cell's back shows when its setter is called again. In the
// stored status, 0 is waiting, 1 approved and 2 distributed.
class ApprovalsFixture : public test::CallSheetEditorFixture {
public:
    ApprovalsFixture() {
        day = addDay(1, 1);
        version = addVersion(day->key(), QStringLiteral("03/04/2025 09:00:00"));
    }
    // An approver takes three rows: the person, the membership of the unit and the role on that
    // membership. The membership key is "m-" plus the participant's key, so "cy" is found as
    // "m-cy".
    void addApprover(const QString& participant, qint64 role = 3) {
        const QString membership = QStringLiteral("m-") + participant;
        file().execute("INSERT INTO tblParticipant (ParticipantUUID, FirstName) VALUES (?, ?)",
                       {participant, participant});
        file().execute(
            "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, ParticipantUUID) "
            "VALUES (?, ?, ?)",
            {membership, unitUUID, participant});
        file().execute(
            "INSERT INTO tblUnitParticipantRole (UnitParticipantRoleUUID, UnitParticipantUUID, "
            "UnitRoleType) VALUES (lower(hex(randomblob(16))), ?, ?)",
            {membership, QString::number(role)});
    }
    // An empty `approvedBy` makes an approval that still waits. NULLIF then stores its date as
    // NULL, not as empty text.
    void addApproval(const QString& key, const QString& participant, const QString& approvedBy) {
        file().execute(
            "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, CallSheetUUID, "
            "ParticipantUUID, ApprovedByUUID, ApprovedDateTime) VALUES (?, ?, ?, ?, "
            "NULLIF(?, ''))",
            {key, version, participant, approvedBy,
             approvedBy.isEmpty() ? QString() : QStringLiteral("2025-03-04 10:00:00")});
    }
    // Read from the file and not from the record, so it shows what the cell stored.
    qint64 status() {
        return file().queryInteger(
            "SELECT CallSheetStatus FROM tblCallSheet WHERE CallSheetUUID = ?", {version});
    }
    kestrin::StripBoardDayPtr day;
    QString version;
};

TEST(CallSheetApprovalsTest, TheLightIsGreenWithoutApproversAndYellowWhileOneWaits) {
    ApprovalsFixture fixture;
    const auto callSheet =
        kestrin::getRecordForUUID<kestrin::CallSheet>(fixture.production(), fixture.version);
    CallSheetVersionCellView cell(fixture.production());
    cell.setCallSheet(callSheet, QStringLiteral("Version 1"));
    EXPECT_EQ(cell.light(), CallSheetApprovals::Light::Approved);
    // Showing the version is enough to store its status; nothing else is called between the two
    // checks.
    EXPECT_EQ(fixture.status(), 1);
    EXPECT_TRUE(cell.cmdShowPDF()->isHidden());

    fixture.addApprover(QStringLiteral("ann"));
    fixture.addApprover(QStringLiteral("bo"));
    fixture.addApproval(QStringLiteral("a-ann"), QStringLiteral("ann"), QStringLiteral("ann"));
    // Bo has a record but nobody has approved it. One such record outweighs Ann's approval, and
    // the stored status falls back from 1 to 0.
    fixture.addApproval(QStringLiteral("a-bo"), QStringLiteral("bo"), QString());
    cell.setCallSheet(callSheet, QStringLiteral("Version 1"));
    EXPECT_EQ(cell.light(), CallSheetApprovals::Light::Pending);
    EXPECT_EQ(fixture.status(), 0);
    fixture.file().execute(
        "UPDATE tblCallSheetApproval SET ApprovedByUUID = 'bo' WHERE CallSheetApprovalUUID = "
        "'a-bo'");
    cell.setCallSheet(callSheet, QStringLiteral("Version 1"));
    EXPECT_EQ(cell.light(), CallSheetApprovals::Light::Approved);
    EXPECT_EQ(fixture.status(), 1);
    // Distributed: still green, and shown again it stays distributed.
    fixture.file().execute("UPDATE tblCallSheet SET CallSheetStatus = 2");
    // The SQL update does not touch the record in memory, so the record is set to 2 as well before
    // the cell reads it.
    callSheet->setCallSheetStatus(2);
    cell.setCallSheet(callSheet, QStringLiteral("Version 1"));
    EXPECT_EQ(cell.light(), CallSheetApprovals::Light::Approved);
    EXPECT_EQ(fixture.status(), 2);
}

TEST(CallSheetApprovalsTest, ARowShownTwiceInsertsOneRecordAndShowsTheApprovedOfTwo) {
    ApprovalsFixture fixture;
    fixture.addApprover(QStringLiteral("cy"));
    const auto callSheet =
        kestrin::getRecordForUUID<kestrin::CallSheet>(fixture.production(), fixture.version);
    const auto member = kestrin::getRecordForUUID<kestrin::UnitParticipant>(fixture.production(),
                                                                            QStringLiteral("m-cy"));
    const char* count = "SELECT COUNT(*) FROM tblCallSheetApproval WHERE ParticipantUUID = 'cy'";
    // A new cell each time, so the second pass can find the first one's record only in the file.
    // The count is 1 after both passes.
    for (int shown = 0; shown < 2; ++shown) {
        CallSheetApprovalCellView row(fixture.production());
        row.setCallSheet(callSheet);
        row.setUnitUUID(fixture.unitUUID);
        row.setUnitParticipant(member);
        EXPECT_EQ(fixture.file().queryInteger(count), 1);
        // No PDF: nobody may approve yet.
        EXPECT_TRUE(row.cmdApprove()->isHidden());
    }
    // Cy now has two records: the waiting one that the rows above created and this approved one.
    // The cell has to choose by approval, not by taking the first it finds.
    fixture.addApproval(QStringLiteral("a-cy-2"), QStringLiteral("cy"), QStringLiteral("user-1"));
    CallSheetApprovalCellView row(fixture.production());
    row.setCallSheet(callSheet);
    row.setUnitUUID(fixture.unitUUID);
    row.setUnitParticipant(member);
    ASSERT_TRUE(row.callSheetApproval());
    EXPECT_EQ(row.callSheetApproval()->key(), QStringLiteral("a-cy-2"));
}

TEST(CallSheetApprovalsTest, AManagerApprovesForAnApproverOnceVerified) {
    ApprovalsFixture fixture;
    fixture.addApprover(QStringLiteral("dee"));
    // The attachment key is all that is set, with no attachment row behind it, and that is enough
    // for the Approve button to appear.
    fixture.file().execute("UPDATE tblCallSheet SET AttachmentUUID = 'pdf' WHERE CallSheetUUID = ?",
                           {fixture.version});
    const auto callSheet =
        kestrin::getRecordForUUID<kestrin::CallSheet>(fixture.production(), fixture.version);
    // Reads the row again, so the record holds the attachment key that SQL has just written.
    callSheet->loadFromPrimaryKey(fixture.version, fixture.production());
    CallSheetApprovalCellView row(fixture.production());
    row.setCallSheet(callSheet);
    row.setUnitUUID(fixture.unitUUID);
    row.setUnitParticipant(kestrin::getRecordForUUID<kestrin::UnitParticipant>(
        fixture.production(), QStringLiteral("m-dee")));
    EXPECT_FALSE(row.cmdApprove()->isHidden());
    // The verifier stands in for the question put to the user: 0 refuses and leaves the approval
    // empty, 1 lets approve() go on.
    row.setVerifier([] { return 0; });
    row.approve();
    EXPECT_EQ(row.callSheetApproval()->approvedByUUID(), QString());
    row.setVerifier([] { return 1; });
    row.approve();
    // The approval stays Dee's, but it is signed with the current user's key, so it shows who
    // really approved.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT ApprovedByUUID FROM tblCallSheetApproval WHERE ParticipantUUID = 'dee'"),
              fixture.production().currentUser()->participantUUID());
    EXPECT_TRUE(row.cmdApprove()->isHidden());
}

TEST(CallSheetApprovalsTest, StoredFileNamesAreMadeSafe) {
    const QString fallback = QStringLiteral("CallSheet.pdf");
    struct Case {
        const char* stored;
        const char* safe;
    };
    // Both kinds of slash end a folder, and the last part is the name: "C:\Users\ann\Day 3.pdf"
    // gives "Day 3.pdf". A last part that is empty, "." or ".." is no file name and gives the
    // fallback, as "dir/" and "sheets/.." do. A leading dot is kept when more follows it.
    const Case cases[] = {{"C:\\Users\\ann\\Day 3.pdf", "Day 3.pdf"},
                          {"../../.bashrc", ".bashrc"},
                          {"sheets/..", "CallSheet.pdf"},
                          {".", "CallSheet.pdf"},
                          {"", "CallSheet.pdf"},
                          {"dir/", "CallSheet.pdf"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CallSheetApprovals::safeFileName(QLatin1String(c.stored), fallback),
                  QLatin1String(c.safe))
            << c.stored;
    }
}

TEST(CallSheetApprovalsTest, ThePDFIsWrittenIntoAPrivateFolderNotDocuments) {
    ApprovalsFixture fixture;
    // SQLite does not treat a backslash as an escape, so the stored name has single backslashes
    // and a ".." part for the writer to strip.
    fixture.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, FileName, FileObject) VALUES "
        "('pdf', 'C:\\Sheets\\..\\Day 1.pdf', X'255044462D')");
    const QString path =
        CallSheetApprovals::writeAttachmentForViewing(fixture.production(), QStringLiteral("pdf"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Day 1.pdf"));
    // The slash added to the folder keeps a neighbour whose name merely begins the same from
    // counting as inside it.
    EXPECT_FALSE(path.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF-"));
    // Closed before it is removed, because Windows refuses to delete a file that is open.
    written.close();
    QFile::remove(path);
    // An attachment key without a row gives an empty path, so callers have to check for one before
    // opening anything.
    EXPECT_TRUE(
        CallSheetApprovals::writeAttachmentForViewing(fixture.production(), QStringLiteral("none"))
            .isEmpty());
}

}  // namespace
}  // namespace tarvo
