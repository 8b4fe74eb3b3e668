/*
 * Holds the stripboard window's report items as one constant table, given out as a span. An entry
 * joins a name and a title to a number, the action to run on a window, and a condition or null.
 * Ten entries start a report by its constant from the reports menu; the two for selected strips
 * and the extras breakdown call print methods of the window.
 */
#include "app/stripboards/strip_board_report_items.h"

#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_reports_menu.h"
#include "app/stripboards/strip_board_view_controller.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using Reports = StripBoardReportsMenu;
using Window = StripBoardViewController;

// The selected rows print only when there are some.
bool rowsSelected(const Window& window) {
    // Reads the table's selection at each call, so the answer must be asked for again after the
    // selection changes. The window needs its schedule view controller and table by then, as both
    // pointers are followed directly.
    return !window.scheduleViewController()->tableView()->selectedRows().isEmpty();
}

// The titles are only marked for translation and stay in English here, so whoever shows one has to
// translate it in the same "tarvo::stripboards" context. The lambdas capture nothing and work on
// the window they are given, which lets them stand in a constant table. The numbers rise down the
// table without a repeat, jumping from 6 to 40; a new entry should keep its number unique.
constexpr StripBoardReportItem kItems[] = {
    {"mnuRStripboardColor", QT_TRANSLATE_NOOP("tarvo::stripboards", "Stripboard in Color"), 1,
     [](Window& window) { window.startReport(Reports::kStripboardInColor); }, nullptr},
    {"mnuRStripboardBW", QT_TRANSLATE_NOOP("tarvo::stripboards", "Stripboard in Black and White"),
     2, [](Window& window) { window.startReport(Reports::kStripboardInBlackAndWhite); }, nullptr},
    {"mnuRSelectedStripsColor", QT_TRANSLATE_NOOP("tarvo::stripboards", "Selected Strips in Color"),
     3, [](Window& window) { window.printStripboardForSelectedStrips(true); }, rowsSelected},
    {"mnuRSelectedStripsBW",
     QT_TRANSLATE_NOOP("tarvo::stripboards", "Selected Strips in Black and White"), 4,
     [](Window& window) { window.printStripboardForSelectedStrips(false); }, rowsSelected},
    {"mnuRShotList", QT_TRANSLATE_NOOP("tarvo::stripboards", "Shot List"), 5,
     [](Window& window) { window.startReport(Reports::kShotList); }, nullptr},
    // Its options (departments or crew names) follow it in the menu.
    {"mnuRSchedule", QT_TRANSLATE_NOOP("tarvo::stripboards", "One-Line Schedule"), 6,
     [](Window& window) { window.startReport(Reports::kSchedule); }, nullptr},
    {"mnuRShootingSchedule", QT_TRANSLATE_NOOP("tarvo::stripboards", "Shooting Schedule"), 40,
     [](Window& window) { window.startReport(Reports::kShootingSchedule); }, nullptr},
    {"mnuRDOOD", QT_TRANSLATE_NOOP("tarvo::stripboards", "Day Out of Days"), 50,
     [](Window& window) { window.startReport(Reports::kCastDayOutOfDays); }, nullptr},
    {"mnuRDOODSelectedCharacters",
     QT_TRANSLATE_NOOP("tarvo::stripboards", "Day Out of Days for Chosen Characters"), 60,
     [](Window& window) { window.startReport(Reports::kCharactersDayOutOfDays); }, nullptr},
    {"mnuRDOODDepartmental",
     QT_TRANSLATE_NOOP("tarvo::stripboards", "Departmental Day Out of Days"), 70,
     [](Window& window) { window.startReport(Reports::kDepartmentDayOutOfDays); }, nullptr},
    {"mnuRDOODSpecialEquipment",
     QT_TRANSLATE_NOOP("tarvo::stripboards", "Special Equipment Day Out of Days"), 80,
     [](Window& window) { window.startReport(Reports::kSpecialEquipmentDayOutOfDays); }, nullptr},
    {"mnuRDOODLocationsSets",
     QT_TRANSLATE_NOOP("tarvo::stripboards", "Locations and Sets Day Out of Days"), 90,
     [](Window& window) { window.startReport(Reports::kLocationsSetsDayOutOfDays); }, nullptr},
    {"mnuRExtrasBreakdown", QT_TRANSLATE_NOOP("tarvo::stripboards", "Extras Breakdown"), 100,
     [](Window& window) { window.printExtrasBreakdown(); }, nullptr},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run and copies nothing; its
// length follows the table when entries are added.
std::span<const StripBoardReportItem> stripBoardReportItems() {
    return kItems;
}

}  // namespace tarvo
