/*
 * Turns a version into its PDF by finding the report, putting its days in unit order and wrapping
 * each day's print in a function that waits for the page settings. The assembly gets these pieces
 * together with the all-units maker, and a file that was written is then stored with the version.
 * The list of units is built from the same sorted days and the same lookup of a day's unit, so its
 * order follows that of the pieces.
 */
#include "app/production_reports/production_report_version_printing.h"

#include "app/production_reports/tr.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

namespace tarvo {

using production_reports::Tr;

namespace {

// The report's live days in unit order.
kestrin::RecordList<kestrin::ProductionReportDay> daysInUnitOrder(
    kestrin::Production& production, kestrin::RetainedRecords<kestrin::ProductionReportDay>& days,
    const QString& productionReportUUID) {
    // The caller's holder keeps the days retained and ends up sorted too; what is returned is a
    // copy of its list.
    kestrin::retainProductionReportDaysForProductionReportUUID(production, days.list(),
                                                               productionReportUUID);
    kestrin::sortProductionReportDaysByUnitSortOrder(production, days.list());
    return days.list();
}

// Follows the day to its shoot day, that one's board and the board's unit, and gives null as soon
// as one of them cannot be found.
kestrin::UnitPtr unitOfDay(kestrin::Production& production,
                           const kestrin::ProductionReportDay& day) {
    const auto shootDay =
        kestrin::getRecordForUUID<kestrin::StripBoardDay>(production, day.stripBoardDayUUID());
    const auto board = shootDay ? kestrin::getRecordForUUID<kestrin::StripBoard>(
                                      production, shootDay->stripBoardUUID())
                                : nullptr;
    return board ? kestrin::getRecordForUUID<kestrin::Unit>(production, board->unitUUID())
                 : nullptr;
}

}  // namespace

QStringList ProductionReportVersionPrinting::unitUUIDsOfReport(
    kestrin::Production& production, const QString& productionReportUUID) {
    kestrin::RetainedRecords<kestrin::ProductionReportDay> held(production);
    QStringList units;
    for (const auto& day : daysInUnitOrder(production, held, productionReportUUID)) {
        const auto unit = unitOfDay(production, *day);
        // A unit keeps the place of its first day: days of units A, B and A give A, B.
        if (unit && !units.contains(unit->unitUUID())) {
            units.append(unit->unitUUID());
        }
    }
    return units;
}

ProductionReportPdfAssembly::Result ProductionReportVersionPrinting::generate(
    kestrin::Production& production, const kestrin::ProductionReportVersionPtr& version,
    const ProductionReportPdfAssembly::ConfirmSettings& confirm,
    const ProductionReportPrinting& printing) {
    ProductionReportPdfAssembly::Result refused;
    if (!version) {
        // Without a version the result is empty and carries no error text, unlike the refusal
        // below.
        return refused;
    }
    const auto report = kestrin::getRecordForUUID<kestrin::ProductionReport>(
        production, version->productionReportUUID());
    // Both makers are required before anything is assembled, whatever the number of days.
    if (!report || !printing.makeUnitDayReport || !printing.makeAllUnitsReport) {
        refused.error = Tr::tr("The production report cannot be printed.");
        return refused;
    }
    kestrin::RetainedRecords<kestrin::ProductionReportDay> held(production);
    // A report without days prints its all-units summary alone.
    const auto days = daysInUnitOrder(production, held, report->productionReportUUID());
    // True for exactly one day, not for none. It goes to the assembly and also reaches the day's
    // report as its showSummaryInfo.
    const bool singleDay = days.size() == 1;
    std::vector<ProductionReportPdfAssembly::DayPiece> pieces;
    for (const auto& day : days) {
        const auto unit = unitOfDay(production, *day);
        const QString unitTitle = unit ? unit->title() : QString();
        // The settings are known only when the assembly calls the function. The records and the
        // title are captured by value and so stay held by the piece, while the production and the
        // makers are references that must outlive it.
        pieces.push_back({unitTitle, [&production, &printing, report, day, version, unitTitle,
                                      singleDay](const kestrin::MasterReportSettingPtr& settings) {
                              return printing.makeUnitDayReport(production, report, day, version,
                                                                settings, unitTitle, singleDay);
                          }});
    }
    auto result = ProductionReportPdfAssembly::assemble(
        confirm, singleDay,
        [&production, &printing, report, version](const kestrin::MasterReportSettingPtr& settings) {
            return printing.makeAllUnitsReport(production, report, version, settings);
        },
        pieces);
    // No path means there is no file to store, so the assembly's result goes back as it is, with
    // whatever error it holds.
    if (result.path.isEmpty()) {
        return result;
    }
    // The approval is read after the assembly, just before the file is stored, and decides the
    // status stored with it.
    const bool approved = kestrin::isProductionReportVersionApprovedForVersionUUID(
        production, version->productionReportVersionUUID());
    ProductionReportPdfAssembly::storeForVersion(production, version, approved, result.path,
                                                 &result.error);
    return result;
}

}  // namespace tarvo
