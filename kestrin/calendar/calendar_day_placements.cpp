#include "kestrin/calendar/calendar_day_placements.h"

#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <algorithm>
#include <limits>

namespace kestrin {

namespace {

// The placements on a run of consecutive dates: ?1 the first date ("yyyy-MM-dd"), ?2 the last,
// ?3 the board's key or the empty text. Each row's keys are followed by its date's distance in
// days from the first, whole for a StartDate stored at midnight (a start at another time of day
// places nothing), then by the strip's type and the sort orders of the unit, the phase, the board
// and the placement, by which each date's rows are put in order here (cheaper than SQLite's
// sorter over every row). The boards are walked first, then each board's days and the day's
// placements (CROSS JOIN keeps that order): the day numbers are worked out from the board's phase,
// so SQLite would otherwise read every placement of the file.
const FinderText kPlacementsOnDates(
    "SELECT sbds.StripBoardDayStripUUID, sbds.StripUUID, sbd.StripBoardDayUUID, "
    "sb.StripBoardUUID, sb.UnitUUID, s.DepartmentUUID, s.StripOwnerUUID, "
    "julianday(cp.StartDate) + sbd.PhaseDayNumber - 1 - julianday(?1) AS Distance, s.StripType, "
    "u.SortOrder, p.SortOrder, sb.SortOrder, sbds.SortOrder "
    "FROM tblStripBoard sb "
    "CROSS JOIN tblCalendarPhase cp ON cp.CalendarUUID = sb.CalendarUUID AND "
    "cp.PhaseUUID = sb.PhaseUUID "
    "CROSS JOIN tblStripBoardDay sbd ON sbd.StripBoardUUID = sb.StripBoardUUID "
    "CROSS JOIN tblStripBoardDayStrip sbds ON sbds.StripBoardDayUUID = sbd.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = sbds.StripUUID "
    "JOIN tblUnit u ON u.UnitUUID = sb.UnitUUID "
    "JOIN tblPhase p ON p.PhaseUUID = sb.PhaseUUID "
    "WHERE sb.ActiveFlag = 1 "
    "AND sbd.PhaseDayNumber BETWEEN julianday(?1) - julianday(cp.StartDate) + 1 "
    "AND julianday(?2) - julianday(cp.StartDate) + 1 "
    "AND (?3 = '' OR sb.StripBoardUUID = ?3) "
    "AND sbds.DeletedFlag = 0 AND sbd.DeletedFlag = 0 AND sb.DeletedFlag = 0 "
    "AND s.DeletedFlag = 0 AND cp.DeletedFlag = 0 AND u.DeletedFlag = 0 AND p.DeletedFlag = 0");

// The strips of the keys of the JSON array ?1, each with the columns a day pane shows and its
// count of live scenes.
const FinderText kLooksOfStrips(
    "SELECT s.StripUUID, s.StripType, s.Title, s.IntExtUUID, s.DayNightUUID, s.SceneLocationUUID, "
    "s.ScheduledTime, s.DurationMinutes, s.StripColorRed, s.StripColorGreen, s.StripColorBlue, "
    "s.StripColorAlpha, s.BorderColorRed, s.BorderColorGreen, s.BorderColorBlue, "
    "s.BorderColorAlpha, s.TextColorRed, s.TextColorGreen, s.TextColorBlue, s.TextColorAlpha, "
    "(SELECT COUNT(*) FROM tblStripScene ss WHERE ss.StripUUID = s.StripUUID AND "
    "ss.DeletedFlag = 0) "
    "FROM tblStrip s WHERE s.StripUUID IN (SELECT value FROM json_each(?1))");

// The strip's columns of a row of kLooksOfStrips, from `first` on, read as a strip record reads
// them.
CalendarDayStrip dayStripOfRow(const Statement& row, int first) {
    CalendarDayStrip strip;
    strip.stripType = row.columnInteger(first);
    strip.title = row.columnText(first + 1);
    strip.intExtUUID = row.columnText(first + 2);
    strip.dayNightUUID = row.columnText(first + 3);
    strip.sceneLocationUUID = row.columnText(first + 4);
    strip.scheduledTime =
        dateStringForDisplayWithFormat(row.columnText(first + 5),
                                       propertyPatternForColumnType(ColumnType::Time))
            .value_or(QStringLiteral(""));
    strip.durationMinutes = row.columnInteger(first + 6);
    for (int channel = 0; channel < 4; ++channel) {
        const auto at = static_cast<size_t>(channel);
        strip.stripColor[at] = row.columnInteger(first + 7 + channel);
        strip.borderColor[at] = row.columnInteger(first + 11 + channel);
        strip.textColor[at] = row.columnInteger(first + 15 + channel);
    }
    return strip;
}

// Whether the dates follow one another day by day.
bool consecutive(const std::vector<QDate>& dates) {
    for (size_t index = 1; index < dates.size(); ++index) {
        if (dates[index - 1].addDays(1) != dates[index]) {
            return false;
        }
    }
    return !dates.empty() && dates.front().isValid();
}

// A sort order as SQLite orders it among numbers, a NULL first.
double sortOrderOfColumn(const Statement& row, int column) {
    return row.columnIsNull(column) ? -std::numeric_limits<double>::infinity()
                                    : row.columnDouble(column);
}

// A placement read and what its date's rows are ordered by: the unit's, the phase's and the
// board's sort orders, the board's key (boards of equal order stay apart) and the placement's.
struct OrderedPlacement {
    std::array<double, 3> boardOrders{};
    double placementOrder = 0;
    CalendarDayPlacement placement;
};

// The placements on each of the consecutive dates, every date present; none when the query
// can't be run.
std::optional<QHash<QDate, std::vector<CalendarDayPlacement>>> placementsOnConsecutiveDates(
    Production& production, const std::vector<QDate>& dates, const QString& stripBoardUUID) {
    const qint64 span = static_cast<qint64>(dates.size());
    std::vector<std::vector<OrderedPlacement>> onDay(static_cast<size_t>(span));
    const bool read = forEachRowOfQuery(
        production, kPlacementsOnDates,
        {dates.front().toString(Qt::ISODate), dates.back().toString(Qt::ISODate), stripBoardUUID},
        [&](const Statement& row) {
            const double distance = row.columnDouble(7);
            const qint64 days = static_cast<qint64>(distance);
            if (static_cast<double>(days) != distance || days < 0 || days >= span) {
                return;
            }
            onDay[static_cast<size_t>(days)].push_back(OrderedPlacement{
                {sortOrderOfColumn(row, 9), sortOrderOfColumn(row, 10), sortOrderOfColumn(row, 11)},
                sortOrderOfColumn(row, 12),
                CalendarDayPlacement{row.columnText(0), row.columnText(1), row.columnText(2),
                                     row.columnText(3), row.columnText(4), row.columnText(5),
                                     row.columnText(6), row.columnInteger(8)}});
        });
    if (!read) {
        return std::nullopt;
    }
    QHash<QDate, std::vector<CalendarDayPlacement>> found;
    for (qint64 day = 0; day < span; ++day) {
        std::vector<OrderedPlacement>& rows = onDay[static_cast<size_t>(day)];
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (a.boardOrders != b.boardOrders) {
                return a.boardOrders < b.boardOrders;
            }
            if (const int board = a.placement.stripBoardUUID.compare(b.placement.stripBoardUUID);
                board != 0) {
                return board < 0;
            }
            return a.placementOrder < b.placementOrder;
        });
        std::vector<CalendarDayPlacement>& placements = found[dates.front().addDays(day)];
        placements.reserve(rows.size());
        for (OrderedPlacement& row : rows) {
            placements.push_back(std::move(row.placement));
        }
    }
    return found;
}

}  // namespace

CalendarDayStrip calendarDayStripOf(const Strip& strip) {
    return CalendarDayStrip{strip.stripType(),
                            strip.title(),
                            strip.intExtUUID(),
                            strip.dayNightUUID(),
                            strip.sceneLocationUUID(),
                            strip.scheduledTime(),
                            strip.durationMinutes(),
                            {strip.stripColorRed(), strip.stripColorGreen(), strip.stripColorBlue(),
                             strip.stripColorAlpha()},
                            {strip.borderColorRed(), strip.borderColorGreen(),
                             strip.borderColorBlue(), strip.borderColorAlpha()},
                            {strip.textColorRed(), strip.textColorGreen(), strip.textColorBlue(),
                             strip.textColorAlpha()}};
}

std::optional<QHash<QString, CalendarDayStripLook>> calendarDayStripLooks(
    Production& production, const QStringList& stripUUIDs) {
    QHash<QString, CalendarDayStripLook> looks;
    if (stripUUIDs.isEmpty()) {
        return looks;
    }
    const bool read = forEachRowOfQuery(
        production, kLooksOfStrips, {repository_detail::jsonArrayOfTexts(stripUUIDs)},
        [&looks](const Statement& row) {
            looks.insert(row.columnText(0),
                         CalendarDayStripLook{dayStripOfRow(row, 1), row.columnInteger(20)});
        });
    if (!read) {
        return std::nullopt;
    }
    return looks;
}

CalendarMonthRecords retainCalendarMonthRecords(Production& production,
                                                const std::vector<QDate>& dates,
                                                const QString& stripBoardUUID) {
    CalendarMonthRecords records;
    QStringList placements;
    QStringList days;
    QSet<QString> seenDays;
    if (consecutive(dates)) {
        if (auto found = placementsOnConsecutiveDates(production, dates, stripBoardUUID)) {
            records.placementsOnDate = std::move(*found);
        }
    }
    for (const QDate& date : dates) {
        auto read = records.placementsOnDate.constFind(date);
        if (read == records.placementsOnDate.cend()) {
            auto found = placementsOnCalendarDate(production, date, stripBoardUUID);
            if (!found) {
                continue;
            }
            read = records.placementsOnDate.insert(date, std::move(*found));
        }
        for (const CalendarDayPlacement& placement : *read) {
            placements.append(placement.stripBoardDayStripUUID);
            if (!seenDays.contains(placement.stripBoardDayUUID)) {
                seenDays.insert(placement.stripBoardDayUUID);
                days.append(placement.stripBoardDayUUID);
            }
        }
    }
    retainRecordsForFoundKeys(production, records.placements, placements);
    retainRecordsForFoundKeys(production, records.days, days);
    return records;
}

void releaseCalendarMonthRecords(Production& production, CalendarMonthRecords& records) {
    releaseRecords(production, records.placements, false);
    releaseRecords(production, records.days, false);
    records = CalendarMonthRecords();
}

std::optional<std::vector<CalendarDayPlacement>> placementsOnCalendarDate(
    Production& production, const QDate& date, const QString& stripBoardUUID) {
    auto found = placementsOnConsecutiveDates(production, {date}, stripBoardUUID);
    if (!found) {
        return std::nullopt;
    }
    return std::move((*found)[date]);
}

bool placeOnDay(Production& production, const QString& stripBoardDayUUID,
                const QStringList& stripBoardDayStripUUIDs, const QDate& fromDate,
                UnitOfWork& unitOfWork) {
    const auto day = getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    if (!day) {
        return false;
    }
    bool received = false;
    qint64 order = 1;
    for (const QString& key : stripBoardDayStripUUIDs) {
        const auto placement = getRecordForUUID<StripBoardDayStrip>(production, key);
        if (!placement) {
            continue;
        }
        unitOfWork.touch(placement);
        if (placement->stripBoardDayUUID() != stripBoardDayUUID) {
            placement->setStripBoardDayUUID(stripBoardDayUUID);
            received = true;
        }
        placement->setSortOrder(order++);
        if (!unitOfWork.save(placement)) {
            return false;
        }
    }
    if (received) {
        if (fromDate.isValid()) {
            unitOfWork.emitAfterCommit(&CalendarChanges::calendarDayReceivedItem, fromDate);
        }
        unitOfWork.emitAfterCommit(&CalendarChanges::stripboardChangedInCalendar,
                                   day->stripBoardUUID());
    }
    return true;
}

}  // namespace kestrin
