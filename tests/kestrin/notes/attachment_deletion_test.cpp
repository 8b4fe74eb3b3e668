// The delete of every attachment of a record on a real published production: one delete group,
// the blobs kept in the deleted rows, nothing for a record without attachments or an empty key,
// and a delete refused half-way that leaves every row and writes no change row; the delete of one
// attachment under a group of its own.

#include "kestrin/notes/attachment_deletion.h"

#include "kestrin/notes/attachment_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Each test starts from four live attachments on a published production, calls one of the two
// deletes, then reads back the table and the change log with SQL. 'a-1' and 'a-2' belong to the
// record 'e', while 'other' and 'loose' would reveal a delete that reaches too far. The tests take
// the change count before the delete and compare against it, so the result doesn't depend on what
// the set-up itself has logged.
class AttachmentDeletion : public ::testing::Test {
protected:
    void SetUp() override {
        // 'loose' has an empty EntityUUID on purpose: a delete by an empty key that simply matched
        // the column would take it.
        file.execute(
            "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, FileObject) VALUES "
            "('a-1', 'e', X'0102'), ('a-2', 'e', X'0304'), ('other', 'f', NULL), "
            "('loose', '', NULL)");
        // A fatal failure in SetUp keeps the test body from running, so no test counts change rows
        // on a production whose date wasn't set.
        ASSERT_TRUE(file.production().setPublishedDate(QStringLiteral("01/02/2025")));
    }
    qint64 changeRows() { return file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"); }
    // The inner query sorts the keys before they are joined, so the whole text can be compared.
    QString liveKeys() {
        return file.queryText(
            "SELECT group_concat(AttachmentUUID, ',') FROM (SELECT AttachmentUUID FROM "
            "tblAttachment WHERE DeletedFlag = 0 ORDER BY AttachmentUUID)");
    }

    tarvo::test::ProductionFile file;
};

TEST_F(AttachmentDeletion, EveryAttachmentOfTheRecordGoesInOneGroupWithItsBlobsKept) {
    const qint64 before = changeRows();
    ASSERT_TRUE(deleteAttachmentsForEntityUUID(QStringLiteral("e"), QStringLiteral("g-1"),
                                               file.production()));
    EXPECT_EQ(liveKeys(), QStringLiteral("loose,other"));
    // Both log rows carry the same group, so the joined text is the same whichever attachment was
    // deleted first.
    EXPECT_EQ(file.queryText("SELECT group_concat(ChangeType || ':' || DeleteGroupUUID, ',') FROM "
                             "tblDataChangeLog WHERE TableName = 'tblAttachment'"),
              QStringLiteral("D:g-1,D:g-1"));
    EXPECT_EQ(changeRows(), before + 2);
    // Looked up by key without a test of DeletedFlag, because the deleted row is still in the
    // table.
    EXPECT_EQ(file.queryText("SELECT hex(FileObject) FROM tblAttachment WHERE AttachmentUUID = "
                             "'a-2'"),
              QStringLiteral("0304"));
    EXPECT_FALSE(getAttachmentForEntityUUID(file.production(), QStringLiteral("e")));
}

TEST_F(AttachmentDeletion, NoAttachmentsOrAnEmptyKeyChangeNothing) {
    const qint64 before = changeRows();
    // Finding nothing to delete counts as success here, for an unmatched key and for a null string
    // alike.
    for (const QString& entity : {QStringLiteral("none"), QString()}) {
        EXPECT_TRUE(
            deleteAttachmentsForEntityUUID(entity, QStringLiteral("g-1"), file.production()));
    }
    EXPECT_EQ(liveKeys(), QStringLiteral("a-1,a-2,loose,other"));
    EXPECT_EQ(changeRows(), before);
}

TEST_F(AttachmentDeletion, ADeleteRefusedHalfWayLeavesEveryRow) {
    // The trigger stops only the update of 'a-2'. If 'a-1' was flagged before it, that update has
    // to be undone as well for both keys to stay live.
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF DeletedFlag ON tblAttachment WHEN "
        "OLD.AttachmentUUID = 'a-2' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const qint64 before = changeRows();
    EXPECT_FALSE(deleteAttachmentsForEntityUUID(QStringLiteral("e"), QStringLiteral("g-1"),
                                                file.production()));
    EXPECT_EQ(liveKeys(), QStringLiteral("a-1,a-2,loose,other"));
    EXPECT_EQ(changeRows(), before);
}

TEST_F(AttachmentDeletion, OneAttachmentGoesUnderAGroupOfItsOwnAndAnUnknownKeyFails) {
    const qint64 before = changeRows();
    ASSERT_TRUE(deleteAttachmentWithAttachmentUUID(file.production(), QStringLiteral("a-1")));
    EXPECT_EQ(liveKeys(), QStringLiteral("a-2,loose,other"));
    // The caller passes no group here, so the test can only ask that one was filled in.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                                "RecordUUID = 'a-1' AND DeleteGroupUUID <> ''"),
              1);
    // 'a-1' is already deleted by now, and a second delete of it fails just as an unknown or empty
    // key does. The final count of one new row shows that these three calls logged nothing.
    for (const QString& key : {QStringLiteral("a-1"), QStringLiteral("none"), QString()}) {
        EXPECT_FALSE(deleteAttachmentWithAttachmentUUID(file.production(), key));
    }
    EXPECT_EQ(changeRows(), before + 1);
}

}  // namespace
}  // namespace kestrin
