// Rows are sorted by name without regard to case: a location by its name, a set by its title.

#include "app/reports/report_dood_locations.h"

#include "kestrin/breakdown/dood_calculation.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/settings/production_setting_keys.h"

namespace tarvo {

namespace {

QString nameOf(const kestrin::RecordPtr& record) {
    if (const auto location = std::dynamic_pointer_cast<kestrin::Location>(record)) {
        return location->locationName();
    }
    if (const auto set = std::dynamic_pointer_cast<kestrin::SceneLocation>(record)) {
        return set->title();
    }
    return {};
}

// The row of a location or a set once its codes are computed.
template <class R>
DayOutOfDaysRow rowOf(const R& record, bool drawn, const QString& name, bool isSet,
                      const QString& unknownDate) {
    DayOutOfDaysRow row;
    row.drawn = drawn;
    row.name = name;
    row.isSet = isSet;
    row.codes = record.doodCodes();
    const bool known = unknownDate.isEmpty();
    row.totals = {
        QString::number(record.travelDays()),      QString::number(record.workDays()),
        QString::number(record.blockedDays()),     known ? record.startDate() : unknownDate,
        known ? record.finishDate() : unknownDate, QString::number(record.totalDays())};
    return row;
}

}  // namespace

ReportDOODLocations::ReportDOODLocations(kestrin::Production& production,
                                         const kestrin::StripBoardPtr& stripBoard,
                                         const kestrin::MasterReportSettingPtr& settings,
                                         const kestrin::StripBoardDay& firstDay,
                                         const kestrin::StripBoardDay& lastDay)
    // Headed by its own name: under the special equipment report's title, a page of locations
    // and sets would read as the wrong report.
    : DayOutOfDaysReport(
          production, stripBoard, settings,
          QStringLiteral("%1 - Locations and Sets Day Out of Days").arg(stripBoard->title()),
          kestrin::OSKELARLocationsDOODZoomPercentage,
          {QStringLiteral("Travel"), QStringLiteral("Work"), QStringLiteral("Holiday"),
           QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Total")},
          false) {
    const kestrin::ReadSnapshot reading(production.database());
    const kestrin::DoodBoard board = kestrin::DoodBoard::forStripBoard(production, *stripBoard);
    kestrin::RetainedRecords<kestrin::Record> places(production);
    kestrin::retainLocationSetsForDoodBoard(production, places.list(), board);
    kestrin::mergeSort(places.list(),
                       [](const kestrin::RecordPtr& later, const kestrin::RecordPtr& earlier) {
                           return nameOf(later).compare(nameOf(earlier), Qt::CaseInsensitive) < 0;
                       });

    const kestrin::RecordList<kestrin::StripBoardDay>& days = gatheredDays();
    const QString unknownDate = hasCalendar() ? QString() : QStringLiteral("?");
    for (const kestrin::RecordPtr& place : places) {
        if (const auto location = std::dynamic_pointer_cast<kestrin::Location>(place)) {
            location->setDoodCodes(QStringList(qsizetype(days.size())));
            kestrin::calculateDOODForStripBoard(production, *location, board, days);
            mutableRows().push_back(rowOf(*location, !location->locationUUID().isEmpty(),
                                          location->locationName(), false, unknownDate));
        } else if (const auto set = std::dynamic_pointer_cast<kestrin::SceneLocation>(place)) {
            set->setDoodCodes(QStringList(qsizetype(days.size())));
            kestrin::calculateDOODForStripBoard(production, *set, board, days);
            mutableRows().push_back(rowOf(*set, !set->sceneLocationUUID().isEmpty(),
                                          QStringLiteral("* %1").arg(set->title()), true,
                                          unknownDate));
        } else {
            DayOutOfDaysRow blank;
            blank.drawn = false;
            mutableRows().push_back(std::move(blank));
        }
    }
    keepRange(firstDay.stripBoardDayUUID(), lastDay.stripBoardDayUUID());
    layOutReport();
}

void ReportDOODLocations::layOutAfterRows(ReportLayout& layout, qreal y, bool pageHoldsSet) {
    if (!pageHoldsSet) {
        return;
    }
    const qreal p = percentage();
    layout.addText(QRectF(leftMargin(), y, kColumnWidth * p, kRowHeight * p),
                   QStringLiteral("* Set"), kestrin::BundledFonts::generalFont(8.0 * p));
}

}  // namespace tarvo
