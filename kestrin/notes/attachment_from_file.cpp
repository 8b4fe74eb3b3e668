// Attachments made from files and dropped text.

#include "kestrin/notes/attachment_from_file.h"

#include "kestrin/core/image_utilities.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrin {

namespace {

AttachmentPtr attachFile(Production& production, const QString& entityUUID, const QString& path,
                         const QString& description) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    Transaction transaction(production.database());
    auto attachment = std::make_shared<Attachment>();
    attachment->setEntityUUID(entityUUID);
    if (const auto user = production.currentUser()) {
        attachment->setAttachmentOwnerUUID(user->participantUUID());
    }
    attachment->setDescription(description);
    attachment->setFileName(path);
    if (!attachment->insertIntoDatabase(production, true) ||
        !saveObjectFromData(*attachment, bytes) ||
        !saveThumbnail(*attachment, thumbnailFromFile(path)) || !transaction.commit()) {
        return nullptr;
    }
    return attachment;
}

}  // namespace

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
