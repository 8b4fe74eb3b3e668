// The units window's crew views on a copy of the real production (bench_real_production.h) of
// 2,000 and of 8,000 strips, all in the same run. Opening: a new units window shown with the main
// unit selected, up to its first painted frame: goal under 100 ms, beside its ratio to its floor,
// the open window painted again plus the bare reads of its units and the unit's crew; the same
// opening on a new production with no crew shows what the widgets alone cost. The crew list
// refreshed with the department-participant role filter and a search text against bare SQL
// selecting the same members in the same order (goal at most 2x); 20 picked people added with their
// crew rows to the main unit, whose board places every strip: addSelectedCrewToUnit against bare
// SQL making the same look-ups and inserts in one transaction, each run rolled back untimed (goal
// at most 3x).

#include "app/crew_views/crew_selection.h"
#include "app/crew_views/selected_crew_writer.h"
#include "app/crew_views/units_editor.h"
#include "app/crew_views/units_window.h"
#include "bench_production.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_record.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QListView>
#include <map>
#include <tuple>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};
const QString kSearch = QStringLiteral("CREW1");
constexpr int kPicks = 20;

struct Crew {
    std::unique_ptr<Production> production;
    QString unitUUID;
    QString pickedDepartment;
    QString pickedTitle;
    QStringList pickedPeople;
};

std::map<int, Crew> g_crews;
// A new production: its main unit and departments, no crew.
std::unique_ptr<Production> g_empty;

// The first department's first title, and the people to pick.
void findPicks(Crew& crew) {
    Production& production = *crew.production;
    crew.unitUUID = mainUnitUUID(production);
    Statement department(production.database(),
                         "SELECT DepartmentUUID FROM tblDepartment WHERE Title = ?");
    department.bindText(1, QStringLiteral("Department 1"));
    department.step();
    crew.pickedDepartment = department.columnText(0);
    Statement title(production.database(),
                    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle "
                    "WHERE DepartmentUUID = ? ORDER BY SortOrder LIMIT 1");
    title.bindText(1, crew.pickedDepartment);
    title.step();
    crew.pickedTitle = title.columnText(0);
    Transaction transaction(production.database());
    for (int i = 0; i < kPicks; ++i) {
        auto person = newParticipant();
        person->setFirstName(QStringLiteral("Pick%1").arg(i));
        person->setLastName(QStringLiteral("Picked"));
        requireWritten(person->insertIntoDatabase(production, true));
        crew.pickedPeople << person->key();
    }
    requireWritten(transaction.commit());
}

std::unique_ptr<tarvo::UnitsWindow> openWindow(Crew& crew) {
    auto window = std::make_unique<tarvo::UnitsWindow>(*crew.production);
    window->resize(1100, 800);
    window->show();
    for (int i = 0; i < window->editor().unitCount(); ++i) {
        if (window->editor().units()[static_cast<size_t>(i)]->unitUUID() == crew.unitUUID) {
            window->selectUnit(i);
        }
    }
    tarvo::bench::settleAndPaint(*window);
    return window;
}

// The units, and the unit's members under their departments with names and titles.
void readUnitsAndCrewBare(const Crew& crew) {
    sqlite3* database = crew.production->database();
    readBare(database, "SELECT * FROM tblUnit WHERE DeletedFlag = 0 ORDER BY SortOrder");
    readBare(database,
             "SELECT d.*, m.*, p.*, t.* FROM tblDepartment d LEFT JOIN tblUnitParticipant m ON "
             "m.DepartmentUUID = d.DepartmentUUID AND m.UnitUUID = ? AND m.DeletedFlag = 0 LEFT "
             "JOIN tblParticipant p ON p.ParticipantUUID = m.ParticipantUUID LEFT JOIN "
             "tblDepartmentParticipantTitle t ON t.DepartmentParticipantTitleUUID = "
             "m.DepartmentParticipantTitleUUID WHERE d.DeletedFlag = 0 ORDER BY d.SortOrder, "
             "t.Title, m.CallSheetSortOrder, p.LastName, p.FirstName",
             {crew.unitUUID.toUtf8()});
    readBare(database,
             "SELECT r.* FROM tblUnitParticipantRole r JOIN tblUnitParticipant m ON "
             "m.UnitParticipantUUID = r.UnitParticipantUUID WHERE m.UnitUUID = ? AND "
             "r.DeletedFlag = 0",
             {crew.unitUUID.toUtf8()});
}

void OpenUnitsWindow(benchmark::State& state, int strips) {
    Crew& crew = g_crews.at(strips);
    tarvo::bench::timeOpenings(state, [&] { return openWindow(crew); });
}

// What the window's widgets cost with no crew to show: the same opening on the new production.
void OpenUnitsWindowWithNoData(benchmark::State& state) {
    tarvo::bench::timeOpenings(state, [&] {
        auto window = std::make_unique<tarvo::UnitsWindow>(*g_empty);
        window->resize(1100, 800);
        window->show();
        tarvo::bench::settleAndPaint(*window);
        return window;
    });
}

void PaintedOpenAndBareReads(benchmark::State& state, int strips) {
    Crew& crew = g_crews.at(strips);
    auto window = openWindow(crew);
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*window);
        readUnitsAndCrewBare(crew);
    }
}

void CrewList(benchmark::State& state, int strips) {
    const Crew& crew = g_crews.at(strips);
    tarvo::UnitsEditor editor(*crew.production);
    editor.refreshUnits();
    for (int i = 0; i < editor.unitCount(); ++i) {
        if (editor.units()[static_cast<size_t>(i)]->unitUUID() == crew.unitUUID) {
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
void BareCrewList(benchmark::State& state, int strips) {
    const Crew& crew = g_crews.at(strips);
    sqlite3* database = crew.production->database();
    Statement rows(
        database,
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
        rows.bindText(1, crew.unitUUID);
        rows.bindText(2, kSearch);
        qsizetype length = 0;
        while (rows.step() == SQLITE_ROW) {
            length += rows.columnText(1).size() + rows.columnText(2).size();
        }
        benchmark::DoNotOptimize(length);
    }
}

void AddPickedCrew(benchmark::State& state, int strips) {
    const Crew* crew = &g_crews.at(strips);
    Production& production = *crew->production;
    std::vector<tarvo::SelectParticipantForUnitPtr> picks;
    for (const QString& person : crew->pickedPeople) {
        auto entry = std::make_shared<tarvo::SelectParticipantForUnit>();
        entry->participantSource = tarvo::SelectParticipantForUnit::kProductionParticipant;
        entry->participant = getRecordForUUID<Participant>(production, person);
        entry->selected = true;
        entry->addAsStripsParticipant = true;
        entry->unitUUID = crew->unitUUID;
        entry->departmentUUID = crew->pickedDepartment;
        entry->titleUUID = crew->pickedTitle;
        entry->roles.setChecked(tarvo::RoleBox::Participant, true);
        picks.push_back(entry);
    }
    for (auto _ : state) {
        Transaction undo(production.database());
        const tarvo::SelectedCrewWrites writes =
            tarvo::addSelectedCrewToUnit(production, nullptr, picks, crew->unitUUID);
        benchmark::DoNotOptimize(writes.stripRows);
        state.PauseTiming();
        undo.rollback();
        state.ResumeTiming();
    }
}

// The same: the unit's sections of the department on live scene and non-scene strips of its
// boards read once, then per pick a membership and, for each section without the person's row
// on that board, a crew row.
void BareAddPickedCrew(benchmark::State& state, int strips) {
    const Crew* crew = &g_crews.at(strips);
    sqlite3* database = crew->production->database();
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
        sections.bindText(1, crew->unitUUID);
        sections.bindText(2, crew->pickedDepartment);
        while (sections.step() == SQLITE_ROW) {
            found.emplace_back(sections.columnText(0), sections.columnText(1));
        }
        for (const QString& person : crew->pickedPeople) {
            member.reset();
            member.bindText(1, QStringLiteral("bench-member-%1").arg(++made));
            member.bindText(2, crew->unitUUID);
            member.bindText(3, person);
            member.bindText(4, crew->pickedDepartment);
            member.bindText(5, crew->pickedTitle);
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    std::vector<tarvo::bench::SizedRatio> ratios;
    g_empty = newBenchProduction(folder.filePath(QStringLiteral("empty.tarvo")));
    benchmark::RegisterBenchmark("OpenUnitsWindowWithNoData", OpenUnitsWindowWithNoData)
        ->Unit(benchmark::kMillisecond);
    for (int strips : kSizes) {
        Crew& crew = g_crews[strips];
        crew.production = tarvo::bench::openRealProductionCopy(
            strips, folder.filePath(QStringLiteral("crew-%1.tarvo").arg(strips)));
        findPicks(crew);
        tarvo::bench::registerSized(strips, {{"OpenUnitsWindow", OpenUnitsWindow},
                                             {"PaintedOpenAndBareReads", PaintedOpenAndBareReads},
                                             {"CrewList", CrewList},
                                             {"BareCrewList", BareCrewList},
                                             {"AddPickedCrew", AddPickedCrew},
                                             {"BareAddPickedCrew", BareAddPickedCrew}});
        ratios.push_back(tarvo::bench::sizedCeiling("units window opened on the main unit",
                                                    "OpenUnitsWindow", "PaintedOpenAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedRatio("units window crew list", "CrewList",
                                                  "BareCrewList", 2.0, strips));
        ratios.push_back(tarvo::bench::sizedRatio("picked crew added to strips", "AddPickedCrew",
                                                  "BareAddPickedCrew", 3.0, strips));
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, crew] : g_crews) {
        crew.production->closeDatabase();
    }
    g_crews.clear();
    g_empty->closeDatabase();
    g_empty.reset();
    return 0;
}
