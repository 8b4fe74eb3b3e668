/*
 * Tests a location name by a count and deletes a saved location along with what hangs on it. The
 * delete gathers the attachments, then the notes, then the location record in one cascade, and the
 * single commit at the end decides whether all of it is written.
 */
#include "kestrin/breakdown/master_location_repository.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/notes/master_note_repository.h"
#include "kestrin/records/master_location.h"

namespace kestrin {

namespace {

const FinderText kCountLocationName(
    "SELECT COUNT(MasterLocationUUID) FROM tblMasterLocation WHERE UPPER(LocationName) = ?",
    DatabaseKind::Master);

}  // namespace

bool masterLocationExistsWithLocationName(MasterData& masterData, const QString& locationName) {
    return countIsPositive(masterData, kCountLocationName, {locationName.toUpper()});
}

bool deleteMasterLocationWithUUID(MasterData& masterData, const QString& masterLocationUUID) {
    CascadeTransaction cascade(masterData, QString());

    // Attachments and notes point to the location by its UUID as their entity, so the one key
    // serves both retain calls and the final delete.
    cascade.deleteRetained<MasterAttachment>([&](RecordList<MasterAttachment>& list) {
        retainMasterAttachmentsForEntityUUID(masterData, list, masterLocationUUID);
    });
    cascade.deleteRetained<MasterNote>([&](RecordList<MasterNote>& list) {
        retainMasterNotesForMasterEntityUUID(masterData, list, masterLocationUUID);
    });
    cascade.deleteRecordForUUID<MasterLocation>(masterLocationUUID);
    return cascade.commit();
}

}  // namespace kestrin
