// Writes of the attachment sheet's openers: the two record writes are kestrin's operations, each
// in a unit of work of its own.

#include "app/notes_views/attachment_writes.h"

#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"

#include <QDir>
#include <QFile>

namespace tarvo {

// Adds and changes attachments through units of work, and moves a stored file out to a temporary
// copy and back for editing. writeAttachedFileForEditing() saves the copy's path as the
// attachment's file name, and storeEditedContent() later reads the file from that same name, so
// the name must not change in between. Failures come back as null, false or "".
kestrin::AttachmentPtr AttachmentWrites::addAttachment(kestrin::Production& production,
                                                       const QString& entityUUID,
                                                       const QString& description,
                                                       const QString& path, bool isPrivate) {
    kestrin::UnitOfWork work(production);
    auto attachment =
        kestrin::attachFileToEntityUUID(production, entityUUID, path, description, isPrivate, work);
    // Commits only when the file was attached, and a failed commit also returns null.
    return attachment && work.commit() ? attachment : nullptr;
}

bool AttachmentWrites::changeAttachment(const kestrin::AttachmentPtr& attachment,
                                        const QString& description, const QString& path,
                                        bool isPrivate) {
    // The unit of work below needs the attachment's own production, so both are checked first.
    if (!attachment || !attachment->production()) {
        return false;
    }
    kestrin::UnitOfWork work(*attachment->production());
    return kestrin::changeAttachmentFile(attachment, description, path, isPrivate, work) &&
           work.commit();
}

// A file that cannot be read returns false before anything is stored.
bool AttachmentWrites::storeEditedContent(kestrin::Attachment& attachment) {
    const auto bytes = kestrin::readAttachableFile(attachment.fileName());
    return bytes && kestrin::saveObjectFromData(attachment, *bytes);
}

QString AttachmentWrites::writeAttachedFileForEditing(kestrin::Attachment& attachment) {
    QString name = attachment.fileName();
    // Keeps the last part of a path with either kind of slash: "scans\map.pdf" becomes "map.pdf".
    // A name ending in a slash becomes empty and is refused below.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    const auto bytes = kestrin::getObject(attachment);
    if (name.isEmpty() || !bytes) {
        return QString();
    }
    const QString target = QDir(QDir::tempPath()).filePath(name);
    QFile::remove(target);
    QFile file(target);
    // A short write counts as a failure, and the attachment then keeps its old file name.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
        return QString();
    }
    file.close();
    attachment.setFileName(target);
    if (!attachment.save()) {
        return QString();
    }
    return target;
}

}  // namespace tarvo
