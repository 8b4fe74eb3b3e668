// Attachments made from files and dropped text.

#include "kestrin/notes/attachment_from_file.h"

#include "kestrin/core/image_utilities.h"
#include "kestrin/core/private_temporary_folder.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/participant.h"

#include <QDir>
#include <QFileInfo>

namespace kestrin {

namespace {

// The file's name without its last extension; a name that is all extension (".env") whole.
QString descriptionOfFile(const QString& path) {
    // Only the last extension goes: "plan.v2.pdf" gives "plan.v2". For ".env" the base is empty,
    // and the full name is used so the description is not blank.
    const QFileInfo file(path);
    const QString base = file.completeBaseName();
    return base.isEmpty() ? file.fileName() : base;
}

// The file first: a refused file stops before its thumbnail is drawn.
template <class A>
bool storeFile(A& attachment, const QString& path, UnitOfWork& work) {
    // Works for both kinds of attachment, as the two save calls are overloaded. The result passes
    // through the unit's check, because these blob writes are not made by the unit's own insert or
    // save.
    return work.check(saveObjectFromFile(attachment, path) &&
                      saveThumbnail(attachment, thumbnailFromFile(path)));
}

// A new master attachment of the record holding the file, in one unit of work.
MasterAttachmentPtr addMasterAttachmentFile(MasterData& masterData, const QString& entityUUID,
                                            const QString& description, const QString& path) {
    auto attachment = std::make_shared<MasterAttachment>();
    attachment->setEntityUUID(entityUUID);
    attachment->setDescription(description);
    attachment->setFileName(path);
    UnitOfWork work(masterData);
    // The row goes in first, since the blobs are stored by updating it. A file that is refused
    // therefore fails after the insert, and the rollback takes the new row away again.
    if (!work.insert(attachment) || !storeFile(*attachment, path, work) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    return attachment;
}

// The RTF text written as "<new key>.rtf" in the owner-only temporary folder and handed to
// `attach`. The file stays where the attachment's FileName points, until the folder goes with the
// run.
template <class Attach>
auto attachRTFText(const QString& rtf, Attach attach) -> decltype(attach(QString())) {
    // An empty folder name means there is no private place to write. Going on would turn the path
    // into one relative to the working directory.
    const QString folder = privateTemporaryFolder();
    if (folder.isEmpty()) {
        return nullptr;
    }
    // A new key for each text keeps two drops in one run from sharing a file.
    const QString path = QDir(folder).filePath(stringWithUUID() + QStringLiteral(".rtf"));
    // `attach` runs only once the file is completely written, since it reads the text back from
    // that path. The return type follows `attach`, so the same code gives a production or a master
    // attachment pointer, null on failure.
    return writeFileAtomically(path, rtf.toUtf8()) ? attach(path) : nullptr;
}

}  // namespace

// Works inside the caller's unit and neither commits nor rolls back, so several changes can share
// one unit. After a null result the caller must not commit: the row may be inserted already with
// its file refused.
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

// Like attachFileToEntityUUID, this leaves the commit to the caller. Entity and owner stay as they
// are; description, path, private flag and both blobs are replaced.
bool changeAttachmentFile(const AttachmentPtr& attachment, const QString& description,
                          const QString& path, bool isPrivate, UnitOfWork& work) {
    if (!attachment) {
        // A missing attachment is reported to the unit as a failed step too, not just to the
        // caller.
        return work.check(false);
    }
    // The touch comes before the setters, so the unit knows the attachment as it was before the
    // change.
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
    // The commit is reached only with an attachment in hand; a refused file gives null without
    // one.
    return attachment && work.commit() ? attachment : nullptr;
}

bool changeAttachment(const AttachmentPtr& attachment, const QString& description,
                      const QString& path, bool isPrivate) {
    // The unit is built on the attachment's own production, so an attachment that belongs to none
    // has to be turned away before the pointer is followed.
    if (!attachment || !attachment->production()) {
        return false;
    }
    UnitOfWork work(*attachment->production());
    return changeAttachmentFile(attachment, description, path, isPrivate, work) && work.commit();
}

// Reduces a stored name to one path component. "C:\docs\a.pdf" becomes "a.pdf"; "photos/" has
// nothing after its last slash and gives the fallback, and so does "../..", whose last part is
// "..".
QString plainAttachmentFileName(const QString& stored, const QString& fallback) {
    // Backslashes become slashes first, so that a path written on Windows is split as well.
    QString name = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    // Null characters go before the test below, so a "." or ".." with one inside is still
    // recognised. The system's file calls would end the name at that character.
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return fallback;
    }
    return name;
}

QString writeAttachedFileToPrivateFolder(const Attachment& attachment, const QString& fallback) {
    // The fallback is returned as given, without the same reduction, so callers pass a plain name
    // or an empty string.
    const QString name = plainAttachmentFileName(attachment.fileName(), fallback);
    // Each attachment's copy lies in a folder of its own, so two attachments of one name never
    // write over each other's copy (nor store one's edits into the other). The key comes from the
    // file, perhaps from a peer: only its plain last part names the folder.
    const QString owner = plainAttachmentFileName(attachment.key(), QString());
    const QString folder = privateTemporaryFolder();
    // An empty fallback for the key means an unusable key stops here and does not share some
    // common folder. The subfolder is made last, once both names and the parent folder are known.
    if (name.isEmpty() || owner.isEmpty() || folder.isEmpty() || !QDir(folder).mkpath(owner)) {
        return QString();
    }
    const QString target = QDir(QDir(folder).filePath(owner)).filePath(name);
    return getAttachedObjectToFile(attachment, target) ? target : QString();
}

// The copy is written before FileName changes, so the row is never pointed at a copy that could
// not be made. The saved path is what storeEditedAttachmentFile reads later.
QString writeAttachedFileForEditing(const AttachmentPtr& attachment) {
    if (!attachment || !attachment->production()) {
        return QString();
    }
    const QString target =
        writeAttachedFileToPrivateFolder(*attachment, QString::fromLatin1(kEditedFileFallbackName));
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

// Call this after writeAttachedFileForEditing, which points FileName at the edited copy. Only the
// file's content is handed over here.
bool storeEditedAttachmentFile(Attachment& attachment) {
    return saveObjectFromFile(attachment, attachment.fileName());
}

AttachmentPtr createAttachmentForEntityUUIDFromFile(Production& production,
                                                    const QString& entityUUID,
                                                    const QString& path) {
    // FileName keeps the full path while the description is the short name: "/tmp/plan.v2.pdf" is
    // described "plan.v2". Attachments made this way are not private.
    return addAttachmentToEntityUUID(production, entityUUID, descriptionOfFile(path), path, false);
}

AttachmentPtr createAttachmentForEntityUUIDFromRTFString(Production& production,
                                                         const QString& entityUUID,
                                                         const QString& rtf) {
    // The lambda lends the production and the entity to attachRTFText, which knows only about the
    // path. It runs before this function returns, so capturing by reference holds.
    return attachRTFText(rtf, [&](const QString& path) {
        return addAttachmentToEntityUUID(production, entityUUID, QStringLiteral("Dropped Text"),
                                         path, false);
    });
}

MasterAttachmentPtr createMasterAttachmentForEntityUUIDFromFile(MasterData& masterData,
                                                                const QString& entityUUID,
                                                                const QString& path) {
    // The master side takes no private flag and sets no owner; otherwise the description and path
    // are formed as for a production.
    return addMasterAttachmentFile(masterData, entityUUID, descriptionOfFile(path), path);
}

MasterAttachmentPtr createMasterAttachmentForEntityUUIDFromRTFString(MasterData& masterData,
                                                                     const QString& entityUUID,
                                                                     const QString& rtf) {
    return attachRTFText(rtf, [&](const QString& path) {
        return addMasterAttachmentFile(masterData, entityUUID, QStringLiteral("Dropped Text"),
                                       path);
    });
}

}  // namespace kestrin
