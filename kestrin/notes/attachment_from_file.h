// Attachments of a record made from a file on disk and from dropped text (kept as an RTF file in
// the temporary folder): the file's bytes and a thumbnail stored with a new attachment row, owned
// by the current user, all or nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"

#include <QString>

namespace kestrin {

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
