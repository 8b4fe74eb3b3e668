// The crew pane's hot paths on one shoot day of 150 crew in 30 departments (one of 20 members),
// 20 additional-crew lines (five filled by two crew each), 40 notes and ten crew linked to other
// crew, each against bare SQL measured in the same run:
// - rows: the pane's row list built with every row's call resolved through the chain, against
//   prepared statements reading the same rows and a plain loop over the same codes;
// - department call: one department's minutes changed and its 20 members' calls stored, against
//   20 bare UPDATEs in one transaction;
// - crew call: the day's crew call moved and every call resolved and stored again, against the
//   same move of the call and bare UPDATEs of the calls it stores (the 150 members', the 30
//   departments' and the 20 lines') in one transaction.
// Prints the three ratios (goals: at most 2x each).

#include "app/callsheet_panels/crew_rows.h"
#include "bench_call_sheet_day.h"
#include "bench_production.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/daily_schedule/crew_call_chain.h"
#include "kestrin/daily_schedule/crew_call_edits.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTime>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kDepartments = 30;
constexpr int kCrew = 150;
constexpr int kBigDepartment = 20;  // the members of department 0
constexpr int kLines = 20;
constexpr int kFilledLines = 5;
constexpr int kNotes = 40;
constexpr int kLinks = 10;
const QString kDay = QStringLiteral("day");

Production* g_production = nullptr;
// Kept across runs: each run moves the value, so every run has calls to store.
bool g_later = false;
bool g_laterCall = false;

// The department of crew member `index`: the first 20 in department 0, the rest spread.
int departmentOf(int index) {
    return index < kBigDepartment ? 0 : 1 + (index - kBigDepartment) % (kDepartments - 1);
}

void buildDay(Production& production) {
    sqlite3* database = production.database();
    tarvo::bench::CallSheetDayRows rows(database);
    executeStatement(database, "BEGIN");
    rows.addDay(kDay, QStringLiteral("board"), 1);
    runBound(database,
             "UPDATE tblStripBoardDay SET CrewCallTime = '1970-01-01 07:00:00', ShootCallTime = "
             "'1970-01-01 08:00:00' WHERE StripBoardDayUUID = ?",
             {kDay});
    for (int d = 0; d < kDepartments; ++d) {
        runBound(database,
                 "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, CallSheetTimeType, "
                 "CallSheetTimePlusMinus, DeletedFlag) VALUES (?, ?, ?, 2, -30, 0)",
                 {benchKey("dep", d), benchKey("Department", d), d});
        runBound(database,
                 "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
                 "DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
                 {benchKey("title", d), benchKey("dep", d), benchKey("Title", d)});
        rows.addDepartment(benchKey("block", d), kDay, benchKey("dep", d));
        // Crew call less a quarter hour per department: every member's call hangs on it.
        runBound(
            database,
            "UPDATE tblScheduledDepartment SET CallSheetTimeType = 2, CallSheetTimePlusMinus = ? "
            "WHERE ScheduledDepartmentUUID = ?",
            {-(d % 4) * 15, benchKey("block", d)});
    }
    for (int i = 0; i < kCrew + 2 * kFilledLines; ++i) {
        const bool inLine = i >= kCrew;
        const int d = inLine ? (i - kCrew) / 2 : departmentOf(i);
        runBound(database,
                 "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName, DeletedFlag) "
                 "VALUES (?, ?, 'Crew', 0)",
                 {benchKey("person", i), benchKey("First", i)});
        rows.addCrewMember(benchKey("crew", i), kDay, benchKey("block", d), benchKey("person", i),
                           benchKey("title", d), inLine);
        // Most follow their department; some have a code of their own; ten follow a colleague.
        const int code = i < kLinks ? 21 : (i % 7 == 0 ? 2 : 10);
        runBound(
            database,
            "UPDATE tblScheduledParticipant SET CallSheetTimeType = ?, CallSheetTimePlusMinus = ?, "
            "CallLinkToUUID = ? WHERE ScheduledParticipantUUID = ?",
            {code, code == 10 ? 0 : 10,
             code == 21 ? benchKey("person", kBigDepartment + i) : QString(), benchKey("crew", i)});
    }
    for (int l = 0; l < kLines; ++l) {
        rows.addAdditionalCrewLine(benchKey("line", l), benchKey("block", l), benchKey("title", l),
                                   QString());
    }
    for (int n = 0; n < kNotes; ++n) {
        rows.addNote(benchKey("note", n), benchKey("block", n % kDepartments),
                     benchKey("Note text", n));
    }
    executeStatement(database, "COMMIT");
    requireWritten(storeCrewCallsOfDay(production, kDay) != CrewCallEdit::Failed);
}

void CrewRowsResolved(benchmark::State& state) {
    tarvo::CrewRows rows(*g_production);
    for (auto _ : state) {
        rows.load(kDay, QString(), QString());
        const auto day = loadRecord<StripBoardDay>(*g_production, kDay);
        CrewCallChain chain(*g_production, *day);
        chain.setDayCalls(rows.calls());
        chain.setDayPeople(rows.namesByPerson());
        size_t resolved = 0;
        for (const tarvo::CrewRow& row : rows.rows()) {
            if (row.kind == tarvo::CrewRow::Kind::Department) {
                resolved += chain.departmentCall(*row.department).call.text.size();
            } else if (row.kind == tarvo::CrewRow::Kind::Member && row.call) {
                resolved += chain.memberCall(*row.call, row.line.get(), row.department.get())
                                .call.text.size();
            } else if (row.kind == tarvo::CrewRow::Kind::AdditionalCrew) {
                resolved += chain.lineCall(*row.line, row.department.get()).call.text.size();
            }
        }
        benchmark::DoNotOptimize(resolved);
        rows.clear();
    }
}

// The same rows by prepared statements, and the codes worked out in a plain loop.
void BareCrewRows(benchmark::State& state) {
    sqlite3* database = g_production->database();
    Statement departments(database,
                          "SELECT ScheduledDepartmentUUID, tblScheduledDepartment.DepartmentUUID, "
                          "Title, tblScheduledDepartment.CallSheetTimeType, "
                          "tblScheduledDepartment.CallSheetTimePlusMinus, CallTime FROM "
                          "tblScheduledDepartment INNER JOIN tblDepartment ON "
                          "tblDepartment.DepartmentUUID = tblScheduledDepartment.DepartmentUUID "
                          "WHERE StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 "
                          "ORDER BY tblDepartment.SortOrder");
    Statement crew(
        database,
        "SELECT ScheduledDepartmentParticipantUUID, AdditionalCrewFlag, "
        "tblScheduledParticipant.CallSheetTimeType, "
        "tblScheduledParticipant.CallSheetTimePlusMinus, tblScheduledParticipant.CallTime, "
        "tblScheduledParticipant.CallLinkToUUID, tblParticipant.FirstName, "
        "tblParticipant.LastName, tblDepartmentParticipantTitle.Title FROM "
        "tblScheduledDepartmentParticipant INNER JOIN tblScheduledParticipant ON "
        "tblScheduledParticipant.ScheduledParticipantUUID = "
        "tblScheduledDepartmentParticipant.ScheduledParticipantUUID INNER JOIN "
        "tblParticipant ON tblParticipant.ParticipantUUID = "
        "tblScheduledParticipant.ParticipantUUID LEFT JOIN "
        "tblDepartmentParticipantTitle ON "
        "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID = "
        "tblScheduledDepartmentParticipant.DepartmentParticipantTitleUUID WHERE "
        "ScheduledDepartmentUUID = ? AND tblScheduledDepartmentParticipant.DeletedFlag "
        "= 0");
    Statement linked(database,
                     "SELECT CallTime FROM tblScheduledParticipant WHERE ParticipantUUID = ? AND "
                     "StripBoardDayUUID = ? AND DeletedFlag = 0 LIMIT 1");
    Statement lines(database,
                    "SELECT ScheduledDepartmentAdditionalCrewUUID, Quantity, CallSheetTimeType, "
                    "CallTime FROM tblScheduledDepartmentAdditionalCrew WHERE "
                    "ScheduledDepartmentUUID = ? AND DeletedFlag = 0");
    Statement notes(database,
                    "SELECT NoteUUID, Note, SortOrder FROM tblNote WHERE EntityUUID = ? AND "
                    "DeletedFlag = 0 ORDER BY SortOrder");
    Statement transport(database,
                        "SELECT ScheduledTransportationUUID FROM tblScheduledTransportation WHERE "
                        "EntityUUID = ? AND DeletedFlag = 0 LIMIT 1");
    const QTime crewCall(7, 0);
    const auto after = [](const QTime& base, qint64 minutes) {
        return base.addSecs(static_cast<int>(minutes * 60)).toString(QStringLiteral("HH:mm:ss"));
    };
    for (auto _ : state) {
        QStringList shown;
        departments.bindText(1, kDay);
        while (departments.step() == SQLITE_ROW) {
            const QString block = departments.columnText(0);
            const qint64 blockCode = departments.columnInteger(3);
            const qint64 blockMinutes = departments.columnInteger(4);
            shown << departments.columnText(2) << after(crewCall, blockMinutes);
            crew.bindText(1, block);
            while (crew.step() == SQLITE_ROW) {
                const qint64 code = crew.columnInteger(2);
                const qint64 minutes = crew.columnInteger(3);
                QString time;
                if (code == 2) {
                    time = after(crewCall, minutes);
                } else if (code == 21) {
                    linked.bindText(1, crew.columnText(5));
                    linked.bindText(2, kDay);
                    if (linked.step() == SQLITE_ROW) {
                        time = after(QTime::fromString(linked.columnText(0).right(8),
                                                       QStringLiteral("HH:mm:ss")),
                                     minutes);
                    }
                    linked.reset();
                } else if (blockCode == 2) {
                    time = after(crewCall, blockMinutes);
                }
                shown << crew.columnText(6) + QLatin1Char(' ') + crew.columnText(7) << time;
                transport.bindText(1, crew.columnText(0));
                while (transport.step() == SQLITE_ROW) {
                    shown << transport.columnText(0);
                }
                transport.reset();
            }
            crew.reset();
            lines.bindText(1, block);
            while (lines.step() == SQLITE_ROW) {
                shown << lines.columnText(0) << after(crewCall, blockMinutes);
                notes.bindText(1, lines.columnText(0));
                while (notes.step() == SQLITE_ROW) {
                    shown << notes.columnText(1);
                }
                notes.reset();
            }
            lines.reset();
            notes.bindText(1, block);
            while (notes.step() == SQLITE_ROW) {
                shown << notes.columnText(1);
            }
            notes.reset();
        }
        departments.reset();
        benchmark::DoNotOptimize(shown.size());
    }
}

// The edits run as the pane makes them: with its rows, and so the day's records, held.
void DepartmentCallChanged(benchmark::State& state) {
    tarvo::CrewRows shown(*g_production);
    shown.load(kDay, QString(), QString());
    const CrewCallKey block{CrewCallKey::Kind::Department, benchKey("block", 0)};
    for (auto _ : state) {
        g_later = !g_later;
        requireWritten(setCrewCallMinutes(*g_production, block, g_later ? 15 : 0) ==
                       CrewCallEdit::Stored);
    }
}

// The calls of the first `count` crew alternately set to two times, in one transaction per run;
// with `movingCall` the day's crew call is moved first, in a write of its own, as the measured
// side moves it, and the calls of the departments and lines, which hang on it as well, are set
// with the members'.
void bareCallUpdates(benchmark::State& state, int count, const QString& later,
                     bool movingCall = false) {
    sqlite3* database = g_production->database();
    Statement moveCall(database,
                       "UPDATE tblStripBoardDay SET CrewCallTime = ? WHERE StripBoardDayUUID = ?");
    Statement update(database,
                     "UPDATE tblScheduledParticipant SET CallTime = ? WHERE "
                     "ScheduledParticipantUUID = ?");
    Statement department(database,
                         "UPDATE tblScheduledDepartment SET CallTime = ? WHERE "
                         "ScheduledDepartmentUUID = ?");
    Statement line(database,
                   "UPDATE tblScheduledDepartmentAdditionalCrew SET CallTime = ? WHERE "
                   "ScheduledDepartmentAdditionalCrewUUID = ?");
    const auto set = [&](Statement& statement, const QString& time, const QString& key) {
        statement.bindText(1, time);
        statement.bindText(2, key);
        requireWritten(statement.step() == SQLITE_DONE);
        statement.reset();
    };
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        if (movingCall) {
            moveCall.bindText(1, moved ? QStringLiteral("1970-01-01 07:30:00")
                                       : QStringLiteral("1970-01-01 07:00:00"));
            moveCall.bindText(2, kDay);
            requireWritten(moveCall.step() == SQLITE_DONE);
            moveCall.reset();
        }
        const QString time = moved ? later : QStringLiteral("1970-01-01 07:00:00");
        executeStatement(database, "BEGIN");
        for (int i = 0; i < count; ++i) {
            set(update, time, benchKey("crew", i));
        }
        if (movingCall) {
            for (int d = 0; d < kDepartments; ++d) {
                set(department, time, benchKey("block", d));
            }
            for (int l = 0; l < kLines; ++l) {
                set(line, time, benchKey("line", l));
            }
        }
        executeStatement(database, "COMMIT");
    }
}

void BareDepartmentUpdates(benchmark::State& state) {
    bareCallUpdates(state, kBigDepartment, QStringLiteral("1970-01-01 07:15:00"));
}

void CrewCallFollowed(benchmark::State& state) {
    tarvo::CrewRows shown(*g_production);
    shown.load(kDay, QString(), QString());
    sqlite3* database = g_production->database();
    Statement moveCall(database,
                       "UPDATE tblStripBoardDay SET CrewCallTime = ? WHERE StripBoardDayUUID = ?");
    for (auto _ : state) {
        g_laterCall = !g_laterCall;
        moveCall.bindText(1, g_laterCall ? QStringLiteral("1970-01-01 07:30:00")
                                         : QStringLiteral("1970-01-01 07:00:00"));
        moveCall.bindText(2, kDay);
        requireWritten(moveCall.step() == SQLITE_DONE);
        moveCall.reset();
        requireWritten(storeCrewCallsOfDay(*g_production, kDay) == CrewCallEdit::Stored);
    }
}

void BareCrewCallUpdates(benchmark::State& state) {
    bareCallUpdates(state, kCrew, QStringLiteral("1970-01-01 07:30:00"), true);
}

}  // namespace

BENCHMARK(CrewRowsResolved)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCrewRows)->Unit(benchmark::kMillisecond);
BENCHMARK(DepartmentCallChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDepartmentUpdates)->Unit(benchmark::kMillisecond);
BENCHMARK(CrewCallFollowed)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCrewCallUpdates)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    std::unique_ptr<Production> production =
        newBenchProduction(folder.filePath(QStringLiteral("crew.tarvo")));
    if (!production) {
        return 1;
    }
    buildDay(*production);
    g_production = production.get();
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"crew pane rows with their calls", "CrewRowsResolved", "BareCrewRows", 2.0},
         {"department call to its 20 members", "DepartmentCallChanged", "BareDepartmentUpdates",
          2.0},
         {"crew call over the day's 150", "CrewCallFollowed", "BareCrewCallUpdates", 2.0}});
    production->closeDatabase();
    return 0;
}
