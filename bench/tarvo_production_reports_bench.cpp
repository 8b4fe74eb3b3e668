// Building the printed production reports of the 120th report date (the unit day's report with
// its summary and the all-units report, every earlier report and its day walked for the previous
// figures) on a day of 40 cast, 60 extras, 150 crew in 25 departments, 30 strips and notes,
// against bare SQL reading the same rows and summing the same figures (goal: at most 3x), in the
// same run. Files go to a temporary folder that is removed.

#include "app/production_reports/production_report_all_units.h"
#include "app/production_reports/production_report_unit_day.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_report_printing.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/call_sheet_production_note.h"
#include "kestrin/records/call_sheet_scene_note.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/settings/master_report_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

namespace {

using namespace kestrin;
using tarvo::bench::insertRecord;

constexpr int kReports = 120;
constexpr int kCast = 40;
constexpr int kExtras = 60;
constexpr int kDepartments = 25;
// With 25 departments this makes the 150 crew members of the printed day.
constexpr int kCrewPerDepartment = 6;
constexpr int kStrips = 30;
constexpr int kNotes = 8;

std::unique_ptr<Production> g_production;
// Filled in main before any timing starts. The keys below are set by buildProduction and name the
// last report, its link to its shoot day, and its version.
MasterReportSettingPtr g_settings;
QString g_report;
QString g_reportDay;
QString g_version;

// The printed day: its cast, extras, crew, strips and notes.
void fillDay(Production& production, const QString& dayUUID) {
    // Cast and extras share one loop and one table: indexes 0 to 39 become type 1 and 40 to 99
    // type 2. Every second actor has the SAG flag.
    for (int index = 0; index < kCast + kExtras; ++index) {
        Actor actor;
        actor.setFirstName(QStringLiteral("Actor %1").arg(index));
        actor.setSAGFlag(index % 2);
        ScheduledActor call;
        call.setStripBoardDayUUID(dayUUID);
        // The actor is inserted first because the call stores the key that insertRecord returns.
        // The same order, target before reference, holds throughout this function.
        call.setActorUUID(insertRecord(production, actor));
        call.setShootDayActorType(index < kCast ? 1 : 2);
        // The rates repeat as 100, 150 and 200, so neighbouring people differ in pay.
        call.setPayRate(float(100 + (index % 3) * 50));
        call.setPayRatePerHours(8);
        call.setReportPickupLeaveTime(QStringLiteral("07:00:00"));
        call.setOnSetTime(QStringLiteral("08:00:00"));
        call.setDismissSetTime(QStringLiteral("18:30:00"));
        insertRecord(production, call);
    }
    for (int department = 0; department < kDepartments; ++department) {
        Department record;
        record.setTitle(QStringLiteral("Department %1").arg(department));
        record.setSortOrder(department);
        const QString departmentUUID = insertRecord(production, record);
        DepartmentParticipantTitle title;
        title.setDepartmentUUID(departmentUUID);
        title.setTitle(QStringLiteral("Title %1").arg(department));
        const QString titleUUID = insertRecord(production, title);
        // The department's entry on this day. The crew rows below hang on this block, not on the
        // department itself.
        ScheduledDepartment block;
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(departmentUUID);
        block.setNotes(QStringLiteral("Notes of department %1").arg(department));
        const QString blockUUID = insertRecord(production, block);
        // Each crew member takes three rows: the person, the person's call on the day, and the
        // entry that ties the call to the block and the title. The bare crew query uses inner
        // joins, so a missing link would silently drop that member from its sum.
        for (int member = 0; member < kCrewPerDepartment; ++member) {
            Participant person;
            person.setFirstName(QStringLiteral("Crew %1").arg(member));
            person.setLastName(QStringLiteral("Member %1").arg(department));
            ScheduledParticipant call;
            call.setStripBoardDayUUID(dayUUID);
            call.setParticipantUUID(insertRecord(production, person));
            call.setTimeIn(QStringLiteral("07:00:00"));
            call.setTimeOut(QStringLiteral("19:00:00"));
            ScheduledDepartmentParticipant entry;
            entry.setScheduledDepartmentUUID(blockUUID);
            entry.setScheduledParticipantUUID(insertRecord(production, call));
            entry.setDepartmentParticipantTitleUUID(titleUUID);
            insertRecord(production, entry);
        }
    }
    for (int index = 0; index < kStrips; ++index) {
        Strip strip;
        strip.setTitle(QString::number(index + 1));
        strip.setStripType(1);
        // The lengths cycle through 3, 4, 5, 6 and 7 eighths, which makes 150 eighths over the 30
        // strips.
        strip.setStripEighths(3 + index % 5);
        strip.setDescription(QStringLiteral("Strip %1 where something happens").arg(index));
        StripBoardDayStrip placement;
        placement.setStripUUID(insertRecord(production, strip));
        placement.setStripBoardDayUUID(dayUUID);
        // The placements are ordered from 1, the notes below from 0. Only the order within each
        // table matters to the bare queries.
        placement.setSortOrder(index + 1);
        insertRecord(production, placement);
    }
    for (int index = 0; index < kNotes; ++index) {
        // Both kinds of note are made in the same pass with the same sort numbers; they live in
        // separate tables, so the numbers do not clash.
        CallSheetSceneNote scene;
        scene.setStripBoardDayUUID(dayUUID);
        scene.setNotes(QStringLiteral("Scene note %1 of the day").arg(index));
        scene.setSortOrder(index);
        insertRecord(production, scene);
        CallSheetProductionNote note;
        note.setStripBoardDayUUID(dayUUID);
        note.setNotes(QStringLiteral("Production note %1 of the day").arg(index));
        note.setSortOrder(index);
        insertRecord(production, note);
    }
}

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    // Keeps every insert of the build in one transaction; otherwise SQLite would commit row by
    // row.
    Transaction transaction(production.database());
    const tarvo::bench::ShootingCalendar calendar = tarvo::bench::insertShootingCalendar(
        production, QStringLiteral("03/03/2025"), 0, QStringLiteral("Shooting"));
    const QString boardUUID =
        tarvo::bench::insertStripBoard(production, QString(), calendar.phaseUUID,
                                       calendar.calendarUUID, true)
            ->key();
    // The same date as the calendar's start above, written a second time; the two have to be
    // changed together.
    const QDate first(2025, 3, 3);
    for (int index = 0; index < kReports; ++index) {
        StripBoardDay day;
        day.setStripBoardUUID(boardUUID);
        day.setPhaseDayNumber(index + 1);
        // Every day carries the same figures, so running totals are easy to check: the 119 days
        // before the printed one hold 357 scenes, 2,380 eighths and 1,428 setups.
        day.setNumberOfScenesShot(3);
        day.setEighthsShot(20);
        day.setTotalSetups(12);
        day.setSetupsMinutes(600);
        day.setScenesShotList(QStringLiteral("1, 2, 3"));
        const QString dayUUID = insertRecord(production, day);
        ProductionReport report;
        // One report per calendar day, weekends included. The last, index 119, is dated
        // 06/30/2025.
        report.setProductionReportDate(first.addDays(index).toString(QStringLiteral("MM/dd/yyyy")));
        report.setAddedScenes(1);
        const QString reportUUID = insertRecord(production, report);
        ProductionReportDay link;
        link.setProductionReportUUID(reportUUID);
        link.setStripBoardDayUUID(dayUUID);
        const QString linkUUID = insertRecord(production, link);
        // Only the last day is filled with people, strips and notes. The earlier ones hold just
        // their own figures, which keeps the walk over past reports apart from the weight of the
        // printed day.
        if (index == kReports - 1) {
            g_report = reportUUID;
            g_reportDay = linkUUID;
            fillDay(production, dayUUID);
        }
    }
    // Made after the loop because it needs the key of the last report, which is known only then.
    ProductionReportVersion version;
    version.setProductionReportUUID(g_report);
    version.setVersionColor(QStringLiteral("255|255|255|255"));
    g_version = insertRecord(production, version);
    transaction.commit();
}

void BuildProductionReports(benchmark::State& state) {
    for (auto _ : state) {
        // Both reports are constructed anew in each pass and destroyed at its end, so nothing
        // carries over from one pass to the next. Adding up the page counts keeps the compiler
        // from dropping the work.
        const tarvo::ReportProductionReport unitDay(*g_production, g_settings, g_report,
                                                    g_reportDay, g_version,
                                                    QStringLiteral("Main Unit"), true);
        const tarvo::ReportProductionReportAllUnits allUnits(*g_production, g_settings, g_report,
                                                             g_version);
        benchmark::DoNotOptimize(unitDay.pageCount() + allUnits.pageCount());
    }
}

// Sums every column of the query's rows: its integer value and its text's length.
qint64 sumRows(Statement& statement, const QStringList& values) {
    // SQLite numbers parameters from 1 but result columns from 0, hence the + 1 here and none
    // below. An empty list binds nothing, as in both calls in this file.
    for (int index = 0; index < values.size(); ++index) {
        statement.bindText(index + 1, values[index]);
    }
    qint64 sum = 0;
    // The loop ends at the first result that is not a row, so a query without rows sums to 0.
    while (statement.step() == SQLITE_ROW) {
        for (int column = 0; column < statement.columnCount(); ++column) {
            // Each column is read twice, as a number and as text. A stored 12 adds 12 + 2 = 14.
            sum += statement.columnInteger(column) + statement.columnText(column).size();
        }
    }
    statement.reset();
    return sum;
}

// The rows the two reports read, whole, as the records hold them: every report with its days and
// their shoot days, boards and units (twice: each report walks them), and the printed day's
// strips, notes, cast and extras with their actors, and crew with their calls, people, titles
// and departments.
void BareSqlProductionReports(benchmark::State& state) {
    sqlite3* database = g_production->database();
    // The left joins keep a report day whose board or unit is not found. The dates are month-first
    // texts, which sort in date order here because all 120 fall in one year.
    const char* walk =
        "SELECT r.*, p.*, d.*, b.*, u.* FROM tblProductionReport r JOIN tblProductionReportDay p "
        "ON p.ProductionReportUUID = r.ProductionReportUUID AND p.DeletedFlag = 0 JOIN "
        "tblStripBoardDay d ON d.StripBoardDayUUID = p.StripBoardDayUUID LEFT JOIN tblStripBoard "
        "b ON b.StripBoardUUID = d.StripBoardUUID LEFT JOIN tblUnit u ON u.UnitUUID = b.UnitUUID "
        "WHERE r.DeletedFlag = 0 ORDER BY r.ProductionReportDate";
    // None of these queries names a day. They may read whole tables because fillDay ran for one
    // day only; filling a second day would need a day condition in each of them.
    const char* day[] = {
        "SELECT p.*, s.* FROM tblStripBoardDayStrip p JOIN tblStrip s ON s.StripUUID = "
        "p.StripUUID WHERE p.DeletedFlag = 0 ORDER BY p.SortOrder",
        "SELECT * FROM tblCallSheetSceneNote WHERE DeletedFlag = 0",
        "SELECT * FROM tblCallSheetProductionNote WHERE DeletedFlag = 0",
        "SELECT c.*, a.* FROM tblScheduledActor c JOIN tblActor a ON a.ActorUUID = c.ActorUUID "
        "WHERE c.DeletedFlag = 0",
        "SELECT sd.*, e.*, c.*, p.*, dp.*, dep.* FROM tblScheduledDepartment sd JOIN "
        "tblScheduledDepartmentParticipant e ON e.ScheduledDepartmentUUID = "
        "sd.ScheduledDepartmentUUID JOIN tblScheduledParticipant c ON c.ScheduledParticipantUUID "
        "= e.ScheduledParticipantUUID JOIN tblParticipant p ON p.ParticipantUUID = "
        "c.ParticipantUUID JOIN tblDepartmentParticipantTitle dp ON "
        "dp.DepartmentParticipantTitleUUID = e.DepartmentParticipantTitleUUID JOIN tblDepartment "
        "dep ON dep.DepartmentUUID = sd.DepartmentUUID WHERE sd.DeletedFlag = 0 ORDER BY "
        "dep.SortOrder"};
    for (auto _ : state) {
        qint64 sum = 0;
        for (int report = 0; report < 2; ++report) {
            // The statement is prepared anew for each walk, so preparing counts in the floor's
            // time as well as reading.
            Statement reports(database, walk);
            sum += sumRows(reports, {});
        }
        for (const char* sql : day) {
            Statement rows(database, sql);
            sum += sumRows(rows, {});
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

// The macros register the two functions before main starts, but they run only inside
// runAndPrintRatios. That is why they can rely on globals that main fills first.
BENCHMARK(BuildProductionReports)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqlProductionReports)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir folder;
    // Comes before QApplication, which chooses its platform while it is constructed.
    tarvo::bench::prepareOffscreenRun(folder);
    QApplication application(argc, argv);
    buildProduction(folder.filePath(QStringLiteral("reports.tarvo")));
    tarvo::bench::printOnLetterPages();
    // Set before the run because each timed pass hands these settings to both reports.
    g_settings = newMasterReportSetting();
    // The BENCHMARK macro uses the function's name as the benchmark's name, so renaming either
    // function means changing its text here.
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"production reports of the 120th date",
                                      "BuildProductionReports", "BareSqlProductionReports", 3.0}});
    // Closed before main returns, since the database file lies in the temporary folder that is
    // removed then.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
