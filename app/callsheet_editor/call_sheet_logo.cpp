// The call-sheet logo's records, written through the production's settings and attachments.

#include "app/callsheet_editor/call_sheet_logo.h"

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo {

namespace {

// Two settings carry the logo: this one holds the UUID of the attachment record, the other the
// placement letter. load() comes before save(), because save() takes the UUID from the State that
// load() filled.
const QString kAttachmentKey = QLatin1String(kestrin::TRCallSheetLogoAttachmentUUID);
const QString kAlignmentKey = QLatin1String(kestrin::TRCallSheetLogoAlignment);

kestrin::AttachmentPtr newLogoAttachment(kestrin::Production& production, const QString& key) {
    return kestrin::createEmptyAttachmentWithUUID(production, key, CallSheetLogo::kDescription);
}

}  // namespace

QString CallSheetLogo::alignmentForSegment(int segment) {
    switch (segment) {
        case 0:
            return QStringLiteral("L");
        case 1:
            return QStringLiteral("C");
        case 2:
            return QStringLiteral("R");
        default:
            return {};
    }
}

// Whatever is neither "L" nor "C" reads as right, an empty setting included, so this is not a
// strict inverse of alignmentForSegment(), which answers an empty string for a segment outside
// 0-2.
int CallSheetLogo::segmentForAlignment(const QString& alignment) {
    if (alignment == QLatin1String("L")) {
        return 0;
    }
    return alignment == QLatin1String("C") ? 1 : 2;
}

CallSheetLogo::State CallSheetLogo::load(kestrin::Production& production) {
    State state;
    state.attachmentUUID = kestrin::settingValueForKey(production, kAttachmentKey);
    // A stored UUID skips the whole first-use branch. If its record isn't found, attachment stays
    // null and save() makes one under the same UUID when an image is dropped.
    if (!state.attachmentUUID.isEmpty()) {
        state.attachment =
            kestrin::getRecordForUUID<kestrin::Attachment>(production, state.attachmentUUID);
    } else {
        const QString key = kestrin::stringWithUUID();
        kestrin::verifySettingKeyExists(production, kAttachmentKey, key);
        // The setting can still read empty after the line above, and then the new key is written
        // outright. The value is read back afterwards, so the attachment is made under the UUID
        // the setting holds, not simply the one generated here.
        if (kestrin::settingValueForKey(production, kAttachmentKey).isEmpty()) {
            kestrin::setSettingValueForKey(production, key, kAttachmentKey);
        }
        state.attachmentUUID = kestrin::settingValueForKey(production, kAttachmentKey);
        if (!state.attachmentUUID.isEmpty()) {
            state.attachment = newLogoAttachment(production, state.attachmentUUID);
        }
        kestrin::verifySettingKeyExists(production, kAlignmentKey, QStringLiteral("L"));
    }
    state.alignmentSegment =
        segmentForAlignment(kestrin::settingValueForKey(production, kAlignmentKey));
    return state;
}

bool CallSheetLogo::save(kestrin::Production& production, State& state,
                         const std::optional<QByteArray>& droppedImage, int segment) {
    bool written = true;
    if (droppedImage && !state.attachmentUUID.isEmpty()) {
        if (!state.attachment) {
            state.attachment = newLogoAttachment(production, state.attachmentUUID);
        }
        // The null test comes first, so a record that couldn't be made counts as not written
        // instead of being dereferenced. The placement below is still stored.
        written = state.attachment && kestrin::saveObjectFromData(*state.attachment, droppedImage);
    }
    const QString alignment = alignmentForSegment(segment);
    if (!alignment.isEmpty()) {
        kestrin::verifySettingKeyExists(production, kAlignmentKey, alignment);
        kestrin::setSettingValueForKey(production, alignment, kAlignmentKey);
        // Success is judged by reading the setting back, and the earlier result stays in the test
        // so that a stored placement can't hide a failed image.
        written = written && kestrin::settingValueForKey(production, kAlignmentKey) == alignment;
    }
    return written;
}

}  // namespace tarvo
