// What the attachment sheet's openers write: a new attachment of a record from a chosen file, a
// changed attachment with its file stored again, the edited copy of a stored file read back, and
// the stored file written out to the temporary folder for editing. Each write is all or nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"

#include <QString>

namespace tarvo {

// Main thread only.
class AttachmentWrites {
public:
    // A new attachment of the record, owned by the current user, holding the file's bytes and
    // thumbnail. Not cached: the caller adds it when it keeps it. Null, with nothing written, when
    // the file can't be read or a write failed.
    static kestrin::AttachmentPtr addAttachment(kestrin::Production& production,
                                                const QString& entityUUID,
                                                const QString& description, const QString& path,
                                                bool isPrivate);
    // Takes the description, file name and private flag and stores the file again. False, with
    // the record and its row as they were, when the file can't be read or a write failed.
    static bool changeAttachment(const kestrin::AttachmentPtr& attachment,
                                 const QString& description, const QString& path, bool isPrivate);
    // Reads the file the attachment's own file name points at (the copy being edited) into its
    // stored file. False, with the stored file kept, when that file can't be read.
    static bool storeEditedContent(kestrin::Attachment& attachment);
    // Writes the stored file to the temporary folder under the last part of the file name
    // (either kind of separator), replacing a file of that name, and points the file name at
    // it. The path written, or "" when nothing could be written.
    static QString writeAttachedFileForEditing(kestrin::Attachment& attachment);
};

}  // namespace tarvo
