/*
 * Turns a stored report into a list of deferred page makers and hands them to the assembly, which
 * gets one maker for the all-units report and one for each shoot day. The days are sorted before
 * the makers are built, so the order of the pieces is the unit order. No report is constructed
 * here until a maker is called with its settings.
 */
#include "app/production_reports/production_report_all_units_pdf.h"

#include "app/production_reports/production_report_all_units.h"
#include "app/production_reports/production_report_unit_day.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

namespace tarvo {

namespace {

// The title of the day's unit; empty when the day, its board or its unit is gone.
QString unitTitle(kestrin::Production& production, const kestrin::ProductionReportDay& reportDay) {
    // Follows day to board to unit, and a null at one step passes through the rest, so a broken
    // chain ends in an empty title and the day still prints.
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(
        production, reportDay.stripBoardDayUUID());
    const auto board =
        day ? kestrin::getRecordForUUID<kestrin::StripBoard>(production, day->stripBoardUUID())
            : nullptr;
    const auto unit =
        board ? kestrin::getRecordForUUID<kestrin::Unit>(production, board->unitUUID()) : nullptr;
    return unit ? unit->title() : QString();
}

}  // namespace

ProductionReportPdfAssembly::Result ProductionReportAllUnitsPdf::print(
    kestrin::Production& production, const ProductionReportPdfAssembly::ConfirmSettings& confirm,
    const QString& productionReportUUID, const QString& productionReportVersionUUID) {
    kestrin::RetainedRecords<kestrin::ProductionReportDay> reportDays(production);
    kestrin::retainProductionReportDaysForProductionReportUUID(production, reportDays.list(),
                                                               productionReportUUID);
    kestrin::sortProductionReportDaysByUnitSortOrder(production, reportDays.list());
    // Exactly one day counts as single. A report with no days takes the other path, with an empty
    // list of pieces.
    const bool singleDay = reportDays.size() == 1;
    std::vector<ProductionReportPdfAssembly::DayPiece> pieces;
    for (const auto& reportDay : reportDays) {
        const QString title = unitTitle(production, *reportDay);
        const QString dayUUID = reportDay->productionReportDayUUID();
        // Strings and the flag are captured by value, since title and dayUUID end with the loop
        // pass; the production is captured by reference and must outlive the makers.
        pieces.push_back(
            {title, [&production, productionReportUUID, productionReportVersionUUID, dayUUID, title,
                     singleDay](const kestrin::MasterReportSettingPtr& settings) {
                 return std::make_unique<ReportProductionReport>(
                     production, settings, productionReportUUID, dayUUID,
                     productionReportVersionUUID, title, singleDay);
             }});
    }
    // Passed even for a single day; the singleDay flag tells the assembly which case it has.
    const auto makeAllUnits = [&production, productionReportUUID, productionReportVersionUUID](
                                  const kestrin::MasterReportSettingPtr& settings) {
        return std::make_unique<ReportProductionReportAllUnits>(
            production, settings, productionReportUUID, productionReportVersionUUID);
    };
    return ProductionReportPdfAssembly::assemble(confirm, singleDay, makeAllUnits, pieces);
}

}  // namespace tarvo
