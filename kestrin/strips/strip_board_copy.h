// A whole stripboard copied or deleted with everything that hangs off its days: the days with their
// placements, extra-type actors, shared extra types, cover sets and additional crew, and the
// board's crew rows (a copy leaves the approvals behind; a delete takes them too).
//
// These run on the thread of the Production they are given: the document's for the synchronous
// callers, a background job's own (copy_strip_board.h, delete_strip_board.h) otherwise. Each is
// one transaction: a failed write or a cancel rolls everything back.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"

#include <QString>
#include <functional>

namespace kestrin {

enum class StripBoardJobResult { Finished, Failed, Cancelled };

// What a running job tells and asks its owner; both may be empty.
struct StripBoardJobProgress {
    // A progress text before each step ("Copying Day 3...").
    std::function<void(const QString& text)> status;
    // Asked before each step; true ends the job, rolled back.
    std::function<bool()> isCancelled;
};

// Sets the source's ProductionUUID, UnitUUID, PhaseUUID, ActiveFlag, Title, Notes and
// CalendarUUID on the target, in memory (the key, the two style keys and SortOrder stay).
void copyStripBoardFields(StripBoard& target, const StripBoard& source);

// Copies the source board's days and crew rows onto the target, which the caller has inserted
// already; the target's fields are set as copyStripBoardFields does, and not saved. The rows are
// written through `production`, which must hold the target's row.
StripBoardJobResult copyStripBoardRows(Production& production, StripBoard& target,
                                       const StripBoard& source,
                                       const StripBoardJobProgress& progress = {});
// The same through the target's own production; a target that belongs to none gets its fields
// only. Gives whether the rows were copied.
bool copyStripBoard(StripBoard& target, const StripBoard& source);

// Soft-deletes the board's days (in PhaseDayNumber order, each with its placements and what hangs
// on the day), approvals, crew rows, extra-type actors, shared extra types and additional crew,
// and then the board, all under one delete group (a new one when empty). The days' cover-set rows
// stay, naming the deleted days. A key that names no live board deletes the rows that carry it and
// stops before the board.
StripBoardJobResult deleteStripBoardRows(Production& production, const QString& stripBoardUUID,
                                         const QString& deleteGroupUUID,
                                         const StripBoardJobProgress& progress = {});
// The same without progress; gives whether everything was deleted.
bool deleteStripBoardWithStripBoardUUID(Production& production, const QString& stripBoardUUID,
                                        const QString& deleteGroupUUID);

}  // namespace kestrin
