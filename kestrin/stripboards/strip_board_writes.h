// The writes of the stripboards list and of a board's header in data terms: a new board with its
// first shoot day, the leading days off its calendar asks for, the production's scene strips in
// script order and the crew the unit adds to every strip; the boards' order and active flags after
// a drop in the list; a copy of a board under a new title; a board's title, active flag and
// calendar; the recount of a calendar's boards after its working days changed; the approvers of a
// board and their approvals. Each writes through the caller's unit of work, stops at the first
// write that fails, and announces itself once the unit commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kestrin {

struct NewStripBoardValues {
    QString title;
    bool active = false;
    QString unitUUID;
    QString phaseUUID;
    QString calendarUUID;  // empty: no calendar
    QString notes;
    bool addStrips = false;
    QString episodeUUID;  // the episode strips are pulled from in a series; empty otherwise
};

// Makes the board (sorted after the others) and everything under it; announced with
// StripBoardChanges::stripBoardsChanged. `addingCrew` hears the title of each strip whose crew is
// being added. Answers the board, inserted but in no cache (the caller adds it once the unit
// committed), or nullptr when a write failed.
StripBoardPtr createStripBoard(
    Production& production, const NewStripBoardValues& values, UnitOfWork& unitOfWork,
    const std::function<void(const QString& stripTitle)>& addingCrew = nullptr);

// A board's place in the list: its new active flag, when a drop changed its section.
struct StripBoardPlace {
    QString stripBoardUUID;
    std::optional<qint64> activeFlag;
};
// Numbers the boards' sort orders 1, 2, 3 ... in the order given, with their new active flags.
// Boards not in the file are passed over.
bool orderStripBoards(Production& production, const QList<StripBoardPlace>& order,
                      UnitOfWork& unitOfWork);

// A copy of the board, its days and crew rows under `title`; nullptr when the board is missing or
// a write failed. The copy is inserted but in no cache (the caller adds it after commit).
StripBoardPtr copyStripBoardWithTitle(Production& production, const QString& sourceUUID,
                                      const QString& title, UnitOfWork& unitOfWork);

// The board's title and active flag; announced with StripBoardChanges::stripBoardsChanged and
// StripBoardChanges::stripBoardActiveChanged, with the board's key.
bool setStripBoardTitle(Production& production, const StripBoardPtr& board, const QString& title,
                        UnitOfWork& unitOfWork);
bool setStripBoardActive(Production& production, const StripBoardPtr& board, bool active,
                         UnitOfWork& unitOfWork);

// Puts the board on the calendar (empty: none) and lays its shoot days out again; announced with
// StripBoardChanges::stripBoardsChanged, with the board's key.
bool changeStripBoardCalendar(Production& production, const StripBoardPtr& board,
                              const QString& calendarUUID, UnitOfWork& unitOfWork);

// Recounts the accounting days of the live boards on the calendar in the phase (only the unit's
// when `unitUUID` is not empty), after a change of the calendar's working days; announced with
// CalendarChanges::calendarChanged (the calendar's key), boards or not.
bool recountStripBoardsOfCalendar(Production& production, const QString& calendarUUID,
                                  const QString& phaseUUID, const QString& unitUUID,
                                  UnitOfWork& unitOfWork);

// Asks each participant for an approval of the board; announced with
// StripBoardChanges::stripBoardActiveChanged.
bool addStripBoardApprovers(Production& production, const QString& stripBoardUUID,
                            const QStringList& participantUUIDs, UnitOfWork& unitOfWork);
// The approval given by the approver in the way of `method`, at the moment `when`; the approval
// deleted. Each announced with StripBoardChanges::stripBoardActiveChanged.
bool approveStripBoard(Production& production, const QString& stripBoardApprovalUUID,
                       const QString& approverUUID, qint64 method, const QDateTime& when,
                       UnitOfWork& unitOfWork);
bool deleteStripBoardApproval(Production& production, const QString& stripBoardApprovalUUID,
                              UnitOfWork& unitOfWork);

}  // namespace kestrin
