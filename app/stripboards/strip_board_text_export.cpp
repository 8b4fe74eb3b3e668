/*
 * Turns the schedule's rows into comma-separated text and writes it to a file. The rows are walked
 * once from the top: a day row only sets the label that the strip rows below it carry, and each
 * strip row becomes one line. Every line has the same 14 columns, two for the day and twelve for
 * the strip, and each value passes through field so that a comma inside it can't shift the
 * columns.
 */
#include "app/stripboards/strip_board_text_export.h"

#include "app/common/record_lookup.h"
#include "app/stripboard_reports/report_day_range.h"
#include "app/stripboards/tr.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_repository.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTime>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using namespace kestrin;

namespace {

// "<name>,<date>" of a shoot day: its title as the report sheets give it, and its date on the
// calendar, else "Not Scheduled".
QString dayLabel(Production& production, const StripBoard& board, const StripBoardDay& day,
                 const QString& startDate) {
    // A date needs both a calendar on the board and a start date for its phase. The day's number
    // within the phase is then counted from that start date.
    const QString date =
        !board.calendarUUID().isEmpty() && !startDate.isEmpty()
            ? localizedShortDateStringWithWeekdayForDays(day.phaseDayNumber(), startDate)
            : Tr::tr("Not Scheduled");
    // The two parts are quoted separately and the comma between them is added afterwards. Quoting
    // the joined label would turn two columns into one.
    return StripBoardTextExport::field(
               ReportDayRange::titleForStripBoardDay(production, board, day)) +
           QLatin1Char(',') + StripBoardTextExport::field(date);
}

// Worked out only for a non-scene strip with a start time and a duration above zero; any other
// strip gets an empty field. A start of 09:30:00 with 45 minutes adds 2700 seconds and gives
// 10:15:00. QTime wraps at midnight, so 23:30:00 with 90 minutes gives 01:00:00.
QString endTime(const Strip& strip) {
    if (strip.stripType() != kestrin::kNonSceneStrip || strip.durationMinutes() <= 0 ||
        strip.scheduledTime().isEmpty()) {
        return QString();
    }
    const QTime start = QTime::fromString(strip.scheduledTime(), QStringLiteral("HH:mm:ss"));
    if (!start.isValid()) {
        return QString();
    }
    return localizedTimeFromDate(
        start.addSecs(strip.durationMinutes() * 60).toString(QStringLiteral("HH:mm:ss")));
}

// Collects the raw values in column order and quotes them all in one pass at the end, so a value
// added to the list needs no quoting of its own. The two branches on the strip's type must add the
// same number of fields.
QString stripLine(Production& production, const Strip& strip) {
    QStringList fields{strip.title(), strip.description()};
    if (strip.stripType() == kestrin::kSceneStrip) {
        fields << titleForKey<IntExt>(production, strip.intExtUUID())
               << (strip.sceneLocationUUID().isEmpty()
                       ? QString()
                       : titleForSceneLocationUUID(production, strip.sceneLocationUUID()))
               << titleForKey<DayNight>(production, strip.dayNightUUID());
    } else {
        // INT/EXT, set and day/night belong to scenes. Three empty fields stand in for them here,
        // so that the location stays the sixth value of the strip.
        fields << QString() << QString() << QString();
    }
    // A strip without a location is not looked up at all, and a location whose record isn't found
    // gives an empty field as well.
    const auto location = strip.locationUUID().isEmpty()
                              ? nullptr
                              : getRecordForUUID<Location>(production, strip.locationUUID());
    fields << (location ? locationWithAddress(*location) : QString());
    fields << stringWithHoursMinutes(strip.estimatedSetupMinutes())
           << stringWithHoursMinutes(strip.durationMinutes())
           << stringWithHoursMinutes(strip.estimatedBreakdownMinutes());
    fields << (strip.scheduledTime().isEmpty() ? QString()
                                               : localizedTimeFromDate(strip.scheduledTime()));
    fields << endTime(strip);
    fields << (strip.completedDate().isEmpty()
                   ? QString()
                   : localizedShortDateStringForDays(1, strip.completedDate()));
    QStringList written;
    for (const QString& value : fields) {
        written.append(StripBoardTextExport::field(value));
    }
    return written.join(QLatin1Char(','));
}

}  // namespace

QString StripBoardTextExport::suggestedFileName(const QString& title) {
    return QStringLiteral("%1.txt").arg(stringByStrippingIllegalFileNameCharacters(title));
}

QString StripBoardTextExport::field(const QString& value) {
    // A lone carriage return counts too, since a reader may take it for the end of a line.
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'))) {
        return value;
    }
    QString quoted = value;
    // Inner quotes are doubled before the outer ones are added; the other way round would double
    // the outer pair too. The value Car, "red" becomes "Car, ""red""".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString StripBoardTextExport::text(Production& production, const StripBoard& board,
                                   const std::vector<ScheduledEntity>& rows) {
    // The phase's start date is the same for every day, so it is looked up once before the loop.
    // It stays empty without a calendar or a phase, and dayLabel then writes "Not Scheduled".
    QString startDate;
    if (!board.calendarUUID().isEmpty()) {
        if (const auto phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
                production, board.calendarUUID(), board.phaseUUID())) {
            startDate = phase->startDate();
        }
    }
    QString text;
    // Strips above the first day get two empty day fields, so every line has the same columns.
    QString label = QStringLiteral(",");
    for (const ScheduledEntity& row : rows) {
        if (row.isDay() && row.day()) {
            // The label holds until the next day row, so a strip belongs to the nearest day above
            // it. A day row writes no line itself, which means a day without strips doesn't appear
            // in the export.
            label = dayLabel(production, board, *row.day(), startDate);
        } else if (row.isStrip() && row.strip()) {
            text +=
                label + QLatin1Char(',') + stripLine(production, *row.strip()) + QLatin1Char('\n');
        }
    }
    return text;
}

bool StripBoardTextExport::write(const QString& path, const QString& text, QString* error) {
    // The three steps run in order and stop at the first failure. QSaveFile writes to a temporary
    // file that replaces the target only on commit. The file is not opened in text mode, so line
    // ends stay "\n" on every platform.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

}  // namespace tarvo
