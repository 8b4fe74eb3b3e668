// Attachments made from an image dropped on a record (a participant's photo, a saved
// participant's photo): the scaled image and its thumbnail stored with a new attachment row, and
// the copy of a saved attachment into a production. The master side's blobs are read and written
// here too.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrin {

// Inserts, in one transaction, a new attachment of the entity owned by the current user's
// participant, described "Dropped Image" and named "ImageFile<key>.jpg", whose file is the image
// scaled so that its longer side measures maxDimension pixels and whose thumbnail is the image 80
// pixels wide (narrower images keep their size). Not cached: the caller adds it to the cache when
// it keeps it. Null, with nothing written, when the data holds no readable image, maxDimension is
// not positive or a write failed.
AttachmentPtr createAttachmentForEntityUUID(Production& production, const QString& entityUUID,
                                            const QByteArray& imageData, int maxDimension);
// The same for a master attachment of the master database (no owner).
MasterAttachmentPtr createMasterAttachmentForEntityUUID(MasterData& masterData,
                                                        const QString& entityUUID,
                                                        const QByteArray& imageData,
                                                        int maxDimension);

// Inserts an attachment under the key with only its description, its file to come later (the
// call-sheet logo); not cached. Null when the insert failed (a row of the key, even deleted).
AttachmentPtr createEmptyAttachmentWithUUID(Production& production, const QString& attachmentUUID,
                                            const QString& description);

// Takes the master attachment's key as AttachmentUUID, its entity, description and file name
// through the setters; nothing is saved.
void copyFromMasterAttachment(Attachment& attachment, const MasterAttachment& master);

// The stored thumbnail of the master attachment's row, an empty buffer for a NULL blob; none for a
// missing row or an attachment without a master database.
std::optional<QByteArray> getThumbnail(const MasterAttachment& attachment);
// Write the blob of the master attachment's row (none writes NULL). A master database's blob
// changes never enter its change log. Give whether the row was written.
bool saveObjectFromData(MasterAttachment& attachment, const std::optional<QByteArray>& data);
bool saveThumbnail(MasterAttachment& attachment, const std::optional<QByteArray>& data);
// Stores the whole file (readAttachableFile) as the row's FileObject; false, with the row as it
// was, when the file is refused or no row was written.
bool saveObjectFromFile(MasterAttachment& attachment, const QString& path);

}  // namespace kestrin
