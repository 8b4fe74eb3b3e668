// Attachments of a record made from a file on disk and from dropped text (kept as an RTF file in
// the temporary folder): the file's bytes and a thumbnail stored with a new attachment row, owned
// by the current user, all or nothing; and a changed attachment with its file stored again.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrin {

class UnitOfWork;

// The file's bytes, or none for a folder or a file that can't be read.
std::optional<QByteArray> readAttachableFile(const QString& path);

// A new attachment of the record holding the file's bytes and thumbnail, owned by the current
// user, inserted in the caller's unit of work. Not cached: the caller adds it when it keeps it.
// Null when the file can't be read (nothing is written) or a write failed (the unit is doomed).
AttachmentPtr attachFileToEntityUUID(Production& production, const QString& entityUUID,
                                     const QString& path, const QString& description,
                                     bool isPrivate, UnitOfWork& work);
// Gives the attachment the description, file name and private flag and stores the file again in
// the unit. False when the file can't be read (nothing changes) or a write failed (the unit is
// doomed, and its rollback puts the record back as the file holds it).
bool changeAttachmentFile(const AttachmentPtr& attachment, const QString& description,
                          const QString& path, bool isPrivate, UnitOfWork& work);

// Described by the file's name without its extension; FileName is the path as given. Not cached:
// the caller adds it to the cache when it keeps it. Null, with nothing written, when the file
// can't be read or a write failed.
AttachmentPtr createAttachmentForEntityUUIDFromFile(Production& production,
                                                    const QString& entityUUID, const QString& path);
// Writes the RTF text to "<new key>.rtf" in the temporary folder and attaches that file,
// described "Dropped Text"; the file is removed once the attachment holds its bytes. Null, with
// nothing written, when the file can't be written.
AttachmentPtr createAttachmentForEntityUUIDFromRTFString(Production& production,
                                                         const QString& entityUUID,
                                                         const QString& rtf);

}  // namespace kestrin
