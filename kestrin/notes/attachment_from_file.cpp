// Attachments made from files and dropped text.

#include "kestrin/notes/attachment_from_file.h"

#include "kestrin/core/image_utilities.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrin {

namespace {

bool storeFile(Attachment& attachment, const QString& path, const QByteArray& bytes,
               UnitOfWork& work) {
    return work.check(saveObjectFromData(attachment, bytes) &&
                      saveThumbnail(attachment, thumbnailFromFile(path)));
}

// One attachment of the file, in a unit of its own.
AttachmentPtr attachFile(Production& production, const QString& entityUUID, const QString& path,
                         const QString& description) {
    UnitOfWork work(production);
    auto attachment =
        attachFileToEntityUUID(production, entityUUID, path, description, false, work);
    return attachment && work.commit() ? attachment : nullptr;
}

}  // namespace

std::optional<QByteArray> readAttachableFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

AttachmentPtr attachFileToEntityUUID(Production& production, const QString& entityUUID,
                                     const QString& path, const QString& description,
                                     bool isPrivate, UnitOfWork& work) {
    const auto bytes = readAttachableFile(path);
    if (!bytes) {
        return nullptr;
    }
    auto attachment = std::make_shared<Attachment>();
    attachment->setEntityUUID(entityUUID);
    if (const auto user = production.currentUser()) {
        attachment->setAttachmentOwnerUUID(user->participantUUID());
    }
    attachment->setDescription(description);
    attachment->setFileName(path);
    attachment->setPrivateFlag(isPrivate ? 1 : 0);
    if (!work.insert(attachment) || !storeFile(*attachment, path, *bytes, work)) {
        return nullptr;
    }
    return attachment;
}

bool changeAttachmentFile(const AttachmentPtr& attachment, const QString& description,
                          const QString& path, bool isPrivate, UnitOfWork& work) {
    const auto bytes = readAttachableFile(path);
    if (!bytes || !attachment) {
        return false;
    }
    work.touch(attachment);
    attachment->setDescription(description);
    attachment->setFileName(path);
    attachment->setPrivateFlag(isPrivate ? 1 : 0);
    return work.save(attachment) && storeFile(*attachment, path, *bytes, work);
}

AttachmentPtr createAttachmentForEntityUUIDFromFile(Production& production,
                                                    const QString& entityUUID,
                                                    const QString& path) {
    return attachFile(production, entityUUID, path, QFileInfo(path).completeBaseName());
}

AttachmentPtr createAttachmentForEntityUUIDFromRTFString(Production& production,
                                                         const QString& entityUUID,
                                                         const QString& rtf) {
    const QString path = QDir(QDir::tempPath()).filePath(stringWithUUID() + QStringLiteral(".rtf"));
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(rtf.toUtf8()) >= 0;
    file.close();
    AttachmentPtr attachment =
        written ? attachFile(production, entityUUID, path, QStringLiteral("Dropped Text"))
                : nullptr;
    // The attachment keeps the bytes; the file was only the way in.
    QFile::remove(path);
    return attachment;
}

}  // namespace kestrin
