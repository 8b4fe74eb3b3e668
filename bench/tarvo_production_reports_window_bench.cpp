// The production reports window's list on a new production of 120 reports, one a day, each
// covering one shoot day of each of three units (every unit's board on the shooting calendar):
// the list rebuilt (reports by date, each report's days sorted by unit, each day's unit, title
// and date made) against its floor, bare SQL reading the same rows in the same order and making
// the same date texts; goal at most 3x. The same run times both.

#include "app/production_reports/production_reports_model.h"
#include "bench_production.h"
#include "bench_window.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kReports = 120;
constexpr int kUnits = 3;

std::unique_ptr<Production> g_production;

template <class R, class Fill>
QString insert(Production& production, Fill fill) {
    // The row is filled, written and only then asked for its key, which the callers use to link
    // later rows to it.
    R row;
    fill(row);
    requireWritten(row.insertIntoDatabase(production, true));
    return row.key();
}

void fillProduction(Production& production) {
    const QString phase = QString::fromUtf8([&] {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(production.database(),
                           "SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1", -1,
                           &statement, nullptr);
        sqlite3_step(statement);
        // The text belongs to SQLite and is gone once the statement is finalized, so it is copied
        // into the byte array first.
        const QByteArray key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return key;
    }());
    const QString calendar = insert<Calendar>(production, [](Calendar& row) {
        row.setTitle(QStringLiteral("Shooting"));
        row.setActiveFlag(1);
    });
    // Ties the phase to the calendar with its start date. The boards below name the same phase and
    // calendar, which is how a day number becomes a date: day 1 is 01/06/2025.
    insert<CalendarPhase>(production, [&](CalendarPhase& row) {
        row.setCalendarUUID(calendar);
        row.setPhaseUUID(phase);
        row.setStartDate(QStringLiteral("01/06/2025"));
        row.setDurationDays(kReports);
    });
    // The main unit already exists in a new production, so only the other two are inserted, titled
    // "Unit 2" and "Unit 3".
    QStringList units{mainUnitUUID(production)};
    for (int unit = 1; unit < kUnits; ++unit) {
        units << insert<Unit>(production, [unit](Unit& row) {
            row.setTitle(QStringLiteral("Unit %1").arg(unit + 1));
            row.setSortOrder(unit + 1);
        });
    }
    // Each unit's days, by day number.
    std::vector<QStringList> days(kUnits);
    // Goes from the last unit to the first, so the boards and days are stored against the order
    // the list shows and its sorting by unit has work to do.
    for (int unit = kUnits - 1; unit >= 0; --unit) {
        const QString board = insert<StripBoard>(production, [&](StripBoard& row) {
            row.setTitle(QStringLiteral("Board %1").arg(unit + 1));
            row.setUnitUUID(units[unit]);
            row.setPhaseUUID(phase);
            row.setCalendarUUID(calendar);
            row.setActiveFlag(1);
            row.setProductionUUID(production.productionUUID());
        });
        for (int day = 1; day <= kReports; ++day) {
            // Days are added from 1 up, so day n of a unit stands at position n - 1 of its list.
            days[std::size_t(unit)] << insert<StripBoardDay>(production, [&](StripBoardDay& row) {
                row.setStripBoardUUID(board);
                row.setPhaseDayNumber(day);
                row.setAccountingDayNumber(day);
            });
        }
    }
    // The reports are inserted latest first, so the list has to sort them.
    for (int report = kReports; report >= 1; --report) {
        const QString key = insert<ProductionReport>(production, [&](ProductionReport& row) {
            row.setProductionUUID(production.productionUUID());
            // Report n is dated n - 1 days after the start of the phase, so report 120 falls on
            // 05/05/2025 and agrees with the date of the shoot days it covers.
            row.setProductionReportDate(
                QDate(2025, 1, 6).addDays(report - 1).toString(QStringLiteral("MM/dd/yyyy")));
        });
        for (int unit = kUnits - 1; unit >= 0; --unit) {
            insert<ProductionReportDay>(production, [&](ProductionReportDay& row) {
                row.setProductionReportUUID(key);
                // Report n takes day n of each unit, again last unit first. Together the reports
                // have 360 such links.
                row.setStripBoardDayUUID(days[std::size_t(unit)][report - 1]);
            });
        }
    }
}

void RebuildReportsList(benchmark::State& state) {
    // One model serves every pass, so the time covers rebuilding a list that is already filled
    // after the first pass, not making the model.
    tarvo::ProductionReportsModel model(*g_production);
    for (auto _ : state) {
        model.rebuild();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BareReportsRows(benchmark::State& state) {
    sqlite3* database = g_production->database();
    // The dates are stored as MM/dd/yyyy, so the year is cut out and compared first, then month
    // and day: 05/05/2025 sorts by "2025" and then "05/05". The left joins would keep a report
    // without days as one row. With one calendar phase per calendar and phase, each link gives one
    // row, 360 in all.
    const char* sql =
        "SELECT r.ProductionReportUUID, r.ProductionReportDate, d.ProductionReportDayUUID, "
        "u.Title, p.Title, sd.Title, sd.PhaseDayNumber, sd.AccountingDayNumber, b.CalendarUUID, "
        "cp.StartDate FROM tblProductionReport r "
        "LEFT JOIN tblProductionReportDay d ON d.ProductionReportUUID = r.ProductionReportUUID "
        "AND d.DeletedFlag = 0 "
        "LEFT JOIN tblStripBoardDay sd ON sd.StripBoardDayUUID = d.StripBoardDayUUID "
        "LEFT JOIN tblStripBoard b ON b.StripBoardUUID = sd.StripBoardUUID "
        "LEFT JOIN tblUnit u ON u.UnitUUID = b.UnitUUID "
        "LEFT JOIN tblPhase p ON p.PhaseUUID = b.PhaseUUID "
        "LEFT JOIN tblCalendarPhase cp ON cp.CalendarUUID = b.CalendarUUID AND cp.PhaseUUID = "
        "b.PhaseUUID AND cp.DeletedFlag = 0 "
        "WHERE r.DeletedFlag = 0 ORDER BY substr(r.ProductionReportDate, 7, 4), "
        "substr(r.ProductionReportDate, 1, 5), u.SortOrder";
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The 10 is the number of columns in the SELECT. Columns 6 and 9 are also read by
            // position below, as the day number and the phase's start date, so a changed column
            // list has to be followed here.
            for (int column = 0; column < 10; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            }
            const QString start =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 9)));
            // The date text is made for each row, as the list does for its days. A start date that
            // cannot be read becomes an empty text instead of stopping the loop.
            benchmark::DoNotOptimize(kestrin::localizedShortDateStringWithWeekdayForDays(
                sqlite3_column_int64(statement, 6),
                kestrin::dateStringForDisplayWithFormat(start, QStringLiteral("MM/dd/yyyy"))
                    .value_or(QString())));
            ++rows;
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    g_production = newBenchProduction(folder.filePath(QStringLiteral("reports.tarvo")));
    if (!g_production) {
        std::printf("the production could not be made\n");
        return 1;
    }
    fillProduction(*g_production);
    {
        // Checks the list once before timing, so that a wrong or empty list is not measured. The
        // block ends the model's life before the benchmarks make their own.
        tarvo::ProductionReportsModel model(*g_production);
        model.rebuild();
        // Each report has its own row followed by one per unit: 120 * 4 = 480. Item 1 is the first
        // day row under the first report. The count is tested first, so with a wrong count the
        // item is never asked for.
        if (model.rowCount() != kReports * (kUnits + 1) || model.itemAt(1)->labels.date.isEmpty() ||
            model.itemAt(1)->labels.date == QStringLiteral("Not Scheduled")) {
            std::printf("the reports list was not built as expected\n");
            return 1;
        }
    }
    benchmark::RegisterBenchmark("RebuildReportsList", RebuildReportsList)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareReportsRows", BareReportsRows)->Unit(benchmark::kMillisecond);
    // The two names must be those registered just above, since the ratio is made from their times.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {tarvo::bench::Ratio("reports list of 120 reports of 3 unit days", "RebuildReportsList",
                             "BareReportsRows", 3.0)});
    // Releases the global production while the application and the temporary folder still exist.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
