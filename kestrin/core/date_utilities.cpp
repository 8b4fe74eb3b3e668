// Day arithmetic works on local calendar days (QDate) and turns a day back into a moment through
// localDateTime, so a day whose midnight daylight saving skips is never lost. The typed-text
// readers read wall-clock fields with UTC formatters (no gaps there) and only then place them in
// local time.

#include "kestrin/core/date_utilities.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/platform/date_formatter.h"

namespace kestrin {

namespace {

std::optional<QDateTime> readLocal(const DateFormatter& formatter, const QString& text) {
    const std::optional<QDateTime> reading = formatter.parse(text);
    if (!reading) {
        return std::nullopt;
    }
    const QDateTime moment = localDateTime(reading->date(), reading->time());
    if (!moment.isValid()) {
        return std::nullopt;
    }
    return moment;
}

std::optional<QDateTime> readLocal(const char* pattern, const QString& text) {
    return readLocal(DateFormatter::shared(QString::fromLatin1(pattern), DateFormatter::kUtcZone),
                     text);
}

std::optional<QDateTime> readLocal(DateFormatter::Style date, DateFormatter::Style time,
                                   const QString& text) {
    return readLocal(DateFormatter::shared(date, time, DateFormatter::kUtcZone), text);
}

// True when the text holds "H:mm" or "HH:mm" with an hour of 0-23: any digit before a colon
// matches the hour part, then a minute of 00-59.
bool holdsHourMinute(QStringView text) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        if (text[i] == u':' && digit(text[i - 1]) && text[i + 1] >= u'0' && text[i + 1] <= u'5' &&
            digit(text[i + 2])) {
            return true;
        }
    }
    return false;
}

}  // namespace

QDateTime dateWithDays(qint64 days, const QDateTime& start) {
    if (!start.isValid() || days > kMaxDayOffset || days < -kMaxDayOffset) {
        return {};
    }
    const QDateTime local = start.toLocalTime();
    return localDateTime(local.date().addDays(days - 1), local.time());
}

qint64 daysToDate(const QDateTime& from, const QDateTime& to) {
    return daysBetweenDate(from, to) + 1;
}

qint64 daysBetweenDate(const QDateTime& first, const QDateTime& second) {
    if (!first.isValid() || !second.isValid()) {
        return 0;
    }
    return first.toLocalTime().date().daysTo(second.toLocalTime().date());
}

QDateTime justDateFromDate(const QDateTime& date) {
    if (!date.isValid()) {
        return {};
    }
    return date.toLocalTime().date().startOfDay();
}

QDateTime dateTimeFromDate(const QDateTime& date, const QString& timeString) {
    if (timeString.isEmpty() || !date.isValid()) {
        return date;
    }
    const qsizetype colon = timeString.indexOf(u':');
    const qint64 hour =
        intValue(QStringView(timeString).left(colon < 0 ? timeString.size() : colon));
    const qint64 minute = colon < 0 ? 0 : intValue(QStringView(timeString).mid(colon + 1));
    const qint64 total = hour * 60 + minute;  // both are 32-bit, so no overflow
    const qint64 dayShift = total >= 0 ? total / 1440 : -((-total + 1439) / 1440);
    const qint64 minuteOfDay = total - dayShift * 1440;
    const QDate day = date.toLocalTime().date().addDays(dayShift);
    return localDateTime(day, QTime(int(minuteOfDay / 60), int(minuteOfDay % 60)));
}

int weekday(const QDateTime& date) {
    if (!date.isValid()) {
        return 0;
    }
    return date.toLocalTime().date().dayOfWeek() % 7 + 1;
}

QDateTime toLocalTime(const QDateTime& date) {
    if (!date.isValid()) {
        return date;
    }
    return date.addSecs(date.toLocalTime().offsetFromUtc());
}

std::optional<QDateTime> dateFromStringMultipleFormats(const QString& text) {
    using Style = DateFormatter::Style;
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (const Style style : {Style::Short, Style::Long, Style::Full, Style::Medium}) {
        if (auto date = readLocal(style, Style::None, text)) {
            return date;
        }
    }
    for (const char* pattern : {"MM/dd/yyyy", "dd/MM/yyyy", "MMddyyyy"}) {
        if (auto date = readLocal(pattern, text)) {
            return date;
        }
    }
    return std::nullopt;
}

std::optional<QDateTime> timeFromStringMultipleFormats(const QString& text) {
    using Style = DateFormatter::Style;
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (auto time = readLocal(Style::None, Style::Short, text)) {
        return time;
    }
    for (const char* pattern :
         {"hh:mm a", "hh a", "HH:mm a", "HH a", "hha", "hh:mma", "HHa", "HH:mma", "H:mm"}) {
        if (auto time = readLocal(pattern, text)) {
            return time;
        }
    }
    // A text that starts with a time ("19:30 call") is read from its first five characters.
    const QString head = text.left(5);
    const QString cut = holdsHourMinute(head) ? head : text;
    for (const char* pattern : {"HH:mm", "hh:mm"}) {
        if (auto time = readLocal(pattern, cut)) {
            return time;
        }
    }
    return std::nullopt;
}

}  // namespace kestrin
