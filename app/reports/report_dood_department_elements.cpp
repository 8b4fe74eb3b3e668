// The totals and dates are those of the whole board, not of the printed range.

#include "app/reports/report_dood_department_elements.h"

#include "kestrin/breakdown/dood_calculation.h"
#include "kestrin/breakdown/element_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/records/element.h"
#include "kestrin/settings/production_setting_keys.h"

namespace tarvo {

ReportDOODDepartmentElements::ReportDOODDepartmentElements(
    kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
    const kestrin::Department& department, const kestrin::MasterReportSettingPtr& settings,
    const kestrin::StripBoardDay& firstDay, const kestrin::StripBoardDay& lastDay)
    : DayOutOfDaysReport(
          production, stripBoard, settings,
          QStringLiteral("%1 - %2 Day Out of Days").arg(stripBoard->title(), department.title()),
          kestrin::OSKELARDepartmentDOODZoomPercentage,
          {QStringLiteral("Travel"), QStringLiteral("Work"), QStringLiteral("Holiday"),
           QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Total")},
          false) {
    const kestrin::ReadSnapshot reading(production.database());
    const kestrin::DoodBoard board = kestrin::DoodBoard::forStripBoard(production, *stripBoard);
    kestrin::RetainedRecords<kestrin::Element> elements(production);
    kestrin::retainElementsForDoodBoardForDepartmentUUID(production, elements.list(), board,
                                                         department.departmentUUID());
    kestrin::sortWithComparison(elements.list(), &kestrin::sortByTitle);

    const kestrin::RecordList<kestrin::StripBoardDay>& days = gatheredDays();
    for (const kestrin::ElementPtr& element : elements) {
        element->setDoodCodes(QStringList(qsizetype(days.size())));
        kestrin::calculateDOODForStripBoard(production, *element, board, days);
        DayOutOfDaysRow row;
        row.drawn = !element->elementUUID().isEmpty();
        row.name = element->title();
        row.codes = element->doodCodes();
        row.totals = {
            QString::number(element->travelDays()),  QString::number(element->workDays()),
            QString::number(element->blockedDays()), dateOrUnknown(element->startDate()),
            dateOrUnknown(element->finishDate()),    QString::number(element->totalDays())};
        mutableRows().push_back(std::move(row));
    }
    keepRange(firstDay.stripBoardDayUUID(), lastDay.stripBoardDayUUID());
    layOutReport();
}

}  // namespace tarvo
