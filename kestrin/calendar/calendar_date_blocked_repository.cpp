/*
 * Reads, copies, orders and deletes the blocked dates of a unit calendar, and tells whether a day
 * is blocked. That question has two paths: a count query for a single day, or a set read once and
 * then asked for many days. Both pass the day through the same conversion to its stored form,
 * because the database and the set compare it as plain text.
 */
#include "kestrin/calendar/calendar_date_blocked_repository.h"

#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kBlockedForUnitCalendar(
    "SELECT CalendarDateBlockedUUID FROM tblCalendarDateBlocked WHERE UnitCalendarUUID = ?");
// BlockedDate is matched by equality, so the day bound here must already be in stored form; a day
// in display form would have to be converted first.
const FinderText kCountBlockedOnDay(
    "SELECT COUNT(*) FROM tblCalendarDateBlocked WHERE BlockedDate = ? AND UnitCalendarUUID = ? "
    "AND DeletedFlag = 0");

const FinderText kBlockedDatesOfUnitCalendar(
    "SELECT BlockedDate FROM tblCalendarDateBlocked WHERE UnitCalendarUUID = ? AND DeletedFlag = "
    "0");

// The day ("MM/dd/yyyy") as BlockedDate stores it; none for an empty or unreadable day.
std::optional<QString> storedBlockedDate(const QString& date) {
    if (date.isEmpty()) {
        return std::nullopt;
    }
    return dateStringForSavingFromFormat(date, QString::fromLatin1(kDatePattern));
}

// -1, 0 or +1 of two optional moments; none sorts first.
int compareMoments(const std::optional<QDateTime>& first, const std::optional<QDateTime>& second) {
    if (!first || !second) {
        // With one side missing, a present first gives 1 and a present second gives -1; with both
        // missing the result is 0, so a caller can go on to its next criterion.
        return first ? 1 : (second ? -1 : 0);
    }
    if (*first == *second) {
        return 0;
    }
    return *first < *second ? -1 : 1;
}

}  // namespace

void retainCalendarDateBlockedsForUnitCalendarUUID(Production& production,
                                                   RecordList<CalendarDateBlocked>& list,
                                                   const QString& unitCalendarUUID) {
    retainRecords(production, list, Query(kBlockedForUnitCalendar, {unitCalendarUUID}));
}

bool deleteAllCalendarDateBlockedsForUnitCalendarUUID(Production& production,
                                                      const QString& unitCalendarUUID) {
    RetainedRecords<CalendarDateBlocked> blocked(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(), unitCalendarUUID);
    bool deleted = true;
    for (const auto& date : blocked) {
        // The delete stands left of `&&` so that it runs for every row even after a failure. If
        // the second of three fails, the third is still deleted and the result is false.
        deleted = date->deleteFromDatabaseWithGroupUUID(QString()) && deleted;
    }
    blocked.release(true);
    return deleted;
}

bool dateIsBlockedForUnitCalenderUUID(Production& production, const QString& date,
                                      const QString& unitCalendarUUID) {
    const std::optional<QString> stored = storedBlockedDate(date);
    if (!stored) {
        return false;
    }
    const std::optional<qint64> count =
        integerForQuery(production, kCountBlockedOnDay, {*stored, unitCalendarUUID});
    // A failed count is taken as 0, so the day then reads as not blocked. Several blocked dates on
    // the same day answer like one.
    return count.value_or(0) >= 1;
}

QSet<QString> blockedDatesForUnitCalendarUUID(Production& production,
                                              const QString& unitCalendarUUID) {
    const std::optional<QStringList> dates =
        textsForQuery(production, kBlockedDatesOfUnitCalendar, {unitCalendarUUID});
    // A failed read gives the same empty set as a calendar without blocked dates, so callers can't
    // tell the two apart.
    return dates ? QSet<QString>(dates->begin(), dates->end()) : QSet<QString>();
}

bool blockedDatesHold(const QSet<QString>& blockedDates, const QString& date) {
    const std::optional<QString> stored = storedBlockedDate(date);
    // An empty or unreadable day has no stored form and is never held, matching the early false of
    // the count path.
    return stored && blockedDates.contains(*stored);
}

void copyCalendarDateBlocked(CalendarDateBlocked& target, const CalendarDateBlocked& source) {
    target.setUnitCalendarUUID(source.unitCalendarUUID());
    target.setBlockedDate(source.blockedDate());
    target.setFromTime(source.fromTime());
    target.setToTime(source.toTime());
    target.setDescription(source.description());
}

std::optional<QDateTime> blockedDateDate(const CalendarDateBlocked& blocked) {
    return dateFromString(blocked.blockedDate());
}

std::optional<QDateTime> fromTimeTime(const CalendarDateBlocked& blocked) {
    return dateTimeFromTimeString(blocked.fromTime());
}

std::optional<QDateTime> toTimeTime(const CalendarDateBlocked& blocked) {
    return dateTimeFromTimeString(blocked.toTime());
}

QString localizedFromTime(const CalendarDateBlocked& blocked) {
    return localizedTimeFromDate(blocked.fromTime());
}

QString localizedToTime(const CalendarDateBlocked& blocked) {
    return localizedTimeFromDate(blocked.toTime());
}

int sortByBlockedDateTime(const CalendarDateBlocked& receiver, const CalendarDateBlocked& other) {
    // Days decide first, and FromTime counts only when they tie: on one day, no FromTime against
    // 08:00 gives -1. ToTime is not compared, so two spans with the same start give 0 whatever
    // their ends.
    const int byDay = compareMoments(blockedDateDate(receiver), blockedDateDate(other));
    if (byDay != 0) {
        return byDay;
    }
    return compareMoments(fromTimeTime(receiver), fromTimeTime(other));
}

}  // namespace kestrin
