// The printed reports against bare painting, on the real production (bench_real_production.h) of
// 500 and of 2,000 strips over 120 days: the shooting schedule and the printed stripboard (in the
// board's 12-field strip style) of every day, each made and printed to PDF, against a plain
// QPdfWriter loop writing the same texts and lines at the same places (goal: at most 1.5x); and
// the cast Day-Out-of-Days of the 2,000-strip board at 100 %, its codes gathered, laid out and
// printed, against a plain loop drawing the same grid (goal: at most 2x). Without goals, where a
// report's time goes: making it alone against printing it alone, and printing it alone against
// the bare painting. All in the same run; files go to a temporary folder that is removed.

#include "app/reports/report_dood.h"
#include "app/reports/report_printer.h"
#include "app/reports/report_shooting_schedule.h"
#include "app/stripboard_reports/report_stripboard.h"
#include "bench_real_production.h"
#include "bench_report_printing.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/master_report_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <tuple>

namespace {

using namespace kestrin;

constexpr int kSizes[] = {500, 2000};

// One size's open file with its board's first and last day.
struct OpenedBoard {
    std::unique_ptr<Production> production;
    StripBoardPtr board;
    StripBoardDayPtr firstDay;
    StripBoardDayPtr lastDay;
};

std::map<int, OpenedBoard> g_boards;
Production* g_production = nullptr;
StripBoardPtr g_board;
StripBoardDayPtr g_firstDay;
StripBoardDayPtr g_lastDay;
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
}

using tarvo::bench::paintBare;

void ShootingSchedule(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        const tarvo::ReportShootingSchedule report(*opened.production, opened.board, g_settings,
                                                   *opened.firstDay, *opened.lastDay);
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/schedule.pdf"));
    }
}

void BareSchedulePainting(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    const tarvo::ReportShootingSchedule report(*opened.production, opened.board, g_settings,
                                               *opened.firstDay, *opened.lastDay);
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

tarvo::ReportStripboard printedStripboard(const OpenedBoard& opened) {
    return tarvo::ReportStripboard(*opened.production, opened.board, g_settings, true,
                                   *opened.firstDay, *opened.lastDay, false);
}

void PrintedStripboard(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        const tarvo::ReportStripboard report = printedStripboard(opened);
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/stripboard.pdf"));
    }
}

void BareStripboardPainting(benchmark::State& state, int strips) {
    const tarvo::ReportStripboard report = printedStripboard(g_boards.at(strips));
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

// Evidence of where a report's time goes: making it alone (reading and laying out, no printing),
// and printing one made before, through the report's own printer.
void BuildShootingSchedule(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        const tarvo::ReportShootingSchedule report(*opened.production, opened.board, g_settings,
                                                   *opened.firstDay, *opened.lastDay);
        benchmark::DoNotOptimize(report.pageCount());
    }
}

void PrintBuiltShootingSchedule(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    const tarvo::ReportShootingSchedule report(*opened.production, opened.board, g_settings,
                                               *opened.firstDay, *opened.lastDay);
    for (auto _ : state) {
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/schedule.pdf"));
    }
}

void BuildStripboard(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        const tarvo::ReportStripboard report = printedStripboard(opened);
        benchmark::DoNotOptimize(report.pageCount());
    }
}

void PrintBuiltStripboard(benchmark::State& state, int strips) {
    const tarvo::ReportStripboard report = printedStripboard(g_boards.at(strips));
    for (auto _ : state) {
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/stripboard.pdf"));
    }
}

void CastDayOutOfDays(benchmark::State& state) {
    for (auto _ : state) {
        const tarvo::ReportDooD report(*g_production, g_board, g_settings, *g_firstDay, *g_lastDay);
        tarvo::ReportPrinter::printToFile(report, g_folder + QStringLiteral("/dood.pdf"));
    }
}

void BareGridPainting(benchmark::State& state) {
    const tarvo::ReportDooD report(*g_production, g_board, g_settings, *g_firstDay, *g_lastDay);
    for (auto _ : state) {
        paintBare(report.layout(), report.pageCount(), g_folder + QStringLiteral("/bare.pdf"));
    }
}

std::string nameOf(const char* what, int strips) {
    return std::string(what) + "_" + std::to_string(strips);
}

}  // namespace

BENCHMARK(CastDayOutOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BareGridPainting)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir folder;
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    g_folder = folder.path();
    tarvo::bench::printOnLetterPages();
    g_settings = newMasterReportSetting();
    // Names and labels outlive the run that reads them.
    std::vector<std::string> names;
    std::vector<std::string> labels;
    names.reserve(std::size(kSizes) * 8);
    labels.reserve(std::size(kSizes) * 6);
    std::vector<tarvo::bench::Ratio> ratios;
    for (int strips : kSizes) {
        openBoard(strips);
        for (const auto& [what, run] :
             std::initializer_list<std::pair<const char*, void (*)(benchmark::State&, int)>>{
                 {"ShootingSchedule", ShootingSchedule},
                 {"BareSchedulePainting", BareSchedulePainting},
                 {"PrintedStripboard", PrintedStripboard},
                 {"BareStripboardPainting", BareStripboardPainting},
                 {"BuildShootingSchedule", BuildShootingSchedule},
                 {"PrintBuiltShootingSchedule", PrintBuiltShootingSchedule},
                 {"BuildStripboard", BuildStripboard},
                 {"PrintBuiltStripboard", PrintBuiltStripboard}}) {
            names.push_back(nameOf(what, strips));
            benchmark::RegisterBenchmark(names.back().c_str(), run, strips)
                ->Unit(benchmark::kMillisecond);
        }
        const std::size_t at = names.size() - 8;
        labels.push_back("shooting schedule of " + std::to_string(strips) + " strips to PDF");
        ratios.emplace_back(labels.back().c_str(), names[at].c_str(), names[at + 1].c_str(), 1.5);
        labels.push_back("printed stripboard of " + std::to_string(strips) + " strips to PDF");
        ratios.emplace_back(labels.back().c_str(), names[at + 2].c_str(), names[at + 3].c_str(),
                            1.5);
        // Evidence without goals: making against printing, printing against the bare painting.
        for (const auto& [report, build, print, bare] :
             {std::tuple{"shooting schedule", at + 4, at + 5, at + 1},
              std::tuple{"printed stripboard", at + 6, at + 7, at + 3}}) {
            labels.push_back(std::string(report) + " of " + std::to_string(strips) +
                             " strips made alone, against printing it alone");
            ratios.emplace_back(labels.back().c_str(), names[build].c_str(), names[print].c_str());
            labels.push_back(std::string(report) + " of " + std::to_string(strips) +
                             " strips printed alone, against the bare painting");
            ratios.emplace_back(labels.back().c_str(), names[print].c_str(), names[bare].c_str());
        }
    }
    const OpenedBoard& largest = g_boards.at(kSizes[std::size(kSizes) - 1]);
    g_production = largest.production.get();
    g_board = largest.board;
    g_firstDay = largest.firstDay;
    g_lastDay = largest.lastDay;
    ratios.emplace_back("cast Day-Out-of-Days to PDF", "CastDayOutOfDays", "BareGridPainting", 2.0);
    tarvo::bench::runAndPrintRatios(argc, argv, ratios);
    g_board.reset();
    g_firstDay.reset();
    g_lastDay.reset();
    for (auto& [strips, opened] : g_boards) {
        opened.board.reset();
        opened.firstDay.reset();
        opened.lastDay.reset();
        opened.production->closeDatabase();
    }
    return 0;
}
