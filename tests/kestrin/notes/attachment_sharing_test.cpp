// Attachments, their lines and arrows, and master attachments as they travel in change files, byte
// for byte; the finders of an attachment's lines and arrows, the owner-aware finder and the test
// whether anything is drawn on an attachment, on real files with the continuity tables.

#include "kestrin/breakdown/master_data_sharing.h"
#include "kestrin/core/record_text.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/notes/attachment_drawing_repository.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Plants attachments, a line and arrows with SQL, then checks the exact text built from those rows
// and the keys the finders return. Master attachments get the text check on a master file of their
// own. The token is part of every marker in the text: with "~~", <v~~> stands between a column's
// number and its value, and <c~~> between one column and the next.
const QString kToken = QStringLiteral("~~");

class AttachmentSharing : public ::testing::Test {
protected:
    void SetUp() override {
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        // The rows cover the cases of the owner-aware finder: private to p-1, private to p-2,
        // public, and a flag of 2 that is neither 0 nor 1.
        file.execute(
            "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, AttachmentOwnerUUID, "
            "Description, FileName, PrivateFlag, FileObject, Thumbnail) VALUES "
            "('a-1', 'e', 'p-1', 'Plan', '/tmp/plan.pdf', 1, X'0102', X'0304'), "
            "('a-2', 'e', 'p-2', 'Theirs', 'b', 1, NULL, NULL), "
            "('a-3', 'e', 'p-1', 'Public', 'c', 0, NULL, NULL), "
            "('a-4', 'e', 'p-1', 'Odd flag', 'd', 2, NULL, NULL)");
        file.execute(
            "INSERT INTO tblAttachmentLine (AttachmentLineUUID, AttachmentUUID, Percentages, "
            "Color, DrawnRatio) VALUES ('l-1', 'a-1', '10,20;30,40', '0|0|0|255', 0.5)");
        // 'r-2' is the only arrow on 'a-3' and is already soft-deleted, which keeps that case
        // apart from 'a-1' with its live line and arrow. The fractions 12.5 and 0.25 are exact in
        // binary, so no rounding enters the expected text.
        file.execute(
            "INSERT INTO tblAttachmentArrow (AttachmentArrowUUID, AttachmentUUID, "
            "End1HorizontalPercentage, End1VerticalPercentage, End2HorizontalPercentage, "
            "End2VerticalPercentage, Color, DrawnRatio, DeletedFlag) VALUES "
            "('r-1', 'a-1', 25, 75, 12.5, 0, '255|0|0|255', 0.25, 0), "
            "('r-2', 'a-3', 1, 2, 3, 4, '', 0, 1)");
    }
    // Sorted here so that the tests don't depend on the order in which a finder returns its
    // records.
    QStringList keysOf(const RecordList<Attachment>& list) {
        QStringList keys;
        for (const auto& attachment : list) {
            keys << attachment->attachmentUUID();
        }
        keys.sort();
        return keys;
    }

    tarvo::test::ProductionFile file;
};

TEST_F(AttachmentSharing, RecordTextsCarryTheColumnsAsTheyAreSent) {
    // The record's own key isn't in the text: 'a-1' is missing here, and 'l-1' and 'r-1' are
    // missing below, where the 'a-1' in column 2 is the attachment they are drawn on.
    EXPECT_EQ(dataSharingInsertFor(file.production(), Attachment::tableDef(), kToken,
                                   QStringLiteral("a-1")),
              QStringLiteral("1<v~~>0<c~~>2<v~~>e<c~~>3<v~~>p-1<c~~>4<v~~>Plan<c~~>5<v~~>"
                             "/tmp/plan.pdf<c~~>6<v~~>1"));
    // Commas, semicolons and bars inside a value pass through unchanged, since the markers alone
    // divide the text.
    EXPECT_EQ(dataSharingInsertFor(file.production(), AttachmentLine::tableDef(), kToken,
                                   QStringLiteral("l-1")),
              QStringLiteral("1<v~~>0<c~~>2<v~~>a-1<c~~>3<v~~>10,20;30,40<c~~>4<v~~>0|0|0|255"
                             "<c~~>5<v~~>0.500000"));
    // Real numbers are written with six decimals, so 12.5 becomes 12.500000 and 0 becomes
    // 0.000000.
    EXPECT_EQ(dataSharingInsertFor(file.production(), AttachmentArrow::tableDef(), kToken,
                                   QStringLiteral("r-1")),
              QStringLiteral("1<v~~>0<c~~>2<v~~>a-1<c~~>3<v~~>25.000000<c~~>4<v~~>75.000000<c~~>"
                             "5<v~~>12.500000<c~~>6<v~~>0.000000<c~~>7<v~~>255|0|0|255<c~~>8<v~~>"
                             "0.250000"));
    // The blobs never travel inside record text.
    EXPECT_FALSE(columnValueFor(file.production(), Attachment::tableDef(),
                                QStringLiteral("FileObject"), QStringLiteral("a-1")));
    // The same row gives a value for this column, so the missing FileObject above is due to the
    // column and not to the key.
    EXPECT_EQ(columnValueFor(file.production(), Attachment::tableDef(),
                             QStringLiteral("PrivateFlag"), QStringLiteral("a-1")),
              QStringLiteral("1"));
}

TEST_F(AttachmentSharing, LinesAndArrowsOfAnAttachment) {
    RetainedRecords<AttachmentLine> lines(file.production());
    retainAttachmentLinesForAttachmentUUID(file.production(), lines.list(), QStringLiteral("a-1"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines.list().front()->drawnRatio(), 0.5f);
    RetainedRecords<AttachmentArrow> arrows(file.production());
    retainAttachmentArrowsForAttachmentUUID(file.production(), arrows.list(),
                                            QStringLiteral("a-1"));
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_FLOAT_EQ(arrows.list().front()->end2HorizontalPercentage(), 12.5f);
    // A soft-deleted arrow is not found, but still counts as drawn.
    RetainedRecords<AttachmentArrow> deleted(file.production());
    retainAttachmentArrowsForAttachmentUUID(file.production(), deleted.list(),
                                            QStringLiteral("a-3"));
    EXPECT_EQ(deleted.size(), 0u);
    EXPECT_TRUE(attachmentHasLinesOrArrows(file.production(), QStringLiteral("a-1")));
    EXPECT_TRUE(attachmentHasLinesOrArrows(file.production(), QStringLiteral("a-3")));
    // 'a-2' has neither a line nor an arrow, not even a deleted one.
    EXPECT_FALSE(attachmentHasLinesOrArrows(file.production(), QStringLiteral("a-2")));
}

TEST_F(AttachmentSharing, TheOwnerAwareFinderShowsPublicAndOwnPrivateAttachments) {
    // For p-1 the finder keeps 'a-1' as their own private attachment and 'a-3' as a public one. It
    // drops 'a-2', which is private to p-2, and also 'a-4': that one is p-1's, but its flag of 2
    // counts neither as public nor as private.
    RetainedRecords<Attachment> mine(file.production());
    retainAttachmentsForEntityUUID(file.production(), mine.list(), QStringLiteral("e"),
                                   QStringLiteral("p-1"));
    EXPECT_EQ(keysOf(mine.list()), (QStringList{"a-1", "a-3"}));
    RetainedRecords<Attachment> all(file.production());
    // Without an owner the private flag plays no part, so all four come back, the odd flag
    // included.
    retainAttachmentsForEntityUUID(file.production(), all.list(), QStringLiteral("e"));
    EXPECT_EQ(keysOf(all.list()), (QStringList{"a-1", "a-2", "a-3", "a-4"}));
    // The only row of 'gone' is soft-deleted, so finding nothing for it shows that the
    // single-record finder passes over deleted rows.
    file.execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, DeletedFlag) VALUES "
        "('gone-1', 'gone', 1)");
    EXPECT_FALSE(getAttachmentForEntityUUID(file.production(), QStringLiteral("gone")));
    EXPECT_TRUE(getAttachmentForEntityUUID(file.production(), QStringLiteral("e")));
}

TEST(MasterAttachmentSharing, RecordTextsEndWithThePrivateFlagUnderMasterTableTwo) {
    tarvo::test::MasterFile master;
    master.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, Description, "
        "FileName, PrivateFlag, FileObject) VALUES ('m-1', 'loc', 'Plan', 'plan.pdf', 0, X'01')");
    // A master attachment's text has no owner column, so the private flag is column 5 here and not
    // 6 as in a production's text.
    const QString columns =
        QStringLiteral("1<v~~>0<c~~>2<v~~>loc<c~~>3<v~~>Plan<c~~>4<v~~>plan.pdf<c~~>5<v~~>0");
    EXPECT_EQ(dataSharingInsertForMasterRecord(master.masterData(), MasterAttachment::tableDef(),
                                               kToken, QStringLiteral("m-1")),
              columns);
    // The table number 2 and the key come before the columns, each closed by <e~~>, and <r~~> ends
    // the record. The record and its end marker are scrambled separately and then joined;
    // scrambling the whole text in one call need not give the same result.
    EXPECT_EQ(
        initialMasterDataSharingRecords(master.masterData(), MasterAttachment::tableDef(), kToken),
        stringWithEncryption(QStringLiteral("2<e~~>m-1<e~~>") + columns) +
            stringWithEncryption(QStringLiteral("<r~~>")));
}

}  // namespace
}  // namespace kestrin
