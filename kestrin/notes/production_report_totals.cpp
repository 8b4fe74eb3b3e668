/*
 * Adds up the figures of one production report and of those before it by walking the live reports
 * in date order and stopping at the one asked for. Earlier reports feed the previous figures; the
 * report itself feeds today's figures, the scene lists, the days and the units; both feed the
 * added-less-cut sums. Links, shoot days and boards are read before the walk, and countedDay
 * decides for each link whether its shoot day counts.
 */
#include "kestrin/notes/production_report_totals.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board.h"

#include <QHash>

namespace kestrin {

namespace {

void appendJoined(QString& list, const QString& text) {
    // Tests the list and not the text: "", "12", "" and "14" give "12, , 14".
    if (!list.isEmpty()) {
        list += QStringLiteral(", ");
    }
    list += text;
}

// The shoot day of the report day when it counts for the unit; null otherwise (also when it or
// its board is gone and a unit is asked for).
StripBoardDayPtr countedDay(Production& production, const ProductionReportDay& reportDay,
                            const std::optional<QString>& unitUUID) {
    StripBoardDayPtr day =
        getRecordForUUID<StripBoardDay>(production, reportDay.stripBoardDayUUID());
    // With no unit asked for, the day goes back as found, null included; the walk then adds empty
    // texts for a null one.
    if (!unitUUID || !day) {
        return day;
    }
    const auto board = getRecordForUUID<StripBoard>(production, day->stripBoardUUID());
    return board && board->unitUUID() == *unitUUID ? day : nullptr;
}

}  // namespace

void ProductionReportShotFigures::add(const StripBoardDay& day) {
    scenes += day.numberOfScenesShot();
    eighths += day.eighthsShot();
    setups += day.totalSetups();
    seconds += day.setupsMinutes();
    retakeScenes += day.numberOfRetakesShot();
    retakeEighths += day.retakesEighthsShot();
}

ProductionReportShotFigures ProductionReportShotFigures::operator+(
    const ProductionReportShotFigures& other) const {
    // The order must match the fields' declaration: all six are qint64, so a swapped pair would
    // still compile.
    return {scenes + other.scenes,
            eighths + other.eighths,
            setups + other.setups,
            seconds + other.seconds,
            retakeScenes + other.retakeScenes,
            retakeEighths + other.retakeEighths};
}

void ProductionReportSceneLists::add(const StripBoardDay* day) {
    appendJoined(scenesShot, day ? day->scenesShotList() : QString());
    appendJoined(partialScenesShot, day ? day->partialScenesShotList() : QString());
    appendJoined(scheduledNotShot, day ? day->scheduledButNotShotList() : QString());
    appendJoined(notScheduledShot, day ? day->notScheduledButShotList() : QString());
    appendJoined(additionalSetups, day ? day->additionalSetupsList() : QString());
}

ProductionReportTotals productionReportTotalsForProductionReportUUID(
    Production& production, const QString& productionReportUUID,
    const std::optional<QString>& unitUUID) {
    ProductionReportTotals totals;
    RetainedRecords<ProductionReport> reports(production);
    retainProductionReportsAll(production, reports.list());
    // Must come before the walk, which takes every report it meets ahead of the wanted one as an
    // earlier one.
    sortProductionReportsByDate(reports.list());
    // Every report's days, their shoot days and boards read at once and held while the walk
    // looks them up.
    RetainedRecords<ProductionReportDay> everyReportDay(production);
    retainProductionReportDaysAll(production, everyReportDay.list());
    QHash<QString, RecordList<ProductionReportDay>> daysOfReport;
    for (const auto& reportDay : everyReportDay) {
        // Pushed in link order, which a unit's report keeps and the unit sort falls back on for
        // equal units.
        daysOfReport[reportDay->productionReportUUID()].push_back(reportDay);
    }
    RetainedRecords<StripBoardDay> shootDays(production);
    retainRecordsAll(production, shootDays.list());
    RetainedRecords<StripBoard> boards(production);
    retainRecordsAll(production, boards.list());
    for (const auto& report : reports) {
        // Stands before the key test so that the report's own scenes count too: 3 added and 1 cut,
        // then 0 added and 2 cut, give 2 - 2 = 0.
        totals.addedCutScenes += report->addedScenes() - report->cutScenes();
        totals.addedCutEighths += report->addedEighths() - report->cutEighths();
        if (report->productionReportUUID() != productionReportUUID) {
            for (const auto& reportDay : daysOfReport.value(report->productionReportUUID())) {
                if (const auto day = countedDay(production, *reportDay, unitUUID)) {
                    totals.previous.add(*day);
                }
            }
            continue;
        }
        // A copy, so sorting leaves daysOfReport alone; a report without links gets an empty list.
        RecordList<ProductionReportDay> reportDays = daysOfReport.value(productionReportUUID);
        if (!unitUUID) {
            sortProductionReportDaysByUnitSortOrder(production, reportDays);
        }
        for (const auto& reportDay : reportDays) {
            const auto day = countedDay(production, *reportDay, unitUUID);
            // Only a unit's report skips here; in the all-units report a missing shoot day adds no
            // figures but still reaches lists.add.
            if (unitUUID && !day) {
                continue;
            }
            if (day) {
                totals.today.add(*day);
                totals.days.push_back(day);
                const auto board = getRecordForUUID<StripBoard>(production, day->stripBoardUUID());
                if (board && !totals.units.contains(board->unitUUID())) {
                    totals.units << board->unitUUID();
                }
            }
            totals.lists.add(day.get());
        }
        // Ends the walk, so reports sorted after this one add to nothing, their added and cut
        // scenes included.
        break;
    }
    return totals;
}

}  // namespace kestrin
