/*
 * Finds the live notes of a master record: the query picks their keys in the master database and
 * retainRecords fills the caller's list from them.
 */
#include "kestrin/notes/master_note_repository.h"

namespace kestrin {

namespace {

const FinderText kMasterNotesForEntity(
    "SELECT MasterNoteUUID FROM tblMasterNote WHERE EntityUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

void retainMasterNotesForMasterEntityUUID(MasterData& masterData, RecordList<MasterNote>& list,
                                          const QString& entityUUID) {
    retainRecords(masterData, list, Query(kMasterNotesForEntity, {entityUUID}));
}

}  // namespace kestrin
