// The holders of the notes and attachments that go with every document of a kind (type 1: every
// call sheet), in a production and in the master database. A holder carries no text: the notes and
// attachments hang on it by its key. Holders copied from the master database keep the master's key,
// so the copied master notes and attachments hang on them unchanged.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/default_attachment.h"
#include "kestrin/records/default_note.h"
#include "kestrin/records/master_default_attachment.h"
#include "kestrin/records/master_default_note.h"

namespace kestrin {

// A newly loaded record of the last live holder of the type in the order the file gives the rows,
// or null when none matches or the query can't be run (not logged). The cache is neither read nor
// filled, so two calls give two records of one row.
DefaultAttachmentPtr getDefaultAttachmentForType(Production& production, qint64 attachmentType);
DefaultNotePtr getDefaultNoteForType(Production& production, qint64 noteType);
// The same in the master database, where a soft-deleted holder counts too.
MasterDefaultAttachmentPtr getMasterDefaultAttachmentForType(MasterData& masterData,
                                                             qint64 attachmentType);
MasterDefaultNotePtr getMasterDefaultNoteForType(MasterData& masterData, qint64 noteType);

// Takes the master holder's key and type through the setters (a value already held marks nothing
// dirty); the production key, the deleted flag and the database stay, and nothing is written.
void copyFromMasterDefaultAttachment(DefaultAttachment& holder,
                                     const MasterDefaultAttachment& master);
void copyFromMasterDefaultNote(DefaultNote& holder, const MasterDefaultNote& master);

}  // namespace kestrin
