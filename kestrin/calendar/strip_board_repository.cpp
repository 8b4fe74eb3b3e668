/*
 * Answers questions about stripboards from fixed SQL texts: lists of boards, single boards, counts
 * and tests, and the orders to sort boards by. The list finders pass their text and bound values
 * through retain, which fills the caller's list. The counts and tests go through integerForQuery,
 * and all but numberOfLiveStripBoards turn a missing answer into 0. The orders build on one
 * another: sortBySortOrder and sortByCalendarPhaseStartDateThenUnit both fall back on
 * sortByUnitThenPhase, so a change there moves all three. No state is kept here between calls.
 */
#include "kestrin/calendar/strip_board_repository.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

namespace kestrin {

namespace {

// A row whose DeletedFlag is NULL counts as live here, whereas the plain DeletedFlag = 0 in
// kCountBoards passes over it, so the two counts can differ on the same table.
const FinderText kLiveBoards("SELECT COUNT(*) FROM tblStripBoard WHERE IFNULL(DeletedFlag,0)=0");

const FinderText kBoardsOfUnit("SELECT StripBoardUUID FROM tblStripBoard WHERE UnitUUID = ?");
const FinderText kActiveBoardsOfUnit(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE UnitUUID = ? AND ActiveFlag = 1");
const FinderText kBoardsOfCalendarUnitPhase(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE CalendarUUID = ? AND UnitUUID = ? AND "
    "PhaseUUID = ?");
const FinderText kBoardsOfCalendarPhase(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE CalendarUUID = ? AND PhaseUUID = ?");
const FinderText kBoardsOfCalendar(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE CalendarUUID = ?");
// DISTINCT folds the placements: a strip placed on three days of one board gives that board once,
// not three times. The board's own row isn't joined, so its ActiveFlag plays no part in the match.
const FinderText kBoardsOfStrip(
    "SELECT DISTINCT d.StripBoardUUID FROM tblStripBoardDay d JOIN tblStripBoardDayStrip p ON "
    "p.StripBoardDayUUID = d.StripBoardDayUUID WHERE p.StripUUID = ? AND p.DeletedFlag = 0 AND "
    "d.DeletedFlag = 0");
// Unlike kBoardsOfStrip this joins the board's row as well, because ActiveFlag stands there and
// not on the day or the placement.
const FinderText kActiveBoardsOfStrip(
    "SELECT DISTINCT b.StripBoardUUID FROM tblStripBoard b JOIN tblStripBoardDay d ON "
    "d.StripBoardUUID = b.StripBoardUUID JOIN tblStripBoardDayStrip p ON p.StripBoardDayUUID = "
    "d.StripBoardDayUUID WHERE p.StripUUID = ? AND p.DeletedFlag = 0 AND d.DeletedFlag = 0 AND "
    "b.ActiveFlag = 1");
// Walks from board to day, placement, strip character and character, and each link except the
// board is tested for DeletedFlag, so one deleted link breaks that path. A board still matches
// when another path leads to it. An actor who plays two characters in one strip would give the
// board twice without DISTINCT.
const FinderText kActiveBoardsOfActor(
    "SELECT DISTINCT b.StripBoardUUID FROM tblStripBoard b JOIN tblStripBoardDay d ON "
    "d.StripBoardUUID = b.StripBoardUUID JOIN tblStripBoardDayStrip p ON p.StripBoardDayUUID = "
    "d.StripBoardDayUUID JOIN tblStripCharacter sc ON sc.StripUUID = p.StripUUID JOIN "
    "tblCharacter c ON c.CharacterUUID = sc.CharacterUUID WHERE c.ActorUUID = ? AND "
    "b.ActiveFlag = 1 AND d.DeletedFlag = 0 AND p.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND "
    "c.DeletedFlag = 0");
const FinderText kBoardsOfExtraType(
    "SELECT DISTINCT d.StripBoardUUID FROM tblStripBoardDay d JOIN tblStripBoardDayStrip p ON "
    "p.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStripExtra e ON e.StripUUID = p.StripUUID "
    "WHERE e.ExtraTypeUUID = ? AND d.DeletedFlag = 0 AND p.DeletedFlag = 0 AND e.DeletedFlag = 0");
const FinderText kBoardsOfPhase(
    "SELECT StripBoardUUID FROM tblStripBoard WHERE PhaseUUID = ? AND DeletedFlag = 0");
const FinderText kCountBoardsOfCalendarUnitPhase(
    "SELECT COUNT(*) FROM tblStripBoard WHERE CalendarUUID = ? AND UnitUUID = ? AND PhaseUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kCountBoards("SELECT COUNT(*) FROM tblStripBoard WHERE DeletedFlag = 0");
// EXISTS yields one row holding 1 or 0 and can stop at the first live placement, which is cheaper
// than counting all of them on a full board.
const FinderText kAnyPlacementOnBoard(
    "SELECT EXISTS (SELECT 1 FROM tblStripBoardDayStrip p JOIN tblStripBoardDay d ON "
    "d.StripBoardDayUUID = p.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND d.DeletedFlag = 0 "
    "AND p.DeletedFlag = 0)");
// The style stands in two placeholders, so its key must be bound twice. A board that uses the
// style in both columns is still one row and counts once.
const FinderText kCountBoardsOfStyle(
    "SELECT COUNT(*) FROM tblStripBoard WHERE (SceneBasedStripStyleUUID = ? OR "
    "NonSceneBasedStripStyleUUID = ?) AND DeletedFlag = 0");
// MAX over no rows gives one row holding NULL, not an empty result; newSortOrderForStripBoard
// relies on that being read as 0.
const FinderText kMaxBoardSortOrder(
    "SELECT MAX(SortOrder) FROM tblStripBoard WHERE DeletedFlag = 0");
const FinderText kCountBoardsOfUnit(
    "SELECT COUNT(*) FROM tblStripBoard WHERE UnitUUID = ? AND DeletedFlag = 0");

// The values are bound by position, so each caller must list them in the order of the question
// marks in its text. Swapping two keys raises no error, as all of them are strings; the finder
// would just look for the wrong rows.
void retain(Production& production, RecordList<StripBoard>& list, const FinderText& finder,
            QVariantList values) {
    retainRecords(production, list, Query(finder, std::move(values)));
}

// A unit that isn't found sorts as 0, level with a unit whose own sort order is 0; the later keys
// then decide between them.
qint64 unitSortOrder(Production& production, const QString& unitUUID) {
    const auto unit = getRecordForUUID<Unit>(production, unitUUID);
    return unit ? unit->sortOrder() : 0;
}

}  // namespace

void retainStripBoardsForUnitUUID(Production& production, RecordList<StripBoard>& list,
                                  const QString& unitUUID) {
    retain(production, list, kBoardsOfUnit, {unitUUID});
}

void retainActiveStripBoardsForUnitUUID(Production& production, RecordList<StripBoard>& list,
                                        const QString& unitUUID) {
    retain(production, list, kActiveBoardsOfUnit, {unitUUID});
}

void retainStripBoardsForCalendarUUIDForUnitUUIDForPhaseUUID(Production& production,
                                                             RecordList<StripBoard>& list,
                                                             const QString& calendarUUID,
                                                             const QString& unitUUID,
                                                             const QString& phaseUUID) {
    retain(production, list, kBoardsOfCalendarUnitPhase, {calendarUUID, unitUUID, phaseUUID});
}

void retainStripBoardsForCalendarUUIDForPhaseUUID(Production& production,
                                                  RecordList<StripBoard>& list,
                                                  const QString& calendarUUID,
                                                  const QString& phaseUUID) {
    retain(production, list, kBoardsOfCalendarPhase, {calendarUUID, phaseUUID});
}

void retainStripBoardsForCalendarUUID(Production& production, RecordList<StripBoard>& list,
                                      const QString& calendarUUID) {
    retain(production, list, kBoardsOfCalendar, {calendarUUID});
}

void retainStripBoardsForStripUUID(Production& production, RecordList<StripBoard>& list,
                                   const QString& stripUUID) {
    retain(production, list, kBoardsOfStrip, {stripUUID});
}

void retainActiveStripBoardsForStripUUID(Production& production, RecordList<StripBoard>& list,
                                         const QString& stripUUID) {
    retain(production, list, kActiveBoardsOfStrip, {stripUUID});
}

void retainStripBoardsForActorUUID(Production& production, RecordList<StripBoard>& list,
                                   const QString& actorUUID) {
    retain(production, list, kActiveBoardsOfActor, {actorUUID});
}

void retainStripBoardsForExtraTypeUUID(Production& production, RecordList<StripBoard>& list,
                                       const QString& extraTypeUUID) {
    retain(production, list, kBoardsOfExtraType, {extraTypeUUID});
}

StripBoardPtr getStripBoardForPhaseUUID(Production& production, const QString& phaseUUID) {
    // The finder text already drops deleted rows and has no ORDER BY, so with several boards in a
    // phase the choice rests on the order the rows are read in.
    RetainedRecords<StripBoard> boards(production, Query(kBoardsOfPhase, {phaseUUID}));
    return boards.empty() ? nullptr : boards.front();
}

// Goes from the strip's placements to their days and from there to the boards, and stops at the
// first board that passes. A strip placed on an unapproved board first and an approved one second
// therefore gives the second.
StripBoardPtr scheduledStripBoardForStripUUID(Production& production, const QString& stripUUID) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripUUID(production, placements.list(), stripUUID);
    for (const auto& placement : placements) {
        const auto day =
            getRecordForUUID<StripBoardDay>(production, placement->stripBoardDayUUID());
        // A placement whose day can't be found is passed over, not treated as the end of the
        // search. isApprovedForStripBoardUUID tests the active flag along with the approval, so no
        // separate test is needed here.
        if (!day || !isApprovedForStripBoardUUID(production, day->stripBoardUUID())) {
            continue;
        }
        // When no record comes back for the board, the loop goes on to the next placement.
        if (auto board = getRecordForUUID<StripBoard>(production, day->stripBoardUUID())) {
            return board;
        }
    }
    return nullptr;
}

bool anyStripBoardsForCalendarUUIDForUnitUUIDForPhaseUUID(Production& production,
                                                          const QString& calendarUUID,
                                                          const QString& unitUUID,
                                                          const QString& phaseUUID) {
    return integerForQuery(production, kCountBoardsOfCalendarUnitPhase,
                           {calendarUUID, unitUUID, phaseUUID})
               .value_or(0) > 0;
}

bool anyStripBoards(Production& production) {
    return integerForQuery(production, kCountBoards, {}).value_or(0) > 0;
}

bool anyStripsInStripBoardUUID(Production& production, const QString& stripBoardUUID) {
    return integerForQuery(production, kAnyPlacementOnBoard, {stripBoardUUID}).value_or(0) > 0;
}

bool stripStyleInUse(Production& production, const QString& stripStyleUUID) {
    return integerForQuery(production, kCountBoardsOfStyle, {stripStyleUUID, stripStyleUUID})
               .value_or(0) > 0;
}

qint64 newSortOrderForStripBoard(Production& production) {
    // With boards at 1, 2 and 7 the answer is 8: gaps aren't filled, so a new board lands after
    // all live ones. Nothing is reserved, so two calls with no board saved in between give the
    // same number.
    return integerForQuery(production, kMaxBoardSortOrder, {}).value_or(0) + 1;
}

qint64 numberOfActiveStripBoardsForUnitUUID(Production& production, const QString& unitUUID) {
    return integerForQuery(production, kCountBoardsOfUnit, {unitUUID}).value_or(0);
}

QDate startDate(Production& production, const StripBoard& board) {
    // Both keys are needed to find the calendar phase, so a board that lacks either is answered
    // without a lookup.
    if (board.calendarUUID().isEmpty() || board.phaseUUID().isEmpty()) {
        return {};
    }
    const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    return calendarPhase ? calendarDayFromString(calendarPhase->startDate()) : QDate();
}

// Each key is read only when the one before it ties, so boards of different units cost two unit
// lookups and no phase lookups. Units with sort orders 2 and 5 give -1 whatever the phases and
// titles are.
int sortByUnitThenPhase(Production& production, const StripBoard& receiver,
                        const StripBoard& other) {
    const qint64 receiverUnit = unitSortOrder(production, receiver.unitUUID());
    const qint64 otherUnit = unitSortOrder(production, other.unitUUID());
    if (receiverUnit != otherUnit) {
        return receiverUnit < otherUnit ? -1 : 1;
    }
    const qint64 receiverPhase = sortOrderForPhaseUUID(production, receiver.phaseUUID());
    const qint64 otherPhase = sortOrderForPhaseUUID(production, other.phaseUUID());
    if (receiverPhase != otherPhase) {
        return receiverPhase < otherPhase ? -1 : 1;
    }
    // QString::compare promises only the sign of its result, so it is brought down to -1, 0 or 1
    // to keep to the range of the other branches.
    const int titles = receiver.title().compare(other.title(), Qt::CaseInsensitive);
    return titles < 0 ? -1 : (titles > 0 ? 1 : 0);
}

int sortBySortOrder(Production& production, const StripBoard& receiver, const StripBoard& other) {
    if (receiver.sortOrder() != other.sortOrder()) {
        return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
    }
    return sortByUnitThenPhase(production, receiver, other);
}

int sortByCalendarPhaseStartDateThenUnit(Production& production, const StripBoard& receiver,
                                         const StripBoard& other) {
    // Two boards without a calendar also compare equal here, since a null and an empty QString are
    // equal. Past this point at most one of the two keys is empty, which the next test relies on
    // to give opposite answers when the boards are swapped.
    if (receiver.calendarUUID() == other.calendarUUID()) {
        return sortByUnitThenPhase(production, receiver, other);
    }
    if (receiver.calendarUUID().isEmpty() || other.calendarUUID().isEmpty()) {
        return receiver.calendarUUID().isEmpty() ? -1 : 1;
    }
    const QDate receiverStart = startDate(production, receiver);
    const QDate otherStart = startDate(production, other);
    // Exactly one of the dates is valid here, and the board without one goes first. Settling this
    // before comparing dates keeps an invalid date out of the < below.
    if (receiverStart.isValid() != otherStart.isValid()) {
        return receiverStart.isValid() ? 1 : -1;
    }
    // With starts of 3 March and 10 March the receiver of 3 March gives -1. Two boards that both
    // lack a date aren't told apart here and go on to unit and phase.
    if (receiverStart != otherStart) {
        return receiverStart < otherStart ? -1 : 1;
    }
    return sortByUnitThenPhase(production, receiver, other);
}

void sortStripBoardListBySortOrder(Production& production, RecordList<StripBoard>& list) {
    // The test is strict: boards that compare as 0 give false whichever way round they are passed,
    // so neither asks to go ahead of the other. Answering true on a tie would lose that.
    mergeSort(list, [&production](const StripBoardPtr& later, const StripBoardPtr& earlier) {
        return sortBySortOrder(production, *later, *earlier) < 0;
    });
}

std::optional<qint64> numberOfLiveStripBoards(Production& production) {
    // The optional is passed on as it is, so a caller can tell a failed count from a table without
    // live boards; anyStripBoards answers no to both.
    return integerForQuery(production, kLiveBoards);
}

}  // namespace kestrin
