// What the version rows of call sheets and production reports show: the version's light, from
// its stored status; and the version's PDF written for viewing under a safe name in a private
// temporary folder.

#pragma once

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetApprovals {
public:
    enum class Light { Approved, Pending };

    // Approved (green) for a version whose status says every approver approved it, distributed or
    // not (call_sheet_status.h), Pending (yellow) for one still waiting.
    static Light lightForStatus(qint64 status);

    // The last component of a stored file name (backslashes read as separators), made safe to
    // write: no separators, never "." or "..", `fallback` when nothing is left.
    static QString safeFileName(const QString& stored, const QString& fallback);
    // Writes the attachment's bytes into this run's private temporary folder under its safe name
    // and answers the path; empty when the attachment or its bytes are missing or the write
    // failed.
    static QString writeAttachmentForViewing(kestrin::Production& production,
                                             const QString& attachmentUUID);
};

}  // namespace tarvo
