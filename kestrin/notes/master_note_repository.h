// Notes of the user's master records (tblMasterNote), found by the master record they hang on.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_note.h"

#include <QString>

namespace kestrin {

// The live master notes whose EntityUUID is the master record's key, one use each, unordered.
void retainMasterNotesForMasterEntityUUID(MasterData& masterData, RecordList<MasterNote>& list,
                                          const QString& entityUUID);

}  // namespace kestrin
