/*
 * Finds the crew requests of one shoot day or of a whole board, copies the values of one request
 * onto another, and soft-deletes a single request. The two finders differ just in their query and
 * share the same retain step. The copy only sets values in memory, while the delete opens and
 * commits its own unit of work.
 */
#include "kestrin/calendar/additional_crew_days.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

namespace {

const FinderText kRequestsOfDay(
    "SELECT AdditionalCrewUUID FROM tblAdditionalCrew WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kRequestsOfBoard(
    "SELECT a.AdditionalCrewUUID FROM tblAdditionalCrew a JOIN tblStripBoardDay d ON "
    "d.StripBoardDayUUID = a.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND a.DeletedFlag = 0");

}  // namespace

void retainAdditionalCrewForStripBoardDayUUID(Production& production,
                                              RecordList<AdditionalCrew>& list,
                                              const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kRequestsOfDay, {stripBoardDayUUID}));
}

void retainAdditionalCrewForStripBoardUUID(Production& production, RecordList<AdditionalCrew>& list,
                                           const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kRequestsOfBoard, {stripBoardUUID}));
}

void copyAdditionalCrew(AdditionalCrew& target, const AdditionalCrew& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setDepartmentParticipantTitleUUID(source.departmentParticipantTitleUUID());
    target.setQuantity(source.quantity());
}

bool deleteAdditionalCrewUUID(Production& production, const QString& additionalCrewUUID) {
    const auto request = getRecordForUUID<AdditionalCrew>(production, additionalCrewUUID);
    // The flag is tested as well as the pointer, so deleting the same request a second time gives
    // false and writes nothing.
    if (!request || request->deletedFlag() != 0) {
        return false;
    }
    UnitOfWork work(production);
    // When the soft delete fails, the commit is not tried; either failure ends in the rollback.
    if (!work.softDelete(request) || !work.commit()) {
        work.rollback();
        return false;
    }
    // Released only after the commit, so a failed delete does not drop the record from the cache.
    releaseRecords(production, RecordList<AdditionalCrew>{request}, true);
    return true;
}

}  // namespace kestrin
