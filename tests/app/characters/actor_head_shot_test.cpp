// The photo of an actor's rows: the head shot's thumbnail; a reference to a missing or deleted
// attachment is cleared, one whose row could not be read is kept.

#include "app/actors/actor_head_shot.h"
#include "characters_test_file.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QBuffer>

namespace tarvo::test {
namespace {

// Encodes a red square as PNG in memory. The buffer writes into data, and the side length becomes
// the width by which a test recognises the picture.
QByteArray pngOfSize(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// The actor starts with a reference to 'photo' while the fixture adds no such attachment, so each
// test decides what the reference finds: a live row, a deleted one, none, or a table that cannot
// be read.
class HeadShot : public ::testing::Test {
protected:
    void SetUp() override {
        test.file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, HeadShotAttachmentUUID, "
            "DeletedFlag) VALUES ('a', 'Eeva', 'photo', 0)");
    }
    // The record is looked up anew at each call, so after a flush it comes from the file with the
    // reference stored there.
    kestrin::ActorPtr actor() {
        return kestrin::getRecordForUUID<kestrin::Actor>(test.production(), QStringLiteral("a"));
    }
    // This reads the file and not the record, so it shows only what was really saved.
    QString reference() {
        return test.column("SELECT HeadShotAttachmentUUID FROM tblActor WHERE ActorUUID = ?",
                           QStringLiteral("a"));
    }

    CharactersTestFile test;
};

TEST_F(HeadShot, ALiveAttachmentGivesItsThumbnail) {
    // The thumbnail is binary, so the statement is prepared by hand and the bytes are bound as a
    // blob.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(test.file.database(),
                       "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, Thumbnail, "
                       "DeletedFlag) VALUES ('photo', 'a', ?, 0)",
                       -1, &statement, nullptr);
    const QByteArray png = pngOfSize(8);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    sqlite3_bind_blob(statement, 1, png.constData(), static_cast<int>(png.size()),
                      SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    // The width of 8 can only come from the picture stored above.
    EXPECT_EQ(ActorHeadShot::imageForActor(test.production(), *actor()).width(), 8);
    EXPECT_EQ(reference(), QStringLiteral("photo"));
}

TEST_F(HeadShot, AMissingOrDeletedAttachmentIsForgotten) {
    // The first round has an attachment row flagged as deleted, the second has no row at all.
    for (const bool deleted : {true, false}) {
        // The first round clears the reference, so it is put back before the second.
        test.file.execute("UPDATE tblActor SET HeadShotAttachmentUUID = 'photo'");
        // The update went past the record cache. Without this flush the actor could still be the
        // cached record with its reference already cleared.
        kestrin::flushUnretainedRecords<kestrin::Actor>(test.production());
        test.file.execute("DELETE FROM tblAttachment");
        if (deleted) {
            test.file.execute(
                "INSERT INTO tblAttachment (AttachmentUUID, DeletedFlag) VALUES "
                "('photo', 1)");
        }
        EXPECT_TRUE(ActorHeadShot::imageForActor(test.production(), *actor()).isNull());
        EXPECT_EQ(reference(), QString()) << deleted;
    }
}

TEST_F(HeadShot, AFailedReadKeepsTheReference) {
    // The attachments table can't be read: nothing says the photo is gone.
    test.file.execute("ALTER TABLE tblAttachment RENAME TO tblAttachmentAway");
    // The image is null here just as for a missing photo. What differs is the reference, which
    // must still be in the file.
    EXPECT_TRUE(ActorHeadShot::imageForActor(test.production(), *actor()).isNull());
    test.file.execute("ALTER TABLE tblAttachmentAway RENAME TO tblAttachment");
    EXPECT_EQ(reference(), QStringLiteral("photo"));
}

}  // namespace
}  // namespace tarvo::test
