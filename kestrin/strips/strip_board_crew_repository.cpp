/*
 * Reads, removes, copies and sorts the crew rows that put a person on a strip's section for one
 * board. The finders share one pattern: a fixed SQL text picks row keys, and a loader from the
 * repository core turns them into records in the caller's list. Removing a single row also reaches
 * into the call sheets: it walks from the row's section to the strip's placements and their days,
 * and reuses one of the finders to see whether the person still has a place in that department.
 * Sorting takes another path, from the row through its board and section to the person's
 * membership in the unit, which holds the order. Both deletes do their writes in one transaction,
 * and a failure rolls them back.
 */
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/core/repository.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_department.h"

#include <QHash>
#include <optional>

namespace kestrin {

namespace {

const FinderText kCrewOfSectionOnBoard(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE StripDepartmentUUID = ? AND StripBoardUUID = ? AND DeletedFlag = 0");
// The board is the first placeholder here and the strip the second. Sections that are soft-deleted
// fall out through the subquery, even when their crew rows are still live. The rowid settles the
// order inside a section, so a caller can cut the result into groups wherever the section key
// changes.
const FinderText kCrewOfStripOnBoardBySection(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE StripBoardUUID = ? AND DeletedFlag = 0 AND StripDepartmentUUID IN (SELECT "
    "StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0) ORDER BY "
    "StripDepartmentUUID, rowid");
// Nothing here limits the result to one row: if the same person was booked twice on the section
// for the board, both rows come back.
const FinderText kCrewOfSectionOnBoardForParticipant(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE StripDepartmentUUID = ? AND StripBoardUUID = ? AND ParticipantUUID = ? AND "
    "DeletedFlag = 0");
// No board condition, so one section's crew comes back for all boards at once; this is the set
// that the delete by section works on.
const FinderText kCrewOfSection(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE StripDepartmentUUID = ? AND DeletedFlag = 0");
// Sorting by section, then board, then rowid keeps the rows of one section and board next to each
// other, so groups can be split by watching for a change in either key.
const FinderText kCrewOfStripBySectionAndBoard(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE DeletedFlag = 0 AND StripDepartmentUUID IN (SELECT StripDepartmentUUID FROM "
    "tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0) ORDER BY StripDepartmentUUID, "
    "StripBoardUUID, rowid");
const FinderText kCrewOfParticipant(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE ParticipantUUID = ? AND DeletedFlag = 0");
const FinderText kCrewOfParticipantOnBoard(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE ParticipantUUID = ? AND StripBoardUUID = ? AND DeletedFlag = 0");
// Tests only the crew row's own flag. A live row whose section is soft-deleted is still found
// here, while the finders that go through tblStripDepartment leave it out.
const FinderText kCrewOfBoard(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE StripBoardUUID = ? AND DeletedFlag = 0");
// The crew row holds no department, only its section, so the department has to come from the
// joined section. A section matches on its key, so each crew row appears at most once per section
// row, and a row whose section is deleted or gone does not count as a place in the department.
const FinderText kCrewOfParticipantOnBoardInDepartment(
    "SELECT tblStripBoardStripDepartmentParticipant.StripBoardStripDepartmentParticipantUUID FROM "
    "tblStripBoardStripDepartmentParticipant INNER JOIN tblStripDepartment ON "
    "tblStripBoardStripDepartmentParticipant.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE "
    "tblStripBoardStripDepartmentParticipant.ParticipantUUID = ? AND "
    "tblStripBoardStripDepartmentParticipant.StripBoardUUID = ? AND "
    "tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripBoardStripDepartmentParticipant.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = "
    "0");
// From the day's placements to their strips' sections to the sections' crew (CROSS JOIN keeps
// that order: left to itself SQLite walks every booking of the board, at 8,000 strips 48,000 of
// them for a day's few hundred), given in the order of the board's index of bookings: by section,
// then as stored.
const FinderText kCrewOfDayOnBoard(
    "SELECT tblStripBoardStripDepartmentParticipant.StripBoardStripDepartmentParticipantUUID FROM "
    "tblStripBoardDayStrip CROSS JOIN tblStripDepartment ON tblStripDepartment.StripUUID = "
    "tblStripBoardDayStrip.StripUUID CROSS JOIN tblStripBoardStripDepartmentParticipant ON "
    "tblStripBoardStripDepartmentParticipant.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripBoardStripDepartmentParticipant.StripBoardUUID = ? AND "
    "tblStripBoardStripDepartmentParticipant.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY "
    "tblStripBoardStripDepartmentParticipant.StripDepartmentUUID, "
    "tblStripBoardStripDepartmentParticipant.rowid");
// The only text here that asks for DeletedFlag = 1; it must go with the loader for deleted
// records, not with the ones the live finders use.
const FinderText kDeletedCrewOfSection(
    "SELECT StripBoardStripDepartmentParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
    "WHERE StripDepartmentUUID = ? AND DeletedFlag = 1");
const FinderText kCountCrewOfParticipant(
    "SELECT COUNT(StripBoardStripDepartmentParticipantUUID) FROM "
    "tblStripBoardStripDepartmentParticipant WHERE ParticipantUUID = ? AND DeletedFlag = 0");

// Takes the person off the day's call-sheet department of the department: the first link between
// the day's first scheduled department of it and the person's first crew call of the day.
bool removeFromCallSheetDepartment(Production& production, const QString& participantUUID,
                                   const QString& stripBoardDayUUID,
                                   const QString& departmentUUID) {
    RetainedRecords<ScheduledParticipant> calls(production);
    retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
        production, calls.list(), participantUUID, stripBoardDayUUID);
    // No crew call on the day means there is no link to take away, which counts as success.
    // Returning false here would make the caller roll back the removal of the crew row as well.
    if (calls.empty()) {
        return true;
    }
    RetainedRecords<ScheduledDepartment> departments(production);
    retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
        production, departments.list(), stripBoardDayUUID, departmentUUID);
    // Likewise a success: the day has no call-sheet department for this department, so the person
    // cannot be listed under it.
    if (departments.empty()) {
        return true;
    }
    RetainedRecords<ScheduledDepartmentParticipant> links(production);
    retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
        production, links.list(), departments.front()->key(), calls.front()->key());
    // A missing link is success too; only a failed delete gives false. The delete group is empty,
    // as it is for the crew row whose removal leads here.
    const bool written = links.empty() || links.front()->deleteFromDatabaseWithGroupUUID(QString());
    links.release(true);
    return written;
}

}  // namespace

void retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID,
    const QString& stripBoardUUID) {
    retainRecordsFromRows(production, list, kCrewOfSectionOnBoard,
                          {stripDepartmentUUID, stripBoardUUID});
}

void retainStripBoardStripDepartmentParticipantsForStripUUIDForStripBoardUUIDBySection(
    Production& production, StripBoardCrewList& list, const QString& stripUUID,
    const QString& stripBoardUUID) {
    // The values follow the placeholders of the SQL, board before strip, which is the reverse of
    // this function's parameters. Both are plain strings, so a swap would compile and simply find
    // nothing.
    retainRecordsFromRows(production, list, kCrewOfStripOnBoardBySection,
                          {stripBoardUUID, stripUUID});
}

void retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID,
    const QString& stripBoardUUID, const QString& participantUUID) {
    retainRecords(production, list,
                  Query(kCrewOfSectionOnBoardForParticipant,
                        {stripDepartmentUUID, stripBoardUUID, participantUUID}));
}

void retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForStripDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& participantUUID,
    const QString& stripBoardUUID, const QString& stripDepartmentUUID) {
    // Only the order of the arguments changes: participant, board, section become section, board,
    // participant. All three are QString, so the compiler cannot catch a mix-up.
    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
        production, list, stripDepartmentUUID, stripBoardUUID, participantUUID);
}

void retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID) {
    retainRecords(production, list, Query(kCrewOfSection, {stripDepartmentUUID}));
}

void retainStripBoardStripDepartmentParticipantsForStripUUIDBySectionAndBoard(
    Production& production, StripBoardCrewList& list, const QString& stripUUID) {
    retainRecordsFromRows(production, list, kCrewOfStripBySectionAndBoard, {stripUUID});
}

void retainStripBoardStripDepartmentParticipantsForParticipantUUID(Production& production,
                                                                   StripBoardCrewList& list,
                                                                   const QString& participantUUID) {
    retainRecords(production, list, Query(kCrewOfParticipant, {participantUUID}));
}

void retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUID(
    Production& production, StripBoardCrewList& list, const QString& participantUUID,
    const QString& stripBoardUUID) {
    retainRecords(production, list,
                  Query(kCrewOfParticipantOnBoard, {participantUUID, stripBoardUUID}));
}

void retainStripBoardStripDepartmentParticipantsForStripBoardUUID(Production& production,
                                                                  StripBoardCrewList& list,
                                                                  const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kCrewOfBoard, {stripBoardUUID}));
}

void retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& participantUUID,
    const QString& stripBoardUUID, const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kCrewOfParticipantOnBoardInDepartment,
                        {participantUUID, stripBoardUUID, departmentUUID}));
}

void retainStripBoardStripDepartmentParticipantsForStripBoardDayUUIDInStripBoardUUID(
    Production& production, StripBoardCrewList& list, const QString& stripBoardDayUUID,
    const QString& stripBoardUUID) {
    // The day and the board are matched separately. The query does not check that the day belongs
    // to the board, so the caller has to pass a matching pair. A strip placed twice on the day
    // makes the join yield its crew rows twice.
    retainRecords(production, list, Query(kCrewOfDayOnBoard, {stripBoardDayUUID, stripBoardUUID}));
}

void retainDeletedStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID) {
    retainDeletedRecords(production, list, Query(kDeletedCrewOfSection, {stripDepartmentUUID}));
}

bool anyStripBoardStripDepartmentParticipantsForParticipantUUID(Production& production,
                                                                const QString& participantUUID) {
    // When the query gives no value it is read as zero, so the answer is then false.
    return integerForQuery(production, kCountCrewOfParticipant, {participantUUID}).value_or(0) > 0;
}

bool deleteStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
    Production& production, const QString& stripDepartmentUUID) {
    Transaction transaction(production.database());
    RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(production, crew.list(),
                                                                      stripDepartmentUUID);
    // One group key is made for the call and handed over with the whole list, so the rows removed
    // together can be told apart from rows deleted at other times.
    const bool written = deleteRecordsWithGroupUUID(crew, stringWithUUID()) && transaction.isOpen();
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

bool deleteStripBoardStripDepartmentParticipantUUID(
    Production& production, const QString& stripBoardStripDepartmentParticipantUUID) {
    auto row = retainRecordForUUID<StripBoardStripDepartmentParticipant>(
        production, stripBoardStripDepartmentParticipantUUID);
    // Nothing to remove is reported as success, before a transaction is begun.
    if (!row) {
        return true;
    }
    RetainedRecords<StripBoardStripDepartmentParticipant> held(
        production, RecordList<StripBoardStripDepartmentParticipant>{row});
    Transaction transaction(production.database());
    // The open test comes first, so nothing is written when the transaction did not start. The row
    // has to be deleted before the loop below, because the search for remaining rows must no
    // longer find it.
    bool written = transaction.isOpen() && row->deleteFromDatabaseWithGroupUUID(QString());

    const auto section = getRecordForUUID<StripDepartment>(production, row->stripDepartmentUUID());
    // Without its section the row leads to no strip and no department, so the call sheets are left
    // as they are and the deletion of the row alone is committed.
    if (written && section) {
        RetainedRecords<StripBoardDayStrip> placements(production);
        // Placements are looked up by strip alone and may therefore lie on days of several boards;
        // the loop sorts them out by the day's board.
        retainStripBoardDayStripsForStripUUID(production, placements.list(), section->stripUUID());
        for (const auto& placement : placements) {
            const auto day =
                getRecordForUUID<StripBoardDay>(production, placement->stripBoardDayUUID());
            // Only the board of the removed row: the person's place on another board's call
            // sheets comes from that board's own crew rows.
            if (!day || day->stripBoardUUID() != row->stripBoardUUID()) {
                continue;
            }
            // The search covers the whole board, not just this day. Say the person has rows in one
            // department on strip A, placed on day 1, and on strip B, placed on day 2. Removing
            // the row for A still finds the one for B, so the person stays on the call sheet of
            // day 1.
            RetainedRecords<StripBoardStripDepartmentParticipant> remaining(production);
            retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForDepartmentUUID(
                production, remaining.list(), row->participantUUID(), row->stripBoardUUID(),
                section->departmentUUID());
            if (!remaining.empty()) {
                continue;
            }
            // The call stands before the earlier result, so a failure on one day does not skip the
            // days after it, yet the failure is kept and still ends in a rollback.
            written = removeFromCallSheetDepartment(production, row->participantUUID(),
                                                    placement->stripBoardDayUUID(),
                                                    section->departmentUUID()) &&
                      written;
        }
    }
    // The row's keys are read all through the loop, so it is held until here; nothing below uses
    // it.
    held.release(true);
    // The crew row and the call-sheet links stand or fall together: if one link could not be
    // deleted, the row comes back as well.
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

// Sets the three keys only: the receiver keeps its own row key, and no save is called here. The
// result is true on every path.
bool copyStripBoardStripDepartmentParticipant(StripBoardStripDepartmentParticipant& receiver,
                                              const StripBoardStripDepartmentParticipant& source) {
    receiver.setStripBoardUUID(source.stripBoardUUID());
    receiver.setStripDepartmentUUID(source.stripDepartmentUUID());
    receiver.setParticipantUUID(source.participantUUID());
    return true;
}

namespace {

// Finds the membership by three keys from three places: the person from the row, the unit from its
// board and the department from its section. Null when the board or the section cannot be loaded,
// or when the lookup finds no membership.
UnitParticipantPtr membershipOfCrewRow(Production& production,
                                       const StripBoardStripDepartmentParticipant& row) {
    const auto board = getRecordForUUID<StripBoard>(production, row.stripBoardUUID());
    const auto section = getRecordForUUID<StripDepartment>(production, row.stripDepartmentUUID());
    if (!board || !section) {
        return nullptr;
    }
    return getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
        production, row.participantUUID(), board->unitUUID(), section->departmentUUID());
}

// The order of the row's membership; none when the membership is not found.
std::optional<MembershipOrder> crewRowOrder(Production& production,
                                            const StripBoardStripDepartmentParticipant& row) {
    const auto membership = membershipOfCrewRow(production, row);
    return membership ? std::optional<MembershipOrder>(membershipOrder(*membership)) : std::nullopt;
}

// A row whose membership is not found sorts after one whose membership is.
int compareCrewRowOrders(const std::optional<MembershipOrder>& receiver,
                         const std::optional<MembershipOrder>& other) {
    // With at least one side missing, the orders themselves are never compared: found against
    // missing gives -1, missing against found gives 1, and two missing give 0. Both optionals are
    // therefore filled when they are dereferenced below.
    if (!receiver || !other) {
        return receiver ? -1 : (other ? 1 : 0);
    }
    return compareMembershipOrders(*receiver, *other);
}

}  // namespace

int sortByTitleParticipantName(Production& production,
                               const StripBoardStripDepartmentParticipant& receiver,
                               const StripBoardStripDepartmentParticipant& other) {
    // Looks up both memberships afresh on every call, which suits a single comparison; the list
    // sort below gathers them beforehand instead.
    return compareCrewRowOrders(crewRowOrder(production, receiver),
                                crewRowOrder(production, other));
}

void sortStripBoardCrewByTitleParticipantName(Production& production, StripBoardCrewList& list) {
    // A list of none or one is already in order, so neither the snapshot nor the lookups are
    // needed.
    if (list.size() < 2) {
        return;
    }
    // Lives until the function returns, so all the orders are read from the same state of the file
    // and cannot contradict each other halfway through the list.
    const ReadSnapshot reading(production.database());
    // Keyed by the address of the record. This holds during the sort because the list moves its
    // pointers about while the records stay where they are.
    QHash<const StripBoardStripDepartmentParticipant*, std::optional<MembershipOrder>> orders;
    for (const auto& row : list) {
        orders.insert(row.get(), crewRowOrder(production, *row));
    }
    // True only when the later row belongs strictly before the earlier one, so ties keep their
    // places. For rows X (no membership), Y (found) and Z (no membership), Y against X gives -1
    // and moves ahead, while Z against X gives 0 and stays behind: Y, X, Z. Testing for <= 0 would
    // swap equal rows.
    mergeSort(list, [&orders](const StripBoardStripDepartmentParticipantPtr& later,
                              const StripBoardStripDepartmentParticipantPtr& earlier) {
        return compareCrewRowOrders(orders.value(later.get()), orders.value(earlier.get())) < 0;
    });
}

}  // namespace kestrin
