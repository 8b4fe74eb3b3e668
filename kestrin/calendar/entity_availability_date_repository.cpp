/*
 * Decides whether an entity is free on a day, optionally within a span of hours, and stores and
 * deletes the windows that say so. The check loads the entity's rows sorted, then tests the
 * available-only rows and, if none of them objects, the unavailable ones; each conflict adds a
 * line to the message. Times are compared as wall-clock readings on the tested day, and a missing
 * reading raises no conflict. Storing and deleting each run in their own unit of work and announce
 * availabilityChanged through it.
 */
#include "kestrin/calendar/entity_availability_date_repository.h"

#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"

#include <QTimeZone>
#include <optional>

namespace kestrin {

namespace {

const FinderText kRowsOfEntity(
    "SELECT EntityAvailabilityDateUUID FROM tblEntityAvailabilityDate WHERE EntityUUID = ?");

// A row of type 1 objects when the day or span falls outside it, a row of type 2 when they fall
// inside. Sorting by type puts the 1s first.
constexpr qint64 kAvailableOnly = 1;
constexpr qint64 kUnavailable = 2;

// A wall-clock reading: a day and a time of day, in no time zone.
using WallClock = std::optional<QDateTime>;

// Puts a row's bare time on the tested day, so that it can be compared with a span's full date and
// time. Empty or unreadable text gives no reading.
WallClock wallClockOf(const QDate& day, const QString& time) {
    if (time.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QDateTime> reading =
        wallClockFromString(time, QString::fromLatin1(kTimePattern));
    if (!reading || !day.isValid()) {
        return std::nullopt;
    }
    // UTC has no daylight-saving change, so every time of day exists on every day.
    return QDateTime(day, reading->time(), QTimeZone::utc());
}

WallClock spanReading(const QString& text) {
    return wallClockFromString(text, QString::fromLatin1(kDateTimePattern));
}

// Comparisons where a reading that is missing passes: it raises no conflict.
bool before(const WallClock& first, const WallClock& second) {
    return first && second && *first < *second;
}
// Not the same as negating before(): with a missing reading both of them are false.
bool notBefore(const WallClock& first, const WallClock& second) {
    return first && second && !(*first < *second);
}
bool within(const WallClock& low, const WallClock& value, const WallClock& high) {
    return low && value && high && *low <= *value && *value <= *high;
}

// Text already in the message stays and the new line goes below it, so several conflicts read as a
// list.
void writeMessage(QString& message, const QString& line, bool& available) {
    if (!message.isEmpty()) {
        message += QLatin1Char('\n');
    }
    message += line;
    available = false;
}

// The row's day window, with 01/01/2000 and 01/01/2200 for a missing bound.
bool windowContains(const EntityAvailabilityDate& row, const QDate& day) {
    // Both bounds count as inside. A row whose from date lies after its to date contains no day,
    // so as an available-only row it objects to every day and as an unavailable row to none.
    QDate from = calendarDayFromString(row.fromDate());
    QDate to = calendarDayFromString(row.toDate());
    if (!from.isValid()) {
        from = QDate(2000, 1, 1);
    }
    if (!to.isValid()) {
        to = QDate(2200, 1, 1);
    }
    return from <= day && day <= to;
}

}  // namespace

void retainEntityAvailabilityDatesForEntityUUID(Production& production,
                                                RecordList<EntityAvailabilityDate>& list,
                                                const QString& entityUUID) {
    retainRecords(production, list, Query(kRowsOfEntity, {entityUUID}));
}

int sortByTypeFromDateFromTime(const EntityAvailabilityDate& receiver,
                               const EntityAvailabilityDate& other) {
    if (receiver.availabilityType() != other.availabilityType()) {
        return receiver.availabilityType() < other.availabilityType() ? -1 : 1;
    }
    const QDate first = calendarDayFromString(receiver.fromDate());
    const QDate second = calendarDayFromString(other.fromDate());
    if (first != second) {
        // Two missing dates compare equal, so just one is missing here; that row sorts first, like
        // a window open at its start.
        if (!first.isValid() || !second.isValid()) {
            return first.isValid() ? 1 : -1;
        }
        return first < second ? -1 : 1;
    }
    if (receiver.fromTime() == other.fromTime()) {
        return 0;
    }
    if (receiver.fromTime().isEmpty() || other.fromTime().isEmpty()) {
        return receiver.fromTime().isEmpty() ? -1 : 1;
    }
    // Any valid day will do, as long as both times are put on the same one.
    const QDate anyDay(2000, 1, 1);
    return *wallClockOf(anyDay, receiver.fromTime()) < *wallClockOf(anyDay, other.fromTime()) ? -1
                                                                                              : 1;
}

void retainSortedEntityAvailabilityDatesForEntityUUID(Production& production,
                                                      RecordList<EntityAvailabilityDate>& list,
                                                      const QString& entityUUID) {
    retainEntityAvailabilityDatesForEntityUUID(production, list, entityUUID);
    mergeSort(list,
              [](const EntityAvailabilityDatePtr& later, const EntityAvailabilityDatePtr& earlier) {
                  return sortByTypeFromDateFromTime(*later, *earlier) < 0;
              });
}

bool dateIsAvailableForEntityUUID(Production& production, const QString& date,
                                  const QString& entityUUID, const QString& spanStart,
                                  const QString& spanEnd, QString& message) {
    RetainedRecords<EntityAvailabilityDate> rows(production);
    // The sort has no effect on the verdict; it fixes the order of the lines in the message.
    retainSortedEntityAvailabilityDatesForEntityUUID(production, rows.list(), entityUUID);
    return dateIsAvailableInWindows(rows.list(), date, spanStart, spanEnd, message);
}

bool dateIsAvailableInWindows(const RecordList<EntityAvailabilityDate>& rows, const QString& date,
                              const QString& spanStart, const QString& spanEnd, QString& message) {
    const QDate day = calendarDayFromString(date);
    bool available = true;
    // A date that can't be read counts as available and leaves the message untouched.
    if (!day.isValid()) {
        return available;
    }
    const WallClock spanFrom = spanReading(spanStart);
    const WallClock spanTo = spanReading(spanEnd);
    // Hours matter only when the caller gave a span start and the row has at least one time.
    // Otherwise the row speaks for whole days: an available-only row that contains the day passes,
    // an unavailable one blocks it.
    const auto testedByHours = [&spanStart](const EntityAvailabilityDate& row) {
        return !spanStart.isEmpty() && (!row.fromTime().isEmpty() || !row.toTime().isEmpty());
    };
    const QString notOnDay = QStringLiteral("Not available on %1").arg(date);

    // Every available-only row has to contain the day by itself. With windows of 1 to 5 June and
    // 10 to 15 June, 3 June passes the first and is refused by the second.
    for (const auto& row : rows) {
        if (row->availabilityType() != kAvailableOnly) {
            continue;
        }
        if (!windowContains(*row, day)) {
            writeMessage(message, notOnDay, available);
            continue;
        }
        if (!testedByHours(*row)) {
            continue;
        }
        const WallClock opens = wallClockOf(day, row->fromTime());
        const WallClock closes = wallClockOf(day, row->toTime());
        if (opens && closes) {
            // The bounds themselves are allowed: for 09:00 to 17:00, a span of 09:00 to 17:00
            // passes and one starting at 08:59 conflicts.
            if (before(spanFrom, opens) || before(closes, spanTo)) {
                writeMessage(message,
                             QStringLiteral("Only available from %1 to %2")
                                 .arg(localizedTimeFromDate(row->fromTime()),
                                      localizedTimeFromDate(row->toTime())),
                             available);
            }
        } else if (opens) {
            if (before(spanFrom, opens)) {
                writeMessage(message,
                             QStringLiteral("Not available until %1")
                                 .arg(localizedTimeFromDate(row->fromTime())),
                             available);
            }
        } else if (notBefore(spanTo, closes)) {
            writeMessage(
                message,
                QStringLiteral("Only available until %1").arg(localizedTimeFromDate(row->toTime())),
                available);
        }
    }
    // The unavailable rows are skipped once an available-only row has objected, so the message
    // holds conflicts of one kind.
    if (!available) {
        return available;
    }

    for (const auto& row : rows) {
        if (row->availabilityType() != kUnavailable || !windowContains(*row, day)) {
            continue;
        }
        if (!testedByHours(*row)) {
            writeMessage(message, notOnDay, available);
            continue;
        }
        const WallClock from = wallClockOf(day, row->fromTime());
        const WallClock to = wallClockOf(day, row->toTime());
        if (from && to) {
            if (within(from, spanFrom, to) || within(from, spanTo, to)) {
                writeMessage(message,
                             QStringLiteral("Not available from %1 to %2")
                                 .arg(row->fromTime(), row->toTime()),
                             available);
            }
        } else if (from) {
            // Without a to time the block runs to the end of the day, so only the span's end
            // decides whether it is reached.
            if (notBefore(spanTo, from)) {
                writeMessage(message,
                             QStringLiteral("Only available until %1").arg(row->fromTime()),
                             available);
            }
        } else if (before(spanFrom, to)) {
            // The block runs from the start of the day, so the span's start decides: with a to
            // time of 10:00, 09:59 conflicts and 10:00 passes. If neither time could be read, this
            // is false and the row raises nothing.
            writeMessage(message, QStringLiteral("Not available until %1").arg(row->toTime()),
                         available);
        }
    }
    return available;
}

bool storeEntityAvailabilityDate(Production& production, const EntityAvailabilityDatePtr& window,
                                 const QString& entityUUID) {
    // An empty key marks a new window. This is settled before the insert because the choice of
    // write and the cache step after the commit both depend on it.
    const bool isNew = window->entityAvailabilityDateUUID().isEmpty();
    UnitOfWork work(production);
    if (isNew) {
        // A stored window keeps the entity it has; entityUUID is used for new ones only.
        window->setEntityUUID(entityUUID);
    }
    if (!(isNew ? work.insert(window) : work.save(window))) {
        work.rollback();
        return false;
    }
    // Queued before the commit, so listeners hear of the change only once it is stored.
    work.emitAfterCommit(&CalendarChanges::availabilityChanged);
    if (!work.commit()) {
        return false;
    }
    if (isNew) {
        // Runs after the commit, so a window whose write failed is not added to the loaded
        // records.
        addInsertedRecord(production, window);
    }
    return true;
}

bool deleteEntityAvailabilityDate(Production& production, const EntityAvailabilityDatePtr& window) {
    UnitOfWork work(production);
    // A failed delete is rolled back before anything is queued, so nothing is announced for it.
    if (!work.softDelete(window)) {
        work.rollback();
        return false;
    }
    work.emitAfterCommit(&CalendarChanges::availabilityChanged);
    return work.commit();
}

}  // namespace kestrin
