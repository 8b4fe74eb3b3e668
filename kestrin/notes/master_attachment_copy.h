// Master attachments brought into a production with the master record they hang on: each keeps
// its key, so a head shot or a saved location's files are found under the same UUID in both
// databases.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_attachment.h"

#include <QString>

namespace kestrin {

class UnitOfWork;

// Copies the master attachment into the production under its own key, hung on entityUUID, with
// its file and thumbnail, in the caller's unit. A production that already holds the key, live or
// soft-deleted, keeps that row as it is: nothing is inserted or rewritten. False (the unit doomed)
// when a write failed or the row's state can't be read.
bool copyMasterAttachmentIntoProduction(Production& production, const MasterAttachment& master,
                                        const QString& entityUUID, UnitOfWork& work);
// Every live master attachment of the master record, copied as above onto entityUUID.
bool copyMasterAttachmentsForEntityUUID(Production& production, MasterData& masterData,
                                        const QString& masterEntityUUID, const QString& entityUUID,
                                        UnitOfWork& work);
// The master record's live attachments again, for a master record the production took before:
// one the production lacks is copied as above; one it holds under the key, live or
// soft-deleted, gets its file and thumbnail written again from the master's, so a file changed
// in the master since is taken over. False (the unit doomed) as above.
bool refreshMasterAttachmentsForEntityUUID(Production& production, MasterData& masterData,
                                           const QString& masterEntityUUID,
                                           const QString& entityUUID, UnitOfWork& work);

}  // namespace kestrin
