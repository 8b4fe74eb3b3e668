// The stripboard calendar's month against bare work: three active boards of 120 shoot days with
// 500 placed strips each. Building the month (42 pane queries, rows, which cells keep a pane) and
// grabbing the offscreen window is timed against the bare pane query for the 42 dates plus the
// same row texts drawn with QPainter into an image of the window's size (goal: at most 3x).

#include "app/calendar_views/stripboard_calendar_window.h"
#include "bench_production.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kBoards = 3;
constexpr int kDays = 120;
constexpr int kPlacements = 500;
const QDate kStart(2026, 3, 2);

std::unique_ptr<Production> g_production;
std::unique_ptr<tarvo::StripboardCalendarWindow> g_window;

QString queryText(Production& production, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    QString text;
    sqlite3_prepare_v2(production.database(), sql, -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return text;
}

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    const QString unit = mainUnitUUID(production);
    const QString phase =
        queryText(production, "SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1");
    Transaction transaction(production.database());
    Calendar calendar;
    calendar.setTitle(QStringLiteral("Main"));
    calendar.setActiveFlag(1);
    requireWritten(calendar.insertIntoDatabase(production, true));
    CalendarPhase calendarPhase;
    calendarPhase.setCalendarUUID(calendar.key());
    calendarPhase.setPhaseUUID(phase);
    calendarPhase.setStartDate(kStart.toString(QStringLiteral("MM/dd/yyyy")));
    calendarPhase.setDurationDays(kDays);
    requireWritten(calendarPhase.insertIntoDatabase(production, true));
    for (int b = 0; b < kBoards; ++b) {
        StripBoard board;
        board.setTitle(QStringLiteral("Board %1").arg(b + 1));
        board.setUnitUUID(unit);
        board.setPhaseUUID(phase);
        board.setCalendarUUID(calendar.key());
        board.setActiveFlag(1);
        board.setSortOrder(b + 1);
        requireWritten(board.insertIntoDatabase(production, true));
        QStringList days;
        for (int d = 1; d <= kDays; ++d) {
            StripBoardDay day;
            day.setStripBoardUUID(board.key());
            day.setPhaseDayNumber(d);
            day.setAccountingDayNumber(d);
            requireWritten(day.insertIntoDatabase(production, true));
            days << day.key();
        }
        for (int p = 0; p < kPlacements; ++p) {
            Strip strip;
            strip.setTitle(QStringLiteral("Strip %1-%2").arg(b + 1).arg(p + 1));
            strip.setStripType(p % 10 == 9 ? 2 : 1);
            strip.setPhaseUUID(phase);
            requireWritten(strip.insertIntoDatabase(production, true));
            StripBoardDayStrip placement;
            placement.setStripUUID(strip.key());
            placement.setStripBoardDayUUID(days.at(p % kDays));
            placement.setSortOrder(p / kDays + 1);
            requireWritten(placement.insertIntoDatabase(production, true));
        }
    }
    transaction.commit();
}

void MonthBuildAndGrab(benchmark::State& state) {
    for (auto _ : state) {
        g_window->refreshView();
        benchmark::DoNotOptimize(g_window->grab());
    }
}
BENCHMARK(MonthBuildAndGrab)->Unit(benchmark::kMillisecond);

void BareQueriesAndTexts(benchmark::State& state) {
    sqlite3* db = g_production->database();
    const auto dates = tarvo::StripboardCalendar::datesForMonth(kStart);
    for (auto _ : state) {
        QImage image(g_window->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT s.Title FROM tblStripBoardDayStrip sbds JOIN tblStripBoardDay sbd ON "
            "sbd.StripBoardDayUUID = sbds.StripBoardDayUUID JOIN tblStripBoard sb ON "
            "sb.StripBoardUUID = sbd.StripBoardUUID JOIN tblStrip s ON s.StripUUID = "
            "sbds.StripUUID JOIN tblCalendarPhase cp ON cp.CalendarUUID = sb.CalendarUUID AND "
            "cp.PhaseUUID = sb.PhaseUUID JOIN tblUnit u ON u.UnitUUID = sb.UnitUUID JOIN tblPhase "
            "p ON p.PhaseUUID = sb.PhaseUUID WHERE sb.ActiveFlag = 1 AND sbd.PhaseDayNumber = "
            "julianday(?1) - julianday(cp.StartDate) + 1 AND sbds.DeletedFlag = 0 AND "
            "sbd.DeletedFlag = 0 AND sb.DeletedFlag = 0 AND s.DeletedFlag = 0 ORDER BY "
            "u.SortOrder, p.SortOrder, sb.SortOrder, sbds.SortOrder",
            -1, &statement, nullptr);
        for (size_t cell = 0; cell < dates.size(); ++cell) {
            const QByteArray date = dates[cell].toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            sqlite3_bind_text(statement, 1, date.constData(), -1, SQLITE_TRANSIENT);
            int line = 0;
            const int x = static_cast<int>(cell % 7) * 140;
            const int y = static_cast<int>(cell / 7) * 110 + 40;
            while (sqlite3_step(statement) == SQLITE_ROW) {
                painter.drawText(x, y + 16 * line++,
                                 QString::fromUtf8(reinterpret_cast<const char*>(
                                     sqlite3_column_text(statement, 0))));
            }
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BareQueriesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("calendar.tarvo")));
    g_window = std::make_unique<tarvo::StripboardCalendarWindow>(*g_production, nullptr);
    g_window->setAttribute(Qt::WA_DeleteOnClose, false);
    g_window->month().setCurrentlyShowingMonth(kStart);
    g_window->show();
    g_window->refreshView();
    // Every date of March from the phase's start shows a pane.
    if (!g_window->month().paneAt(g_window->month().indexOfDate(kStart.addDays(10)))) {
        std::printf("the month was not built as expected\n");
        return 1;
    }
    tarvo::bench::runAndPrintRatios(
        argc, argv, {{"month build and grab", "MonthBuildAndGrab", "BareQueriesAndTexts", 3.0}});
    g_window.reset();
    g_production.reset();
    return 0;
}
