// The strips placed on one calendar date: the placements of the shoot days that fall on the date,
// of the active stripboards or of one board, with the keys the master calendar's day pane groups
// and checks them by; and the placing of strips on a shoot day in the order the pane shows them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace kestrin {

// What a day pane shows of a placed strip, as the file holds it (or as a record holds it in
// memory).
struct CalendarDayStrip {
    qint64 stripType = 0;
    QString title;
    QString intExtUUID;
    QString dayNightUUID;
    QString sceneLocationUUID;
    QString scheduledTime;
    qint64 durationMinutes = 0;
    // Red, green, blue and alpha, 0 to 255 each.
    std::array<qint64, 4> stripColor{};
    std::array<qint64, 4> borderColor{};
    std::array<qint64, 4> textColor{};
    bool operator==(const CalendarDayStrip&) const = default;
};
CalendarDayStrip calendarDayStripOf(const Strip& strip);

struct CalendarDayPlacement {
    QString stripBoardDayStripUUID;
    QString stripUUID;
    QString stripBoardDayUUID;
    QString stripBoardUUID;
    QString unitUUID;        // the board's unit
    QString departmentUUID;  // the strip's (empty for a main strip)
    QString stripOwnerUUID;  // the strip's
    qint64 stripType = 0;    // the strip's in the file
};

// A placed strip as the file holds it, and its count of live strip-scene links.
struct CalendarDayStripLook {
    CalendarDayStrip strip;
    qint64 liveScenes = 0;
};
// The look of each of the strips the file holds, live or not, read in one query; none when the
// query can't be run.
std::optional<QHash<QString, CalendarDayStripLook>> calendarDayStripLooks(
    Production& production, const QStringList& stripUUIDs);

// A shoot day falls on its calendar phase's start plus PhaseDayNumber - 1 days. Only active boards
// count, and only when every row of the chain (placement, day, board, strip, calendar phase, unit,
// phase) is live; an empty board key means every board. In the order of the unit, the phase and
// the board (by sort order, then key, so boards of equal sort order stay apart) and the placement's
// sort order. None when the query can't be run.
std::optional<std::vector<CalendarDayPlacement>> placementsOnCalendarDate(
    Production& production, const QDate& date, const QString& stripBoardUUID = QString());

// What the day panes of a month show, read before the panes are built so that each pane's rows
// find them instead of reading their records one by one: the placements on each of the dates (as
// placementsOnCalendarDate gives them, consecutive dates read in one query; a date whose query
// failed is left out), and their placements and days read in set reads (those the production
// holds taken as they stand), each held one use.
struct CalendarMonthRecords {
    QHash<QDate, std::vector<CalendarDayPlacement>> placementsOnDate;
    RecordList<StripBoardDayStrip> placements;
    RecordList<StripBoardDay> days;
};
CalendarMonthRecords retainCalendarMonthRecords(Production& production,
                                                const std::vector<QDate>& dates,
                                                const QString& stripBoardUUID = QString());
// Gives back the uses and empties the records.
void releaseCalendarMonthRecords(Production& production, CalendarMonthRecords& records);

// Puts the placements on the shoot day and numbers them 1, 2, 3 ... in the order given. When one
// came from another day, announced with CalendarChanges::stripboardChangedInCalendar (the day's
// board) and, for a valid `fromDate`, CalendarChanges::calendarDayReceivedItem (that date), after
// commit.
bool placeOnDay(Production& production, const QString& stripBoardDayUUID,
                const QStringList& stripBoardDayStripUUIDs, const QDate& fromDate,
                UnitOfWork& unitOfWork);

}  // namespace kestrin
