// The units window's crew list on one production (40 departments, 400 crew of the main unit, 150
// unit roles): refreshParticipants with the department-participant role filter and a search text,
// against bare SQL selecting the same members in the same order, measured in the same run.
// Also 20 picked people added with their crew rows to a unit with two boards of 120 shoot days
// and 1,000 placements: addSelectedCrewToUnit against bare SQL making the same look-ups and
// inserts in one transaction; each run is rolled back untimed. Prints both ratios (goals: at
// most 3x).

#include "app/crew_views/crew_selection.h"
#include "app/crew_views/selected_crew_writer.h"
#include "app/crew_views/units_editor.h"
#include "bench_production.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/unit_participant_role.h"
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

constexpr int kBoards = 2;
constexpr int kDays = 120;
constexpr int kPlacements = 1000;
constexpr int kPicks = 20;

struct Crew {
    std::unique_ptr<Production> production;
    QString unitUUID;
    QString pickedDepartment;
    QString pickedTitle;
    QStringList pickedPeople;
};

// Boards of the main unit with shoot days and scene strips placed on them, each strip with a
// section of the picked department; and the people to pick.
void buildBoards(Crew& crew) {
    Production& production = *crew.production;
    Transaction transaction(production.database());
    const QString phaseUUID = phaseUUIDForProductionPhase(production);
    Statement department(production.database(),
                         "SELECT DepartmentUUID FROM tblDepartment WHERE Title = ?");
    department.bindText(1, QStringLiteral("Bench Department 0"));
    department.step();
    crew.pickedDepartment = department.columnText(0);
    Statement title(production.database(),
                    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle "
                    "WHERE DepartmentUUID = ? ORDER BY SortOrder LIMIT 1");
    title.bindText(1, crew.pickedDepartment);
    title.step();
    crew.pickedTitle = title.columnText(0);
    int placed = 0;
    for (int b = 0; b < kBoards; ++b) {
        StripBoard board;
        board.setTitle(QStringLiteral("Board %1").arg(b));
        board.setUnitUUID(crew.unitUUID);
        board.setPhaseUUID(phaseUUID);
        board.setActiveFlag(1);
        board.setProductionUUID(production.productionUUID());
        requireWritten(board.insertIntoDatabase(production, true));
        for (int d = 0; d < kDays; ++d) {
            StripBoardDay day;
            day.setStripBoardUUID(board.key());
            day.setPhaseDayNumber(d + 1);
            requireWritten(day.insertIntoDatabase(production, true));
            const int perDay =
                (kPlacements / kBoards) / kDays + (d < (kPlacements / kBoards) % kDays ? 1 : 0);
            for (int p = 0; p < perDay; ++p, ++placed) {
                Strip strip;
                strip.setTitle(QStringLiteral("Strip %1").arg(placed));
                strip.setStripType(1);
                strip.setPhaseUUID(phaseUUID);
                strip.setProductionUUID(production.productionUUID());
                requireWritten(strip.insertIntoDatabase(production, true));
                StripDepartment section;
                section.setStripUUID(strip.key());
                section.setDepartmentUUID(crew.pickedDepartment);
                requireWritten(section.insertIntoDatabase(production, true));
                StripBoardDayStrip placement;
                placement.setStripUUID(strip.key());
                placement.setStripBoardDayUUID(day.key());
                placement.setSortOrder(p + 1);
                requireWritten(placement.insertIntoDatabase(production, true));
            }
        }
    }
    for (int i = 0; i < kPicks; ++i) {
        auto person = newParticipant();
        person->setFirstName(QStringLiteral("Pick%1").arg(i));
        person->setLastName(QStringLiteral("Picked"));
        requireWritten(person->insertIntoDatabase(production, true));
        crew.pickedPeople << person->key();
    }
    transaction.commit();
}

Crew* g_crew = nullptr;

void buildCrew(Crew& crew, const QString& path) {
    crew.production = newBenchProductionFile(path);
    Production& production = *crew.production;
    std::mt19937 random(11);
    Transaction transaction(production.database());
    crew.unitUUID = mainUnitUUID(production);
    QStringList departments;
    QStringList titles;
    for (int i = 0; i < kDepartments; ++i) {
        Department department;
        department.setTitle(QStringLiteral("Bench Department %1").arg(i));
        department.setSortOrder(100 + i);
        requireWritten(department.insertIntoDatabase(production, true));
        departments << department.key();
        for (int t = 0; t < 2; ++t) {
            DepartmentParticipantTitle title;
            title.setDepartmentUUID(department.key());
            title.setTitle(QStringLiteral("Title %1").arg(t));
            title.setSortOrder(t + 1);
            requireWritten(title.insertIntoDatabase(production, true));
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
        requireWritten(person->insertIntoDatabase(production, true));
        auto member = newUnitParticipant();
        const int department = i % kDepartments;
        member->setUnitUUID(crew.unitUUID);
        member->setParticipantUUID(person->key());
        member->setDepartmentUUID(departments[department]);
        member->setDepartmentParticipantTitleUUID(titles[department * 2 + (i / kDepartments) % 2]);
        member->setCallSheetSortOrder(i / kDepartments);
        requireWritten(member->insertIntoDatabase(production, true));
        memberships << member->key();
    }
    for (int i = 0; i < kRoles; ++i) {
        UnitParticipantRole role;
        role.setUnitParticipantUUID(memberships[static_cast<int>(random() % kCrew)]);
        role.setUnitRoleType(1 + static_cast<qint64>(random() % 6));
        requireWritten(role.insertIntoDatabase(production, true));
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

void AddPickedCrew(benchmark::State& state) {
    Production& production = *g_crew->production;
    std::vector<tarvo::SelectParticipantForUnitPtr> picks;
    for (const QString& person : g_crew->pickedPeople) {
        auto entry = std::make_shared<tarvo::SelectParticipantForUnit>();
        entry->participantSource = tarvo::SelectParticipantForUnit::kProductionParticipant;
        entry->participant = getRecordForUUID<Participant>(production, person);
        entry->selected = true;
        entry->addAsStripsParticipant = true;
        entry->unitUUID = g_crew->unitUUID;
        entry->departmentUUID = g_crew->pickedDepartment;
        entry->titleUUID = g_crew->pickedTitle;
        entry->roles.setChecked(tarvo::RoleBox::Participant, true);
        picks.push_back(entry);
    }
    for (auto _ : state) {
        Transaction undo(production.database());
        const tarvo::SelectedCrewWrites writes =
            tarvo::addSelectedCrewToUnit(production, nullptr, picks, g_crew->unitUUID);
        benchmark::DoNotOptimize(writes.stripRows);
        state.PauseTiming();
        undo.rollback();
        state.ResumeTiming();
    }
}

// The same: the unit's sections of the department on live scene and non-scene strips of its
// boards read once, then per pick a membership and, for each section without the person's row
// on that board, a crew row.
void BareAddPickedCrew(benchmark::State& state) {
    sqlite3* database = g_crew->production->database();
    Statement sections(
        database,
        "SELECT DISTINCT b.StripBoardUUID, sd.StripDepartmentUUID FROM tblStripBoard b JOIN "
        "tblStripBoardDay d ON d.StripBoardUUID = b.StripBoardUUID AND d.DeletedFlag = 0 JOIN "
        "tblStripBoardDayStrip p ON p.StripBoardDayUUID = d.StripBoardDayUUID AND "
        "p.DeletedFlag = 0 JOIN tblStrip s ON s.StripUUID = p.StripUUID AND s.DeletedFlag = 0 "
        "AND s.StripType IN (1, 3) JOIN tblStripDepartment sd ON sd.StripUUID = s.StripUUID AND "
        "sd.DeletedFlag = 0 AND sd.DepartmentUUID = ?2 WHERE b.UnitUUID = ?1 AND "
        "b.DeletedFlag = 0 AND NOT EXISTS (SELECT 1 FROM tblDepartmentGroupRole g WHERE "
        "g.DepartmentGroupUUID = s.DepartmentGroupUUID AND g.DeletedFlag = 0)");
    Statement member(database,
                     "INSERT INTO tblUnitParticipant (UnitParticipantUUID, DeletedFlag, UnitUUID, "
                     "ParticipantUUID, DepartmentUUID, DepartmentParticipantTitleUUID, "
                     "AddToAllStripsFlag) VALUES (?, 0, ?, ?, ?, ?, 1)");
    Statement existing(database,
                       "SELECT 1 FROM tblStripBoardStripDepartmentParticipant WHERE "
                       "StripBoardUUID = ? AND StripDepartmentUUID = ? AND ParticipantUUID = ? "
                       "AND DeletedFlag = 0");
    Statement row(database,
                  "INSERT INTO tblStripBoardStripDepartmentParticipant "
                  "(StripBoardStripDepartmentParticipantUUID, DeletedFlag, StripBoardUUID, "
                  "StripDepartmentUUID, ParticipantUUID) VALUES (?, 0, ?, ?, ?)");
    int made = 0;
    for (auto _ : state) {
        Transaction undo(database);
        std::vector<std::pair<QString, QString>> found;
        sections.reset();
        sections.bindText(1, g_crew->unitUUID);
        sections.bindText(2, g_crew->pickedDepartment);
        while (sections.step() == SQLITE_ROW) {
            found.emplace_back(sections.columnText(0), sections.columnText(1));
        }
        for (const QString& person : g_crew->pickedPeople) {
            member.reset();
            member.bindText(1, QStringLiteral("bench-member-%1").arg(++made));
            member.bindText(2, g_crew->unitUUID);
            member.bindText(3, person);
            member.bindText(4, g_crew->pickedDepartment);
            member.bindText(5, g_crew->pickedTitle);
            member.step();
            for (const auto& [board, section] : found) {
                existing.reset();
                existing.bindText(1, board);
                existing.bindText(2, section);
                existing.bindText(3, person);
                if (existing.step() == SQLITE_ROW) {
                    continue;
                }
                row.reset();
                row.bindText(1, QStringLiteral("bench-row-%1").arg(++made));
                row.bindText(2, board);
                row.bindText(3, section);
                row.bindText(4, person);
                row.step();
            }
        }
        state.PauseTiming();
        undo.rollback();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(AddPickedCrew)->Unit(benchmark::kMillisecond);
BENCHMARK(BareAddPickedCrew)->Unit(benchmark::kMillisecond);
BENCHMARK(CrewList)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCrewList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    Crew crew;
    buildCrew(crew, folder.filePath(QStringLiteral("crew.tarvo")));
    buildBoards(crew);
    g_crew = &crew;
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"units window crew list", "CrewList", "BareCrewList", 3.0},
         {"picked crew added to strips", "AddPickedCrew", "BareAddPickedCrew", 3.0}});
    crew.production->closeDatabase();
    return 0;
}
