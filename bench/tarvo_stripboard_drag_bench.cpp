// Dragging on a stripboard's schedule against bare SQL: a built board of 500 strips on 120 days
// with end-of-day rows and a scene strip style of 12 fields, and copies of the real production
// (bench_real_production.h) of 2,000 and of 8,000 strips with end-of-day rows and its calendar's
// non-working days shown, each in its schedule tab. A strip dragged from day 3 to day 90 (link
// saved, sort orders, trailing days, the model's rows and heights) and day 5 dragged below day 100
// (phase and working-day numbers) are each timed, one drag an iteration, against the same writes
// as bare statements in one transaction plus one SELECT of the board (goal at every size: at most
// 3x, and on the real productions within one frame, under 16 ms). The iterations move there and
// back in turn, so the board stays as built; the bare writes change every value they write, as
// the drags do, so both sides reach the disk.

#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kDays = 120;
constexpr int kBuiltStrips = 500;
// The sizes of the real production, beside the built board.
constexpr int kRealSizes[] = {2000, 8000};
// Each drag against its bare writes and read of the board.
constexpr double kDragGoal = 3.0;

// One board shown in its schedule tab.
struct ShownBoard {
    std::unique_ptr<Production> production;
    QString boardUUID;
    std::unique_ptr<tarvo::StripBoardScheduleViewController> view;
};

std::map<int, ShownBoard> g_boards;
// The board of the benchmark that runs.
ShownBoard* g_board = nullptr;

template <class R>
QString insert(Production& production, R& record) {
    requireWritten(record.insertIntoDatabase(production, true));
    return record.key();
}

void includeEndOfDayRows(Production& production) {
    setSettingValueForKey(production, QStringLiteral("Y"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
}

// The board of 500 strips, made in a new file at `path`.
void buildProduction(ShownBoard& shown, const QString& path) {
    shown.production = newBenchProduction(path);
    Production& production = *shown.production;
    includeEndOfDayRows(production);
    Transaction transaction(production.database());
    StripStyle style;
    style.setTitle(QStringLiteral("Scene"));
    style.setStripStyleType(1);
    const QString styleUUID = insert(production, style);
    // Twelve fields on three rows: title, heading, pages, cast, set, day/night, script day,
    // location, description, elements, notes, crew.
    const qint64 types[12] = {1, 2, 17, 19, 11, 13, 15, 25, 3, 41, 43, 45};
    for (int i = 0; i < 12; ++i) {
        StripStyleField field;
        field.setStripStyleUUID(styleUUID);
        field.setFieldType(types[i]);
        field.setPositionLeft(4 + (i % 4) * 240);
        field.setPositionTop(4 + (i / 4) * 21);
        field.setWidth(230);
        insert(production, field);
    }
    StripBoard board;
    board.setTitle(QStringLiteral("Main"));
    board.setUnitUUID(mainUnitUUID(production));
    board.setPhaseUUID(phaseUUIDForProductionPhase(production));
    board.setActiveFlag(1);
    board.setSceneBasedStripStyleUUID(styleUUID);
    shown.boardUUID = insert(production, board);
    QStringList days;
    for (int n = 1; n <= kDays; ++n) {
        StripBoardDay day;
        day.setStripBoardUUID(shown.boardUUID);
        day.setPhaseDayNumber(n);
        day.setAccountingDayNumber(n);
        days.append(insert(production, day));
    }
    for (int i = 0; i < kBuiltStrips; ++i) {
        Strip strip;
        strip.setTitle(QString::number(i + 1));
        strip.setStripType(1);
        strip.setDescription(QStringLiteral("Scene %1 at the harbour").arg(i + 1));
        strip.setDurationMinutes(60);
        insert(production, strip);
        StripBoardDayStrip link;
        link.setStripUUID(strip.key());
        link.setStripBoardDayUUID(days[i % kDays]);
        link.setSortOrder(i / kDays + 1);
        insert(production, link);
    }
    transaction.commit();
}

tarvo::StripBoardSchedule& schedule() {
    return g_board->view->schedule();
}

// One drag of the rows, dropped above `row`, with the model's heights of the rows read again.
void drag(int from, int row) {
    tarvo::ScheduleDragSession& session = g_board->view->dragSession();
    const tarvo::ScheduleDragStart start = session.begin({from});
    session.acceptDrop(start.strings, row, true);
    session.end();
    tarvo::ScheduleModel& model = *g_board->view->model();
    for (int r : {from, row - 1}) {
        benchmark::DoNotOptimize(model.index(r).data(tarvo::ScheduleModel::RowHeightRole));
    }
}

int firstStripRowOfDay(int phaseDayNumber) {
    const auto& rows = schedule().entities();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.isDay(r) && rows.dayAt(r)->phaseDayNumber() == phaseDayNumber) {
            return r + 1;
        }
    }
    return -1;
}

// One move per iteration, there on odd iterations and back on even ones; after an odd count one
// more back, outside the timing, so the board stays as built.
template <class There, class Back>
void thereAndBack(benchmark::State& state, There there, Back back) {
    bool away = false;
    for (auto _ : state) {
        if (away) {
            back();
        } else {
            there();
        }
        away = !away;
    }
    if (away) {
        back();
    }
}

void StripDraggedFromDay3ToDay90(benchmark::State& state, int strips) {
    g_board = &g_boards.at(strips);
    thereAndBack(
        state, [] { drag(firstStripRowOfDay(3), firstStripRowOfDay(90) + 1); },
        [] { drag(firstStripRowOfDay(90) + 1, firstStripRowOfDay(3)); });
}

void DayDraggedFromDay5BelowDay100(benchmark::State& state, int strips) {
    g_board = &g_boards.at(strips);
    // Day 5 is day 100 after the move; it goes back above day 5.
    thereAndBack(
        state, [] { drag(firstStripRowOfDay(5) - 1, firstStripRowOfDay(101) - 1); },
        [] { drag(firstStripRowOfDay(100) - 1, firstStripRowOfDay(5) - 1); });
}

void exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs the statement for rows 1 to `rows` with their numbers moved by `change` (SQLite writes
// nothing for a value set to itself, so unchanged values would never reach the disk), then reads
// the whole board.
void bareWrites(sqlite3* db, const char* sql, int rows, int change) {
    exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    for (int i = 0; i < rows; ++i) {
        sqlite3_bind_int64(statement, 1, change);
        sqlite3_bind_int64(statement, 2, i + 1);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    exec(db, "COMMIT");
    sqlite3_prepare_v2(
        db,
        "SELECT l.StripBoardDayUUID, l.SortOrder, l.AfterEndOfDayBannerFlag, s.* "
        "FROM tblStripBoardDayStrip l JOIN tblStrip s ON s.StripUUID = l.StripUUID "
        "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = l.StripBoardDayUUID "
        "WHERE d.StripBoardUUID = ? AND l.DeletedFlag = 0 ORDER BY d.PhaseDayNumber, "
        "l.SortOrder",
        -1, &statement, nullptr);
    const QByteArray board = g_board->boardUUID.toUtf8();
    sqlite3_bind_text(statement, 1, board.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int64(statement, 1));
    }
    sqlite3_finalize(statement);
}

// The link and the sort orders of the two days.
void BareStripMoveWrites(benchmark::State& state, int strips) {
    g_board = &g_boards.at(strips);
    sqlite3* db = g_board->production->database();
    const char* sql =
        "UPDATE tblStripBoardDayStrip SET SortOrder = SortOrder + ?1 WHERE rowid = ?2 AND "
        "DeletedFlag = 0";
    thereAndBack(
        state, [&] { bareWrites(db, sql, 10, 1); }, [&] { bareWrites(db, sql, 10, -1); });
}

// Phase and working-day numbers of 96 days.
void BareDayMoveWrites(benchmark::State& state, int strips) {
    g_board = &g_boards.at(strips);
    sqlite3* db = g_board->production->database();
    const char* sql =
        "UPDATE tblStripBoardDay SET PhaseDayNumber = PhaseDayNumber + ?1, AccountingDayNumber = "
        "AccountingDayNumber + ?1 WHERE rowid = ?2";
    thereAndBack(
        state, [&] { bareWrites(db, sql, 96, 1); }, [&] { bareWrites(db, sql, 96, -1); });
}

// The drags take place on the shown board: the moved strip reaches day 90, the moved day becomes
// day 100, and both go back.
// The number the board's rows show for the day of this key (a moved day's rows are read again).
qint64 shownNumberOfDay(const QString& stripBoardDayUUID) {
    const auto& rows = schedule().entities();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.isDay(r) && rows.dayAt(r)->stripBoardDayUUID() == stripBoardDayUUID) {
            return rows.dayAt(r)->phaseDayNumber();
        }
    }
    return -1;
}

bool dragsTakePlace() {
    const QString moved = schedule().entities().stripAt(firstStripRowOfDay(3))->title();
    drag(firstStripRowOfDay(3), firstStripRowOfDay(90) + 1);
    const bool stripMoved =
        schedule().entities().stripAt(firstStripRowOfDay(90) + 1)->title() == moved;
    drag(firstStripRowOfDay(90) + 1, firstStripRowOfDay(3));
    const QString day5 =
        schedule().entities().dayAt(firstStripRowOfDay(5) - 1)->stripBoardDayUUID();
    drag(firstStripRowOfDay(5) - 1, firstStripRowOfDay(101) - 1);
    const bool dayMoved = shownNumberOfDay(day5) == 100;
    drag(firstStripRowOfDay(100) - 1, firstStripRowOfDay(5) - 1);
    return stripMoved && dayMoved && shownNumberOfDay(day5) == 5;
}

void closeBoards() {
    for (auto& [strips, shown] : g_boards) {
        shown.view.reset();
        shown.production->closeDatabase();
    }
    g_boards.clear();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    // The schedule keeps its shown days in the user's settings: these are the benchmark's own.
    UserDefaults::setPathOverride(folder.filePath(QStringLiteral("Tarvo.ini")));
    std::vector<int> sizes = {kBuiltStrips};
    buildProduction(g_boards[kBuiltStrips], folder.filePath(QStringLiteral("drag.tarvo")));
    for (int strips : kRealSizes) {
        ShownBoard& shown = g_boards[strips];
        // The drags write: a copy of the real production.
        shown.production = tarvo::bench::openRealProductionCopy(
            strips, folder.filePath(QStringLiteral("drag-%1.tarvo").arg(strips)));
        includeEndOfDayRows(*shown.production);
        shown.boardUUID = tarvo::bench::realProductionFile(strips).stripBoardUUID;
        sizes.push_back(strips);
    }
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : sizes) {
        g_board = &g_boards.at(strips);
        g_board->view =
            std::make_unique<tarvo::StripBoardScheduleViewController>(*g_board->production);
        g_board->view->setStripBoard(
            getRecordForUUID<StripBoard>(*g_board->production, g_board->boardUUID));
        // A board on a calendar moves its days with its non-working days shown (else the move
        // asks to show them first).
        if (schedule().hasCalendar() && !schedule().showingNonWorkingDays()) {
            g_board->view->showHideNonWorkingDays();
        }
        if (!dragsTakePlace()) {
            std::printf("the drags did not take place on the board of %d strips\n", strips);
            closeBoards();
            UserDefaults::setPathOverride(QString());
            return 1;
        }
        tarvo::bench::registerSized(
            strips, {{"StripDraggedFromDay3ToDay90", StripDraggedFromDay3ToDay90},
                     {"DayDraggedFromDay5BelowDay100", DayDraggedFromDay5BelowDay100},
                     {"BareStripMoveWrites", BareStripMoveWrites},
                     {"BareDayMoveWrites", BareDayMoveWrites}});
        const bool real = strips != kBuiltStrips;
        for (const auto& [label, measured, floor] :
             {std::tuple{"strip dragged from day 3 to day 90", "StripDraggedFromDay3ToDay90",
                         "BareStripMoveWrites"},
              std::tuple{"day 5 dragged below day 100", "DayDraggedFromDay5BelowDay100",
                         "BareDayMoveWrites"}}) {
            tarvo::bench::SizedRatio ratio =
                tarvo::bench::sizedRatio(label, measured, floor, kDragGoal, strips);
            if (real) {
                ratio.ceiling = tarvo::bench::kWindowStepCeiling;
            }
            ratios.push_back(ratio);
        }
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    closeBoards();
    UserDefaults::setPathOverride(QString());
    return 0;
}
