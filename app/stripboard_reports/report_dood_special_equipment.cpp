// The totals and dates are those of the whole board, not of the printed range.

#include "app/stripboard_reports/report_dood_special_equipment.h"

#include "kestrin/breakdown/dood_calculation.h"
#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/settings/production_setting_keys.h"

namespace tarvo {

// Computes a code per board day and the totals for each item of special equipment on the board,
// then narrows the columns to the chosen range and lays the report out. The calculation runs over
// all the gathered days first, and keepRange cuts them only afterwards. One DoodBoard is built
// before the loop and serves every item.
ReportDooDSpecialEquipment::ReportDooDSpecialEquipment(
    kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
    const kestrin::MasterReportSettingPtr& settings, const kestrin::StripBoardDay& firstDay,
    const kestrin::StripBoardDay& lastDay)
    : DayOutOfDaysReport(
          production, stripBoard, settings,
          QStringLiteral("%1 - Special Equipment Day Out of Days").arg(stripBoard->title()),
          kestrin::OSKELARSpecialEquipmentDOODZoomPercentage,
          {QStringLiteral("Travel"), QStringLiteral("Work"), QStringLiteral("Holiday"),
           QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Total")},
          false) {
    kestrin::RetainedRecords<kestrin::SpecialEquipment> equipment(production);
    kestrin::retainSpecialEquipmentInStripBoardUUID(production, equipment.list(),
                                                    stripBoard->stripBoardUUID());
    kestrin::sortWithComparison(equipment.list(), &kestrin::sortSpecialEquipmentByTitle);

    const kestrin::RecordList<kestrin::StripBoardDay>& days = gatheredDays();
    const kestrin::DoodBoard board = kestrin::DoodBoard::forStripBoard(production, *stripBoard);
    for (const auto& item : equipment) {
        // One empty code per gathered day, set before the calculation, so the list covers the
        // whole board and not just the range.
        item->setDoodCodes(QStringList(qsizetype(days.size())));
        kestrin::calculateDOODForStripBoard(production, *item, board, days);
        DayOutOfDaysRow row;
        row.drawn = !item->specialEquipmentUUID().isEmpty();
        row.name = item->title();
        row.codes = item->doodCodes();
        // Same order as the six headings above, which have no Hold column; blockedDays goes under
        // Holiday.
        row.totals = {QString::number(item->travelDays()),  QString::number(item->workDays()),
                      QString::number(item->blockedDays()), dateOrUnknown(item->startDate()),
                      dateOrUnknown(item->finishDate()),    QString::number(item->totalDays())};
        mutableRows().push_back(std::move(row));
    }
    // Must follow the loop: the codes were sized and computed against the full list of days, and
    // the rows have to exist before they can be cut to the range.
    keepRange(firstDay.stripBoardDayUUID(), lastDay.stripBoardDayUUID());
    layOutReport();
}

}  // namespace tarvo
