// An attachment's file and thumbnail blobs on a real production file: dropped images stored at
// the maximum dimension as TIFF, files that are refused (missing, a named pipe, over the cap)
// leaving no row and no change-log row, the change rows of a new attachment in a published
// production, a failed re-store that keeps the stored bytes, blob writes to a key of no row, a NULL
// blob read as an empty buffer and no row as none, and the stored file written out beside its
// target.

#include "kestrin/core/image_utilities.h"
#include "kestrin/core/private_temporary_folder.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

namespace kestrin {
namespace {

// A new QImage has undefined pixels until it is filled. The buffer writes straight into the byte
// array it was given, so the array holds the finished PNG once save() returns.
QByteArray pngOfSize(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A TIFF begins with II or MM for its byte order, then the number 42 in that order. The length 4
// is given because each mark contains a zero byte: measured as a C string, the second would shrink
// to "MM" and match far too much.
bool isTiff(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4));
}

class AttachmentBlobs : public ::testing::Test {
protected:
    // The user is set here and not in a constructor because a failed ASSERT returns from a void
    // function, and a fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(tarvo::test::ProductionFile::kOwnerUserUUID)));
    }
    // Tests that look at the change log publish first and take their starting count afterwards, so
    // rows logged by the publishing itself don't disturb the result.
    void publish() {
        ASSERT_TRUE(file.production().setPublishedDate(QStringLiteral("01/02/2025")));
    }
    QString written(const char* name, const QByteArray& bytes) {
        return folder.writeFile(QLatin1String(name), bytes);
    }
    qint64 attachmentRows() { return file.queryInteger("SELECT COUNT(*) FROM tblAttachment"); }
    qint64 changeRows() { return file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"); }
    // The change rows of one record as "type:column", in log order.
    QString changesOf(const QString& key) {
        // The inner query puts the rows in log order before they are joined. An insert names no
        // column and reads "I:", while an update of a blob reads like "U:Thumbnail".
        return file.queryText(
            "SELECT group_concat(Change, ',') FROM (SELECT ChangeType || ':' || ColumnName AS "
            "Change FROM tblDataChangeLog WHERE RecordUUID = ? ORDER BY DataChangeLogID)",
            {key});
    }
    // The cast returns the blob as text, so it suits only attachments whose content is plain text.
    QString storedFile(const QString& key) {
        return file.queryText(
            "SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE AttachmentUUID = ?", {key});
    }

    tarvo::test::ProductionFile file;
    tarvo::test::TempFolder folder;
};

TEST_F(AttachmentBlobs, DroppedImagesAreStoredAtTheMaximumDimensionAsTiff) {
    struct Case {
        int width;
        int height;
        QSize stored;
    };
    // The longer side becomes 512 and the other keeps the proportion: 1024 x 512 is halved to 512
    // x 256, and 300 x 600 shrinks to 256 x 512. A smaller image is enlarged, 400 x 400 to 512 x
    // 512.
    const Case cases[] = {{1024, 512, {512, 256}}, {300, 600, {256, 512}}, {400, 400, {512, 512}}};
    for (const Case& c : cases) {
        const auto attachment = createAttachmentForEntityUUID(
            file.production(), QStringLiteral("e"), pngOfSize(c.width, c.height), 512);
        ASSERT_TRUE(attachment) << c.width << "x" << c.height;
        const std::optional<QByteArray> stored = getObject(*attachment);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(isTiff(*stored));
        EXPECT_EQ(readImageData(*stored).size(), c.stored) << c.width << "x" << c.height;
        EXPECT_EQ(
            file.queryText("SELECT Description || '|' || FileName FROM tblAttachment WHERE "
                           "AttachmentUUID = ?",
                           {attachment->attachmentUUID()}),
            QStringLiteral("Dropped Image|ImageFile%1.jpg").arg(attachment->attachmentUUID()));
    }
}

TEST_F(AttachmentBlobs, ARefusedFileMakesNoRowAndNoChangeRow) {
    publish();
    const qint64 changesBefore = changeRows();
    const QString pipe = folder.filePath(QStringLiteral("pipe.txt"));
    // Nothing ever opens the other end of this pipe, so an ordinary blocking open would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = written("large.txt", "12345");
    // The five bytes of large.txt are one over this cap. The cap is shared state outside the
    // fixture and has to be put back below. The loop uses EXPECT, not ASSERT, so a failure still
    // reaches that reset.
    setMaxAttachableFileSize(4);
    // A pipe would wait for a writer if it were opened for reading the ordinary way.
    for (const QString& path :
         {folder.filePath(QStringLiteral("missing.txt")), pipe, folder.path(), large, QString()}) {
        EXPECT_FALSE(
            createAttachmentForEntityUUIDFromFile(file.production(), QStringLiteral("e"), path))
            << path.toStdString();
        EXPECT_FALSE(readAttachableFile(path)) << path.toStdString();
    }
    setMaxAttachableFileSize(kDefaultMaxAttachableFileSize);
    EXPECT_EQ(attachmentRows(), 0);
    EXPECT_EQ(changeRows(), changesBefore);
    // The same file is readable once the cap is back, which shows that its size was the reason it
    // was refused.
    EXPECT_EQ(readAttachableFile(large), QByteArray("12345"));
}

TEST_F(AttachmentBlobs, ANewAttachmentOfAPublishedProductionLogsItsInsertAndBothBlobs) {
    publish();
    const auto attachment = createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("e"), written("Report.final.pdf", "%PDF-1.4"));
    ASSERT_TRUE(attachment);
    // Only the last suffix is dropped from the file name, so the inner dot of "Report.final"
    // stays.
    EXPECT_EQ(attachment->description(), QStringLiteral("Report.final"));
    // The row is inserted first and the blobs are written to it by two updates, file before
    // thumbnail, each with a change row of its own.
    EXPECT_EQ(changesOf(attachment->attachmentUUID()),
              QStringLiteral("I:,U:FileObject,U:Thumbnail"));
    EXPECT_EQ(storedFile(attachment->attachmentUUID()), QStringLiteral("%PDF-1.4"));
    // A missing thumbnail becomes an empty array here, which fails the TIFF check without reading
    // an empty optional.
    EXPECT_TRUE(isTiff(getThumbnail(*attachment).value_or(QByteArray())));
}

TEST_F(AttachmentBlobs, AFailedReStoreKeepsTheStoredBytes) {
    const auto attachment = createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("e"), written("a.txt", "first"));
    ASSERT_TRUE(attachment);
    // Publishing only after the attachment exists keeps its creation out of the counts below.
    publish();
    const qint64 changesBefore = changeRows();
    EXPECT_FALSE(saveObjectFromFile(*attachment, folder.filePath(QStringLiteral("gone.txt"))));
    EXPECT_EQ(storedFile(attachment->attachmentUUID()), QStringLiteral("first"));
    EXPECT_TRUE(saveObjectFromFile(*attachment, written("b.txt", "second")));
    EXPECT_EQ(storedFile(attachment->attachmentUUID()), QStringLiteral("second"));
    // Of the two attempts only the one that stored bytes is logged: one row more, not two.
    EXPECT_EQ(changeRows(), changesBefore + 1);
}

TEST_F(AttachmentBlobs, ABlobWriteToAKeyOfNoRowWritesAndLogsNothing) {
    publish();
    // A record of this production whose row has gone: the UPDATE of each write matches no row.
    Attachment detached;
    detached.setAttachmentUUID(QStringLiteral("no-row"));
    // The insert ties the record to this production. The rows are then deleted by plain SQL, so
    // the record in memory knows nothing of it and its writes still go to the file.
    ASSERT_TRUE(detached.insertIntoDatabase(file.production(), false));
    file.execute("DELETE FROM tblAttachment");
    // Empties the log of what the publishing and the insert left there, so the count at the end
    // can be compared with 0.
    file.execute("DELETE FROM tblDataChangeLog");
    EXPECT_FALSE(saveObjectFromFile(detached, written("c.txt", "bytes")));
    EXPECT_FALSE(saveObjectFromData(detached, QByteArray("bytes")));
    EXPECT_FALSE(saveThumbnail(detached, std::nullopt));
    EXPECT_EQ(changeRows(), 0);
}

TEST_F(AttachmentBlobs, ANullBlobReadsAsAnEmptyBufferAndNoRowAsNone) {
    // 'gone' is marked deleted but still has its row: it loads by its key and its blobs stay
    // readable. Only a key with no row at all counts as none.
    file.execute(
        "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, DeletedFlag, FileObject, "
        "Thumbnail) VALUES ('empty', 'e', 0, NULL, NULL), ('gone', 'e', 1, X'01', X'02')");
    Attachment empty;
    empty.setAttachmentUUID(QStringLiteral("empty"));
    ASSERT_TRUE(empty.loadFromPrimaryKey(empty.attachmentUUID(), file.production()));
    Attachment gone;
    ASSERT_TRUE(gone.loadFromPrimaryKey(QStringLiteral("gone"), file.production()));
    Attachment missing;
    ASSERT_FALSE(missing.loadFromPrimaryKey(QStringLiteral("missing"), file.production()));
    // An optional that holds an empty array is not equal to nullopt, so the comparison tells a
    // NULL blob from a missing row. A null and an empty QByteArray are equal, so these two are not
    // told apart.
    struct Case {
        const Attachment* attachment;
        std::optional<QByteArray> stored;
        std::optional<QByteArray> thumbnail;
    };
    const Case cases[] = {{&empty, QByteArray(), QByteArray()},
                          {&gone, QByteArray("\x01"), QByteArray("\x02")},
                          {&missing, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        const QString key = c.attachment->attachmentUUID();
        EXPECT_EQ(getObject(*c.attachment), c.stored) << key.toStdString();
        EXPECT_EQ(getThumbnail(*c.attachment), c.thumbnail) << key.toStdString();
        // This look-up takes only the production and a key, and must agree with the read through
        // the record in each case.
        EXPECT_EQ(thumbnailForAttachmentUUID(file.production(), key), c.thumbnail)
            << key.toStdString();
    }
    // None writes NULL again.
    ASSERT_TRUE(saveObjectFromData(gone, std::nullopt));
    EXPECT_EQ(file.queryInteger("SELECT FileObject IS NULL FROM tblAttachment WHERE "
                                "AttachmentUUID = 'gone'"),
              1);
    EXPECT_EQ(getObject(gone), QByteArray());
}

TEST_F(AttachmentBlobs, TheStoredFileIsWrittenBesideItsTargetAndRenamed) {
    const auto attachment = createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("e"), written("a.txt", "stored"));
    ASSERT_TRUE(attachment);
    const QString target = folder.filePath(QStringLiteral("out.txt"));
    // A link at the target is replaced, never written through.
    const QString victim = written("victim.txt", "keep");
    // Opening the target for writing would follow this link and overwrite victim.txt. Renaming a
    // finished file onto it replaces the link itself.
    ASSERT_TRUE(QFile::link(victim, target));
    EXPECT_TRUE(getAttachedObjectToFile(*attachment, target));
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("stored"));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    // A NULL file is written as an empty one; no row writes nothing.
    ASSERT_TRUE(saveObjectFromData(*attachment, std::nullopt));
    // The target already holds "stored" from the first write, so size 0 shows it was replaced and
    // not left alone. The first file is still open through out, which POSIX allows during a
    // rename.
    EXPECT_TRUE(getAttachedObjectToFile(*attachment, target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
    // This record was neither loaded nor inserted, so there is no row to read, and not even an
    // empty file may be left behind.
    Attachment detached;
    EXPECT_FALSE(getAttachedObjectToFile(detached, folder.filePath(QStringLiteral("none.txt"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.txt"))));
}

TEST_F(AttachmentBlobs, TheStoredThumbnailIsWrittenToAFileAndNoRowWritesNothing) {
    const auto attachment = createAttachmentForEntityUUIDFromFile(
        file.production(), QStringLiteral("e"), written("b.txt", "stored"));
    ASSERT_TRUE(attachment);
    // Replaces the thumbnail made when the attachment was created. The length 11 is 5 + 1 + 5
    // bytes; without it the text would end at the zero byte, and the test could not show that the
    // bytes after it are kept.
    ASSERT_TRUE(saveThumbnail(*attachment, QByteArray("thumb\0bytes", 11)));
    const QString target = folder.filePath(QStringLiteral("thumb.tiff"));
    EXPECT_TRUE(getThumbnailToFile(*attachment, target));
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("thumb\0bytes", 11));
    Attachment detached;
    EXPECT_FALSE(getThumbnailToFile(detached, folder.filePath(QStringLiteral("none.tiff"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.tiff"))));
}

TEST_F(AttachmentBlobs, DroppedTextIsWrittenToANewFileInTheOwnerOnlyFolderAndLeftThere) {
    const auto attachment = createAttachmentForEntityUUIDFromRTFString(
        file.production(), QStringLiteral("e"), QStringLiteral("{\\rtf1 Hello}"));
    ASSERT_TRUE(attachment);
    const QString folderPath = privateTemporaryFolder();
    // For dropped text the record's file name is a full path, while a dropped image has a bare
    // name. The local variable hides the fixture's written() for the rest of this test.
    const QFileInfo written(attachment->fileName());
    EXPECT_EQ(written.absolutePath(), folderPath);
    EXPECT_TRUE(written.isFile());
    // Named by a key of its own, not the attachment's.
    EXPECT_EQ(written.suffix(), QStringLiteral("rtf"));
    // A UUID written without braces has 32 hex digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(written.completeBaseName().size(), 36);
    EXPECT_NE(written.completeBaseName(), attachment->attachmentUUID());
    // The word struct is needed because the function stat() hides the type of the same name.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folderPath).constData(), &info), 0);
    // The mask 077 covers the permission bits of group and others, so 0 means that only the owner
    // can list or open anything in the folder.
    EXPECT_EQ(info.st_mode & 077, 0u);
    // The text is stored in the row as well, so the attachment does not depend on the temporary
    // file.
    EXPECT_EQ(storedFile(attachment->attachmentUUID()), QStringLiteral("{\\rtf1 Hello}"));
}

}  // namespace
}  // namespace kestrin
