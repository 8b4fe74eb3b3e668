// Opening the stripboard window on the real production (bench_real_production.h) of 2,000 and of
// 8,000 strips over 120 days in its 12-field strip style: the window is given the board and
// paints its first frame. A window's opening: goal under 100 ms, its ratio beside it without a
// goal to its floor, the open window painted again with its rows in memory plus the bare reads of
// the board (the board, its days, its placements with their strips) in plain statements. A scroll
// of the open window to the board's end and its painting: under 100 ms, beside its ratio to the
// painting alone. All in the same run. Beside them, the same window opening a board of the same
// styles and calendar with no days and no strips (on a copy of the 2,000-strip file): what
// building and painting the window costs alone.

#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "bench_painting.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kSizes[] = {2000, 8000};
// A scroll to the board's end and its painting, in milliseconds.
constexpr double kScrollCeiling = 100;

// One size's open file, board and window.
struct OpenedBoard {
    std::unique_ptr<Production> production;
    StripBoardPtr board;
    std::unique_ptr<tarvo::StripBoardViewController> window;
};

std::map<int, OpenedBoard> g_boards;
// The board of no days and no strips, on its own copy of the file.
OpenedBoard g_emptyBoard;

// The window given the board, up to its first painted frame.
void openBoard(OpenedBoard& opened) {
    opened.window->setStripBoard(opened.board);
    tarvo::bench::paintOnEvents(*opened.window);
}

void closeBoard(OpenedBoard& opened) {
    opened.window->setStripBoard(nullptr);
    QApplication::processEvents();
}

// The windows of the other boards, hidden while `measured`'s window is measured.
tarvo::bench::WindowsHidden otherWindowsHidden(const OpenedBoard& measured) {
    std::vector<const OpenedBoard*> boards{&g_emptyBoard};
    for (const auto& [strips, opened] : g_boards) {
        boards.push_back(&opened);
    }
    std::vector<QWidget*> windows;
    for (const OpenedBoard* other : boards) {
        if (other != &measured && other->window) {
            windows.push_back(other->window.get());
        }
    }
    return tarvo::bench::WindowsHidden(std::move(windows));
}

void OpenBoardInWindow(benchmark::State& state, int strips) {
    OpenedBoard& opened = g_boards.at(strips);
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden(opened);
    for (auto _ : state) {
        openBoard(opened);
        state.PauseTiming();
        closeBoard(opened);
        state.ResumeTiming();
    }
}

void OpenEmptyBoardInWindow(benchmark::State& state) {
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden(g_emptyBoard);
    for (auto _ : state) {
        openBoard(g_emptyBoard);
        state.PauseTiming();
        closeBoard(g_emptyBoard);
        state.ResumeTiming();
    }
}

// A copy of the real file of `strips` strips with a board beside the real one: its styles,
// calendar, phase and unit, and no days or strips.
void openEmptyBoard(int strips, const QString& copyPath) {
    g_emptyBoard.production = tarvo::bench::openRealProductionCopy(strips, copyPath);
    const StripBoardPtr real = getRecordForUUID<StripBoard>(
        *g_emptyBoard.production, tarvo::bench::realProductionFile(strips).stripBoardUUID);
    auto board = std::make_shared<StripBoard>();
    board->setTitle(QStringLiteral("Empty"));
    board->setUnitUUID(real->unitUUID());
    board->setPhaseUUID(real->phaseUUID());
    board->setCalendarUUID(real->calendarUUID());
    board->setSceneBasedStripStyleUUID(real->sceneBasedStripStyleUUID());
    board->setNonSceneBasedStripStyleUUID(real->nonSceneBasedStripStyleUUID());
    requireWritten(board->insertIntoDatabase(*g_emptyBoard.production, true));
    g_emptyBoard.board = getRecordForUUID<StripBoard>(*g_emptyBoard.production, board->key());
    g_emptyBoard.window =
        std::make_unique<tarvo::StripBoardViewController>(*g_emptyBoard.production);
    g_emptyBoard.window->resize(1400, 900);
    g_emptyBoard.window->show();
}

// Steps the statement over every row, reading each column.
void readAll(sqlite3* db, const char* sql, const QByteArray& key) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        }
    }
    sqlite3_finalize(statement);
}

void readBoardBare(const OpenedBoard& opened) {
    sqlite3* db = opened.production->database();
    const QByteArray key = opened.board->key().toUtf8();
    readAll(db, "SELECT * FROM tblStripBoard WHERE StripBoardUUID = ?", key);
    readAll(db,
            "SELECT * FROM tblStripBoardDay WHERE StripBoardUUID = ? AND DeletedFlag = 0 "
            "ORDER BY PhaseDayNumber",
            key);
    readAll(db,
            "SELECT p.*, s.* FROM tblStripBoardDayStrip p "
            "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = p.StripBoardDayUUID "
            "JOIN tblStrip s ON s.StripUUID = p.StripUUID "
            "WHERE d.StripBoardUUID = ? AND p.DeletedFlag = 0 "
            "ORDER BY d.PhaseDayNumber, p.SortOrder",
            key);
}

// The floor of an open: the open window painted again, its rows in memory, and the bare reads.
void PaintedRowsAndBareReads(benchmark::State& state, int strips) {
    OpenedBoard& opened = g_boards.at(strips);
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden(opened);
    openBoard(opened);
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readBoardBare(opened);
    }
    closeBoard(opened);
}

// The painting alone, and the bare reads alone, to show each part of the floor.
void PaintOpenBoard(benchmark::State& state, int strips) {
    OpenedBoard& opened = g_boards.at(strips);
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden(opened);
    openBoard(opened);
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
    }
    closeBoard(opened);
}

void BareBoardRead(benchmark::State& state, int strips) {
    const OpenedBoard& opened = g_boards.at(strips);
    for (auto _ : state) {
        readBoardBare(opened);
    }
}

// The open window scrolled to the board's end and painted there.
void ScrollToEnd(benchmark::State& state, int strips) {
    OpenedBoard& opened = g_boards.at(strips);
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden(opened);
    for (auto _ : state) {
        state.PauseTiming();
        openBoard(opened);
        state.ResumeTiming();
        tarvo::ScheduleTableView* table = opened.window->scheduleViewController()->tableView();
        table->scrollToBottom();
        tarvo::bench::paintOnEvents(*opened.window);
        state.PauseTiming();
        closeBoard(opened);
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (int strips : kSizes) {
        OpenedBoard& opened = g_boards[strips];
        const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
        opened.production = tarvo::bench::openRealProductionFile(file.path);
        opened.board = getRecordForUUID<StripBoard>(*opened.production, file.stripBoardUUID);
        opened.window = std::make_unique<tarvo::StripBoardViewController>(*opened.production);
        opened.window->resize(1400, 900);
        opened.window->show();
        // The board must open whole: all its strips are listed.
        openBoard(opened);
        int listed = 0;
        const auto& rows = opened.window->scheduleViewController()->schedule().entities();
        for (int r = 0; r < rows.size(); ++r) {
            listed += rows.stripAt(r) ? 1 : 0;
        }
        if (listed != strips) {
            std::printf("the board of %d strips opened with %d\n", strips, listed);
            return 1;
        }
        closeBoard(opened);
        // Each open and scroll first opens the board outside the timing.
        tarvo::bench::registerSized(strips, {{"OpenBoardInWindow", OpenBoardInWindow, 5},
                                             {"PaintedRowsAndBareReads", PaintedRowsAndBareReads},
                                             {"PaintOpenBoard", PaintOpenBoard},
                                             {"BareBoardRead", BareBoardRead},
                                             {"ScrollToEnd", ScrollToEnd, 5}});
    }
    QTemporaryDir copies;
    openEmptyBoard(kSizes[0], copies.filePath(QStringLiteral("empty-board.tarvo")));
    benchmark::RegisterBenchmark(
        tarvo::bench::sizedName("OpenEmptyBoardInWindow", kSizes[0]).c_str(),
        OpenEmptyBoardInWindow)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        ratios.push_back(tarvo::bench::sizedCeiling("board opened", "OpenBoardInWindow",
                                                    "PaintedRowsAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("open board scrolled to its end and painted",
                                                    "ScrollToEnd", "PaintOpenBoard", kScrollCeiling,
                                                    strips));
    }
    // No goal: what the window alone takes of the floor of the smaller board.
    ratios.push_back(tarvo::bench::sizedRatio(
        "board of no days and no strips opened, against the smaller board's floor",
        "OpenEmptyBoardInWindow", "PaintedRowsAndBareReads", std::nullopt, kSizes[0]));
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    g_boards[0] = std::move(g_emptyBoard);
    for (auto& [strips, opened] : g_boards) {
        opened.window.reset();
        opened.board.reset();
        opened.production->closeDatabase();
    }
    return 0;
}
