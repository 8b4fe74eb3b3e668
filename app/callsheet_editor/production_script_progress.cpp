// The script-progress readings; integers are read as the leading number of their text.

#include "app/callsheet_editor/production_script_progress.h"

#include "app/callsheet_editor/tr.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"

#include <QCoreApplication>
#include <QStringList>

namespace tarvo {

namespace {

using callsheet_editor::Tr;

// Turns typed pages and setup times into single totals, eighths and seconds, and gives the texts
// that show such totals and the schedule value. A text with too many parts gives no value, which
// lets the caller leave its data alone. The methods keep no state and can be called in any order.
qint64 beforeSlash(const QString& text) {
    return kestrin::longLongValue(text.section(QLatin1Char('/'), 0, 0));
}

}  // namespace

std::optional<qint64> ProductionScriptProgress::eighthsFromPagesText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() > 2) {
        return std::nullopt;
    }
    // "3 7/8" gives 3 * 8 + 7 = 31. Two spaces between the parts make three parts, which gives no
    // value.
    if (parts.size() == 2) {
        return kestrin::longLongValue(parts[0]) * 8 + beforeSlash(parts[1]);
    }
    return beforeSlash(text);
}

std::optional<qint64> ProductionScriptProgress::secondsFromTimeText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    switch (parts.size()) {
        case 1:
            // Commas are removed first, so "1,200" is read as 1200 seconds.
            return kestrin::longLongValue(QString(parts[0]).remove(QLatin1Char(',')));
        case 2:
            return kestrin::longLongValue(parts[0]) * 60 + kestrin::longLongValue(parts[1]);
        case 3:
            // "1:30:00" gives 3600 + 30 * 60 + 0 = 5400.
            return kestrin::longLongValue(parts[0]) * 3600 + kestrin::longLongValue(parts[1]) * 60 +
                   kestrin::longLongValue(parts[2]);
        default:
            return std::nullopt;
    }
}

QString ProductionScriptProgress::pagesText(qint64 eighths) {
    return kestrin::stringWithPages(eighths);
}

QString ProductionScriptProgress::timeText(qint64 seconds) {
    return kestrin::stringWithHoursMinutesSeconds(seconds);
}

QString ProductionScriptProgress::scheduleLabel(qint64 days, ScheduleTone* tone) {
    // The label drops the sign, so -5 and 5 both give "5 days" and only the tone tells them apart.
    // A caller that doesn't need it may pass null.
    if (tone) {
        *tone = days > 0 ? ScheduleTone::Ahead
                         : (days < 0 ? ScheduleTone::Behind : ScheduleTone::OnSchedule);
    }
    if (days == 0) {
        return Tr::tr("on schedule");
    }
    if (days == 31 || days == -31) {
        return Tr::tr(">30 days");
    }
    return Tr::tr("%1 days").arg(days < 0 ? -days : days);
}

}  // namespace tarvo
