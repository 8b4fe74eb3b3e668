// Opening a styled stripboard in its window against bare SQL: a board of 500 strips over 120
// days, drawn in a scene strip style of eight fields on two rows. The window is given the board
// and paints its first frame (header, schedule rows, strips in their style); the baseline reads
// the board, its days, its placements and their strips with plain statements in the same run.
// Goal: at most 3x. The painting of the open window alone is measured against the same baseline.

#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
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
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kShootDays = 120;
constexpr int kBoardStrips = 500;

struct FieldPlace {
    qint64 type;
    int left;
    int top;
    int width;
};

// Title, heading, pages, cast; set, day/night, location, description.
constexpr FieldPlace kStyleFields[] = {
    {1, 4, 4, 80},    {2, 90, 4, 300},   {17, 396, 4, 60},   {19, 462, 4, 400},
    {11, 4, 25, 200}, {13, 210, 25, 80}, {25, 296, 25, 200}, {3, 502, 25, 360},
};

std::unique_ptr<Production> g_file;
StripBoardPtr g_board;
std::unique_ptr<tarvo::StripBoardViewController> g_window;

void makeOwnerCurrent(Production& production) {
    RetainedRecords<Participant> participants(production);
    participants.retainAll();
    for (const auto& participant : participants) {
        if (participant->fileOwnerFlag() == 1) {
            production.setCurrentUser(participant);
        }
    }
}

// The production file with the styled board; returns the board's key.
QString createStyledBoard(const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("open");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    g_file = createNewProductionFile(path, options);
    Production& production = *g_file;
    makeOwnerCurrent(production);
    Transaction transaction(production.database());
    StripStyle style;
    style.setTitle(QStringLiteral("Two rows"));
    style.setStripStyleType(1);
    requireWritten(style.insertIntoDatabase(production, true));
    for (const FieldPlace& place : kStyleFields) {
        StripStyleField field;
        field.setStripStyleUUID(style.key());
        field.setFieldType(place.type);
        field.setPositionLeft(place.left);
        field.setPositionTop(place.top);
        field.setWidth(place.width);
        requireWritten(field.insertIntoDatabase(production, true));
    }
    StripBoard board;
    board.setTitle(QStringLiteral("Shooting"));
    board.setUnitUUID(mainUnitUUID(production));
    board.setPhaseUUID(phaseUUIDForProductionPhase(production));
    board.setActiveFlag(1);
    board.setSceneBasedStripStyleUUID(style.key());
    requireWritten(board.insertIntoDatabase(production, true));
    std::vector<QString> dayKeys;
    dayKeys.reserve(kShootDays);
    for (int number = 1; number <= kShootDays; ++number) {
        StripBoardDay day;
        day.setStripBoardUUID(board.key());
        day.setPhaseDayNumber(number);
        day.setAccountingDayNumber(number);
        requireWritten(day.insertIntoDatabase(production, true));
        dayKeys.push_back(day.key());
    }
    // Strips spread over the days in turn, four or five a day.
    for (int n = 0; n < kBoardStrips; ++n) {
        Strip strip;
        strip.setStripType(1);
        strip.setTitle(QStringLiteral("%1A").arg(n + 1));
        strip.setDescription(QStringLiteral("The ferry crossing, part %1").arg(n + 1));
        strip.setDurationMinutes(45);
        requireWritten(strip.insertIntoDatabase(production, true));
        StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(dayKeys[static_cast<size_t>(n % kShootDays)]);
        placement.setStripUUID(strip.key());
        placement.setSortOrder(1 + n / kShootDays);
        requireWritten(placement.insertIntoDatabase(production, true));
    }
    transaction.commit();
    return board.key();
}

// The window given the board, up to its first painted frame.
void openBoard() {
    g_window->setStripBoard(g_board);
    QApplication::processEvents();
    benchmark::DoNotOptimize(g_window->grab());
}

void OpenStyledBoardInWindow(benchmark::State& state) {
    for (auto _ : state) {
        openBoard();
        state.PauseTiming();
        g_window->setStripBoard(nullptr);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenStyledBoardInWindow)->Unit(benchmark::kMillisecond);

// The part of an open that is painting alone: the open board's window drawn again, reading
// nothing. Shows how much of the open's time no reading can take away.
void PaintOpenBoard(benchmark::State& state) {
    openBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_window->grab());
    }
    g_window->setStripBoard(nullptr);
    QApplication::processEvents();
}
BENCHMARK(PaintOpenBoard)->Unit(benchmark::kMillisecond);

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

void BareBoardRead(benchmark::State& state) {
    sqlite3* db = g_file->database();
    const QByteArray key = g_board->key().toUtf8();
    for (auto _ : state) {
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
}
BENCHMARK(BareBoardRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString boardUUID = createStyledBoard(folder.filePath(QStringLiteral("open.tarvo")));
    g_board = getRecordForUUID<StripBoard>(*g_file, boardUUID);
    g_window = std::make_unique<tarvo::StripBoardViewController>(*g_file);
    g_window->resize(1400, 900);
    g_window->show();
    // The board must open whole: its 500 strips are listed.
    openBoard();
    int listed = 0;
    const auto& rows = g_window->scheduleViewController()->schedule().entities();
    for (int r = 0; r < rows.size(); ++r) {
        listed += rows.stripAt(r) ? 1 : 0;
    }
    if (listed != kBoardStrips) {
        std::printf("the board opened with %d strips\n", listed);
        return 1;
    }
    g_window->setStripBoard(nullptr);
    benchmark::Initialize(&argc, argv);
    tarvo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("styled board of 500 strips opened", "OpenStyledBoardInWindow",
                        "BareBoardRead", 3.0);
    reporter.printRatio("its window painted again, reading nothing", "PaintOpenBoard",
                        "BareBoardRead");
    benchmark::Shutdown();
    g_window.reset();
    g_board.reset();
    g_file->closeDatabase();
    g_file.reset();
    return 0;
}
