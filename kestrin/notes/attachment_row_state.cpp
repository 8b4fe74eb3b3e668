// The state of an attachment's row.

#include "kestrin/notes/attachment_row_state.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// 1 for a live row, 2 for a deleted one, 0 (no row) when there is none.
const FinderText kRowState(
    "SELECT CASE WHEN DeletedFlag = 0 THEN 1 ELSE 2 END FROM tblAttachment WHERE "
    "AttachmentUUID = ? ORDER BY DeletedFlag LIMIT 1");
// Should a key have several rows, the sort puts flag 0 ahead of flag 1, so rows flagged 1 and 0
// give 1 and the attachment counts as live.
const FinderText kMasterRowState(
    "SELECT CASE WHEN DeletedFlag = 0 THEN 1 ELSE 2 END FROM tblMasterAttachment WHERE "
    "MasterAttachmentUUID = ? ORDER BY DeletedFlag LIMIT 1",
    DatabaseKind::Master);

// An empty optional means the query gave no answer, which must stay apart from the 0 of a query
// that ran and found no row. Merging the two would let a failed read pass for a missing
// attachment, and a reference to it could be cleared wrongly.
AttachmentRowState stateOf(const std::optional<qint64>& state) {
    if (!state) {
        return AttachmentRowState::Unknown;
    }
    switch (*state) {
        case 1:
            return AttachmentRowState::Live;
        case 2:
            return AttachmentRowState::Deleted;
        // The query itself yields only 1 or 2, so what lands here is the 0 that stands for no row.
        default:
            return AttachmentRowState::Missing;
    }
}

}  // namespace

AttachmentRowState attachmentRowStateForUUID(Production& production,
                                             const QString& attachmentUUID) {
    return stateOf(integerForQuery(production, kRowState, {attachmentUUID}));
}

AttachmentRowState masterAttachmentRowStateForUUID(MasterData& masterData,
                                                   const QString& masterAttachmentUUID) {
    return stateOf(integerForQuery(masterData, kMasterRowState, {masterAttachmentUUID}));
}

}  // namespace kestrin
