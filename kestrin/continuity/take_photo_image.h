// The image of a take photo: the FileObject of the attachment whose EntityUUID is the photo's key,
// made on first use for a live photo.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/take_photo.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrin {

// The photo's attachment; for a live photo without one, a new attachment of its key, inserted.
// None for a photo whose row is deleted or missing (nothing is inserted for it), or when the
// insert failed.
AttachmentPtr takePhotoAttachment(Production& production, const TakePhoto& photo);

// The photo's bytes: empty bytes for a photo never given any; none without an attachment row.
std::optional<QByteArray> getPhoto(Production& production, const TakePhoto& photo);
// Stores the bytes (none leaves the blob NULL) in one unit of work with the attachment it may make.
// Answers whether they were written; a failure leaves the file as it was.
bool savePhoto(Production& production, const TakePhoto& photo,
               const std::optional<QByteArray>& bytes);
// Writes the photo's bytes to the file; answers whether the file was written.
bool getPhotoToFile(Production& production, const TakePhoto& photo, const QString& path);

}  // namespace kestrin
