// Take photos: their order within a shot, their image through the photo's attachment (made only
// for a live photo), whether writes happened, and the delete of a photo with its attachment.

#include "kestrin/continuity/take_photo_image.h"
#include "kestrin/continuity/take_photo_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/files/refused_writes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace kestrin {
namespace {

// Follows take photos from their order in a shot to their images and their delete. SetUp writes
// photos of two live takes and a deleted one, in an order unlike the expected one. An image is
// kept in an attachment row that names its photo in EntityUUID, so the tests count attachments as
// well as checking what getPhoto and savePhoto answer. The photo helper loads a record anew for
// each call, so no answer can come from an earlier object.
class TakePhotos : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // The inserts below need these tables, so they are created as soon as the file is known to
        // be open.
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        file.execute(
            "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber, DeletedFlag) VALUES "
            "('take-2', 'shot', 2, 0), ('take-1', 'shot', 1, 0), ('take-gone', 'shot', 3, 1)");
        // 1x is a deleted photo of a live take, and 3a a live photo of a deleted take; neither may
        // appear among the shot's photos.
        file.execute(
            "INSERT INTO tblTakePhoto (TakePhotoUUID, TakeUUID, SortOrder, DeletedFlag) VALUES "
            "('2b', 'take-2', 2, 0), ('1b', 'take-1', 5, 0), ('2a', 'take-2', 1, 0), "
            "('1a', 'take-1', 3, 0), ('1x', 'take-1', 1, 1), ('3a', 'take-gone', 1, 0)");
    }

    qint64 attachmentsOf(const char* photo) {
        // Does not look at a deleted flag, so a count of 0 means that no attachment row exists at
        // all.
        return file.queryInteger("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = ?",
                                 {QString::fromLatin1(photo)});
    }

    static QStringList keys(const RecordList<TakePhoto>& photos) {
        QStringList names;
        for (const auto& photo : photos) {
            names.append(photo->key());
        }
        return names;
    }

    // The photo's record as loaded, without the cache.
    TakePhotoPtr photo(const char* key) {
        // The tests dereference the result without a check, even for a key that has no row, so
        // this must hand back a record in that case too.
        return loadRecord<TakePhoto>(file.production(), QString::fromLatin1(key));
    }

    tarvo::test::ProductionFile file;
};

TEST_F(TakePhotos, AShotsPhotosComeTakeByTakeEachBySortOrder) {
    RetainedRecords<TakePhoto> photos(file.production());
    retainTakePhotosForShotUUID(file.production(), photos.list(), QStringLiteral("shot"));
    const QStringList expected{QStringLiteral("1a"), QStringLiteral("1b"), QStringLiteral("2a"),
                               QStringLiteral("2b")};
    // The take number decides before the sort order: 1b with 5 comes ahead of 2a with 1.
    EXPECT_EQ(keys(photos.list()), expected);

    // The same records as 2b, 1a, 2a, 1b, so the sort has to move them.
    RecordList<TakePhoto> shuffled{photos[3], photos[0], photos[2], photos[1]};
    sortByOrderShot(file.production(), shuffled);
    EXPECT_EQ(keys(shuffled), expected);
}

TEST_F(TakePhotos, ALivePhotoGetsItsAttachmentOnFirstUseAndOthersNone) {
    // An empty array and nullopt are different answers: the first is an attachment without bytes,
    // the second a photo that gets no attachment.
    EXPECT_EQ(getPhoto(file.production(), *photo("1a")), QByteArray());
    EXPECT_EQ(attachmentsOf("1a"), 1);
    // The second read must find the attachment made by the first instead of adding another.
    EXPECT_EQ(getPhoto(file.production(), *photo("1a")), QByteArray());
    EXPECT_EQ(attachmentsOf("1a"), 1);
    for (const char* notLive : {"1x", "missing"}) {
        SCOPED_TRACE(notLive);
        EXPECT_EQ(getPhoto(file.production(), *photo(notLive)), std::nullopt);
        EXPECT_FALSE(savePhoto(file.production(), *photo(notLive), QByteArray("image")));
        EXPECT_EQ(attachmentsOf(notLive), 0);
    }
}

TEST_F(TakePhotos, SavedBytesComeBackAndReachAFile) {
    ASSERT_TRUE(savePhoto(file.production(), *photo("1a"), QByteArray("image")));
    EXPECT_EQ(getPhoto(file.production(), *photo("1a")), QByteArray("image"));
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("still.jpg"));
    ASSERT_TRUE(getPhotoToFile(file.production(), *photo("1a"), path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("image"));
    // The missing folder is not created on the way, so the write fails.
    EXPECT_FALSE(getPhotoToFile(file.production(), *photo("1a"),
                                folder.filePath(QStringLiteral("no-such-folder/still.jpg"))));
    // This path was written successfully above, so the failure comes from the photo and not from
    // the path.
    EXPECT_FALSE(getPhotoToFile(file.production(), *photo("missing"), path));
}

TEST_F(TakePhotos, ARefusedSaveIsReportedAndLeavesNoAttachment) {
    // The trigger refuses only updates, so inserting the attachment is still allowed. The count of
    // 0 then shows that a new row does not outlive the refused write of its image.
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblAttachment BEGIN SELECT RAISE(ABORT, "
        "'refused'); END",
        [&] {
            EXPECT_FALSE(savePhoto(file.production(), *photo("2a"), QByteArray("image")));
            EXPECT_EQ(attachmentsOf("2a"), 0);
        });
}

TEST_F(TakePhotos, DeletingAPhotoTakesItsAttachmentFirstUnderOneGroup) {
    ASSERT_TRUE(savePhoto(file.production(), *photo("1a"), QByteArray("image")));
    file.production().setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(deleteTakePhotoUUID(file.production(), QStringLiteral("1a")));
    // The inner ORDER BY puts the rows in logging order before group_concat joins them, which
    // makes the text show that the attachment went first.
    EXPECT_EQ(file.queryText("SELECT group_concat(TableName, ',') FROM (SELECT TableName FROM "
                             "tblDataChangeLog WHERE ChangeType = 'D' ORDER BY DataChangeLogID)"),
              QStringLiteral("tblAttachment,tblTakePhoto"));
    // One distinct group over both rows ties the two deletes together.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D'"),
              1);
    RetainedRecords<TakePhoto> left(file.production());
    retainTakePhotosForTakeUUID(file.production(), left.list(), QStringLiteral("take-1"));
    EXPECT_EQ(keys(left.list()), QStringList{QStringLiteral("1b")});
    // The photo is already deleted here, and a repeated delete answers false just as an unknown
    // key does.
    EXPECT_FALSE(deleteTakePhotoUUID(file.production(), QStringLiteral("1a")));
    EXPECT_FALSE(deleteTakePhotoUUID(file.production(), QStringLiteral("missing")));
}

}  // namespace
}  // namespace kestrin
