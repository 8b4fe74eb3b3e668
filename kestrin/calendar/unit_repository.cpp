/*
 * Answers questions about production units: which is the main one, which belong to a strip, a
 * shoot day or the current user's roles, and how they are ordered and titled. Some answers come
 * from SQL that yields unit keys, others from loading the live units and scanning them in memory.
 * Functions that return pointers keep no use for the caller, while the retain functions add to the
 * caller's list. The pick list and the file owner's role list share one sorted load, so both show
 * the same order.
 */
#include "kestrin/calendar/unit_repository.h"

#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

const FinderText kRecurringUnits("SELECT UnitUUID FROM tblUnit WHERE RecurringFlag = 1");
// Walks from the strip's placements to their day, board and unit. A strip on two days of one board
// yields the same unit key twice, so the single entry per unit in the list is not the work of this
// text.
const FinderText kUnitsOfStripBoardsOfStrip(
    "SELECT tblStripBoard.UnitUUID FROM tblStripBoardDayStrip "
    "JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID "
    "JOIN tblStripBoard ON tblStripBoard.StripBoardUUID = tblStripBoardDay.StripBoardUUID "
    "WHERE tblStripBoardDayStrip.StripUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 "
    "AND tblStripBoardDay.DeletedFlag = 0 AND tblStripBoard.DeletedFlag = 0");
// Has no DeletedFlag test, unlike the text above, so the unit of a deleted day or board can still
// be found.
const FinderText kUnitOfStripBoardDay(
    "SELECT tblStripBoard.UnitUUID FROM tblStripBoard "
    "JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardUUID = tblStripBoard.StripBoardUUID "
    "WHERE tblStripBoardDay.StripBoardDayUUID = ?");
// One row per matching role, without DISTINCT. The unit's own DeletedFlag is not looked at here;
// the caller handles that when it loads the unit.
const FinderText kUnitsOfParticipantRole(
    "SELECT tblUnitParticipant.UnitUUID FROM tblUnitParticipant "
    "JOIN tblUnitParticipantRole ON tblUnitParticipantRole.UnitParticipantUUID = "
    "tblUnitParticipant.UnitParticipantUUID "
    "WHERE tblUnitParticipant.ParticipantUUID = ? AND tblUnitParticipantRole.UnitRoleType = ? "
    "AND tblUnitParticipant.DeletedFlag = 0 AND tblUnitParticipantRole.DeletedFlag = 0");
// The first value leaves out the unit being edited, so keeping its own title is not reported as a
// clash.
const FinderText kCountOtherUnitsWithTitle(
    "SELECT COUNT(*) FROM tblUnit WHERE UnitUUID <> ? AND UPPER(Title) = ? AND DeletedFlag = 0");

std::vector<UnitPtr> liveUnitsBySortOrder(Production& production) {
    RetainedRecords<Unit> units(production);
    units.retainAll();
    // Copies the pointers into a plain vector that outlives `units`; the uses end with this
    // function, and sorting does not touch the retained list.
    std::vector<UnitPtr> sorted(units.begin(), units.end());
    sortUnitListBySortOrder(sorted);
    return sorted;
}

}  // namespace

QString mainUnitUUID(Production& production) {
    RetainedRecords<Unit> units(production);
    units.retainAll();
    QString mainUnit;
    // Runs on without a break, so with two units flagged main the later one wins.
    for (const auto& unit : units) {
        if (unit->mainUnitFlag() == 1) {
            mainUnit = unit->unitUUID();
        }
    }
    return mainUnit;
}

void retainRecurringUnits(Production& production, RecordList<Unit>& list) {
    retainRecords(production, list, Query(kRecurringUnits));
}

void retainUnitsForStripboardUnitsForStripUUID(Production& production, RecordList<Unit>& list,
                                               const QString& stripUUID) {
    retainRecords(production, list, Query(kUnitsOfStripBoardsOfStrip, {stripUUID}));
}

UnitPtr unitForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    RetainedRecords<Unit> units(production, Query(kUnitOfStripBoardDay, {stripBoardDayUUID}));
    return units.empty() ? nullptr : units.front();
}

QString titleForUnitUUID(Production& production, const QString& unitUUID) {
    const UnitPtr unit = getRecordForUUID<Unit>(production, unitUUID);
    return unit ? unit->title() : QString();
}

qint64 maxUnitSortOrder(Production& production) {
    RetainedRecords<Unit> units(production);
    units.retainAll();
    // Starting at 0 sets the floor: orders 3, 7, 5 give 7, while no units, or only negative
    // orders, give 0.
    qint64 highest = 0;
    for (const auto& unit : units) {
        highest = std::max(highest, unit->sortOrder());
    }
    return highest;
}

std::vector<UnitPtr> getUnitsForPickList(Production& production) {
    return liveUnitsBySortOrder(production);
}

std::vector<UnitPtr> unitsForCurrentUserForUnitRoleType(Production& production,
                                                        qint64 unitRoleType) {
    const auto user = production.currentUser();
    // Decided before any role is read, so the file owner gets the units whether or not they hold
    // the role.
    if (user && user->fileOwnerFlag() == 1) {
        return liveUnitsBySortOrder(production);
    }
    std::vector<UnitPtr> units;
    if (!user) {
        return units;
    }
    const std::optional<QStringList> keys =
        textsForQuery(production, kUnitsOfParticipantRole, {user->participantUUID(), unitRoleType});
    // A failed query is treated like one without rows and gives an empty list.
    for (const QString& key : keys.value_or(QStringList())) {
        // A key whose unit cannot be loaded, such as a deleted unit with live memberships, is
        // skipped, so callers get no null entries.
        if (UnitPtr unit = getRecordForUUID<Unit>(production, key)) {
            units.push_back(unit);
        }
    }
    return units;
}

bool unitTitleExistsExceptForUnitUUID(Production& production, const QString& title,
                                      const QString& unitUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCountOtherUnitsWithTitle, {unitUUID, title.toUpper()});
    // A failed count is logged and answered with false, so callers cannot tell it from a title
    // that is free.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error retainUnits:'%1'").arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

int sortBySortOrder(const Unit& receiver, const Unit& other) {
    // Equal orders give 1 whichever unit is the receiver. Code that uses this must test for `< 0`,
    // as the list sort does, and not wait for 0.
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

void sortUnitListBySortOrder(std::vector<UnitPtr>& units) {
    mergeSort(units, [](const UnitPtr& later, const UnitPtr& earlier) {
        // For equal orders the comparison gives 1, so this is false and tied units are not
        // swapped.
        return sortBySortOrder(*later, *earlier) < 0;
    });
}

}  // namespace kestrin
