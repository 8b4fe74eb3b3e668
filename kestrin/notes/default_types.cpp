/*
 * Looks up the holder record for a type of document and copies a master holder's identity onto a
 * production one. The four lookups differ only in their query and record class and share one
 * template, which runs the query, keeps a key and loads that record. The copies work on records
 * the caller already has and leave saving to the caller.
 */
#include "kestrin/notes/default_types.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"

#include <optional>

namespace kestrin {

namespace {

const char kDefaultAttachmentsOfType[] =
    "SELECT DefaultAttachmentUUID FROM tblDefaultAttachment WHERE AttachmentType = ? AND "
    "DeletedFlag = 0";
const char kDefaultNotesOfType[] =
    "SELECT DefaultNoteUUID FROM tblDefaultNote WHERE NoteType = ? AND DeletedFlag = 0";
// Unlike the production queries, these two have no DeletedFlag condition, so the type alone
// decides.
const char kMasterDefaultAttachmentsOfType[] =
    "SELECT MasterDefaultAttachmentUUID FROM tblMasterDefaultAttachment WHERE AttachmentType = ?";
const char kMasterDefaultNotesOfType[] =
    "SELECT MasterDefaultNoteUUID FROM tblMasterDefaultNote WHERE NoteType = ?";

// The record of the last key the query gives for the type, loaded past the cache.
template <class R>
std::shared_ptr<R> lastRecordOfType(DatabaseObject& owner, const char* sql, qint64 type) {
    // Works for both databases, since it needs only the owner's connection and a query with one
    // parameter for the type and the key in its first column.
    Statement statement;
    if (!statement.prepare(owner.database(), sql)) {
        return nullptr;
    }
    statement.bindInteger(1, type);
    std::optional<QString> last;
    // Each row overwrites the key before it, so of the rows A, B and C only C is loaded. The
    // queries have no ORDER BY, so which row comes last is up to SQLite.
    while (statement.step() == SQLITE_ROW) {
        last = statement.columnText(0);
    }
    // The optional tells "no row" from a row whose key is empty text: only the former skips the
    // load.
    return last ? loadRecord<R>(owner, *last) : nullptr;
}

}  // namespace

DefaultAttachmentPtr getDefaultAttachmentForType(Production& production, qint64 attachmentType) {
    return lastRecordOfType<DefaultAttachment>(production, kDefaultAttachmentsOfType,
                                               attachmentType);
}

DefaultNotePtr getDefaultNoteForType(Production& production, qint64 noteType) {
    return lastRecordOfType<DefaultNote>(production, kDefaultNotesOfType, noteType);
}

MasterDefaultAttachmentPtr getMasterDefaultAttachmentForType(MasterData& masterData,
                                                             qint64 attachmentType) {
    return lastRecordOfType<MasterDefaultAttachment>(masterData, kMasterDefaultAttachmentsOfType,
                                                     attachmentType);
}

MasterDefaultNotePtr getMasterDefaultNoteForType(MasterData& masterData, qint64 noteType) {
    return lastRecordOfType<MasterDefaultNote>(masterData, kMasterDefaultNotesOfType, noteType);
}

void copyFromMasterDefaultAttachment(DefaultAttachment& holder,
                                     const MasterDefaultAttachment& master) {
    // The key is taken over as well as the type, because notes and attachments find their holder
    // by it; with a fresh key the copied ones would hang on nothing.
    holder.setDefaultAttachmentUUID(master.masterDefaultAttachmentUUID());
    holder.setAttachmentType(master.attachmentType());
}

void copyFromMasterDefaultNote(DefaultNote& holder, const MasterDefaultNote& master) {
    holder.setDefaultNoteUUID(master.masterDefaultNoteUUID());
    holder.setNoteType(master.noteType());
}

}  // namespace kestrin
