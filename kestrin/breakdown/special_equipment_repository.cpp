/*
 * Finds equipment items and their bookings with fixed SQL texts that select only keys; every
 * retain function binds its one UUID to such a text and hands it to retainRecords, which fills the
 * caller's list. Rows are soft-deleted, so each query has to test DeletedFlag itself on the tables
 * whose deletion matters to it. The queries over items leave the order open, and the two
 * comparison functions supply one: the booking comparison looks up the booked items and passes
 * them to the item comparison, so both orders follow the same title rule.
 */
#include "kestrin/breakdown/special_equipment_repository.h"

#include "kestrin/crew/participant_record.h"

namespace kestrin {

namespace {

// An empty owner marks an item as shared. Asked for an empty department, the query therefore gives
// the shared items alone, never the owned ones.
const FinderText kOfferedToDepartment(
    "SELECT DISTINCT SpecialEquipmentUUID FROM tblSpecialEquipment WHERE (OwnerDepartmentUUID = "
    "'' OR OwnerDepartmentUUID = ?) AND DeletedFlag = 0");
// Each live item with a live booking on a live strip placed on the board, from the items (a
// production keeps few) through each item's bookings: a board without bookings costs a look-up an
// item, not a walk of its placements.
const FinderText kOnStripBoard(
    "SELECT tblSpecialEquipment.SpecialEquipmentUUID FROM tblSpecialEquipment WHERE "
    "tblSpecialEquipment.DeletedFlag = 0 AND EXISTS (SELECT 1 FROM "
    "tblStripDepartmentSpecialEquipment INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentSpecialEquipment.StripDepartmentUUID "
    "INNER JOIN tblStrip ON tblStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN "
    "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = tblStrip.StripUUID INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE "
    "tblStripDepartmentSpecialEquipment.SpecialEquipmentUUID = "
    "tblSpecialEquipment.SpecialEquipmentUUID AND tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripDepartmentSpecialEquipment.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 "
    "AND tblStrip.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripBoardDay.DeletedFlag = 0)");
// The section's own DeletedFlag is not tested because tblStripDepartment isn't joined; adding that
// join would lose the bookings of a deleted section.
const FinderText kBookingsOfSection(
    "SELECT StripDepartmentSpecialEquipmentUUID FROM tblStripDepartmentSpecialEquipment WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 0");
// Goes from the day's placements to sections by StripUUID without joining tblStrip, so the strip's
// own DeletedFlag plays no part here, unlike in the stripboard query. There is no DISTINCT: the
// query yields a booking once for each live placement of its strip on the day.
const FinderText kBookingsOnDay(
    "SELECT tblStripDepartmentSpecialEquipment.StripDepartmentSpecialEquipmentUUID FROM "
    "tblStripDepartmentSpecialEquipment INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentSpecialEquipment.StripDepartmentUUID "
    "INNER JOIN tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = "
    "tblStripDepartment.StripUUID WHERE tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripDepartmentSpecialEquipment.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0");

}  // namespace

void retainSpecialEquipmentForDepartmentUUID(Production& production,
                                             RecordList<SpecialEquipment>& list,
                                             const QString& departmentUUID) {
    retainRecords(production, list, Query(kOfferedToDepartment, {departmentUUID}));
}

void retainSpecialEquipmentInStripBoardUUID(Production& production,
                                            RecordList<SpecialEquipment>& list,
                                            const QString& stripBoardUUID) {
    // The query's EXISTS only asks whether a booking is there, so an item booked on three strips
    // of the board still comes back once.
    retainRecords(production, list, Query(kOnStripBoard, {stripBoardUUID}));
}

void retainStripDepartmentSpecialEquipmentForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentSpecialEquipment>& list,
    const QString& stripDepartmentUUID) {
    retainRecords(production, list, Query(kBookingsOfSection, {stripDepartmentUUID}));
}

void retainStripDepartmentSpecialEquipmentForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentSpecialEquipment>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kBookingsOnDay, {stripBoardDayUUID}));
}

int sortSpecialEquipmentByTitle(const SpecialEquipment& receiver, const SpecialEquipment& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

int sortStripDepartmentSpecialEquipmentByTitle(Production& production,
                                               const StripDepartmentSpecialEquipment& receiver,
                                               const StripDepartmentSpecialEquipment& other) {
    // A booking stores only its item's UUID, so both items are looked up at each comparison; the
    // title is never copied into the booking.
    const auto first =
        getRecordForUUID<SpecialEquipment>(production, receiver.specialEquipmentUUID());
    const auto second =
        getRecordForUUID<SpecialEquipment>(production, other.specialEquipmentUUID());
    // Bookings without an item need a fixed place for the order to stay consistent: with only the
    // first found the answer is 1, with only the second found -1, and with neither 0, so two such
    // bookings count as equal.
    if (!first || !second) {
        return first ? 1 : (second ? -1 : 0);
    }
    return sortSpecialEquipmentByTitle(*first, *second);
}

namespace {

// The bookings have no index by section: a section finder reads them in row order.
const FinderText kBookingsOfStripBySection(
    "SELECT StripDepartmentSpecialEquipmentUUID FROM tblStripDepartmentSpecialEquipment WHERE "
    "DeletedFlag = 0 AND StripDepartmentUUID IN (SELECT StripDepartmentUUID FROM "
    "tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0) ORDER BY StripDepartmentUUID, "
    "rowid");

}  // namespace

void retainStripDepartmentSpecialEquipmentForStripUUIDBySection(
    Production& production, RecordList<StripDepartmentSpecialEquipment>& list,
    const QString& stripUUID) {
    // Rows come sorted by section key, then by rowid, so a caller can cut the list into sections
    // wherever stripDepartmentUUID changes.
    retainRecords(production, list, Query(kBookingsOfStripBySection, {stripUUID}));
}

}  // namespace kestrin
