// The writes of the notes and attachments panes.

#include "kestrin/notes/entity_notes_writes.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/private_temporary_folder.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/records/master_note.h"

#include <QDir>

namespace kestrin {

namespace {

// The chosen file read once; its bytes, thumbnail and path stored in the unit. False with the
// unit whole when the file is refused.
template <class A>
bool storeChosenFile(A& attachment, const QString& path, UnitOfWork& work, bool* refused) {
    // The file is read before anything is changed, so a refusal leaves the record's file name and
    // the stored bytes as they were.
    const std::optional<QByteArray> bytes = readAttachableFile(path);
    if (!bytes) {
        *refused = true;
        return false;
    }
    attachment.setFileName(path);
    // The thumbnail is made and written only after the bytes were stored. The outcome of both
    // writes goes through the unit's check, so a failed write counts against the whole unit, while
    // a refused file never gets this far.
    return work.check(saveObjectFromData(attachment, *bytes) &&
                      saveThumbnail(attachment, thumbnailFromFile(path)));
}

template <class A>
AttachmentChange changeDetails(const std::shared_ptr<A>& attachment, DatabaseObject& owner,
                               const QString& description, const QString& chosenPath,
                               const std::function<void(A&)>& setRest) {
    UnitOfWork work(owner);
    // The record joins the unit before the first setter runs, so the unit already knows it when
    // its values change.
    work.touch(attachment);
    attachment->setDescription(description);
    setRest(*attachment);
    bool refused = false;
    if (!chosenPath.isEmpty()) {
        // The result is left aside on purpose, because the two ways to fail part here. A refused
        // file only sets the flag, and the other details are still saved; a failed write has
        // doomed the unit, so the save or commit below reports it.
        storeChosenFile(*attachment, chosenPath, work, &refused);
    }
    if (!work.save(attachment) || !work.commit()) {
        return AttachmentChange::Failed;
    }
    // With a new description and a refused file, the description is committed, the old file stays
    // and the caller gets FileRefused. Failed means that the details were not committed either.
    return refused ? AttachmentChange::FileRefused : AttachmentChange::Saved;
}

}  // namespace

bool deleteMasterNoteWithUUID(MasterData& masterData, const QString& masterNoteUUID) {
    return deleteLiveRecordForUUID<MasterNote>(masterData, masterNoteUUID,
                                               "the saved note's delete");
}

bool deleteMasterAttachmentWithUUID(MasterData& masterData, const QString& masterAttachmentUUID) {
    return deleteLiveRecordForUUID<MasterAttachment>(masterData, masterAttachmentUUID,
                                                     "the saved attachment's delete");
}

MasterAttachmentPtr addMasterAttachmentToEntityUUID(MasterData& masterData,
                                                    const QString& entityUUID,
                                                    const QString& description,
                                                    const QString& path) {
    auto attachment = std::make_shared<MasterAttachment>();
    attachment->setEntityUUID(entityUUID);
    attachment->setDescription(description);
    UnitOfWork work(masterData);
    bool refused = false;
    // The order counts: the insert gives the blob writes a row to go to, and the save follows them
    // because storing the file also sets the file name on the record. Here a refused file ends the
    // whole addition, unlike in a change of details, since the new row would have no file.
    if (!work.insert(attachment) || !storeChosenFile(*attachment, path, work, &refused) ||
        !work.save(attachment) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // The record is added only after the commit, so a failed addition leaves nothing behind that
    // has no row.
    addInsertedRecord(masterData, attachment);
    return attachment;
}

AttachmentChange changeAttachmentDetails(const AttachmentPtr& attachment,
                                         const QString& description, bool isPrivate,
                                         const QString& chosenPath) {
    if (!attachment || !attachment->production()) {
        return AttachmentChange::Failed;
    }
    // The private flag is the one detail a master attachment lacks, so it is passed as a step of
    // its own; the master version passes an empty one.
    return changeDetails<Attachment>(
        attachment, *attachment->production(), description, chosenPath,
        [isPrivate](Attachment& record) { record.setPrivateFlag(isPrivate ? 1 : 0); });
}

AttachmentChange changeMasterAttachmentDetails(const MasterAttachmentPtr& attachment,
                                               const QString& description,
                                               const QString& chosenPath) {
    if (!attachment || !attachment->masterData()) {
        return AttachmentChange::Failed;
    }
    return changeDetails<MasterAttachment>(attachment, *attachment->masterData(), description,
                                           chosenPath, [](MasterAttachment&) {});
}

namespace {

template <class A>
bool saveDescription(DatabaseObject& owner, const std::shared_ptr<A>& attachment,
                     const QString& description) {
    // Tested before the unit is opened, so a null attachment costs no transaction.
    if (!attachment) {
        return false;
    }
    UnitOfWork work(owner);
    work.touch(attachment);
    attachment->setDescription(description);
    if (!work.save(attachment) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

}  // namespace

bool changeAttachmentDescription(Production& production, const AttachmentPtr& attachment,
                                 const QString& description) {
    // The database comes from the caller here and is not taken from the attachment, and neither
    // the file nor the private flag is touched.
    return saveDescription(production, attachment, description);
}

bool changeAttachmentDescription(MasterData& masterData, const MasterAttachmentPtr& attachment,
                                 const QString& description) {
    return saveDescription(masterData, attachment, description);
}

// Writes the stored file to a path built from the temporary folder, the key and the plain file
// name, then saves that path as the file name. For a key K1 and a stored name C:\docs\plan.pdf the
// copy is K1/plan.pdf in the temporary folder.
QString writeMasterAttachedFileForEditing(const MasterAttachmentPtr& attachment) {
    if (!attachment || !attachment->masterData()) {
        return QString();
    }
    const QString name = plainAttachmentFileName(attachment->fileName(),
                                                 QString::fromLatin1(kEditedFileFallbackName));
    // The key becomes a folder name, so it is cut to a plain part too. The fallback is empty, so a
    // key such as ".." gives an empty name and is turned down below instead of leading out of the
    // folder.
    const QString owner = plainAttachmentFileName(attachment->key(), QString());
    const QString folder = privateTemporaryFolder();
    // mkpath also succeeds when the folder exists already, so writing the same attachment out
    // again works.
    if (owner.isEmpty() || folder.isEmpty() || !QDir(folder).mkpath(owner)) {
        return QString();
    }
    const QString target = QDir(QDir(folder).filePath(owner)).filePath(name);
    // The copy is written before the record is touched, so a failure here leaves the file name as
    // it was.
    if (!getAttachedObjectToFile(*attachment, target)) {
        return QString();
    }
    UnitOfWork work(*attachment->masterData());
    work.touch(attachment);
    attachment->setFileName(target);
    // The path is returned only once the row points at it. When the save or commit fails the
    // result is empty, although the copy already lies in the temporary folder.
    return work.save(attachment) && work.commit() ? target : QString();
}

}  // namespace kestrin
