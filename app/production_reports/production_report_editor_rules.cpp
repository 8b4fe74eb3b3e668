/*
 * Keeps the editor's decisions as static functions that take their state as arguments, so the
 * widgets only pass in what they hold and show the answer. Saving is decided in two steps:
 * saveState weighs the date and the edits, and saveHint turns its result into the line to show.
 * Nothing here changes the production; the one thing written is a default colour in the user
 * defaults.
 */
#include "app/production_reports/production_report_editor_rules.h"

#include "app/callsheet_output/call_sheet_version_rules.h"
#include "app/production_reports/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/platform/date_formatter.h"
#include "kestrin/platform/user_defaults.h"

#include <QRegularExpression>

namespace tarvo {

namespace {

// Serves both as the value stored at a place's first use and as the fallback when the stored text
// is empty.
const QString kWhite = QStringLiteral("255|255|255|255");

}  // namespace

bool ProductionReportEditorRules::canManageProductionReports(kestrin::Production& production) {
    return kestrin::currentUserIsFileOwnerOrManager(production);
}

// Reads leading digits with an optional sign and ignores the rest: " -3 cut" gives -3 and "3.5"
// gives 3. A number too long for 64 bits gives 0, as toLongLong does on failure.
qint64 ProductionReportEditorRules::integerValue(const QString& text) {
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[-+]?\\d+"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    return match.hasMatch() ? match.captured().trimmed().toLongLong() : 0;
}

QString ProductionReportEditorRules::pagesText(qint64 eighths) {
    return kestrin::stringWithPages(eighths);
}

std::optional<QDate> ProductionReportEditorRules::typedDate(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    // The formatter the field's text is made with, in the same zone, so the day read is the day
    // shown.
    const std::optional<QDateTime> moment =
        kestrin::DateFormatter::shared(kestrin::DateFormatter::Style::Short,
                                       kestrin::DateFormatter::Style::None,
                                       kestrin::DateFormatter::kUtcZone)
            .parse(typed);
    // A year the stored Date form cannot hold in its four digits is no date either.
    if (!moment || !moment->isValid() || moment->date().year() < 1 ||
        moment->date().year() > 9999) {
        return std::nullopt;
    }
    return moment->date();
}

bool ProductionReportEditorRules::dateTakenByAnotherReport(kestrin::Production& production,
                                                           const QDate& date,
                                                           const QString& productionReportUUID) {
    // The report's own UUID is left out of the search, otherwise a stored report would find its
    // own date taken.
    return kestrin::productionReportExistsWithDateIgnoreProductionReportUUID(production, date,
                                                                             productionReportUUID);
}

ProductionReportEditorRules::SaveState ProductionReportEditorRules::saveState(
    kestrin::Production& production, const kestrin::ProductionReport& report, bool addingNewReport,
    const QString& selectedDate, bool edited) {
    const bool dateChanged = selectedDate != report.productionReportDate();
    // A new report is checked even when its date wasn't changed, since the date it opened with may
    // already be in use. A stored report that keeps its date skips the search, so its numbers can
    // be edited without the date being questioned.
    if (addingNewReport || dateChanged) {
        const QDate date = kestrin::calendarDayFromString(selectedDate);
        if (date.isValid() &&
            dateTakenByAnotherReport(production, date, report.productionReportUUID())) {
            // Returned before the edits are looked at: changed scene counts don't make a report
            // Ready while its date is taken.
            return SaveState::DateTaken;
        }
    }
    // A new report on a free date is still NothingChanged until something is edited or its date
    // differs from the record's.
    return edited || dateChanged ? SaveState::Ready : SaveState::NothingChanged;
}

QString ProductionReportEditorRules::saveHint(SaveState state) {
    using production_reports::Tr;
    switch (state) {
        case SaveState::Ready:
        case SaveState::NothingChanged:
            return QString();
        case SaveState::DateTaken:
            return Tr::tr(
                "You already have a production report for this date. Choose another "
                "date to save this report.");
    }
    return QString();
}

QString ProductionReportEditorRules::colorForNewVersion(qint64 numberInList) {
    const QString key = CallSheetVersionRules::colorDefaultsKey(true, numberInList);
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const QVariant stored = defaults.objectForKey(key);
    if (!stored.isValid()) {
        defaults.setString(key, kWhite);
    }
    // `stored` was read before white was written, so on a first use it is still invalid, its text
    // is empty and the fallback answers.
    const QString text = stored.toString();
    return text.isEmpty() ? kWhite : text;
}

}  // namespace tarvo
