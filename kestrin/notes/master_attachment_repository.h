// Attachments of the user's master records (tblMasterAttachment), found by the master record they
// hang on.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_attachment.h"

#include <QString>

namespace kestrin {

// The live master attachments whose EntityUUID is the master record's key, one use each,
// unordered.
void retainMasterAttachmentsForEntityUUID(MasterData& masterData,
                                          RecordList<MasterAttachment>& list,
                                          const QString& entityUUID);

}  // namespace kestrin
