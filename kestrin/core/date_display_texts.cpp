// Display texts of dates. Days are computed as calendar days (QDate) and formatted by UTC
// formatters from a wall-clock reading, so no time zone can move a day; only the short time style
// reads a moment's local time.

#include "kestrin/core/date_display_texts.h"

#include <optional>

#include "kestrin/core/date_utilities.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/date_formatter.h"
#include "kestrin/platform/localized_strings.h"

namespace kestrin {

namespace {

constexpr const char* kShortWeekdayKeys[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kFullWeekdayKeys[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};

std::optional<QDate> dayFrom(qint64 days, const QDate& start) {
    if (!start.isValid() || days > kMaxDayOffset || days < -kMaxDayOffset) {
        return std::nullopt;
    }
    const QDate day = start.addDays(days - 1);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

std::optional<QDate> dayFrom(qint64 days, const QString& start) {
    return dayFrom(days, calendarDayFromString(start));
}

QString formatDay(const DateFormatter& formatter, const std::optional<QDate>& day) {
    return day ? formatter.format(QDateTime(*day, QTime(0, 0), Qt::UTC)) : QString();
}

QString shortDate(const std::optional<QDate>& day) {
    return formatDay(DateFormatter::shared(DateFormatter::Style::Short, DateFormatter::Style::None,
                                           DateFormatter::kUtcZone),
                     day);
}

int weekdayIndex(const QDate& day) {
    return day.dayOfWeek() % 7;  // 0 Sunday to 6 Saturday
}

QString shortWeekday(const QDate& day) {
    return localizedString(QString::fromLatin1(kShortWeekdayKeys[weekdayIndex(day)]));
}

QString fullWeekday(const QDate& day) {
    return localizedString(QString::fromLatin1(kFullWeekdayKeys[weekdayIndex(day)]));
}

// The day in the pattern the platform derives from `dateTemplate` with no locale given.
QString inPattern(const std::optional<QDate>& day, const QString& dateTemplate) {
    const QString pattern = DateFormatter::patternFromTemplate(dateTemplate, true);
    if (!day || pattern.isEmpty()) {
        return {};
    }
    return formatDay(DateFormatter::shared(pattern, DateFormatter::kUtcZone), day);
}

QString inDateForm(const std::optional<QDate>& day) {
    return day ? stringFromCalendarDay(*day) : QString();
}

std::optional<QDateTime> timeReading(const QString& time) {
    return time.isEmpty() ? std::nullopt : wallClockFromString(time, kTimePattern);
}

}  // namespace

QString localizedShortDateStringForDays(qint64 days, const QString& start) {
    return shortDate(dayFrom(days, start));
}

QString localizedShortDateStringForDays(qint64 days, const QDateTime& start) {
    return start.isValid() ? shortDate(dayFrom(days, start.toLocalTime().date())) : QString();
}

QString localizedShortDateStringForDays(qint64 days, const QDate& start) {
    return shortDate(dayFrom(days, start));
}

QString localizedDateStringForDays(qint64 days, const QString& start, const QString& dateTemplate) {
    return inPattern(dayFrom(days, start), dateTemplate);
}

QString localizedDateStringForDays(qint64 days, const QDate& start, const QString& dateTemplate) {
    return inPattern(dayFrom(days, start), dateTemplate);
}

QString dateStringForDays(qint64 days, const QString& start) {
    return inDateForm(dayFrom(days, start));
}

QString dateStringForDays(qint64 days, const QDate& start) {
    return inDateForm(dayFrom(days, start));
}

QDate calendarDayForDays(qint64 days, const QDate& start) {
    return dayFrom(days, start).value_or(QDate());
}

QString localizedShortDateTimeStringForDateTime(const QString& dateTime) {
    const std::optional<QDateTime> reading =
        dateTime.isEmpty() ? std::nullopt : wallClockFromString(dateTime, kDateTimePattern);
    if (!reading) {
        return {};
    }
    return DateFormatter::shared(DateFormatter::Style::Short, DateFormatter::Style::Short,
                                 DateFormatter::kUtcZone)
        .format(*reading);
}

QString localizedShortDateStringWithWeekdayForDays(qint64 days, const QString& start) {
    const std::optional<QDate> day = dayFrom(days, start);
    if (!day) {
        return {};
    }
    return shortWeekday(*day) + QStringLiteral(" - ") + shortDate(day);
}

QString localizedShortDateStringWeekdayForDays(qint64 days, const QString& start) {
    const std::optional<QDate> day = dayFrom(days, start);
    if (!day) {
        return {};
    }
    return shortDate(day) + QStringLiteral(" - ") + fullWeekday(*day);
}

QString longDateWihFullMonthAndWeekDayForDays(qint64 days, const QString& start) {
    return formatDay(
        DateFormatter::shared(QStringLiteral("EEEE, MMMM d, yyyy"), DateFormatter::kUtcZone),
        dayFrom(days, start));
}

QString localizedShortWeekdayFromDate(const QDateTime& date) {
    return date.isValid() ? shortWeekday(date.toLocalTime().date()) : QString();
}

QString localizedShortWeekdayFromDate(const QDate& day) {
    return day.isValid() ? shortWeekday(day) : QString();
}

QString localizedWeekdayFromDate(const QString& date) {
    const QDate day = calendarDayFromString(date);
    return day.isValid() ? fullWeekday(day) : QString();
}

QString localizedTimeFromDate(const QString& time) {
    const std::optional<QDateTime> reading = timeReading(time);
    if (!reading) {
        return {};
    }
    return DateFormatter::shared(DateFormatter::Style::None, DateFormatter::Style::Short,
                                 DateFormatter::kUtcZone)
        .format(*reading);
}

QString compressedTimeFromDate(const QString& time) {
    const std::optional<QDateTime> reading = timeReading(time);
    if (!reading) {
        return {};
    }
    const QString text =
        DateFormatter::shared(QStringLiteral("h:mma"), DateFormatter::kUtcZone).format(*reading);
    return text.isEmpty() ? QString() : text.chopped(1);
}

}  // namespace kestrin
