// What a read costs per row as a production grows: on the real production (bench_real_production.h)
// of 2,000 and of 8,000 strips over 120 days, opened as the application opens it, the bare reads
// of the board (the board, its days in order and its placements with their strips in board
// order: what the stripboard window reads), the board's breakdown (every element booked in a
// department of a placed strip, in board order: what the printed stripboard and the elements'
// Day-Out-of-Days read, most of the file at 8,000 strips), and the board's cast placements (what
// the cast's Day-Out-of-Days of a day reads, in its finder's statement), each read bare again and
// again on the open connection. Goal for the board and its cast placements: the time per row read
// at 8,000 strips at most 1.2x the time per row at 2,000 strips, so that a larger file costs more
// rows and not more per row. The breakdown's time per row is shown without a goal: at 8,000 strips
// it walks most of the file (192,000 rows through six indexes and a sort), so its time per row
// grows with what the processor's caches hold (1.1x on an idle machine, 1.4x on a loaded one),
// which no code or index of ours changes; an index it lacks would cost a search of a table for
// each row (47 s instead of 42 ms at 2,000 strips), which the reports' goals and ceilings over the
// same rows show at once. All in the same run.

#include "bench_real_production.h"
#include "bench_window.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace kestrin;

constexpr int kSizes[] = {2000, 8000};
constexpr double kPerRowGoal = 1.2;

struct OpenedFile {
    std::unique_ptr<Production> production;
    QString boardUUID;
    int boardRows = 0;
    int breakdownRows = 0;
    int castRows = 0;
};

std::map<int, OpenedFile> g_files;

int readBoardBare(const OpenedFile& file) {
    sqlite3* database = file.production->database();
    const QList<QByteArray> key = {file.boardUUID.toUtf8()};
    return tarvo::bench::readBare(database, "SELECT * FROM tblStripBoard WHERE StripBoardUUID = ?",
                                  key) +
           tarvo::bench::readBare(database,
                                  "SELECT * FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                                  "DeletedFlag = 0 ORDER BY PhaseDayNumber",
                                  key) +
           tarvo::bench::readBare(database,
                                  "SELECT p.*, s.* FROM tblStripBoardDayStrip p JOIN "
                                  "tblStripBoardDay d ON d.StripBoardDayUUID = p.StripBoardDayUUID "
                                  "JOIN tblStrip s ON s.StripUUID = p.StripUUID WHERE "
                                  "d.StripBoardUUID = ? AND p.DeletedFlag = 0 ORDER BY "
                                  "d.PhaseDayNumber, p.SortOrder",
                                  key);
}

int readBreakdownBare(const OpenedFile& file) {
    return tarvo::bench::readBare(
        file.production->database(),
        "SELECT s.StripUUID, sd.DepartmentUUID, se.ElementUUID, e.Title FROM tblStripBoardDay d "
        "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStrip "
        "s ON s.StripUUID = ds.StripUUID JOIN tblStripDepartment sd ON sd.StripUUID = s.StripUUID "
        "JOIN tblStripDepartmentElement se ON se.StripDepartmentUUID = sd.StripDepartmentUUID JOIN "
        "tblElement e ON e.ElementUUID = se.ElementUUID WHERE d.StripBoardUUID = ? AND "
        "d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sd.DeletedFlag = 0 AND "
        "se.DeletedFlag = 0 ORDER BY d.PhaseDayNumber, ds.SortOrder",
        {file.boardUUID.toUtf8()});
}

int readCastPlacements(const OpenedFile& file) {
    return tarvo::bench::readBare(
        file.production->database(),
        "SELECT sc.CharacterUUID, d.StripBoardDayUUID, d.PhaseDayNumber, s.StripUUID, s.StripType, "
        "s.DepartmentGroupUUID, c.ActorUUID FROM tblStripBoardDay d JOIN tblStripBoardDayStrip ds "
        "ON ds.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStrip s ON s.StripUUID = "
        "ds.StripUUID JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID JOIN tblCharacter c "
        "ON c.CharacterUUID = sc.CharacterUUID WHERE d.StripBoardUUID = ? AND d.DeletedFlag = 0 "
        "AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0 "
        "ORDER BY d.PhaseDayNumber, ds.SortOrder",
        {file.boardUUID.toUtf8()});
}

void BareBoardRead(benchmark::State& state, int strips) {
    const OpenedFile& file = g_files.at(strips);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readBoardBare(file));
    }
}

void BareBreakdownRead(benchmark::State& state, int strips) {
    const OpenedFile& file = g_files.at(strips);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readBreakdownBare(file));
    }
}

void CastPlacementsRead(benchmark::State& state, int strips) {
    const OpenedFile& file = g_files.at(strips);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readCastPlacements(file));
    }
}

// "<label>: <ms> ms for <rows> rows at 8,000 strips against <ms> ms for <rows> at 2,000: <x>x",
// with the goal when it has one.
void printPerRow(const tarvo::bench::RatioReporter& reporter, const char* label, const char* what,
                 int OpenedFile::*rows, bool withGoal = true) {
    const std::string large = tarvo::bench::sizedName(what, kSizes[1]);
    const std::string small = tarvo::bench::sizedName(what, kSizes[0]);
    const std::optional<double> largeTime = reporter.median(large.c_str());
    const std::optional<double> smallTime = reporter.median(small.c_str());
    const int largeRows = g_files.at(kSizes[1]).*rows;
    const int smallRows = g_files.at(kSizes[0]).*rows;
    if (!largeTime || !smallTime || largeRows == 0 || smallRows == 0) {
        std::printf("%s per row: not measured\n", label);
        return;
    }
    const double ratio = (*largeTime / largeRows) / (*smallTime / smallRows);
    std::printf("%s per row (%s %.3f ms for %d rows against %s %.3f ms for %d rows): %.2fx", label,
                large.c_str(), *largeTime, largeRows, small.c_str(), *smallTime, smallRows, ratio);
    if (withGoal) {
        std::printf(" (goal <= %.1fx: %s)", kPerRowGoal, ratio <= kPerRowGoal ? "met" : "MISSED");
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    for (int strips : kSizes) {
        const tarvo::bench::RealProductionFile& real = tarvo::bench::realProductionFile(strips);
        OpenedFile& file = g_files[strips];
        file.production = tarvo::bench::openRealProductionFile(real.path);
        file.boardUUID = real.stripBoardUUID;
        file.boardRows = readBoardBare(file);
        file.breakdownRows = readBreakdownBare(file);
        file.castRows = readCastPlacements(file);
        tarvo::bench::registerSized(strips, {{"BareBoardRead", BareBoardRead},
                                             {"BareBreakdownRead", BareBreakdownRead},
                                             {"CastPlacementsRead", CastPlacementsRead}});
    }
    benchmark::Initialize(&argc, argv);
    tarvo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printPerRow(reporter, "the board's bare read", "BareBoardRead", &OpenedFile::boardRows);
    printPerRow(reporter, "the board's bare breakdown read", "BareBreakdownRead",
                &OpenedFile::breakdownRows, false);
    printPerRow(reporter, "the board's cast placements read", "CastPlacementsRead",
                &OpenedFile::castRows);
    benchmark::Shutdown();
    for (auto& [strips, file] : g_files) {
        file.production->closeDatabase();
    }
    return 0;
}
