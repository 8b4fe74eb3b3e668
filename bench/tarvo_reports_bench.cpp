// The printed reports against bare painting, on the real production (bench_real_production.h) of
// 2,000 and of 8,000 strips over 120 days: each report of the stripboard's whole range made and
// printed to PDF, against a plain QPdfWriter loop writing the same texts and lines of its
// finished layout at the same places. Goals at 2,000 and at 8,000 strips: every report (the
// shooting schedule, the printed stripboard in the board's 12-field strip style, the Schedule, the
// scenes schedule and every Day-Out-of-Days: cast, the first department's elements, locations,
// special equipment, the board alone as one of several) at most 2x its painting, the department's
// elements at most 2x the bare read of the department's bookings plus the painting (SQLite's own
// steps over those bookings take longer than the painting: the painting alone is shown beside it
// without a goal); besides, the
// Schedule under 1 s at 2,000 strips and every report under 5 s at 8,000. Without goals, where the
// time of the shooting schedule and the printed stripboard goes at 2,000 strips: making it alone
// against printing it alone, and printing it alone against the bare painting. All in the same
// run; files go to a temporary folder that is removed.

#include "app/reports/report_dood.h"
#include "app/reports/report_dood_department_elements.h"
#include "app/reports/report_dood_locations.h"
#include "app/reports/report_printer.h"
#include "app/reports/report_scenes_schedule.h"
#include "app/reports/report_shooting_schedule.h"
#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"
#include "app/stripboard_reports/report_dood_special_equipment.h"
#include "app/stripboard_reports/report_schedule.h"
#include "app/stripboard_reports/report_stripboard.h"
#include "bench_bare_read.h"
#include "bench_real_production.h"
#include "bench_report_printing.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/master_report_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kSizes[] = {2000, 8000};
constexpr int kDecidingSize = 2000;
constexpr double kLargestReportCeiling = 5000;  // ms, at 8,000 strips

// One size's open file with its board's first and last day and its first department of the
// breakdown.
struct OpenedBoard {
    std::unique_ptr<Production> production;
    StripBoardPtr board;
    StripBoardDayPtr firstDay;
    StripBoardDayPtr lastDay;
    DepartmentPtr department;
};

std::map<int, OpenedBoard> g_boards;
MasterReportSettingPtr g_settings;
QString g_folder;

void openBoard(int strips) {
    OpenedBoard& opened = g_boards[strips];
    const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
    opened.production = tarvo::bench::openRealProductionFile(file.path);
    opened.board = getRecordForUUID<StripBoard>(*opened.production, file.stripBoardUUID);
    RetainedRecords<StripBoardDay> days(*opened.production);
    retainStripBoardDaysForStripBoardUUID(*opened.production, days.list(), file.stripBoardUUID);
    for (const auto& day : days) {
        if (!opened.firstDay || day->phaseDayNumber() < opened.firstDay->phaseDayNumber()) {
            opened.firstDay = day;
        }
        if (!opened.lastDay || day->phaseDayNumber() > opened.lastDay->phaseDayNumber()) {
            opened.lastDay = day;
        }
    }
    RetainedRecords<Department> departments(*opened.production);
    departments.retainAll();
    for (const auto& department : departments) {
        if (department->title() == QLatin1String("Department 1")) {
            opened.department = department;
        }
    }
    if (!opened.department) {
        qFatal("the real production has no first department");
    }
}

using MakeReport = std::function<std::unique_ptr<tarvo::BaseReport>(const OpenedBoard&)>;

// A report of the benchmark: its name, how it is made from the open board, its goal at every size
// (a ratio to its floor) and its ceiling in ms at the deciding size, if any, and whether its floor
// reads the department's bookings besides the painting.
struct ReportKind {
    const char* name;
    MakeReport make;
    std::optional<double> goal;
    std::optional<double> ceiling;
    bool floorReadsBookings = false;
};

const std::vector<ReportKind>& reportKinds() {
    static const std::vector<ReportKind> kinds = {
        {"ShootingSchedule",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportShootingSchedule>(
                 *b.production, b.board, g_settings, *b.firstDay, *b.lastDay);
         },
         2.0, std::nullopt},
        {"PrintedStripboard",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportStripboard>(*b.production, b.board, g_settings,
                                                              true, *b.firstDay, *b.lastDay, false);
         },
         2.0, std::nullopt},
        {"Schedule",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportSchedule>(*b.production, b.board, g_settings,
                                                            *b.firstDay, *b.lastDay);
         },
         2.0, 1000.0},
        {"ScenesSchedule",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportScenesSchedule>(*b.production, g_settings);
         },
         2.0, std::nullopt},
        {"CastDayOutOfDays",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportDooD>(*b.production, b.board, g_settings,
                                                        *b.firstDay, *b.lastDay);
         },
         2.0, std::nullopt},
        {"DepartmentElementsDayOutOfDays",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportDOODDepartmentElements>(
                 *b.production, b.board, *b.department, g_settings, *b.firstDay, *b.lastDay);
         },
         2.0, std::nullopt, true},
        {"LocationsDayOutOfDays",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportDOODLocations>(*b.production, b.board, g_settings,
                                                                 *b.firstDay, *b.lastDay);
         },
         2.0, std::nullopt},
        {"SpecialEquipmentDayOutOfDays",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportDooDSpecialEquipment>(
                 *b.production, b.board, g_settings, *b.firstDay, *b.lastDay);
         },
         2.0, std::nullopt},
        {"BoardsDayOutOfDays",
         [](const OpenedBoard& b) {
             return std::make_unique<tarvo::ReportDOODMultipleStripBoards>(
                 RecordList<StripBoard>{b.board}, *b.production, g_settings);
         },
         2.0, std::nullopt},
    };
    return kinds;
}

using tarvo::bench::paintBare;

// The report made and printed to PDF.
void MadeAndPrinted(benchmark::State& state, const ReportKind* kind, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        const auto report = kind->make(opened);
        tarvo::ReportPrinter::printToFile(*report, g_folder + QStringLiteral("/report.pdf"));
    }
}

// Its finished layout painted by nothing but QPainter.
void BarePainting(benchmark::State& state, const ReportKind* kind, int strips) {
    const auto report = kind->make(g_boards.at(strips));
    for (auto _ : state) {
        paintBare(report->layout(), report->pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

// Each live booking in a live section of the department, as the report reads them, stepped by a
// plain statement, and the report's finished layout painted by nothing but QPainter.
void BareBookingsReadAndPainting(benchmark::State& state, const ReportKind* kind, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    const auto report = kind->make(opened);
    const QList<QByteArray> department = {opened.department->key().toUtf8()};
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvo::bench::readBare(
            opened.production->database(),
            "SELECT se.rowid, se.ElementUUID, sd.StripUUID FROM tblStripDepartment sd JOIN "
            "tblStripDepartmentElement se ON se.StripDepartmentUUID = sd.StripDepartmentUUID WHERE "
            "sd.DepartmentUUID = ? AND sd.DeletedFlag = 0 AND se.DeletedFlag = 0",
            department));
        paintBare(report->layout(), report->pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

// Evidence of where a report's time goes: making it alone (reading and laying out, no printing),
// and printing one made before, through the report's own printer.
void MadeAlone(benchmark::State& state, const ReportKind* kind, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        const auto report = kind->make(opened);
        benchmark::DoNotOptimize(report->pageCount());
    }
}

void PrintedAlone(benchmark::State& state, const ReportKind* kind, int strips) {
    const auto report = kind->make(g_boards.at(strips));
    for (auto _ : state) {
        tarvo::ReportPrinter::printToFile(*report, g_folder + QStringLiteral("/report.pdf"));
    }
}

std::string nameOf(const std::string& what, int strips) {
    return what + "_" + std::to_string(strips);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    g_folder = folder.path();
    tarvo::bench::printOnLetterPages();
    g_settings = newMasterReportSetting();
    // Names and labels outlive the run that reads them.
    std::deque<std::string> texts;
    const auto kept = [&texts](std::string text) {
        return texts.emplace_back(std::move(text)).c_str();
    };
    std::vector<tarvo::bench::Ratio> ratios;
    const auto add = [&](const std::string& name, int strips, auto run, const ReportKind* kind) {
        const char* registered = kept(nameOf(name, strips));
        benchmark::RegisterBenchmark(registered, run, kind, strips)->Unit(benchmark::kMillisecond);
        return registered;
    };
    for (int strips : kSizes) {
        openBoard(strips);
        const std::string size = " of " + std::to_string(strips) + " strips";
        for (const ReportKind& kind : reportKinds()) {
            const char* made = add(kind.name, strips, MadeAndPrinted, &kind);
            const char* bare =
                add(std::string("Bare") + kind.name + "Painting", strips, BarePainting, &kind);
            const char* label = kept(std::string(kind.name) + size + " made and printed to PDF");
            const char* floor = bare;
            if (kind.floorReadsBookings) {
                floor = add(std::string("Bare") + kind.name + "BookingsReadAndPainting", strips,
                            BareBookingsReadAndPainting, &kind);
                ratios.emplace_back(kept(std::string(kind.name) + size +
                                         " made and printed, against the bare painting alone"),
                                    made, bare);
            }
            ratios.emplace_back(
                label, made, floor, kind.goal,
                strips == kDecidingSize ? kind.ceiling : std::optional(kLargestReportCeiling));
        }
        if (strips != kDecidingSize) {
            continue;
        }
        // Evidence without goals: making against printing, printing against the bare painting.
        for (const ReportKind& kind : reportKinds()) {
            const std::string name = kind.name;
            if (name != "ShootingSchedule" && name != "PrintedStripboard") {
                continue;
            }
            const char* alone = add(name + "MadeAlone", strips, MadeAlone, &kind);
            const char* printed = add(name + "PrintedAlone", strips, PrintedAlone, &kind);
            ratios.emplace_back(kept(name + size + " made alone, against printing it alone"), alone,
                                printed);
            ratios.emplace_back(kept(name + size + " printed alone, against the bare painting"),
                                printed, kept(nameOf("Bare" + name + "Painting", strips)));
        }
    }
    tarvo::bench::runAndPrintRatios(argc, argv, ratios);
    for (auto& [strips, opened] : g_boards) {
        opened.board.reset();
        opened.firstDay.reset();
        opened.lastDay.reset();
        opened.department.reset();
        opened.production->closeDatabase();
    }
    return 0;
}
