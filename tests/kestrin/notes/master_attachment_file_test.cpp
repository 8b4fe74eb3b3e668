// The stored file of a saved record's attachment on a real master file: its bytes, an empty buffer
// for a row without a file and none for a key of no row; the file written out; the attachments made
// from a file or dropped text.

#include "kestrin/notes/master_attachment_repository.h"

#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_from_file.h"

#include "kestrin/core/statement.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kestrin {
namespace {

TEST(MasterAttachmentFile, StoredBytesOrNone) {
    tarvo::test::MasterFile file;
    file.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, FileName) VALUES "
        "('with', 'loc', 'a.pdf'), ('without', 'loc', 'b.pdf')");
    const QByteArray bytes("%PDF-1.4\0binary", 15);
    Statement update(file.database(),
                     "UPDATE tblMasterAttachment SET FileObject = ? WHERE MasterAttachmentUUID = "
                     "'with'");
    sqlite3_bind_blob(update.handle(), 1, bytes.constData(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
    ASSERT_EQ(update.step(), SQLITE_DONE);

    RetainedRecords<MasterAttachment> attachments(file.masterData());
    retainMasterAttachmentsForEntityUUID(file.masterData(), attachments.list(),
                                         QStringLiteral("loc"));
    ASSERT_EQ(attachments.size(), 2u);
    for (const auto& attachment : attachments) {
        const std::optional<QByteArray> stored = getObject(*attachment);
        if (attachment->key() == QLatin1String("with")) {
            EXPECT_EQ(stored, bytes);
        } else {
            EXPECT_EQ(stored, QByteArray());
        }
    }
    MasterAttachment unsaved;
    EXPECT_FALSE(getObject(unsaved).has_value());
    MasterAttachment missing;
    ASSERT_FALSE(missing.loadFromPrimaryKey(QStringLiteral("missing"), file.masterData()));
    EXPECT_FALSE(getObject(missing).has_value());

    // Written out beside the target and renamed; a NULL file gives an empty one, no row nothing.
    QTemporaryDir folder;
    for (const auto& attachment : attachments) {
        const QString target = folder.filePath(attachment->key());
        ASSERT_TRUE(getAttachedObjectToFile(*attachment, target));
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_EQ(out.readAll(), attachment->key() == QLatin1String("with") ? bytes : QByteArray());
    }
    EXPECT_FALSE(getAttachedObjectToFile(missing, folder.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
}

TEST(MasterAttachmentFile, ThumbnailWrittenReadAndCleared) {
    tarvo::test::MasterFile file;
    file.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, FileName) VALUES "
        "('one', 'loc', 'a.jpg')");
    RetainedRecords<MasterAttachment> attachments(file.masterData());
    retainMasterAttachmentsForEntityUUID(file.masterData(), attachments.list(),
                                         QStringLiteral("loc"));
    ASSERT_EQ(attachments.size(), 1u);
    MasterAttachment& attachment = *attachments.list().front();
    const QByteArray thumbnail("\xff\xd8\0thumb", 8);
    EXPECT_TRUE(saveThumbnail(attachment, thumbnail));
    EXPECT_EQ(getThumbnail(attachment), thumbnail);
    EXPECT_TRUE(saveThumbnail(attachment, std::nullopt));
    EXPECT_EQ(getThumbnail(attachment), QByteArray());
    MasterAttachment unsaved;
    EXPECT_FALSE(saveThumbnail(unsaved, thumbnail));
}

// A master attachment made from a file or from dropped text holds the bytes, described by the
// file's name or "Dropped Text"; a missing file makes no row.
TEST(MasterAttachmentFile, MadeFromAFileOrDroppedTextOrNotAtAll) {
    tarvo::test::MasterFile file;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Call.final.pdf"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("%PDF-1.4 master");
    written.close();

    const auto fromFile =
        createMasterAttachmentForEntityUUIDFromFile(file.masterData(), QStringLiteral("loc"), path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->description(), QStringLiteral("Call.final"));
    EXPECT_EQ(getObject(*fromFile), QByteArray("%PDF-1.4 master"));

    const auto fromText = createMasterAttachmentForEntityUUIDFromRTFString(
        file.masterData(), QStringLiteral("loc"), QStringLiteral("{\\rtf1 Rain}"));
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->description(), QStringLiteral("Dropped Text"));
    EXPECT_EQ(getObject(*fromText), QByteArray("{\\rtf1 Rain}"));
    // The text's file is left in place, named by a key that is not the record's.
    EXPECT_TRUE(QFileInfo(fromText->fileName()).isFile());
    EXPECT_NE(QFileInfo(fromText->fileName()).completeBaseName(), fromText->key());

    const qint64 rows = file.queryInteger("SELECT COUNT(*) FROM tblMasterAttachment");
    EXPECT_FALSE(createMasterAttachmentForEntityUUIDFromFile(
        file.masterData(), QStringLiteral("loc"), folder.filePath(QStringLiteral("gone.pdf"))));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblMasterAttachment"), rows);
}

}  // namespace
}  // namespace kestrin
