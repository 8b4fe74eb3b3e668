// Dragging on a stripboard's schedule against bare SQL: a board of 500 strips on 120 days with
// end-of-day rows and a scene strip style of 12 fields, shown in its schedule tab. A strip dragged
// from day 3 to day 90 (link saved, sort orders, trailing days, the model's rows and heights) and
// day 5 dragged below day 100 (phase and working-day numbers) are each timed against the same
// writes as bare statements in one transaction plus one SELECT of the board (goal: at most 3x,
// well under 100 ms). Each iteration moves back and forth, so the board stays as built; the bare
// writes change every value they write, as the drags do, so both sides reach the disk.

#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "bench_production.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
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

namespace {

using namespace kestrin;

constexpr int kDays = 120;
constexpr int kStrips = 500;

std::unique_ptr<Production> g_production;
QString g_boardUUID;
std::unique_ptr<tarvo::StripBoardScheduleViewController> g_view;

template <class R>
QString insert(R& record) {
    requireWritten(record.insertIntoDatabase(*g_production, true));
    return record.key();
}

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    setSettingValueForKey(production, QStringLiteral("Y"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    Transaction transaction(production.database());
    StripStyle style;
    style.setTitle(QStringLiteral("Scene"));
    style.setStripStyleType(1);
    const QString styleUUID = insert(style);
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
        insert(field);
    }
    StripBoard board;
    board.setTitle(QStringLiteral("Main"));
    board.setUnitUUID(mainUnitUUID(production));
    board.setPhaseUUID(phaseUUIDForProductionPhase(production));
    board.setActiveFlag(1);
    board.setSceneBasedStripStyleUUID(styleUUID);
    g_boardUUID = insert(board);
    QStringList days;
    for (int n = 1; n <= kDays; ++n) {
        StripBoardDay day;
        day.setStripBoardUUID(g_boardUUID);
        day.setPhaseDayNumber(n);
        day.setAccountingDayNumber(n);
        days.append(insert(day));
    }
    for (int i = 0; i < kStrips; ++i) {
        Strip strip;
        strip.setTitle(QString::number(i + 1));
        strip.setStripType(1);
        strip.setDescription(QStringLiteral("Scene %1 at the harbour").arg(i + 1));
        strip.setDurationMinutes(60);
        insert(strip);
        StripBoardDayStrip link;
        link.setStripUUID(strip.key());
        link.setStripBoardDayUUID(days[i % kDays]);
        link.setSortOrder(i / kDays + 1);
        insert(link);
    }
    transaction.commit();
}

tarvo::StripBoardSchedule& schedule() {
    return g_view->schedule();
}

// One drag of the rows, dropped above `row`, with the model's heights of the rows read again.
void drag(int from, int row) {
    tarvo::ScheduleDragSession& session = g_view->dragSession();
    const tarvo::ScheduleDragStart start = session.begin({from});
    session.acceptDrop(start.strings, row, true);
    session.end();
    tarvo::ScheduleModel& model = *g_view->model();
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

void StripDraggedFromDay3ToDay90(benchmark::State& state) {
    for (auto _ : state) {
        // There and back: the strip ends where it began.
        drag(firstStripRowOfDay(3), firstStripRowOfDay(90) + 1);
        drag(firstStripRowOfDay(90) + 1, firstStripRowOfDay(3));
    }
}
BENCHMARK(StripDraggedFromDay3ToDay90)->Unit(benchmark::kMillisecond);

void DayDraggedFromDay5BelowDay100(benchmark::State& state) {
    for (auto _ : state) {
        drag(firstStripRowOfDay(5) - 1, firstStripRowOfDay(101) - 1);
        // Day 5 is day 100 now; it goes back above day 5.
        drag(firstStripRowOfDay(100) - 1, firstStripRowOfDay(5) - 1);
    }
}
BENCHMARK(DayDraggedFromDay5BelowDay100)->Unit(benchmark::kMillisecond);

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
    const QByteArray board = g_boardUUID.toUtf8();
    sqlite3_bind_text(statement, 1, board.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int64(statement, 1));
    }
    sqlite3_finalize(statement);
}

void BareStripMoveWrites(benchmark::State& state) {
    sqlite3* db = g_production->database();
    for (auto _ : state) {
        // The link and the sort orders of the two days, there and back.
        for (int change : {1, -1}) {
            bareWrites(db,
                       "UPDATE tblStripBoardDayStrip SET SortOrder = SortOrder + ?1 WHERE "
                       "rowid = ?2 AND DeletedFlag = 0",
                       10, change);
        }
    }
}
BENCHMARK(BareStripMoveWrites)->Unit(benchmark::kMillisecond);

void BareDayMoveWrites(benchmark::State& state) {
    sqlite3* db = g_production->database();
    for (auto _ : state) {
        // Phase and working-day numbers of 96 days, there and back.
        for (int change : {1, -1}) {
            bareWrites(db,
                       "UPDATE tblStripBoardDay SET PhaseDayNumber = PhaseDayNumber + ?1, "
                       "AccountingDayNumber = AccountingDayNumber + ?1 WHERE rowid = ?2",
                       96, change);
        }
    }
}
BENCHMARK(BareDayMoveWrites)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("drag.tarvo")));
    g_view = std::make_unique<tarvo::StripBoardScheduleViewController>(*g_production);
    g_view->setStripBoard(getRecordForUUID<StripBoard>(*g_production, g_boardUUID));
    // The drags must take place: the moved strip reaches day 90, the moved day becomes day 100.
    const QString moved = schedule().entities().stripAt(firstStripRowOfDay(3))->title();
    drag(firstStripRowOfDay(3), firstStripRowOfDay(90) + 1);
    const bool stripMoved =
        schedule().entities().stripAt(firstStripRowOfDay(90) + 1)->title() == moved;
    drag(firstStripRowOfDay(90) + 1, firstStripRowOfDay(3));
    const auto day5 = schedule().entities().dayAt(firstStripRowOfDay(5) - 1);
    drag(firstStripRowOfDay(5) - 1, firstStripRowOfDay(101) - 1);
    const bool dayMoved = day5->phaseDayNumber() == 100;
    drag(firstStripRowOfDay(100) - 1, firstStripRowOfDay(5) - 1);
    if (!stripMoved || !dayMoved || day5->phaseDayNumber() != 5) {
        std::printf("the drags did not take place\n");
        return 1;
    }
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"strip dragged from day 3 to day 90",
                                      "StripDraggedFromDay3ToDay90", "BareStripMoveWrites", 3.0},
                                     {"day 5 dragged below day 100",
                                      "DayDraggedFromDay5BelowDay100", "BareDayMoveWrites", 3.0}});
    g_view.reset();
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
