// The stripboard calendar's month on the real production (bench_real_production.h) of 2,000 and
// of 8,000 strips, its board spread over 120 shoot days from the calendar's start, all in the
// same run. Opening: a new window shown on the first month, up to its first painted frame (42
// cells, each shoot day's pane with its strips): goal under 100 ms, beside its ratio to its floor,
// the open window painted again plus the bare pane query for the 42 dates. The month rebuilt in
// the open window and painted (a step: a month turned): goal at most 1.5 times the same floor at
// each size, with whether it stays within one frame (16 ms) printed beside it.

#include "app/calendar_views/stripboard_calendar_window.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <map>
#include <tuple>

namespace {

using namespace kestrin;
using tarvo::bench::settleAndPaint;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};
// The month rebuilt and painted against the bare read of its placements plus its paint.
constexpr double kRebuildGoal = 1.5;
// The calendar's first shoot day.
const QDate kStart(2025, 3, 3);

struct OpenedCalendar {
    std::unique_ptr<Production> production;
    std::unique_ptr<tarvo::StripboardCalendarWindow> window;
};

std::map<int, OpenedCalendar> g_opened;

std::unique_ptr<tarvo::StripboardCalendarWindow> openWindow(Production& production) {
    auto window = std::make_unique<tarvo::StripboardCalendarWindow>(production, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->month().setCurrentlyShowingMonth(kStart);
    window->resize(1100, 800);
    window->show();
    window->refreshView();
    settleAndPaint(*window);
    return window;
}

// The placements of the active boards on each of the month's 42 dates, every column read, the
// boards walked first.
void readMonthBare(sqlite3* db) {
    const auto dates = tarvo::StripboardCalendar::datesForMonth(kStart);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT s.*, sbds.* FROM tblStripBoard sb CROSS JOIN tblCalendarPhase cp ON "
        "cp.CalendarUUID = sb.CalendarUUID AND cp.PhaseUUID = sb.PhaseUUID CROSS JOIN "
        "tblStripBoardDay sbd ON sbd.StripBoardUUID = sb.StripBoardUUID CROSS JOIN "
        "tblStripBoardDayStrip sbds ON sbds.StripBoardDayUUID = sbd.StripBoardDayUUID JOIN "
        "tblStrip s ON s.StripUUID = sbds.StripUUID JOIN tblUnit u ON u.UnitUUID = sb.UnitUUID "
        "JOIN tblPhase p ON p.PhaseUUID = sb.PhaseUUID WHERE sb.ActiveFlag = 1 AND "
        "sbd.PhaseDayNumber = "
        "julianday(?1) - julianday(cp.StartDate) + 1 AND sbds.DeletedFlag = 0 AND "
        "sbd.DeletedFlag = 0 AND sb.DeletedFlag = 0 AND s.DeletedFlag = 0 ORDER BY "
        "u.SortOrder, p.SortOrder, sb.SortOrder, sbds.SortOrder",
        -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    for (const QDate& date : dates) {
        const QByteArray text = date.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        sqlite3_bind_text(statement, 1, text.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            }
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void OpenMonthWindow(benchmark::State& state, int strips) {
    OpenedCalendar& opened = g_opened.at(strips);
    tarvo::bench::timeOpenings(state, [&] { return openWindow(*opened.production); });
}

void PaintedMonthAndBareReads(benchmark::State& state, int strips) {
    OpenedCalendar& opened = g_opened.at(strips);
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readMonthBare(opened.production->database());
    }
}

void MonthBuildAndGrab(benchmark::State& state, int strips) {
    OpenedCalendar& opened = g_opened.at(strips);
    for (auto _ : state) {
        opened.window->refreshView();
        settleAndPaint(*opened.window);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
        OpenedCalendar& opened = g_opened[strips];
        opened.production = tarvo::bench::openRealProductionFile(file.path);
        opened.window = openWindow(*opened.production);
        // The calendar's first shoot day shows a pane.
        if (!opened.window->month().paneAt(opened.window->month().indexOfDate(kStart))) {
            std::printf("the month was not built as expected\n");
            g_opened.clear();
            return 1;
        }
        tarvo::bench::registerSized(strips, {{"OpenMonthWindow", OpenMonthWindow},
                                             {"PaintedMonthAndBareReads", PaintedMonthAndBareReads},
                                             {"MonthBuildAndGrab", MonthBuildAndGrab}});
        ratios.push_back(tarvo::bench::sizedCeiling("calendar month window opened",
                                                    "OpenMonthWindow", "PaintedMonthAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        tarvo::bench::SizedRatio rebuilt =
            tarvo::bench::sizedRatio("month rebuilt and painted", "MonthBuildAndGrab",
                                     "PaintedMonthAndBareReads", kRebuildGoal, strips);
        rebuilt.shownCeiling = tarvo::bench::kWindowStepCeiling;
        ratios.push_back(rebuilt);
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, opened] : g_opened) {
        opened.window.reset();
        opened.production->closeDatabase();
    }
    g_opened.clear();
    return 0;
}
