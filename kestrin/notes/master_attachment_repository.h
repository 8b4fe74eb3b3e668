// Attachments of the user's master records (tblMasterAttachment), found by the master record they
// hang on, and the stored file of one, read on demand.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_attachment.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kestrin {

// The live master attachments whose EntityUUID is the master record's key, one use each,
// unordered.
void retainMasterAttachmentsForEntityUUID(MasterData& masterData,
                                          RecordList<MasterAttachment>& list,
                                          const QString& entityUUID);
// The stored file (FileObject) of the attachment's row, an empty buffer for a NULL blob; none for a
// row that is not there or an attachment without a master database.
std::optional<QByteArray> getObject(const MasterAttachment& attachment);
// Writes the stored file to the path (beside it first, then renamed onto it; a NULL file writes an
// empty one). False, writing nothing, when the row is missing or a step failed.
bool getAttachedObjectToFile(const MasterAttachment& attachment, const QString& path);

}  // namespace kestrin
