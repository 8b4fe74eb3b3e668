// Writes of the attachment sheet's openers.

#include "app/notes_views/attachment_writes.h"

#include "kestrin/core/image_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace tarvo {

namespace {

// The file's bytes, or none for a folder or a file that can't be read.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

bool storeFile(kestrin::Attachment& attachment, const QString& path, const QByteArray& bytes) {
    return kestrin::saveObjectFromData(attachment, bytes) &&
           kestrin::saveThumbnail(attachment, kestrin::thumbnailFromFile(path));
}

}  // namespace

kestrin::AttachmentPtr AttachmentWrites::addAttachment(kestrin::Production& production,
                                                       const QString& entityUUID,
                                                       const QString& description,
                                                       const QString& path, bool isPrivate) {
    const auto bytes = readFile(path);
    if (!bytes) {
        return nullptr;
    }
    kestrin::Transaction transaction(production.database());
    auto attachment = std::make_shared<kestrin::Attachment>();
    attachment->setEntityUUID(entityUUID);
    if (const auto user = production.currentUser()) {
        attachment->setAttachmentOwnerUUID(user->participantUUID());
    }
    attachment->setDescription(description);
    attachment->setFileName(path);
    attachment->setPrivateFlag(isPrivate ? 1 : 0);
    if (!attachment->insertIntoDatabase(production, true) ||
        !storeFile(*attachment, path, *bytes) || !transaction.commit()) {
        return nullptr;
    }
    return attachment;
}

bool AttachmentWrites::changeAttachment(kestrin::Attachment& attachment, const QString& description,
                                        const QString& path, bool isPrivate) {
    const auto bytes = readFile(path);
    if (!bytes || !attachment.production()) {
        return false;
    }
    const QString oldDescription = attachment.description();
    const QString oldPath = attachment.fileName();
    const qint64 oldPrivate = attachment.privateFlag();
    kestrin::Transaction transaction(attachment.production()->database());
    attachment.setDescription(description);
    attachment.setFileName(path);
    attachment.setPrivateFlag(isPrivate ? 1 : 0);
    if (attachment.save() && storeFile(attachment, path, *bytes) && transaction.commit()) {
        return true;
    }
    transaction.rollback();
    attachment.setDescription(oldDescription);
    attachment.setFileName(oldPath);
    attachment.setPrivateFlag(oldPrivate);
    return false;
}

bool AttachmentWrites::storeEditedContent(kestrin::Attachment& attachment) {
    const auto bytes = readFile(attachment.fileName());
    return bytes && kestrin::saveObjectFromData(attachment, *bytes);
}

QString AttachmentWrites::writeAttachedFileForEditing(kestrin::Attachment& attachment) {
    QString name = attachment.fileName();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    const auto bytes = kestrin::getObject(attachment);
    if (name.isEmpty() || !bytes) {
        return QString();
    }
    const QString target = QDir(QDir::tempPath()).filePath(name);
    QFile::remove(target);
    QFile file(target);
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
