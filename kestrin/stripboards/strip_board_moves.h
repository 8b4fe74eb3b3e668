// The moves of a stripboard's schedule in data terms: strips to a place on a day (or at the head of
// the board), a day to another place among the days, strips taken off the board or deleted from
// it, and the numbering each move ends with; the trim of the unused days that trail the board and
// the soft delete of placements whose strip is gone. Each writes through the caller's unit of work,
// which puts the records back on rollback, and a move announces itself with
// StripBoardChanges::stripBoardScheduleChanged once the unit commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kestrin {

// A place among the strips of a day: the day's key (the board's own key for the head of the
// board), the side of the day's end-of-day row, and the index among the day's strips on that side
// (past the last, the end of the side). With end-of-day rows off a day has one side.
struct DayPosition {
    QString dayUUID;
    int index = 0;
    bool afterEndOfDay = false;
};

// Whether a view lists the day: a day it does not list keeps its place when days move, and is
// left alone by the trim.
using ListedDay = std::function<bool(const StripBoardDay&)>;

// Emits StripBoardChanges::stripBoardScheduleChanged for the board once the unit commits.
void announceScheduleChange(const QString& stripBoardUUID, UnitOfWork& unitOfWork);

// A day's placements in the order the schedule shows them: before the end-of-day row by sort
// order, then after it (one side when `endOfDay` is off).
RecordList<StripBoardDayStrip> inShownOrder(const RecordList<StripBoardDayStrip>& placements,
                                            bool endOfDay);

// Whether the production shows an end-of-day row after each day (its setting is "Y").
bool endOfDayRowsOn(Production& production);

// Moves the strips' placements on the board, in the order given, to the position, which counts
// the day's strips without the moved ones. Every day of the board then numbers its strips 1, 2,
// 3 ... in the order it shows them (before its end-of-day row, then after it); the head only when
// a strip left it or joined it. Strips with no placement on the board are passed over.
bool moveStrips(Production& production, const QString& stripBoardUUID,
                const QStringList& stripUUIDs, const DayPosition& to, UnitOfWork& unitOfWork);

// Every day of the board numbers its strips 1, 2, 3 ... in the order it shows them.
bool resetSortOrders(Production& production, const QString& stripBoardUUID, UnitOfWork& unitOfWork);

// Takes the strips off the board: their placements on its days and at its head and the board's
// crew rows of them go; the strips stay in the production. Every day of the board then numbers
// its strips again. Announced with StripBoardChanges::stripBoardDoneReceivingItems and
// StripBoardChanges::stripBoardsChanged (the board's key). Unknown keys are passed over.
bool moveStripsToBoneyard(Production& production, const QString& stripBoardUUID,
                          const QStringList& stripUUIDs, UnitOfWork& unitOfWork);
// The strip window's move of its strip off the board it came from while that board's window is
// closed: moveStripsToBoneyard for the one strip, announced besides with
// StripChanges::stripAddedForScene (no scene) and StripChanges::stripChanged, on which an open
// boneyard of the board lists it.
bool moveStripToBoneyard(Production& production, const QString& stripBoardUUID,
                         const QString& stripUUID, UnitOfWork& unitOfWork);

// Deletes the strips with everything that hangs on them (kestrin/strips/strip_deletion.h; the
// board stays, empty or not); a scene left with one main strip gives it its plain title back.
// Every day of the board then numbers its strips again. Announced with
// StripBoardChanges::stripBoardDoneReceivingItems and StripChanges::stripsDeleted (the deleted
// keys). Unknown keys are passed over.
bool deleteStripsOnStripBoard(Production& production, const QString& stripBoardUUID,
                              const QStringList& stripUUIDs, UnitOfWork& unitOfWork);

// The strips of a day (the board's key for its head) in the order they are to stand.
struct DayStrips {
    QString dayUUID;
    QStringList stripUUIDs;
};
// Numbers the named strips of each day 1, 2, 3 ... in the order given; a strip without a
// placement on that day is passed over, and the day's other strips keep their numbers.
bool numberStrips(Production& production, const QString& stripBoardUUID,
                  const QList<DayStrips>& days, UnitOfWork& unitOfWork);

// Moves the day to just above `beforeDayUUID` among the listed days (an empty key or one not
// listed: after the last). The listed days take the places of the listed days in their new
// order; the others keep theirs. The days are then numbered from 1 in that order (days ahead of
// the first numbered one keep their 0 or negative numbers) and the working days counted again.
bool moveDay(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
             const QString& beforeDayUUID, const ListedDay& listed, UnitOfWork& unitOfWork);

// The named days take the places of the named days in the order given, the board's other days
// keep theirs; then the days are numbered from 1 in that order (days ahead of the first numbered
// one keep their 0 or negative numbers).
bool renumberPhaseDays(Production& production, const QString& stripBoardUUID,
                       const QStringList& listedDayUUIDs, UnitOfWork& unitOfWork);

// Counts the working days of the board again (kestrin/stripboards/strip_board_day_numbering.h);
// the days it changes are put back on rollback.
bool recountAccountingDays(Production& production, const QString& stripBoardUUID,
                           UnitOfWork& unitOfWork);

// Deletes the listed days at the end of the board that nobody needs, from the last up: days off
// or past the phase's length that hold no strip, until a day that holds strips or a working day
// within the length. Days with a negative working-day number are passed over.
bool removeUnusedDaysAtEndOfStripBoard(Production& production, const QString& stripBoardUUID,
                                       const ListedDay& listed, UnitOfWork& unitOfWork);

// Soft-deletes the board's placements (on its days and at its head) whose strip is gone.
bool deleteOrphanPlacements(Production& production, const QString& stripBoardUUID,
                            UnitOfWork& unitOfWork);

}  // namespace kestrin
