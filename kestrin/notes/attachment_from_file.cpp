// Attachments made from files and dropped text.

#include "kestrin/notes/attachment_from_file.h"

#include "kestrin/core/image_utilities.h"
#include "kestrin/core/private_temporary_folder.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrin {

namespace {

// The file first: a refused file stops before its thumbnail is drawn.
bool storeFile(Attachment& attachment, const QString& path, UnitOfWork& work) {
    return work.check(saveObjectFromFile(attachment, path) &&
                      saveThumbnail(attachment, thumbnailFromFile(path)));
}

}  // namespace

AttachmentPtr attachFileToEntityUUID(Production& production, const QString& entityUUID,
                                     const QString& path, const QString& description,
                                     bool isPrivate, UnitOfWork& work) {
    auto attachment = std::make_shared<Attachment>();
    attachment->setEntityUUID(entityUUID);
    if (const auto user = production.currentUser()) {
        attachment->setAttachmentOwnerUUID(user->participantUUID());
    }
    attachment->setDescription(description);
    attachment->setFileName(path);
    attachment->setPrivateFlag(isPrivate ? 1 : 0);
    if (!work.insert(attachment) || !storeFile(*attachment, path, work)) {
        return nullptr;
    }
    return attachment;
}

bool changeAttachmentFile(const AttachmentPtr& attachment, const QString& description,
                          const QString& path, bool isPrivate, UnitOfWork& work) {
    if (!attachment) {
        return work.check(false);
    }
    work.touch(attachment);
    attachment->setDescription(description);
    attachment->setFileName(path);
    attachment->setPrivateFlag(isPrivate ? 1 : 0);
    return work.save(attachment) && storeFile(*attachment, path, work);
}

AttachmentPtr addAttachmentToEntityUUID(Production& production, const QString& entityUUID,
                                        const QString& description, const QString& path,
                                        bool isPrivate) {
    UnitOfWork work(production);
    auto attachment =
        attachFileToEntityUUID(production, entityUUID, path, description, isPrivate, work);
    return attachment && work.commit() ? attachment : nullptr;
}

bool changeAttachment(const AttachmentPtr& attachment, const QString& description,
                      const QString& path, bool isPrivate) {
    if (!attachment || !attachment->production()) {
        return false;
    }
    UnitOfWork work(*attachment->production());
    return changeAttachmentFile(attachment, description, path, isPrivate, work) && work.commit();
}

QString plainAttachmentFileName(const QString& stored, const QString& fallback) {
    QString name = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return fallback;
    }
    return name;
}

QString writeAttachedFileToPrivateFolder(const Attachment& attachment, const QString& fallback) {
    const QString name = plainAttachmentFileName(attachment.fileName(), fallback);
    const QString folder = privateTemporaryFolder();
    if (name.isEmpty() || folder.isEmpty()) {
        return QString();
    }
    const QString target = QDir(folder).filePath(name);
    return getAttachedObjectToFile(attachment, target) ? target : QString();
}

QString writeAttachedFileForEditing(const AttachmentPtr& attachment) {
    if (!attachment || !attachment->production()) {
        return QString();
    }
    const QString target = writeAttachedFileToPrivateFolder(*attachment, QString());
    if (target.isEmpty()) {
        return QString();
    }
    UnitOfWork work(*attachment->production());
    work.touch(attachment);
    attachment->setFileName(target);
    if (!work.save(attachment) || !work.commit()) {
        return QString();
    }
    return target;
}

bool storeEditedAttachmentFile(Attachment& attachment) {
    return saveObjectFromFile(attachment, attachment.fileName());
}

AttachmentPtr createAttachmentForEntityUUIDFromFile(Production& production,
                                                    const QString& entityUUID,
                                                    const QString& path) {
    return addAttachmentToEntityUUID(production, entityUUID, QFileInfo(path).completeBaseName(),
                                     path, false);
}

AttachmentPtr createAttachmentForEntityUUIDFromRTFString(Production& production,
                                                         const QString& entityUUID,
                                                         const QString& rtf) {
    const QString folder = privateTemporaryFolder();
    if (folder.isEmpty()) {
        return nullptr;
    }
    const QString path = QDir(folder).filePath(stringWithUUID() + QStringLiteral(".rtf"));
    AttachmentPtr attachment =
        writeFileAtomically(path, rtf.toUtf8())
            ? addAttachmentToEntityUUID(production, entityUUID, QStringLiteral("Dropped Text"),
                                        path, false)
            : nullptr;
    // The attachment keeps the bytes; the file was only the way in.
    QFile::remove(path);
    return attachment;
}

}  // namespace kestrin
