// The call-sheet window on the real production (bench_real_production.h) of 2,000 and of 8,000
// strips, on its 60th shoot day, all in the same run. Opening: a new window given the day, up to
// its first painted frame: goal under 100 ms, beside its ratio to its floor, the open window
// painted again plus the bare reads of what its heading and "Strips" tab show. Each tab that reads
// rows, chosen on an open window and painted: goal under 16 ms (a frame), beside its ratio to that
// tab painted again plus the bare reads of its rows; chosen for the first time, and chosen again
// from the "Strips" tab (its panes, torn down when it was left, are made and load the day anew).
// Every run opens a new window on the same day.

#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QPixmap>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kestrin;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};
constexpr int kShownDay = 60;

struct OpenedDay {
    std::unique_ptr<Production> production;
    QString dayUUID;
};

std::map<int, OpenedDay> g_days;
// The size the functions below work on: each benchmark sets it first.
Production* g_production = nullptr;
QString g_dayUUID;

void useSize(int strips) {
    OpenedDay& day = g_days.at(strips);
    g_production = day.production.get();
    g_dayUUID = day.dayUUID;
}

std::unique_ptr<tarvo::CallSheetViewController> openWindow() {
    auto window = std::make_unique<tarvo::CallSheetViewController>(*g_production, nullptr);
    window->resize(1100, 800);
    window->setStripBoardDay(getStripBoardDayForUUID(*g_production, g_dayUUID));
    window->show();
    tarvo::bench::paintOnEvents(*window);
    return window;
}

void closeWindow(std::unique_ptr<tarvo::CallSheetViewController> window) {
    window->cleanHouse();
    window.reset();
    QApplication::processEvents();
}

// What opening costs before any day: the window built, shown and painted with no day given.
void OpenWindowWithoutDay(benchmark::State& state, int strips) {
    useSize(strips);
    for (auto _ : state) {
        auto window = std::make_unique<tarvo::CallSheetViewController>(*g_production, nullptr);
        window->resize(1100, 800);
        window->show();
        tarvo::bench::paintOnEvents(*window);
        state.PauseTiming();
        closeWindow(std::move(window));
        state.ResumeTiming();
    }
}

void OpenWindowOnStrips(benchmark::State& state, int strips) {
    useSize(strips);
    for (auto _ : state) {
        auto window = openWindow();
        state.PauseTiming();
        closeWindow(std::move(window));
        state.ResumeTiming();
    }
}

// Steps a statement through its rows, reading every column of each.
int readRows(sqlite3_stmt* statement) {
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

int readDayRows(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(g_production->database(), sql, -1, &statement, nullptr);
    const QByteArray day = g_dayUUID.toUtf8();
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        sqlite3_bind_text(statement, i, day.constData(), int(day.size()), SQLITE_TRANSIENT);
    }
    return readRows(statement);
}

// What the window's heading and its "Strips" tab show: the day with its board, its versions and
// its strips in board order with what their compact rows show (location, day or night, colours
// of their pair, character numbers).
int bareStrips() {
    return readDayRows(
               "SELECT d.*, b.* FROM tblStripBoardDay d JOIN tblStripBoard b ON "
               "b.StripBoardUUID = d.StripBoardUUID WHERE d.StripBoardDayUUID = ?") +
           readDayRows("SELECT * FROM tblCallSheet WHERE StripBoardDayUUID = ?") +
           readDayRows(
               "SELECT s.*, l.LocationName, n.Title, f.Red, f.Green, f.Blue, f.Alpha, b.Red, "
               "b.Green, b.Blue, b.Alpha, t.Red, t.Green, t.Blue, t.Alpha, (SELECT "
               "group_concat(c.CharacterNumber, ', ') FROM tblStripCharacter sc JOIN "
               "tblCharacter c ON c.CharacterUUID = sc.CharacterUUID WHERE sc.StripUUID = "
               "s.StripUUID AND sc.DeletedFlag = 0) FROM tblStripBoardDayStrip p JOIN tblStrip "
               "s ON s.StripUUID = p.StripUUID LEFT JOIN tblLocation l ON l.LocationUUID = "
               "s.LocationUUID LEFT JOIN tblDayNight n ON n.DayNightUUID = s.DayNightUUID LEFT "
               "JOIN tblStripStripColor f ON f.IntExtUUID = s.IntExtUUID AND f.DayNightUUID = "
               "s.DayNightUUID AND f.DeletedFlag = 0 LEFT JOIN tblStripBorderColor b ON "
               "b.IntExtUUID = s.IntExtUUID AND b.DayNightUUID = s.DayNightUUID AND "
               "b.DeletedFlag = 0 LEFT JOIN tblStripTextColor t ON t.IntExtUUID = s.IntExtUUID "
               "AND t.DayNightUUID = s.DayNightUUID AND t.DeletedFlag = 0 WHERE "
               "p.StripBoardDayUUID = ? AND p.DeletedFlag = 0 ORDER BY p.SortOrder");
}

const QString kDayRow =
    QStringLiteral("SELECT * FROM tblStripBoardDay WHERE StripBoardDayUUID = ?");

// The rows a tab shows, or none for a tab whose panes are not built yet (it shows placeholders).
QStringList tabQueries(int segment) {
    const auto notes = [](std::initializer_list<int> types) {
        QStringList queries;
        for (int type : types) {
            queries << QStringLiteral(
                           "SELECT c.*, n.* FROM tblCallSheetNote c JOIN tblNote n ON n.NoteUUID = "
                           "c.NoteUUID WHERE c.StripBoardDayUUID = ? AND c.CallSheetNoteType = %1 "
                           "AND c.DeletedFlag = 0 ORDER BY c.SortOrder")
                           .arg(type);
        }
        return queries;
    };
    switch (segment) {
        case 5:
            return {QStringLiteral(
                "SELECT d.*, i.* FROM tblScheduledDepartment d JOIN tblScheduledDepartmentItem i "
                "ON i.ScheduledDepartmentUUID = d.ScheduledDepartmentUUID WHERE "
                "d.StripBoardDayUUID = ? AND i.DeletedFlag = 0 ORDER BY i.SortOrder")};
        case 6:
            return notes({8});
        case 7:
            return notes({7}) << QStringLiteral(
                       "SELECT * FROM tblScheduledTransportation WHERE StripBoardDayUUID = ?");
        // The header and footer fields are the day's own.
        case 9:
            return QStringList{kDayRow} << notes({1, 2, 3, 4});
        // The tab opens on the production times, the day's own fields.
        case tarvo::kCallSheetProductionSegment:
            return {kDayRow};
        default:
            return {};
    }
}

int bareTab(const QList<QByteArray>& queries) {
    int rows = 0;
    for (const QByteArray& sql : queries) {
        rows += readDayRows(sql.constData());
    }
    return rows;
}

// The floor of an open: the open window painted again and the bare reads of what it shows.
void PaintedOpenAndBareReads(benchmark::State& state, int strips) {
    useSize(strips);
    auto window = openWindow();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*window);
        benchmark::DoNotOptimize(bareStrips());
    }
    closeWindow(std::move(window));
}

// Switching from the "Strips" tab to `segment` and painting it, on a window opened outside the
// timing; `again`: the window showed `segment` before it went back to the "Strips" tab.
void switchToTab(benchmark::State& state, int strips, int segment, bool again) {
    useSize(strips);
    for (auto _ : state) {
        state.PauseTiming();
        auto window = openWindow();
        if (again) {
            window->tabSegmentChanged(segment);
            window->tabSegmentChanged(tarvo::kCallSheetStripsSegment);
            tarvo::bench::paintOnEvents(*window);
        }
        state.ResumeTiming();
        window->tabSegmentChanged(segment);
        tarvo::bench::paintOnEvents(*window);
        state.PauseTiming();
        closeWindow(std::move(window));
        state.ResumeTiming();
    }
}

// The floor of a switch: the window showing the tab painted again and the bare reads of its rows.
void paintedTabAndBareReads(benchmark::State& state, int strips, int segment,
                            const QList<QByteArray>& queries) {
    useSize(strips);
    auto window = openWindow();
    window->tabSegmentChanged(segment);
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*window);
        benchmark::DoNotOptimize(bareTab(queries));
    }
    closeWindow(std::move(window));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
        OpenedDay& day = g_days[strips];
        day.production = tarvo::bench::openRealProductionFile(file.path);
        {
            Statement shown(day.production->database(),
                            "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID "
                            "= ? AND PhaseDayNumber = ? AND DeletedFlag = 0");
            shown.bindText(1, file.stripBoardUUID);
            shown.bindInteger(2, kShownDay);
            shown.step();
            day.dayUUID = shown.columnText(0);
        }
        useSize(strips);
        // The window must show the day's strips the bare statements read.
        {
            auto window = openWindow();
            const int bare = bareStrips();
            closeWindow(std::move(window));
            if (bare < 3) {
                std::printf("the day of the real production holds no strips (%d rows)\n", bare);
                return 1;
            }
        }
        tarvo::bench::registerSized(strips, {{"OpenWindowOnStrips", OpenWindowOnStrips},
                                             {"PaintedOpenAndBareReads", PaintedOpenAndBareReads},
                                             {"OpenWindowWithoutDay", OpenWindowWithoutDay}});
        ratios.push_back(tarvo::bench::sizedCeiling("call-sheet window opened on a day",
                                                    "OpenWindowOnStrips", "PaintedOpenAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedRatio(
            "call-sheet window opened with no day, against the open's floor",
            "OpenWindowWithoutDay", "PaintedOpenAndBareReads", std::nullopt, strips));
        for (const tarvo::CallSheetTab& tab : tarvo::callSheetTabs()) {
            QList<QByteArray> queries;
            for (const QString& query : tabQueries(tab.segment)) {
                queries << query.toUtf8();
            }
            // A tab of placeholders shows no rows to read bare.
            if (tab.segment == tarvo::kCallSheetStripsSegment || queries.isEmpty()) {
                continue;
            }
            const std::string name = "Tab" + std::to_string(tab.segment);
            const int segment = tab.segment;
            for (const bool again : {false, true}) {
                benchmark::RegisterBenchmark(
                    sizedName((name + (again ? "Again" : "")).c_str(), strips).c_str(),
                    [strips, segment, again](benchmark::State& state) {
                        switchToTab(state, strips, segment, again);
                    })
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(
                sizedName(("PaintedAndBare" + name).c_str(), strips).c_str(),
                [strips, segment, queries](benchmark::State& state) {
                    paintedTabAndBareReads(state, strips, segment, queries);
                })
                ->Unit(benchmark::kMillisecond);
            ratios.push_back(tarvo::bench::sizedCeiling(
                "tab \"" + tab.label.toStdString() + "\" chosen", name.c_str(),
                ("PaintedAndBare" + name).c_str(), tarvo::bench::kWindowStepCeiling, strips));
            ratios.push_back(tarvo::bench::sizedCeiling(
                "tab \"" + tab.label.toStdString() + "\" chosen again", (name + "Again").c_str(),
                ("PaintedAndBare" + name).c_str(), tarvo::bench::kWindowStepCeiling, strips));
        }
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, day] : g_days) {
        day.production->closeDatabase();
    }
    g_days.clear();
    return 0;
}
