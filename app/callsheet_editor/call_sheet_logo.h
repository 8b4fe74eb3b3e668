// The production's call-sheet logo: an image stored as an Attachment whose key a production
// setting names, placed left, centre or right. The first opening makes the setting, the
// attachment and the placement; OK stores a dropped image and the placement.

#pragma once

#include "kestrin/records/attachment.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetLogo {
public:
    static inline const QString kDescription = QStringLiteral("Call Sheet Logo");

    struct State {
        QString attachmentUUID;
        kestrin::AttachmentPtr attachment;  // null when the record can't be found
        int alignmentSegment = 0;           // 0 left, 1 centre, 2 right
    };

    // Reads the logo, making its setting, attachment and placement on first use.
    static State load(kestrin::Production& production);
    // Stores the dropped image (when there is one) and the placement of `segment` (0-2; any
    // other stores none). An image with no attachment record makes the record under the
    // setting's key. Answers whether everything asked was written.
    static bool save(kestrin::Production& production, State& state,
                     const std::optional<QByteArray>& droppedImage, int segment);
    static QString alignmentForSegment(int segment);
    static int segmentForAlignment(const QString& alignment);
};

}  // namespace tarvo
