// The crew data's two hot paths on one production (300 participants, 4 units, 37 departments,
// 500 memberships, 300 roles), each against bare SQL measured in the same run:
// - rights: 10,000 mixed role tests (any unit's role, schedule owner of a unit, head of a
//   department in a unit) against the same count statements prepared once in a plain loop, each
//   reset after its row is read;
// - crew list: the participants sorted by department, title, call-sheet order and name, each with
//   its department and title texts, against bare queries giving the same rows and texts in order.
// Prints both ratios (goals: at most 1.5x and 3x).

#include "bench_production.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_titles.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant_role.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

using namespace kestrin;

constexpr int kParticipants = 300;
constexpr int kExtraUnits = 3;
constexpr int kDepartments = 37;
constexpr int kMemberships = 500;
constexpr int kRoles = 300;
constexpr int kRightsCalls = 10000;

// Filled in full whatever the kind, though a test reads just its own part: kind 0 uses participant
// and code, kind 1 participant and unit, kind 2 participant, unit and department. Drawing the
// calls beforehand lets both rights benchmarks replay the same list.
struct RightsCall {
    int kind;  // 0 any unit's role, 1 schedule owner, 2 department head
    QString participant;
    QString unit;
    QString department;
    qint64 code;
};

struct Crew {
    std::unique_ptr<Production> production;
    std::vector<RightsCall> calls;
};

// Benchmark functions receive nothing but the State, so they reach the data through this pointer.
// It owns nothing, and main must set it after buildCrew and before the run, as the benchmarks
// dereference it without a test.
Crew* g_crew = nullptr;

// Fills the file parents first, since later rows pick their keys from the lists gathered before
// them: units, departments with titles, participants, memberships, roles. The calls are drawn last
// and stay in memory.
void buildCrew(Crew& crew, const QString& path) {
    crew.production = newBenchProductionFile(path);
    Production& production = *crew.production;
    // The fixed seed repeats the same draws on every run, so two runs measure the same mix of rows
    // and calls.
    std::mt19937 random(7);
    // Uses up one draw per call. The list must not be empty, since a remainder by zero is
    // undefined.
    auto pick = [&random](const QStringList& keys) {
        return keys[static_cast<int>(random() % static_cast<unsigned>(keys.size()))];
    };
    // Holds the 1,251 inserts below in one transaction, so they are committed together at the end,
    // not row by row.
    Transaction transaction(production.database());

    QStringList units;
    units << mainUnitUUID(production);
    for (int i = 0; i < kExtraUnits; ++i) {
        Unit unit;
        unit.setTitle(QStringLiteral("Unit %1").arg(i + 2));
        unit.setSortOrder(i + 2);
        requireWritten(unit.insertIntoDatabase(production, true));
        units << unit.key();
    }
    QStringList departments;
    // Runs parallel to departments: entry i holds the title keys of departments[i]. Using one
    // drawn index in both lists keeps the title of a person or membership inside its own
    // department.
    QList<QStringList> titlesOfDepartment;
    for (int i = 0; i < kDepartments; ++i) {
        Department department;
        department.setTitle(QStringLiteral("Department %1").arg(i));
        // 37 is prime, so the step of 7 gives 37 different orders from 100 to 136 that do not
        // follow the insert order: department 5 gets 100 + 35 = 135, department 6 gets 100 + 42 %
        // 37 = 105.
        department.setSortOrder(100 + (i * 7) % kDepartments);
        requireWritten(department.insertIntoDatabase(production, true));
        departments << department.key();
        QStringList titles;
        for (int j = 0; j < 3; ++j) {
            DepartmentParticipantTitle title;
            title.setDepartmentUUID(department.key());
            title.setTitle(QStringLiteral("Title %1.%2").arg(i).arg(j));
            title.setSortOrder(j + 1);
            requireWritten(title.insertIntoDatabase(production, true));
            titles << title.key();
        }
        titlesOfDepartment << titles;
    }
    QStringList participants;
    for (int i = 0; i < kParticipants; ++i) {
        auto participant = newParticipant();
        participant->setFirstName(QStringLiteral("First%1").arg(i % 17));
        // Last names repeat after 101 people, so the first name can be needed to tell people
        // apart: persons 0, 101 and 202 are all Last0, with First0, First16 and First15.
        participant->setLastName(QStringLiteral("Last%1").arg((i * 13) % 101));
        participant->setCallSheetSortOrder(i % 3);
        const int department = static_cast<int>(random() % kDepartments);
        // Every other person carries a department and title of its own.
        if (i % 2 == 0) {
            participant->setDepartmentUUID(departments[department]);
            participant->setDepartmentParticipantTitleUUID(pick(titlesOfDepartment[department]));
        }
        requireWritten(participant->insertIntoDatabase(production, true));
        participants << participant->key();
    }
    QStringList memberships;
    for (int i = 0; i < kMemberships; ++i) {
        const int department = static_cast<int>(random() % kDepartments);
        auto membership = newUnitParticipant();
        // 7 and 300 share no factor, so the first 300 memberships reach each participant once and
        // the other 200 give 200 of them a second one.
        membership->setParticipantUUID(participants[(i * 7) % kParticipants]);
        membership->setUnitUUID(pick(units));
        membership->setDepartmentUUID(departments[department]);
        membership->setDepartmentParticipantTitleUUID(pick(titlesOfDepartment[department]));
        requireWritten(membership->insertIntoDatabase(production, true));
        memberships << membership->key();
    }
    for (int i = 0; i < kRoles; ++i) {
        UnitParticipantRole role;
        role.setUnitParticipantUUID(pick(memberships));
        // Gives 1 to 6, the range the calls draw from too; it takes in the types 1 and 5 that the
        // bare counts bind for kinds 1 and 2.
        role.setUnitRoleType(1 + static_cast<qint64>(random() % 6));
        requireWritten(role.insertIntoDatabase(production, true));
    }
    transaction.commit();

    for (int i = 0; i < kRightsCalls; ++i) {
        // The kinds take turns, 3,334 calls of kind 0 and 3,333 of each other kind, so
        // neighbouring calls differ in kind. Values inside the braces are evaluated left to right,
        // which fixes the field each draw goes to.
        crew.calls.push_back(RightsCall{i % 3, pick(participants), pick(units), pick(departments),
                                        1 + static_cast<qint64>(random() % 6)});
    }
}

void RightsQueries(benchmark::State& state) {
    Production& production = *g_crew->production;
    for (auto _ : state) {
        int granted = 0;
        for (const RightsCall& call : g_crew->calls) {
            switch (call.kind) {
                case 0:
                    granted += participantUUIDHasRoleForUnitRoleType(production, call.participant,
                                                                     call.code);
                    break;
                case 1:
                    granted += participantUUIDIsScheduleOwnerForUnitUUID(
                        production, call.participant, call.unit);
                    break;
                default:
                    granted += participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(
                        production, call.participant, call.department, call.unit);
                    break;
            }
        }
        // Without a visible use of the sum the compiler could drop work whose result nobody reads.
        benchmark::DoNotOptimize(granted);
    }
}

void BareRightsCounts(benchmark::State& state) {
    sqlite3* database = g_crew->production->database();
    // Ends inside its WHERE clause so that conditions can be appended. Placeholders count from
    // left to right: participant is 1, role type 2, then the unit becomes 3 and the department 4,
    // and the binds below depend on that order.
    const char* roleCount =
        "SELECT COUNT(tblUnitParticipantRole.UnitParticipantRoleUUID) FROM tblUnitParticipantRole "
        "INNER JOIN tblUnitParticipant ON tblUnitParticipant.UnitParticipantUUID = "
        "tblUnitParticipantRole.UnitParticipantUUID WHERE tblUnitParticipant.ParticipantUUID = ? "
        "AND tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0 "
        "AND tblUnitParticipant.DeletedFlag = 0";
    const std::string inUnit = std::string(roleCount) + " AND tblUnitParticipant.UnitUUID = ?";
    const std::string forDepartment = inUnit + " AND tblUnitParticipant.DepartmentUUID = ?";
    // Built ahead of the timed loop, so preparing the SQL is not part of the measurement.
    Statement anyUnit(database, roleCount);
    Statement unit(database, inUnit);
    Statement department(database, forDepartment);
    for (auto _ : state) {
        int granted = 0;
        for (const RightsCall& call : g_crew->calls) {
            Statement& statement = call.kind == 0 ? anyUnit : call.kind == 1 ? unit : department;
            statement.bindText(1, call.participant);
            // A kind 0 call with code 4 binds 4; the code of the other kinds is ignored, kind 1
            // binding 1 and kind 2 binding 5.
            statement.bindInteger(2, call.kind == 0 ? call.code : call.kind == 1 ? 1 : 5);
            // The statement for kind 0 has just two placeholders, so a third bind would be out of
            // range there.
            if (call.kind > 0) {
                statement.bindText(3, call.unit);
            }
            if (call.kind == 2) {
                statement.bindText(4, call.department);
            }
            // A COUNT without GROUP BY gives a row even when nothing matches, so the row alone is
            // no yes: the count in it must be above zero.
            granted += statement.step() == SQLITE_ROW && statement.columnInteger(0) > 0;
            // Reset at once, as the crew data does: a statement left on its row would keep the
            // file's read lock from one call to the next.
            statement.reset();
        }
        benchmark::DoNotOptimize(granted);
    }
}

void CrewList(benchmark::State& state) {
    Production& production = *g_crew->production;
    for (auto _ : state) {
        // Declared inside the loop, so the records are retained afresh in each pass and this list
        // does not live on into the next one.
        RetainedRecords<Participant> participants(production);
        participants.retainAll();
        // The sort reorders this separate list and leaves the order inside participants as it was.
        RecordList<Participant> sorted = participants.list();
        sortParticipantListBySortOrderLastNameFirstName(sorted);
        qsizetype length = 0;
        for (const auto& participant : sorted) {
            const UnitOrParticipantTitles titles =
                titlesForUnitOrParticipant(production, *participant);
            length += titles.department.size() + titles.title.size();
        }
        benchmark::DoNotOptimize(length);
    }
}

void BareCrewList(benchmark::State& state) {
    sqlite3* database = g_crew->production->database();
    // The DeletedFlag tests on department and title sit in the ON clauses, so a participant whose
    // department is deleted stays in the list with an empty text. A missing department sorts as 0,
    // ahead of the orders 100 to 136 given by buildCrew.
    Statement rows(database,
                   "SELECT p.ParticipantUUID, p.FirstName, p.LastName, IFNULL(d.Title, ''), "
                   "IFNULL(t.Title, '') FROM tblParticipant p LEFT JOIN tblDepartment d ON "
                   "d.DepartmentUUID = p.DepartmentUUID AND d.DeletedFlag = 0 LEFT JOIN "
                   "tblDepartmentParticipantTitle t ON t.DepartmentParticipantTitleUUID = "
                   "p.DepartmentParticipantTitleUUID AND t.DeletedFlag = 0 WHERE p.DeletedFlag = 0 "
                   "ORDER BY IFNULL(d.SortOrder, 0), IFNULL(t.SortOrder, 0), p.CallSheetSortOrder, "
                   "p.FileCreatorFlag DESC, p.LastName COLLATE NOCASE, p.FirstName COLLATE NOCASE");
    // Run once per participant; LIMIT 1 keeps a single membership, the first by the unit's flag
    // and sort order.
    Statement firstUnit(
        database,
        "SELECT IFNULL(d.Title, ''), IFNULL(t.Title, '') FROM tblUnitParticipant up "
        "LEFT JOIN tblUnit u ON u.UnitUUID = up.UnitUUID LEFT JOIN tblDepartment d "
        "ON d.DepartmentUUID = up.DepartmentUUID LEFT JOIN "
        "tblDepartmentParticipantTitle t ON t.DepartmentParticipantTitleUUID = "
        "up.DepartmentParticipantTitleUUID WHERE up.ParticipantUUID = ? AND "
        "up.DeletedFlag = 0 ORDER BY u.MainUnitFlag, u.SortOrder LIMIT 1");
    for (auto _ : state) {
        qsizetype length = 0;
        // The statement outlives the pass, so it has to be rewound here to give its rows again.
        rows.reset();
        while (rows.step() == SQLITE_ROW) {
            // LIMIT 1 leaves the statement standing on its row after the step below, and SQLite
            // refuses a bind until it is reset.
            firstUnit.reset();
            firstUnit.bindText(1, rows.columnText(0));
            QString department = rows.columnText(3);
            QString title = rows.columnText(4);
            // A membership text wins over the participant's own unless it is empty. With
            // Department 4 on the participant and Department 9 on the membership, 9 counts;
            // without a membership both own texts stay.
            if (firstUnit.step() == SQLITE_ROW) {
                department =
                    firstUnit.columnText(0).isEmpty() ? department : firstUnit.columnText(0);
                title = firstUnit.columnText(1).isEmpty() ? title : firstUnit.columnText(1);
            }
            length += department.size() + title.size() + rows.columnText(1).size() +
                      rows.columnText(2).size();
        }
        benchmark::DoNotOptimize(length);
    }
}

}  // namespace

// The function name becomes the benchmark's name, and the pairs in main refer to it as text, so a
// rename has to be made in both places.
BENCHMARK(RightsQueries)->Unit(benchmark::kMillisecond);
BENCHMARK(BareRightsCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(CrewList)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCrewList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Declared before crew, so it is destroyed after it and the directory outlives the production
    // stored in it.
    QTemporaryDir folder;
    Crew crew;
    buildCrew(crew, folder.filePath(QStringLiteral("crew.tarvo")));
    g_crew = &crew;
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"role tests", "RightsQueries", "BareRightsCounts", 1.5},
                                     {"crew list", "CrewList", "BareCrewList", 3.0}});
    // Closes the file while its directory still exists; the folder is removed as main returns.
    crew.production->closeDatabase();
    return 0;
}
