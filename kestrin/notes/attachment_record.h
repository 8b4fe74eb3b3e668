// What an attachment record does beyond the record pattern: its copy, its order by description,
// and its file and thumbnail blobs, which are never loaded with the row but read and written on
// demand.

#pragma once

#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

#include <QByteArray>
#include <optional>

namespace kestrin {

class Production;

// Takes the other attachment's owner, description, file name, private flag and EntityUUID
// through the setters; the key and the blobs stay.
void copyFromAttachment(Attachment& target, const Attachment& source);
// The descriptions ignoring case: -1 the receiver first, 0 the same, 1 after.
int sortByDescription(const Attachment& receiver, const Attachment& other);
int sortMasterAttachmentByDescription(const MasterAttachment& receiver,
                                      const MasterAttachment& other);
int compareDescriptions(const QString& receiver, const QString& other);

// The stored file (FileObject) and thumbnail of the attachment's row, an empty buffer for a NULL
// blob; none for a row that is not there, deleted or not, or an attachment without a production.
std::optional<QByteArray> getObject(const Attachment& attachment);
std::optional<QByteArray> getThumbnail(const Attachment& attachment);
// The thumbnail of the row of the key, deleted or not, read without its record, as above.
std::optional<QByteArray> thumbnailForAttachmentUUID(const Production& production,
                                                     const QString& attachmentUUID);
// Write the blob of the attachment's row (none writes NULL); on a published production each logs
// a "B" change of its column once the row was written. Give whether the row was written.
bool saveObjectFromData(Attachment& attachment, const std::optional<QByteArray>& data);
bool saveThumbnail(Attachment& attachment, const std::optional<QByteArray>& data);
// Stores the whole file (readAttachableFile) as the row's FileObject. False, with the row and the
// change log as they were, when the file is refused or no row was written.
bool saveObjectFromFile(Attachment& attachment, const QString& path);
// Writes the stored file to the path (beside it first, then renamed onto it). False, writing
// nothing, when the row is missing or a step failed; a NULL file writes an empty one.
bool getAttachedObjectToFile(const Attachment& attachment, const QString& path);
// The same for the stored thumbnail.
bool getThumbnailToFile(const Attachment& attachment, const QString& path);

}  // namespace kestrin
