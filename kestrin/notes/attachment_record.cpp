/*
 * Moves an attachment's large columns between its row and memory or a file on disk, and orders
 * attachments by description. The blob calls hand the shared blob helpers a fixed statement
 * together with a production and a key, so the record serves only to find the row. Reads give back
 * a buffer or write straight to a path, while writes also name the table and column for the change
 * log. Storing from a file reads it whole first and then takes the same route as bytes already in
 * memory.
 */
#include "kestrin/notes/attachment_record.h"

#include "kestrin/core/blob_columns.h"
#include "kestrin/core/production.h"
#include "kestrin/notes/attachable_file.h"

namespace kestrin {

namespace {

const char kSelectFileObject[] = "SELECT FileObject FROM tblAttachment WHERE AttachmentUUID=?";
const char kSelectThumbnail[] = "SELECT Thumbnail FROM tblAttachment WHERE AttachmentUUID=?";
// The key is the only condition in these updates, so a soft-deleted row is written as well as a
// live one.
const char kUpdateFileObject[] = "UPDATE tblAttachment SET FileObject=? WHERE AttachmentUUID=?";
const char kUpdateThumbnail[] = "UPDATE tblAttachment SET Thumbnail=? WHERE AttachmentUUID=?";

}  // namespace

void copyFromAttachment(Attachment& target, const Attachment& source) {
    target.setAttachmentOwnerUUID(source.attachmentOwnerUUID());
    target.setDescription(source.description());
    target.setFileName(source.fileName());
    target.setPrivateFlag(source.privateFlag());
    target.setEntityUUID(source.entityUUID());
}

int sortByDescription(const Attachment& receiver, const Attachment& other) {
    return compareDescriptions(receiver.description(), other.description());
}

int sortMasterAttachmentByDescription(const MasterAttachment& receiver,
                                      const MasterAttachment& other) {
    return compareDescriptions(receiver.description(), other.description());
}

int compareDescriptions(const QString& receiver, const QString& other) {
    const int order = QString::compare(receiver, other, Qt::CaseInsensitive);
    // QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1: an
    // order of 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
    return (order > 0) - (order < 0);
}

std::optional<QByteArray> getObject(const Attachment& attachment) {
    return readBlobColumn(attachment.production(), kSelectFileObject, attachment.attachmentUUID());
}

std::optional<QByteArray> getThumbnail(const Attachment& attachment) {
    return readBlobColumn(attachment.production(), kSelectThumbnail, attachment.attachmentUUID());
}

std::optional<QByteArray> thumbnailForAttachmentUUID(const Production& production,
                                                     const QString& attachmentUUID) {
    // The caller's production is always there, unlike the pointer an attachment holds, which may
    // be null; the helper takes a pointer to serve both.
    return readBlobColumn(&production, kSelectThumbnail, attachmentUUID);
}

bool saveObjectFromData(Attachment& attachment, const std::optional<QByteArray>& data) {
    return writeBlobColumn(attachment.production(), kUpdateFileObject, "tblAttachment",
                           "FileObject", attachment.attachmentUUID(), data, BlobChangeLog::Logged);
}

bool saveThumbnail(Attachment& attachment, const std::optional<QByteArray>& data) {
    return writeBlobColumn(attachment.production(), kUpdateThumbnail, "tblAttachment", "Thumbnail",
                           attachment.attachmentUUID(), data, BlobChangeLog::Logged);
}

bool saveObjectFromFile(Attachment& attachment, const QString& path) {
    const std::optional<QByteArray> bytes = readAttachableFile(path);
    // A refused file stops here before any statement runs. An empty file that was accepted is
    // still a value, so it is passed on as an empty buffer and not as the none that writes NULL.
    return bytes && saveObjectFromData(attachment, *bytes);
}

bool getAttachedObjectToFile(const Attachment& attachment, const QString& path) {
    return writeBlobColumnToFile(attachment.production(), kSelectFileObject,
                                 attachment.attachmentUUID(), path);
}

bool getThumbnailToFile(const Attachment& attachment, const QString& path) {
    return writeBlobColumnToFile(attachment.production(), kSelectThumbnail,
                                 attachment.attachmentUUID(), path);
}

}  // namespace kestrin
