// The moves of the stripboard calendar on the file: one placed strip onto a date (making the
// board's missing shoot days up to it), and the shoot days of a date onto another date, each within
// its own board, either as a plain move of its strips onto the day already there or as a shift of
// the day through the board's sequence (day numbers and accounting numbers counted again, strips
// carried off days that became days off, empty days at the end trimmed).
//
// Dates are calendar days; a phase's start is read as "MM/dd/yyyy". Each move is one unit of work:
// a write that fails leaves the file and the records as they were.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tarvo {

class CalendarWrite;

// What a move came to.
struct ShootDayMoveResult {
    // The writes were kept (also when nothing had to be written).
    bool written = true;
    // Strips moved onto a day of the target date / a day was shifted through its board.
    bool plainMove = false;
    bool shift = false;
    // The date the moved strip came from (strip moves).
    QDate sourceDate;
};

// Main thread only. The production outlives the object.
class ShootDayMoves {
public:
    explicit ShootDayMoves(kestrin::Production& production);

    // Whether the placement may go to the date: it, its day and board exist and the date is not
    // before the start of the board's calendar phase.
    bool canMoveStripBoardDayStripUUID(const QString& stripBoardDayStripUUID, const QDate& target);
    // Puts the placement first on the board's shoot day of the date, making that day (and the
    // days missing before it) when the board has none there.
    ShootDayMoveResult moveStripBoardDayStripUUID(const QString& stripBoardDayStripUUID,
                                                  const QDate& target);

    // Whether the days may go to the date: no board of theirs starts its phase after it.
    bool canMoveDays(const QStringList& stripBoardDayUUIDs, const QDate& target);
    // Moves the days shown on `source` to `target`, in the order given.
    ShootDayMoveResult moveDays(const QStringList& stripBoardDayUUIDs, const QDate& source,
                                const QDate& target);

private:
    // A board's calendar phase and its first day; none / invalid when the board has none.
    struct BoardPhase {
        kestrin::StripBoardPtr board;
        kestrin::CalendarPhasePtr calendarPhase;
        QDate start;
        bool isValid() const { return board && calendarPhase && start.isValid(); }
    };
    BoardPhase boardPhaseOf(const QString& stripBoardUUID);

    // The board's day numbered `phaseDayNumber`, made with the days missing before it when the
    // board has none; none when a write failed.
    kestrin::StripBoardDayPtr ensureDay(CalendarWrite& write, const QString& stripBoardUUID,
                                        qint64 phaseDayNumber);
    // One day of a date move; records what kind of move it was.
    void moveDay(CalendarWrite& write, const QString& stripBoardDayUUID, const QDate& target,
                 ShootDayMoveResult& result, kestrin::RecordList<kestrin::StripBoardDay>& trimmed);
    void shiftDay(CalendarWrite& write, kestrin::RecordList<kestrin::StripBoardDay>& days, size_t s,
                  size_t t, const kestrin::CalendarPhase& calendarPhase,
                  kestrin::RecordList<kestrin::StripBoardDay>& trimmed);
    // Gives the placements to the day `to`, keeping their sort orders.
    void movePlacements(CalendarWrite& write,
                        const kestrin::RecordList<kestrin::StripBoardDayStrip>& placements,
                        const kestrin::StripBoardDay& to);

    kestrin::Production& m_production;
};

}  // namespace tarvo
