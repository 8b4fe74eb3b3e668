// The units window's crew list on one production (40 departments, 400 crew of the main unit, 150
// unit roles): refreshParticipants with the department-participant role filter and a search text,
// against bare SQL selecting the same members in the same order, measured in the same run.
// Prints the ratio (goal: at most 3x).

#include "app/crew_views/units_editor.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

using namespace kestrin;

constexpr int kDepartments = 40;
constexpr int kCrew = 400;
constexpr int kRoles = 150;
const QString kSearch = QStringLiteral("SON");

struct Crew {
    std::unique_ptr<Production> production;
    QString unitUUID;
};

Crew* g_crew = nullptr;

void buildCrew(Crew& crew, const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    crew.production = createNewProductionFile(path, options);
    Production& production = *crew.production;
    std::mt19937 random(11);
    Transaction transaction(production.database());
    Statement mainUnit(production.database(),
                       "SELECT UnitUUID FROM tblUnit WHERE MainUnitFlag = 1");
    mainUnit.step();
    crew.unitUUID = mainUnit.columnText(0);
    QStringList departments;
    QStringList titles;
    for (int i = 0; i < kDepartments; ++i) {
        Department department;
        department.setTitle(QStringLiteral("Bench Department %1").arg(i));
        department.setSortOrder(100 + i);
        department.insertIntoDatabase(production, true);
        departments << department.key();
        for (int t = 0; t < 2; ++t) {
            DepartmentParticipantTitle title;
            title.setDepartmentUUID(department.key());
            title.setTitle(QStringLiteral("Title %1").arg(t));
            title.setSortOrder(t + 1);
            title.insertIntoDatabase(production, true);
            titles << title.key();
        }
    }
    const QStringList lastNames{QStringLiteral("Jansson"), QStringLiteral("Virtanen"),
                                QStringLiteral("Korhonen"), QStringLiteral("Nielsen"),
                                QStringLiteral("Larsson")};
    QStringList memberships;
    for (int i = 0; i < kCrew; ++i) {
        auto person = newParticipant();
        person->setFirstName(QStringLiteral("Crew%1").arg(i));
        person->setLastName(lastNames[i % lastNames.size()]);
        person->insertIntoDatabase(production, true);
        auto member = newUnitParticipant();
        const int department = i % kDepartments;
        member->setUnitUUID(crew.unitUUID);
        member->setParticipantUUID(person->key());
        member->setDepartmentUUID(departments[department]);
        member->setDepartmentParticipantTitleUUID(titles[department * 2 + (i / kDepartments) % 2]);
        member->setCallSheetSortOrder(i / kDepartments);
        member->insertIntoDatabase(production, true);
        memberships << member->key();
    }
    for (int i = 0; i < kRoles; ++i) {
        UnitParticipantRole role;
        role.setUnitParticipantUUID(memberships[static_cast<int>(random() % kCrew)]);
        role.setUnitRoleType(1 + static_cast<qint64>(random() % 6));
        role.insertIntoDatabase(production, true);
    }
    transaction.commit();
}

void CrewList(benchmark::State& state) {
    tarvo::UnitsEditor editor(*g_crew->production);
    editor.refreshUnits();
    for (int i = 0; i < editor.unitCount(); ++i) {
        if (editor.units()[static_cast<size_t>(i)]->unitUUID() == g_crew->unitUUID) {
            editor.setSelectedUnitIndex(i);
        }
    }
    editor.setRoleFilter(tarvo::CrewRoleFilter::DepartmentParticipants);
    editor.setSearchText(kSearch);
    for (auto _ : state) {
        editor.refreshParticipants();
        benchmark::DoNotOptimize(editor.rowCount());
    }
}

// The same members (no role 1 to 5 in the unit, "Last, First" holding the text) under their
// departments, by department order, title, call-sheet order and name.
void BareCrewList(benchmark::State& state) {
    Statement rows(
        g_crew->production->database(),
        "WITH roled AS (SELECT DISTINCT o.ParticipantUUID FROM tblUnitParticipantRole r JOIN "
        "tblUnitParticipant o ON o.UnitParticipantUUID = r.UnitParticipantUUID WHERE o.UnitUUID = "
        "?1 AND o.DeletedFlag = 0 AND r.DeletedFlag = 0 AND r.UnitRoleType BETWEEN 1 AND 5), "
        "members AS (SELECT m.DepartmentUUID, m.UnitParticipantUUID, m.CallSheetSortOrder, "
        "p.LastName, p.FirstName, t.Title FROM tblUnitParticipant m JOIN tblParticipant p ON "
        "p.ParticipantUUID = m.ParticipantUUID LEFT JOIN tblDepartmentParticipantTitle t ON "
        "t.DepartmentParticipantTitleUUID = m.DepartmentParticipantTitleUUID WHERE m.UnitUUID = "
        "?1 AND m.DeletedFlag = 0 AND m.ParticipantUUID NOT IN (SELECT ParticipantUUID FROM "
        "roled) AND instr(upper(p.LastName || ', ' || p.FirstName), ?2) > 0) "
        "SELECT d.DepartmentUUID, x.UnitParticipantUUID, x.LastName, x.FirstName FROM "
        "tblDepartment d LEFT JOIN members x ON x.DepartmentUUID = d.DepartmentUUID "
        "WHERE d.DeletedFlag = 0 "
        "ORDER BY d.SortOrder, x.Title, x.CallSheetSortOrder, x.LastName, x.FirstName");
    for (auto _ : state) {
        rows.reset();
        rows.bindText(1, g_crew->unitUUID);
        rows.bindText(2, kSearch);
        qsizetype length = 0;
        while (rows.step() == SQLITE_ROW) {
            length += rows.columnText(1).size() + rows.columnText(2).size();
        }
        benchmark::DoNotOptimize(length);
    }
}

}  // namespace

BENCHMARK(CrewList)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCrewList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    Crew crew;
    buildCrew(crew, folder.filePath(QStringLiteral("crew.tarvo")));
    g_crew = &crew;
    benchmark::Initialize(&argc, argv);
    tarvo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("units window crew list", "CrewList", "BareCrewList", 3.0);
    benchmark::Shutdown();
    crew.production->closeDatabase();
    return 0;
}
