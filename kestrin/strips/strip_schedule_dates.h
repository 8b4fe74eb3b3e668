// When a strip is shot, read from where it is placed, and the short texts that summarise its
// breakdown for strip styles, schedules and call sheets. Read only.
//
// A placement's date is its shoot day's date (the calendar phase's StartDate plus the day's
// PhaseDayNumber - 1); a board without a calendar, phase or start date gives none. "Approved"
// boards are active boards with no pending approval.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_board_strips.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace kestrin {

// The day that stands for "not scheduled" where a date is always wanted: one fixed day, so that
// two unscheduled strips carry the same date.
inline const QDate kUnscheduledDate{1751, 1, 1};

// "MM/dd/yyyy" of the strip's date on approved boards, "*" appended when it stands on two or more
// days of approved boards; "" without a date. The first dated placement (by day order) decides
// between the past and today-or-later; the date then moves only towards today on that side.
QString scheduledDateForStripUUID(Production& production, const QString& stripUUID);
// "MM/dd/yyyy" of the strip's last dated placement on that board, approved or not; "".
QString scheduledDateForStripUUIDInStripBoardUUID(Production& production, const QString& stripUUID,
                                                  const QString& stripBoardUUID);
// The latest date of the strip on approved boards; none when it has no dated placement there.
std::optional<QDate> scheduledDateAsDateForStripUUID(Production& production,
                                                     const QString& stripUUID);
// That date (kUnscheduledDate without one) at the strip's ScheduledTime, or at midnight without a
// time; the end form takes ScheduledEndTime.
QDateTime scheduledDateTimeAsDateTimeForStripUUID(Production& production, const QString& stripUUID);
QDateTime scheduledEndDateAsDateTimeForStripUUID(Production& production, const QString& stripUUID);
// The SortOrder of the strip's first placement on an approved board; -1 without one.
qint64 stripBoardDaySortOrderForApprovedStripBoardForStripUUID(Production& production,
                                                               const QString& stripUUID);
// Both of the above from one read of the strip's placements.
struct ApprovedSchedule {
    std::optional<QDate> latestDate;
    qint64 firstSortOrder = -1;
};
ApprovedSchedule approvedScheduleForStripUUID(Production& production, const QString& stripUUID);
// Of each of the strips, from one read of their live placements (those of no other strip) and one
// read per day and board they stand on: its schedule on approved boards
// (approvedScheduleForStripUUID) and its scheduledDateForStripUUID text ("" without a date).
struct PlacedStripSchedule {
    ApprovedSchedule approved;
    QString dateText;
};
QHash<QString, PlacedStripSchedule> placedSchedulesForStripUUIDs(Production& production,
                                                                 const QStringList& stripUUIDs);
// A live placement of a strip as read with other rows: its day and its SortOrder.
struct StripDayPlacement {
    QString stripBoardDayUUID;
    qint64 sortOrder = 0;
};
// The same schedules from the strips' live placements read already (each strip's in the order its
// rows were stored); a strip named without placements stands on no day.
QHash<QString, PlacedStripSchedule> placedSchedulesOfPlacements(
    Production& production, const QStringList& stripUUIDs,
    const QHash<QString, std::vector<StripDayPlacement>>& placements);

// The flags of the strip's departments that hold elements, in department order, joined by ", ".
QString markersForStripUUID(Production& production, const QString& stripUUID);
// The strip's character numbers in character-number order, joined by ", ".
QString characterNumbersInStripUUID(Production& production, const QString& stripUUID);
// The same with "number - name" of each character.
QString characterNumbersNamesInStripUUID(Production& production, const QString& stripUUID);
// "(quantity) title" of each strip extra in extra-type title order, joined by ", ".
QString extraTypesInStripUUID(Production& production, const QString& stripUUID);
// The same text of extras rows already in that order (extrasOfStripsOnStripBoardUUID).
QString extraTypesText(const std::vector<StripExtraValues>& extras);
// The crew of the strip's departments on the board as "F. Last", joined by ", "; with the
// production setting TRScheduleReportDepartmentsOnly "Y" the departments' flags (or titles).
QString participantNamesUsingFirstInitialForStripUUIDInStripBoardUUID(
    Production& production, const QString& stripUUID, const QString& stripBoardUUID);

// characterNumbersInStripUUID of every strip the board places (on its days or at its head), from
// one query and one read per character; a strip without characters has no entry.
QHash<QString, QString> characterNumbersOfStripsOnStripBoardUUID(Production& production,
                                                                 const QString& stripBoardUUID);
// The same of the strips named.
QHash<QString, QString> characterNumbersOfStripUUIDs(Production& production,
                                                     const QStringList& stripUUIDs);

}  // namespace kestrin
