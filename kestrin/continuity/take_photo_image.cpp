/*
 * Finds the attachment that holds a photo's image and passes bytes or a file path on to it. Every
 * entry point goes through attachmentInUnit, so even a read can insert a row and therefore runs in
 * a unit of work.
 */
#include "kestrin/continuity/take_photo_image.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_repository.h"

#include <memory>

namespace kestrin {

namespace {

const FinderText kPhotoIsLive(
    "SELECT COUNT(*) FROM tblTakePhoto WHERE TakePhotoUUID = ? AND DeletedFlag = 0");

// The photo's attachment, made in the unit when a live photo has none; none for a photo that is
// not live in the file.
AttachmentPtr attachmentInUnit(Production& production, const TakePhoto& photo, UnitOfWork& unit) {
    // Looking first keeps a photo that has an attachment from getting a second one.
    if (auto attachment = getAttachmentForEntityUUID(production, photo.takePhotoUUID())) {
        return attachment;
    }
    if (photo.takePhotoUUID().isEmpty() ||
        !countIsPositive(production, kPhotoIsLive, {photo.takePhotoUUID()})) {
        return nullptr;
    }
    auto attachment = std::make_shared<Attachment>();
    attachment->setEntityUUID(photo.takePhotoUUID());
    return unit.insert(attachment) ? attachment : nullptr;
}

}  // namespace

AttachmentPtr takePhotoAttachment(Production& production, const TakePhoto& photo) {
    UnitOfWork unit(production);
    AttachmentPtr attachment = attachmentInUnit(production, photo, unit);
    // A new attachment is handed out only once its unit is committed.
    return unit.commit() ? attachment : nullptr;
}

std::optional<QByteArray> getPhoto(Production& production, const TakePhoto& photo) {
    const AttachmentPtr attachment = takePhotoAttachment(production, photo);
    if (!attachment) {
        return std::nullopt;
    }
    // An attachment without stored bytes gives an empty array, which leaves nullopt to mean that
    // there is no attachment.
    return getObject(*attachment).value_or(QByteArray());
}

bool savePhoto(Production& production, const TakePhoto& photo,
               const std::optional<QByteArray>& bytes) {
    // The attachment is made in this unit, not through takePhotoAttachment, whose own commit would
    // leave an empty attachment behind when storing the bytes fails.
    UnitOfWork unit(production);
    const AttachmentPtr attachment = attachmentInUnit(production, photo, unit);
    unit.check(attachment && saveObjectFromData(*attachment, bytes));
    return unit.commit();
}

bool getPhotoToFile(Production& production, const TakePhoto& photo, const QString& path) {
    const AttachmentPtr attachment = takePhotoAttachment(production, photo);
    return attachment && getAttachedObjectToFile(*attachment, path);
}

}  // namespace kestrin
