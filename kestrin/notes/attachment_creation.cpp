/*
 * Turns image data into stored attachments and handles the file and thumbnail blobs of master
 * attachments. Both creation paths prepare the scaled file and the thumbnail first, then open a
 * transaction, insert the row, name it after its key, save it and write the two blobs before the
 * commit. The production path also records an owner. The master blob writers go through one column
 * helper and keep their changes out of the change log. An empty attachment and the copy from a
 * master involve no image at all.
 */
#include "kestrin/notes/attachment_creation.h"

#include "kestrin/core/blob_columns.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

const char kSelectMasterThumbnail[] =
    "SELECT Thumbnail FROM tblMasterAttachment WHERE MasterAttachmentUUID=?";
// This text and the next take the blob as the first parameter and the key as the second. Both are
// run by writeBlobColumn, so their order has to stay the same.
const char kUpdateMasterFileObject[] =
    "UPDATE tblMasterAttachment SET FileObject=? WHERE MasterAttachmentUUID=?";
const char kUpdateMasterThumbnail[] =
    "UPDATE tblMasterAttachment SET Thumbnail=? WHERE MasterAttachmentUUID=?";

// The dropped image as stored: the file scaled to the largest side and its thumbnail.
struct DroppedImage {
    QByteArray file;
    QByteArray thumbnail;
};

// Either both parts come back or none, so no caller can store a file without its thumbnail. With
// maxDimension 1000, a 4000 by 3000 image gives a file of 1000 by 750 and a thumbnail of 80 by 60.
std::optional<DroppedImage> droppedImage(const QByteArray& imageData, int maxDimension) {
    std::optional<QByteArray> file = imageDataWithMaximumDimension(imageData, maxDimension);
    if (!file) {
        return std::nullopt;
    }
    // The thumbnail is drawn from the data as dropped, not from the scaled file, so it does not
    // pass through two scalings.
    QByteArray thumbnail = thumbnailFromData(imageData);
    if (thumbnail.isEmpty()) {
        return std::nullopt;
    }
    return DroppedImage{std::move(*file), std::move(thumbnail)};
}

// Key "A1" gives "ImageFileA1.jpg". This is a label and not a place on disk: the bytes are in the
// row's blob, and readAttachableFile refuses such a relative name.
QString droppedImageFileName(const QString& key) {
    return QStringLiteral("ImageFile%1.jpg").arg(key);
}

}  // namespace

AttachmentPtr createAttachmentForEntityUUID(Production& production, const QString& entityUUID,
                                            const QByteArray& imageData, int maxDimension) {
    // The image work is done before the transaction opens, so unreadable data ends here without
    // touching the database and the scaling does not hold a transaction open.
    const std::optional<DroppedImage> image = droppedImage(imageData, maxDimension);
    if (!image) {
        return nullptr;
    }
    Transaction transaction(production.database());
    auto attachment = std::make_shared<Attachment>();
    attachment->setEntityUUID(entityUUID);
    // Without a current user the attachment is still made; its owner is just not set.
    if (const auto user = production.currentUser()) {
        attachment->setAttachmentOwnerUUID(user->participantUUID());
    }
    attachment->setDescription(QStringLiteral("Dropped Image"));
    if (!attachment->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    // The name carries the key, which the insert made.
    attachment->setFileName(droppedImageFileName(attachment->attachmentUUID()));
    // The order matters: the row has to exist before its blobs can be updated by key, and the
    // commit comes last. The first failure skips the rest, commit included. When the transaction
    // is not open there is nothing to commit here, and the result rests on the writes alone.
    if (!attachment->save() || !saveObjectFromData(*attachment, image->file) ||
        !saveThumbnail(*attachment, image->thumbnail) ||
        (transaction.isOpen() && !transaction.commit())) {
        return nullptr;
    }
    return attachment;
}

// Follows the same steps as createAttachmentForEntityUUID, so a change to the order of one belongs
// in the other. The blob calls resolve to the MasterAttachment overloads below.
MasterAttachmentPtr createMasterAttachmentForEntityUUID(MasterData& masterData,
                                                        const QString& entityUUID,
                                                        const QByteArray& imageData,
                                                        int maxDimension) {
    const std::optional<DroppedImage> image = droppedImage(imageData, maxDimension);
    if (!image) {
        return nullptr;
    }
    Transaction transaction(masterData.database());
    auto attachment = std::make_shared<MasterAttachment>();
    attachment->setEntityUUID(entityUUID);
    attachment->setDescription(QStringLiteral("Dropped Image"));
    if (!attachment->insertIntoDatabase(masterData, true)) {
        return nullptr;
    }
    attachment->setFileName(droppedImageFileName(attachment->masterAttachmentUUID()));
    if (!attachment->save() || !saveObjectFromData(*attachment, image->file) ||
        !saveThumbnail(*attachment, image->thumbnail) ||
        (transaction.isOpen() && !transaction.commit())) {
        return nullptr;
    }
    return attachment;
}

AttachmentPtr createEmptyAttachmentWithUUID(Production& production, const QString& attachmentUUID,
                                            const QString& description) {
    auto attachment = std::make_shared<Attachment>();
    attachment->setAttachmentUUID(attachmentUUID);
    attachment->setDescription(description);
    // The key was set above and has to survive the insert, hence false; the creators that pass
    // true read their key only after the insert has made it.
    if (!attachment->insertIntoDatabase(production, false)) {
        return nullptr;
    }
    return attachment;
}

// The two records share one key afterwards, each in its own database. The file and thumbnail bytes
// are not copied and have to be carried over separately.
void copyFromMasterAttachment(Attachment& attachment, const MasterAttachment& master) {
    attachment.setAttachmentUUID(master.masterAttachmentUUID());
    attachment.setEntityUUID(master.entityUUID());
    attachment.setDescription(master.description());
    attachment.setFileName(master.fileName());
}

std::optional<QByteArray> getThumbnail(const MasterAttachment& attachment) {
    return readBlobColumn(attachment.masterData(), kSelectMasterThumbnail,
                          attachment.masterAttachmentUUID());
}

bool saveObjectFromData(MasterAttachment& attachment, const std::optional<QByteArray>& data) {
    // The table and column names travel beside the SQL and have to match the statement they go
    // with, here and in saveThumbnail.
    return writeBlobColumn(attachment.masterData(), kUpdateMasterFileObject, "tblMasterAttachment",
                           "FileObject", attachment.masterAttachmentUUID(), data,
                           BlobChangeLog::NotLogged);
}

bool saveThumbnail(MasterAttachment& attachment, const std::optional<QByteArray>& data) {
    return writeBlobColumn(attachment.masterData(), kUpdateMasterThumbnail, "tblMasterAttachment",
                           "Thumbnail", attachment.masterAttachmentUUID(), data,
                           BlobChangeLog::NotLogged);
}

// The file is read whole before anything is written, so a refused one leaves the row alone. The
// test asks whether bytes were read, not how many: an empty file is passed on as zero bytes.
bool saveObjectFromFile(MasterAttachment& attachment, const QString& path) {
    const std::optional<QByteArray> bytes = readAttachableFile(path);
    return bytes && saveObjectFromData(attachment, *bytes);
}

}  // namespace kestrin
