// What the version and approval rows of a call sheet read and write: the version's light, from
// the call-sheet data's one answer on approval; the approval record a person's row shows; and
// the version's PDF written for viewing under a safe name in a private temporary folder.

#pragma once

#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetApprovals {
public:
    enum class Light { Approved, Pending };

    // Approved (green) when every approver of the version's unit has approved it, also when the
    // unit has none; Pending (yellow) otherwise. Reads only.
    static Light versionLight(kestrin::Production& production, const QString& callSheetUUID);

    // The approval record of the person for the version: of several (rows made on two
    // machines) an approved one; with none, one is inserted and cached. Null when that insert
    // failed.
    static kestrin::CallSheetApprovalPtr approvalForParticipant(kestrin::Production& production,
                                                                const QString& callSheetUUID,
                                                                const QString& participantUUID);
    // Records the approval by the current user now.
    static bool approve(kestrin::Production& production, kestrin::CallSheetApproval& approval);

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
