// Master attachments on real files: their blob writes never enter the master change log, and a
// copy into a production keeps the master's key, carries both blobs, and leaves alone a row the
// production already holds under that key, live or soft-deleted.

#include "kestrin/notes/master_attachment_copy.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Covers two sides of master attachments. For blob writes it counts the change rows of one key
// before and after them. For the copy it plants one master attachment under the key 'shared',
// copies it inside a unit of work that the fixture opens and commits, and reads the production's
// row of that key back with SQL.
TEST(MasterAttachmentBlobs, BlobWritesOfAPublishedMasterLogNothing) {
    tarvo::test::MasterFile master;
    master.publish();
    auto attachment = std::make_shared<MasterAttachment>();
    attachment->setEntityUUID(QStringLiteral("loc"));
    ASSERT_TRUE(attachment->insertIntoDatabase(master.masterData(), true));
    const QString key = attachment->masterAttachmentUUID();
    const char* changes = "SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID = ?";
    const qint64 afterInsert = master.queryInteger(changes, {key});
    // The insert itself is logged, which proves that logging is on; without this the unchanged
    // count at the end would show nothing.
    EXPECT_EQ(afterInsert, 1);

    tarvo::test::TempFolder folder;
    const QString path = folder.writeFile(QStringLiteral("plan.pdf"), "%PDF");
    EXPECT_TRUE(saveObjectFromFile(*attachment, path));
    EXPECT_TRUE(saveObjectFromData(*attachment, QByteArray("file")));
    EXPECT_TRUE(saveThumbnail(*attachment, QByteArray("thumb")));
    EXPECT_FALSE(saveObjectFromFile(*attachment, folder.filePath(QStringLiteral("none"))));
    // The second save replaced the "%PDF" of the first, and the failed save from a missing path
    // left these bytes alone.
    EXPECT_EQ(getObject(*attachment), QByteArray("file"));
    EXPECT_EQ(master.queryInteger(changes, {key}), afterInsert);
}

class MasterAttachmentCopy : public ::testing::Test {
protected:
    void SetUp() override {
        master.execute(
            "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, Description, "
            "FileName, FileObject, Thumbnail) VALUES ('shared', 'm-loc', 'Plan', 'plan.pdf', "
            "CAST('master file' AS BLOB), CAST('master thumb' AS BLOB))");
    }
    // Each call opens a unit of work of its own, so a test can copy repeatedly. A copy that fails
    // returns before the commit.
    bool copyAll() {
        UnitOfWork work(production.production());
        return copyMasterAttachmentsForEntityUUID(production.production(), master.masterData(),
                                                  QStringLiteral("m-loc"), QStringLiteral("loc"),
                                                  work) &&
               work.commit();
    }
    // DeletedFlag is shown and not filtered on, so a soft-deleted row appears too. A NULL blob
    // would make the row's whole text NULL, which group_concat skips, so a lost blob can't pass as
    // a match.
    QString productionRow() {
        return production.queryText(
            "SELECT group_concat(EntityUUID || '|' || DeletedFlag || '|' || "
            "CAST(FileObject AS TEXT) || '|' || CAST(Thumbnail AS TEXT), ',') FROM tblAttachment "
            "WHERE AttachmentUUID = 'shared'");
    }

    tarvo::test::MasterFile master;
    tarvo::test::ProductionFile production;
};

TEST_F(MasterAttachmentCopy, ANewKeyIsCopiedWithBothBlobs) {
    ASSERT_TRUE(copyAll());
    // The row belongs to 'loc', the production's record, and no longer to the master's 'm-loc'.
    EXPECT_EQ(productionRow(), QStringLiteral("loc|0|master file|master thumb"));
    // The empty piece between the bars is the owner: the copy stores an empty text there, as a
    // NULL would have blanked the whole result.
    EXPECT_EQ(production.queryText("SELECT Description || '|' || FileName || '|' || "
                                   "AttachmentOwnerUUID || '|' || PrivateFlag FROM tblAttachment"),
              QStringLiteral("Plan|plan.pdf||0"));
}

TEST_F(MasterAttachmentCopy, AKeyTheProductionHoldsKeepsThatRow) {
    struct Case {
        const char* deletedFlag;
        const char* row;
    };
    // The production's own row differs from the master's in its record and both blobs, so an
    // overwrite of any of them would show.
    const Case cases[] = {{"0", "other|0|own file|own thumb"}, {"1", "other|1|own file|own thumb"}};
    for (const Case& c : cases) {
        production.execute("DELETE FROM tblAttachment");
        production.execute(
            "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, DeletedFlag, FileObject, "
            "Thumbnail) VALUES ('shared', 'other', ?, CAST('own file' AS BLOB), "
            "CAST('own thumb' AS BLOB))",
            {QLatin1String(c.deletedFlag)});
        // A key that is already held is skipped and doesn't count as a failure, so the copy still
        // succeeds and commits.
        EXPECT_TRUE(copyAll()) << c.deletedFlag;
        EXPECT_EQ(productionRow(), QLatin1String(c.row));
        // Counted over the whole table, to rule out a copy slipped in under another key.
        EXPECT_EQ(production.queryInteger("SELECT COUNT(*) FROM tblAttachment"), 1);
    }
}

}  // namespace
}  // namespace kestrin
