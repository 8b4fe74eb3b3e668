// Stripboards (tblStripBoard): one schedule of a unit in a production phase, optionally dated by a
// calendar. The finders of boards by unit, calendar, strip, actor and extra type, the single
// boards of a phase and of a strip, the counters and tests the views ask, the board's start date
// and the three orders of boards. Which boards a user sees is strip_board_visibility.h.
//
// Finders add live boards only, one use each, none twice, in no order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kestrin {

void retainStripBoardsForUnitUUID(Production& production, RecordList<StripBoard>& list,
                                  const QString& unitUUID);
void retainActiveStripBoardsForUnitUUID(Production& production, RecordList<StripBoard>& list,
                                        const QString& unitUUID);
void retainStripBoardsForCalendarUUIDForUnitUUIDForPhaseUUID(Production& production,
                                                             RecordList<StripBoard>& list,
                                                             const QString& calendarUUID,
                                                             const QString& unitUUID,
                                                             const QString& phaseUUID);
void retainStripBoardsForCalendarUUIDForPhaseUUID(Production& production,
                                                  RecordList<StripBoard>& list,
                                                  const QString& calendarUUID,
                                                  const QString& phaseUUID);
void retainStripBoardsForCalendarUUID(Production& production, RecordList<StripBoard>& list,
                                      const QString& calendarUUID);
// The boards that hold the strip on a live day, active or not.
void retainStripBoardsForStripUUID(Production& production, RecordList<StripBoard>& list,
                                   const QString& stripUUID);
void retainActiveStripBoardsForStripUUID(Production& production, RecordList<StripBoard>& list,
                                         const QString& stripUUID);
// Active boards holding, on a live day, a strip with a live character the actor plays.
void retainStripBoardsForActorUUID(Production& production, RecordList<StripBoard>& list,
                                   const QString& actorUUID);
// Boards holding, on a live day, a strip that needs extras of the type; active or not.
void retainStripBoardsForExtraTypeUUID(Production& production, RecordList<StripBoard>& list,
                                       const QString& extraTypeUUID);

// The single boards below are not held for the caller, who gives nothing back.
// The first live board of the phase in table order; none when there is none.
StripBoardPtr getStripBoardForPhaseUUID(Production& production, const QString& phaseUUID);
// The first board, in the order of the strip's placements, that holds the strip and is active
// and approved; none when there is none.
StripBoardPtr scheduledStripBoardForStripUUID(Production& production, const QString& stripUUID);

// No on a database error.
bool anyStripBoardsForCalendarUUIDForUnitUUIDForPhaseUUID(Production& production,
                                                          const QString& calendarUUID,
                                                          const QString& unitUUID,
                                                          const QString& phaseUUID);
bool anyStripBoards(Production& production);
// Whether some live day of the board holds a placement.
bool anyStripsInStripBoardUUID(Production& production, const QString& stripBoardUUID);
// Whether a live board draws with the style, through either of its two style columns.
bool stripStyleInUse(Production& production, const QString& stripStyleUUID);
// The largest SortOrder of the live boards plus 1; 1 without boards or on a failed query.
qint64 newSortOrderForStripBoard(Production& production);
// The live boards of the unit, active or not; 0 on a database error.
qint64 numberOfActiveStripBoardsForUnitUUID(Production& production, const QString& unitUUID);

// The start date of the board's phase in its calendar; invalid without a calendar, a phase, a
// calendar phase or a readable start date.
QDate startDate(Production& production, const StripBoard& board);

// Orders (-1 the receiver first, +1 the other first, 0 the same).
// By the units' sort order, then the phases', then the titles without regard to case; a unit or
// phase not found counts as sort order 0.
int sortByUnitThenPhase(Production& production, const StripBoard& receiver,
                        const StripBoard& other);
// By SortOrder, then by unit and phase.
int sortBySortOrder(Production& production, const StripBoard& receiver, const StripBoard& other);
// Boards of one calendar (or both without one) by unit and phase; a board without a calendar
// first; else by start date, a board without one (its calendar lacks the phase) before a board
// with one, equal dates by unit and phase.
int sortByCalendarPhaseStartDateThenUnit(Production& production, const StripBoard& receiver,
                                         const StripBoard& other);
void sortStripBoardListBySortOrder(Production& production, RecordList<StripBoard>& list);

// The number of live stripboards; none when it can't be counted.
std::optional<qint64> numberOfLiveStripBoards(Production& production);

}  // namespace kestrin
