// Whether an attachment's row is there, deleted or missing, told apart from a read that failed:
// a reference to an attachment is cleared only when the row is known to be gone.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

enum class AttachmentRowState { Live, Deleted, Missing, Unknown };

// Unknown when the query could not be run.
AttachmentRowState attachmentRowStateForUUID(Production& production, const QString& attachmentUUID);
// The same for a saved attachment of the master database.
AttachmentRowState masterAttachmentRowStateForUUID(MasterData& masterData,
                                                   const QString& masterAttachmentUUID);

}  // namespace kestrin
