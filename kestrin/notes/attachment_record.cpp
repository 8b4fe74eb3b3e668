#include "kestrin/notes/attachment_record.h"

#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

const char kSelectFileObject[] = "SELECT FileObject FROM tblAttachment WHERE AttachmentUUID = ?";
const char kSelectThumbnail[] = "SELECT Thumbnail FROM tblAttachment WHERE AttachmentUUID = ?";
const char kUpdateFileObject[] = "UPDATE tblAttachment SET FileObject = ? WHERE AttachmentUUID = ?";
const char kUpdateThumbnail[] = "UPDATE tblAttachment SET Thumbnail = ? WHERE AttachmentUUID = ?";

std::optional<QByteArray> readBlob(const Attachment& attachment, const char* sql) {
    Production* production = attachment.production();
    Statement statement;
    if (!production || !statement.prepare(production->database(), sql)) {
        return std::nullopt;
    }
    statement.bindText(1, attachment.attachmentUUID());
    if (statement.step() != SQLITE_ROW || statement.columnIsNull(0)) {
        return std::nullopt;
    }
    return statement.columnBlob(0);
}

bool writeBlob(Attachment& attachment, const char* sql, const char* column,
               const std::optional<QByteArray>& data) {
    Production* production = attachment.production();
    if (!production) {
        return false;
    }
    Statement statement;
    if (!statement.prepare(production->database(), sql)) {
        unpreparedWriteOutcome(production->database());  // logs it
        return false;
    }
    if (data) {
        sqlite3_bind_blob64(statement.handle(), 1, data->constData(),
                            static_cast<sqlite3_uint64>(data->size()), SQLITE_TRANSIENT);
    } else {
        statement.bindNull(1);
    }
    statement.bindText(2, attachment.attachmentUUID());
    if (writeOutcome(production->database(), statement.step()) != WriteOutcome::Written) {
        return false;
    }
    if (production->isPublished()) {
        production->logTableChange(QStringLiteral("B"), QStringLiteral("tblAttachment"),
                                   attachment.attachmentUUID(), QString::fromLatin1(column),
                                   QString());
    }
    return true;
}

}  // namespace

void copyFromAttachment(Attachment& target, const Attachment& source) {
    target.setAttachmentOwnerUUID(source.attachmentOwnerUUID());
    target.setDescription(source.description());
    target.setFileName(source.fileName());
    target.setPrivateFlag(source.privateFlag());
    target.setEntityUUID(source.entityUUID());
}

int sortByDescription(const Attachment& receiver, const Attachment& other) {
    const int order =
        QString::compare(receiver.description(), other.description(), Qt::CaseInsensitive);
    return (order > 0) - (order < 0);
}

std::optional<QByteArray> getObject(const Attachment& attachment) {
    return readBlob(attachment, kSelectFileObject);
}

std::optional<QByteArray> getThumbnail(const Attachment& attachment) {
    return readBlob(attachment, kSelectThumbnail);
}

bool saveObjectFromData(Attachment& attachment, const std::optional<QByteArray>& data) {
    return writeBlob(attachment, kUpdateFileObject, "FileObject", data);
}

bool saveThumbnail(Attachment& attachment, const std::optional<QByteArray>& data) {
    return writeBlob(attachment, kUpdateThumbnail, "Thumbnail", data);
}

}  // namespace kestrin
