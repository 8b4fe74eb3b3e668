// The call-sheet window opened offscreen on a day of 40 strips, then each of its tabs in turn,
// against bare SQL of the rows the window shows (goal: at most 3x each); a switch to a tab that
// reads nothing is printed against each tab's rows as its floor, and the open window's painting
// alone against the opening's rows. The day holds 40 strips, 30 departments with 40
// special-equipment items, and 30 call-sheet notes of each section; every run opens a new window
// on the same day, so only the first run stores the default call times.

#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "bench_production.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kStrips = 40;
constexpr int kDepartments = 30;
constexpr int kItems = 40;
constexpr int kNotes = 30;
constexpr int kNoteSections = 8;  // page headers and footers, production, scene, transport, on-site

std::unique_ptr<Production> g_production;
QString g_dayUUID;

void exec(const QString& sql) {
    sqlite3_exec(g_production->database(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

void buildDay() {
    const QString& day = g_dayUUID;
    for (int s = 0; s < kStrips; ++s) {
        // Every eighth row is a banner, as a real day's company moves and meal breaks are.
        exec(QStringLiteral("INSERT INTO tblStrip (StripUUID, StripType, Title, StripEighths) "
                            "VALUES ('strip-%1', %2, 'Sc. %1 INT. KITCHEN - DAY', 11)")
                 .arg(s)
                 .arg(s % 8 == 7 ? 2 : 1));
        exec(QStringLiteral("INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, "
                            "StripBoardDayUUID, StripUUID, SortOrder) VALUES ('place-%1', '%2', "
                            "'strip-%1', %3)")
                 .arg(s)
                 .arg(day)
                 .arg(kStrips - s));
    }
    for (int d = 0; d < kDepartments; ++d) {
        exec(QStringLiteral("INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, "
                            "StripBoardDayUUID, DepartmentUUID) VALUES ('dept-%1', '%2', "
                            "'department-%1')")
                 .arg(d)
                 .arg(day));
    }
    for (int i = 0; i < kItems; ++i) {
        exec(QStringLiteral("INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
                            "ScheduledDepartmentUUID, LineItem, Source, SortOrder) VALUES "
                            "('item-%1', 'dept-%2', 'Item %1', 2, %1)")
                 .arg(i)
                 .arg(i % kDepartments));
    }
    for (int type = 1; type <= kNoteSections; ++type) {
        for (int n = 0; n < kNotes; ++n) {
            exec(QStringLiteral("INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES "
                                "('note-%1-%2', 'sheet-note-%1-%2', 'Note %2 of section %1')")
                     .arg(type)
                     .arg(n));
            exec(QStringLiteral("INSERT INTO tblCallSheetNote (CallSheetNoteUUID, "
                                "StripBoardDayUUID, CallSheetNoteType, SortOrder, NoteUUID) "
                                "VALUES ('sheet-note-%1-%2', '%3', %1, %2, 'note-%1-%2')")
                     .arg(type)
                     .arg(n)
                     .arg(day));
        }
    }
}

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    StripBoard board;
    board.setTitle(QStringLiteral("Main Unit"));
    board.setUnitUUID(mainUnitUUID(production));
    board.setActiveFlag(1);
    requireWritten(board.insertIntoDatabase(production, true));
    StripBoardDay day;
    day.setStripBoardUUID(board.key());
    day.setPhaseDayNumber(4);
    day.setAccountingDayNumber(4);
    requireWritten(day.insertIntoDatabase(production, true));
    g_dayUUID = day.key();
    exec(QStringLiteral("BEGIN"));
    buildDay();
    exec(QStringLiteral("COMMIT"));
}

std::unique_ptr<tarvo::CallSheetViewController> openWindow() {
    auto window = std::make_unique<tarvo::CallSheetViewController>(*g_production, nullptr);
    window->resize(1100, 800);
    window->setStripBoardDay(getStripBoardDayForUUID(*g_production, g_dayUUID));
    window->show();
    QApplication::processEvents();
    return window;
}

void closeWindow(std::unique_ptr<tarvo::CallSheetViewController> window) {
    window->cleanHouse();
    window.reset();
    QApplication::processEvents();
}

void OpenWindowOnStrips(benchmark::State& state) {
    for (auto _ : state) {
        auto window = openWindow();
        benchmark::DoNotOptimize(window->shownPanes().size());
        state.PauseTiming();
        closeWindow(std::move(window));
        state.ResumeTiming();
    }
}
BENCHMARK(OpenWindowOnStrips)->Unit(benchmark::kMillisecond);

// The part of an open that is painting alone: the open window drawn again, reading nothing.
void PaintOpenWindow(benchmark::State& state) {
    auto window = openWindow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(window->grab());
    }
    closeWindow(std::move(window));
}
BENCHMARK(PaintOpenWindow)->Unit(benchmark::kMillisecond);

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

void BareStripsRows(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareStrips());
    }
}
BENCHMARK(BareStripsRows)->Unit(benchmark::kMillisecond);

// Switching from the "Strips" tab to `segment` and drawing it, on a window opened outside the
// timing.
void switchToTab(benchmark::State& state, int segment) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = openWindow();
        state.ResumeTiming();
        window->tabSegmentChanged(segment);
        QApplication::processEvents();
        state.PauseTiming();
        closeWindow(std::move(window));
        state.ResumeTiming();
    }
}

void bareTabRows(benchmark::State& state, QList<QByteArray> queries) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareTab(queries));
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("window.tarvo")));
    // The window must show the day's strips the bare statements read.
    {
        auto window = openWindow();
        const int bare = bareStrips();
        closeWindow(std::move(window));
        if (bare != 1 + kStrips) {
            std::printf("the day was not built as expected (%d rows)\n", bare);
            return 1;
        }
    }
    struct Measured {
        std::string label;
        std::string tab;
        std::string bare;
    };
    std::vector<Measured> measured;
    // A tab of placeholders reads nothing: its switch is the floor of every tab's switch.
    std::string floorTab;
    for (const tarvo::CallSheetTab& tab : tarvo::callSheetTabs()) {
        if (tab.segment == tarvo::kCallSheetStripsSegment) {
            continue;
        }
        const std::string name = QString::number(tab.segment).toStdString();
        QList<QByteArray> queries;
        for (const QString& query : tabQueries(tab.segment)) {
            queries << query.toUtf8();
        }
        const int segment = tab.segment;
        benchmark::RegisterBenchmark(("Tab" + name).c_str(), [segment](benchmark::State& state) {
            switchToTab(state, segment);
        })->Unit(benchmark::kMillisecond);
        // A tab of placeholders is timed alone: it shows no rows to read bare.
        if (queries.isEmpty()) {
            if (floorTab.empty()) {
                floorTab = "Tab" + name;
            }
            continue;
        }
        benchmark::RegisterBenchmark(("BareTab" + name).c_str(), [queries](
                                                                     benchmark::State& state) {
            bareTabRows(state, queries);
        })->Unit(benchmark::kMillisecond);
        measured.push_back(
            {"tab \"" + tab.label.toStdString() + "\"", "Tab" + name, "BareTab" + name});
    }
    benchmark::Initialize(&argc, argv);
    tarvo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("call-sheet window opened on a day of 40 strips", "OpenWindowOnStrips",
                        "BareStripsRows", 3.0);
    reporter.printRatio("  the open window painted again, reading nothing", "PaintOpenWindow",
                        "BareStripsRows");
    for (const Measured& m : measured) {
        reporter.printRatio(m.label.c_str(), m.tab.c_str(), m.bare.c_str(), 3.0);
        reporter.printRatio("  a switch to a tab that reads nothing, against the same rows",
                            floorTab.c_str(), m.bare.c_str());
    }
    benchmark::Shutdown();
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
