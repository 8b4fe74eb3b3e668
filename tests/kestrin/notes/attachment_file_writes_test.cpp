// An attachment added from a file and changed to another file, each in one unit of work on a real
// production file: the row, its bytes and its flags together, and a file store refused part-way
// that leaves the row and the record in memory as they were.

#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class AttachmentFileWrites : public ::testing::Test {
protected:
    QString written(const char* name, const QByteArray& bytes) {
        return folder.writeFile(QLatin1String(name), bytes);
    }
    AttachmentPtr add(const QString& path, bool isPrivate) {
        UnitOfWork work(file.production());
        auto attachment = attachFileToEntityUUID(file.production(), QStringLiteral("e"), path,
                                                 QStringLiteral("A"), isPrivate, work);
        return attachment && work.commit() ? attachment : nullptr;
    }
    bool change(const AttachmentPtr& attachment, const QString& path) {
        UnitOfWork work(file.production());
        return changeAttachmentFile(attachment, QStringLiteral("B"), path, true, work) &&
               work.commit();
    }
    QString row() {
        return file.queryText(
            "SELECT Description || '/' || PrivateFlag || '/' || CAST(FileObject AS TEXT) FROM "
            "tblAttachment WHERE DeletedFlag = 0");
    }

    tarvo::test::ProductionFile file;
    tarvo::test::TempFolder folder;
};

TEST_F(AttachmentFileWrites, AddedThenChangedWithItsBytesAndFlags) {
    const auto attachment = add(written("a.txt", "one"), false);
    ASSERT_TRUE(attachment);
    EXPECT_EQ(row(), QStringLiteral("A/0/one"));
    ASSERT_TRUE(change(attachment, written("b.txt", "two")));
    EXPECT_EQ(row(), QStringLiteral("B/1/two"));
    EXPECT_FALSE(change(attachment, folder.filePath(QStringLiteral("none"))));
    EXPECT_EQ(attachment->description(), QStringLiteral("B"));
}

TEST_F(AttachmentFileWrites, AFileStoreRefusedPartWayKeepsTheRowAndTheRecord) {
    const auto attachment = add(written("a.txt", "one"), false);
    ASSERT_TRUE(attachment);
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF FileObject ON tblAttachment "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(change(attachment, written("b.txt", "two")));
    EXPECT_EQ(row(), QStringLiteral("A/0/one"));
    EXPECT_EQ(attachment->description(), QStringLiteral("A"));
    EXPECT_EQ(attachment->privateFlag(), 0);
    // An added attachment whose bytes can't be stored leaves no row.
    EXPECT_FALSE(add(written("c.txt", "three"), true));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment"), 1);
}

}  // namespace
}  // namespace kestrin
