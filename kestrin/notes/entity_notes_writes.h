// The writes of a record's notes and attachments panes beyond the note writes and a production's
// new attachment: a saved record's new attachment (master database, no owner), the change of an
// attachment that reads a file only when the caller names one, and the deletes of the saved side.
// Each is one unit of work.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

#include <QString>

namespace kestrin {

// Soft-delete the live record of the key under a delete group of its own; it leaves the cache.
// False, writing nothing, when no live record has the key or the delete failed.
bool deleteMasterNoteWithUUID(MasterData& masterData, const QString& masterNoteUUID);
bool deleteMasterAttachmentWithUUID(MasterData& masterData, const QString& masterAttachmentUUID);

// A new saved attachment of the record holding the file's bytes and thumbnail, all or nothing;
// it joins the cache with one use for the caller. None when the file is refused or a write failed.
MasterAttachmentPtr addMasterAttachmentToEntityUUID(MasterData& masterData,
                                                    const QString& entityUUID,
                                                    const QString& description,
                                                    const QString& path);

enum class AttachmentChange {
    Saved,
    FileRefused,  // the rest saved; the stored file, thumbnail and file name kept
    Failed,       // nothing written
};
// Saves the description and privacy. With a path (a file the user chose while editing, or the
// copy written out for editing) the file is read (readAttachableFile's rules) and stored with its
// thumbnail and the path as FileName in the same unit; no path reads no file at all, whatever
// FileName holds.
AttachmentChange changeAttachmentDetails(const AttachmentPtr& attachment,
                                         const QString& description, bool isPrivate,
                                         const QString& chosenPath);
AttachmentChange changeMasterAttachmentDetails(const MasterAttachmentPtr& attachment,
                                               const QString& description,
                                               const QString& chosenPath);

// Writes the saved attachment's stored file into a folder of its own in the owner-only temporary
// folder and points its FileName at it. The path, or "" when nothing could be written.
QString writeMasterAttachedFileForEditing(const MasterAttachmentPtr& attachment);

}  // namespace kestrin
