// Attachments of a record made from a file on disk and from dropped text (written as an RTF file
// in the owner-only temporary folder): the file's bytes and a thumbnail stored with a new
// attachment row, owned by the current user, all or nothing; a changed attachment with its file
// stored again; and the stored file written out for editing and its edited copy read back.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

#include <QString>

namespace kestrin {

class UnitOfWork;

// A new attachment of the record holding the file's bytes (saveObjectFromFile) and thumbnail,
// owned by the current user, inserted in the caller's unit of work. Not cached: the caller adds
// it when it keeps it. Null, with the unit doomed, when the file is refused or a write failed;
// its rollback leaves no row and no change-log row.
AttachmentPtr attachFileToEntityUUID(Production& production, const QString& entityUUID,
                                     const QString& path, const QString& description,
                                     bool isPrivate, UnitOfWork& work);
// Gives the attachment the description, file name and private flag and stores the file again in
// the unit. False, with the unit doomed, when the file is refused or a write failed; the rollback
// puts the record back as the file holds it, with the stored bytes kept.
bool changeAttachmentFile(const AttachmentPtr& attachment, const QString& description,
                          const QString& path, bool isPrivate, UnitOfWork& work);

// The two above, each in a unit of work of its own that it commits.
AttachmentPtr addAttachmentToEntityUUID(Production& production, const QString& entityUUID,
                                        const QString& description, const QString& path,
                                        bool isPrivate);
bool changeAttachment(const AttachmentPtr& attachment, const QString& description,
                      const QString& path, bool isPrivate);

// The last part of a stored file name (either kind of separator), trimmed and without NUL
// characters: a plain name to write under. The fallback for an empty part, "." or "..".
QString plainAttachmentFileName(const QString& stored, const QString& fallback);
// Writes the stored file into a folder of the attachment's own (named by its key) in the
// owner-only temporary folder, under its plain file name (the fallback when it has none),
// replacing the attachment's earlier copy. The path written, or "" when there is no name, no key,
// no row or a write failed.
QString writeAttachedFileToPrivateFolder(const Attachment& attachment, const QString& fallback);
// The name an edited copy takes when the stored file name has no plain last part.
inline constexpr char kEditedFileFallbackName[] = "Attachment";
// Writes the stored file out as above and points the saved file name at it. The path written, or
// "" when nothing could be written (the record is then as it was).
QString writeAttachedFileForEditing(const AttachmentPtr& attachment);
// Reads the file the attachment's own file name points at (the copy being edited) into its stored
// file. False, with the stored file kept, when that file is refused or no row was written.
bool storeEditedAttachmentFile(Attachment& attachment);

// Described by the file's name without its last extension; FileName is the path as given. Not
// cached: the caller adds it to the cache when it keeps it. Null, with nothing written, when the
// file is refused or a write failed.
AttachmentPtr createAttachmentForEntityUUIDFromFile(Production& production,
                                                    const QString& entityUUID, const QString& path);
// Writes the RTF text to "<new key>.rtf" in the owner-only temporary folder and attaches that
// file, described "Dropped Text"; the file is left there (the folder goes when the run ends). Null,
// with nothing written, when the file can't be written.
AttachmentPtr createAttachmentForEntityUUIDFromRTFString(Production& production,
                                                         const QString& entityUUID,
                                                         const QString& rtf);

// The same two for a master attachment of the master database (no owner), all or nothing.
MasterAttachmentPtr createMasterAttachmentForEntityUUIDFromFile(MasterData& masterData,
                                                                const QString& entityUUID,
                                                                const QString& path);
MasterAttachmentPtr createMasterAttachmentForEntityUUIDFromRTFString(MasterData& masterData,
                                                                     const QString& entityUUID,
                                                                     const QString& rtf);

}  // namespace kestrin
