// What the production report editor decides apart from its widgets: who may add and delete
// versions, what a typed number field counts, the pages text of eighths, whether a date is free,
// whether the report may be saved (and what the editor tells while it may not), and the colour a
// new version takes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/production_report.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tarvo {

// Main thread (reads the production and the user defaults).
class ProductionReportEditorRules {
public:
    // The file owner, or a participant with the schedule-owner or paperwork role on any unit.
    static bool canManageProductionReports(kestrin::Production& production);
    // The number a field's text starts with ("12 scenes" counts 12); 0 when it starts with none.
    static qint64 integerValue(const QString& text);
    // "5/8", "2 1/8".
    static QString pagesText(qint64 eighths);
    // The day a typed report date names, in the short date form the field shows ("3/4/25", a
    // four-digit year taken as typed); nothing for an empty or unreadable text, or a year outside
    // 1 to 9999.
    static std::optional<QDate> typedDate(const QString& text);
    // Another live report has the date.
    static bool dateTakenByAnotherReport(kestrin::Production& production, const QDate& date,
                                         const QString& productionReportUUID);
    // Why Save is offered or not: once a date was chosen or a field's editing ended (`edited`),
    // for a new report as for a stored one. A date brought in (a new report's, or a changed one)
    // that another live report has is never saved: no two live reports share a date.
    enum class SaveState { Ready, NothingChanged, DateTaken };
    static SaveState saveState(kestrin::Production& production,
                               const kestrin::ProductionReport& report, bool addingNewReport,
                               const QString& selectedDate, bool edited);
    // The line the editor shows while Save is not offered for a date another report has; empty
    // otherwise (a report with nothing changed says nothing).
    static QString saveHint(SaveState state);
    // The colour of the version that will stand at `numberInList` (from 1): the colour remembered
    // for that place, white when none; a first use remembers white there.
    static QString colorForNewVersion(qint64 numberInList);
};

}  // namespace tarvo
