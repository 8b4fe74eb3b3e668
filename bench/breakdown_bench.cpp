// The breakdown data at production size: 2,000 scenes with one strip each on a board of 120 days,
// 25 departments, 3,000 elements and 40,000 bookings (five sections of four bookings per strip).
// Three goals, each against bare prepared statements giving the same rows, every column read as
// the records hold them, in the same run:
// (a) every strip's breakdown (sections by SortOrder, rows by element title) and the elements of
// every scene, at most 2x; (b) the distinct elements of every department on the board and the
// board's cost total, at most 2x; (c) the Day-Out-of-Days of one department's 200 elements
// against their worked days, at most 3x.

#include "bench_board.h"
#include "bench_production.h"
#include "kestrin/breakdown/dood_calculation.h"
#include "kestrin/breakdown/element_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// buildBoard links rows by modular arithmetic on these counts, so changing one shifts the others'
// meaning. With 20 departments instead of 25, a strip's fifth section would land in the same
// department as its first. The first department gets 2,000 * 5 / 25 = 400 sections and so 1,600
// bookings, which is where the 200 elements of goal (c) must come from.
constexpr int kScenes = 2000;
constexpr int kDays = 120;
constexpr int kDepartments = 25;
constexpr int kElements = 3000;
constexpr int kSectionsPerStrip = 5;
constexpr int kBookingsPerSection = 4;
constexpr int kDoodElements = 200;

// Owns the open production and keeps the keys that buildBoard made, so the benchmarks can ask for
// rows without searching for them first.
struct Board {
    std::unique_ptr<Production> production;
    QString stripBoardUUID;
    // Parallel to scenes: strips[i] is the one strip that holds scenes[i], and both benchmarks of
    // goal (a) walk the two lists with one index.
    QStringList strips;
    QStringList scenes;
    QStringList departments;
    QStringList doodElements;  // 200 elements booked in the first department
};

// Benchmark functions receive nothing but their State, so the board reaches them through this
// pointer. It borrows main's local Board and is set once that is filled, before the benchmarks
// run.
Board* g_board = nullptr;

using tarvo::bench::insertRow;

// Writes days, departments and elements first, because the strips' rows refer to them by key.
// Which row is tied to which follows from the loop index and not from random numbers, so each run
// measures the same number of rows in the same pattern even though the keys are made anew.
void buildBoard(Board& board, const QString& path) {
    board.production = newBenchProductionFile(path);
    Production& production = *board.production;
    sqlite3* database = production.database();
    // One transaction around the whole build: otherwise SQLite would commit each of the many
    // thousand inserts by itself.
    Transaction transaction(database);

    board.stripBoardUUID =
        tarvo::bench::insertWorkingBoard(production, QStringLiteral("03/04/2024"), kDays,
                                         QStringLiteral("12/31/2024"))
            .stripBoardUUID;

    // The inserts here leave DeletedFlag out, while the bare queries ask for DeletedFlag = 0, so
    // the rows are found through the schema's default for that column.
    Statement day(database,
                  "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, "
                  "PhaseDayNumber) VALUES (?, ?, ?)");
    QStringList days;
    for (int number = 1; number <= kDays; ++number) {
        days.append(stringWithUUID());
        insertRow(day, {days.back(), board.stripBoardUUID, QString::number(number)});
    }
    Statement department(
        database, "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES (?, ?, ?)");
    for (int index = 0; index < kDepartments; ++index) {
        board.departments.append(stringWithUUID());
        insertRow(department, {board.departments.back(), QStringLiteral("Department %1").arg(index),
                               QString::number(index + 1)});
    }
    Statement element(database,
                      "INSERT INTO tblElement (ElementUUID, Title, CostUnits, Cost, KitFlag) "
                      "VALUES (?, ?, ?, ?, ?)");
    QStringList elements;
    for (int index = 0; index < kElements; ++index) {
        elements.append(stringWithUUID());
        // 7919 shares no factor with 3,000, so the titles are the numbers 0 to 2999 once each, in
        // scattered order: index 1 becomes "element 1919" and index 2 "element 838". Sorting by
        // title therefore has real work to do. CostUnits runs 1, 2, 3 and repeats, and each tenth
        // element is flagged as kit, which the cost total leaves out.
        insertRow(element,
                  {elements.back(), QStringLiteral("element %1").arg((index * 7919) % kElements),
                   QString::number(1 + index % 3), QStringLiteral("2.5"),
                   QString::number(index % 10 == 0 ? 1 : 0)});
    }
    Statement scene(database,
                    "INSERT INTO tblScene (SceneUUID, SceneNumber, SortOrder, CurrentVersionFlag) "
                    "VALUES (?, ?, ?, 1)");
    Statement strip(database,
                    "INSERT INTO tblStrip (StripUUID, Title, StripType) VALUES (?, ?, 1)");
    Statement stripScene(database,
                         "INSERT INTO tblStripScene (StripSceneUUID, StripUUID, SceneUUID) VALUES "
                         "(?, ?, ?)");
    Statement placement(database,
                        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, "
                        "StripBoardDayUUID, StripUUID, SortOrder) VALUES (?, ?, ?, ?)");
    Statement section(database,
                      "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, "
                      "DepartmentUUID, SortOrder) VALUES (?, ?, ?, ?)");
    Statement booking(
        database,
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID, IncludeOnCallSheetFlag) VALUES (?, ?, ?, 1)");
    QSet<QString> doodElements;
    for (int index = 0; index < kScenes; ++index) {
        board.scenes.append(stringWithUUID());
        board.strips.append(stringWithUUID());
        const QString number = QString::number(index + 1);
        insertRow(scene, {board.scenes.back(), number, number});
        insertRow(strip, {board.strips.back(), number});
        insertRow(stripScene, {stringWithUUID(), board.strips.back(), board.scenes.back()});
        // Deals the strips out over the days in turn. Strip index 250 goes to days[10] with
        // SortOrder 3. As 2,000 is 16 * 120 + 80, the first 80 days hold 17 strips and the rest
        // 16.
        insertRow(placement, {stringWithUUID(), days[index % kDays], board.strips.back(),
                              QString::number(index / kDays + 1)});
        for (int k = 0; k < kSectionsPerStrip; ++k) {
            // Steps of 5 below 25 give a strip five different departments: index 7 gets 7, 12, 17,
            // 22 and, after wrapping, 2.
            const int departmentIndex = (index + k * 5) % kDepartments;
            const QString sectionUUID = stringWithUUID();
            // SortOrder counts down from 5 to 1 as the sections are inserted, so insertion order
            // is the reverse of the order the benchmarks need.
            insertRow(section,
                      {sectionUUID, board.strips.back(), board.departments[departmentIndex],
                       QString::number(kSectionsPerStrip - k)});
            for (int j = 0; j < kBookingsPerSection; ++j) {
                // The offsets k * 101 reach at most 404 and the steps of j are 613 apart, with 404
                // + 1839 still below 3,000. The 20 bookings of a strip therefore name 20 different
                // elements, and the DISTINCT reading of a scene's elements also gives 20.
                const QString& bookedElement =
                    elements[(index * 37 + k * 101 + j * 613) % kElements];
                insertRow(booking, {stringWithUUID(), sectionUUID, bookedElement});
                // Collects elements known to be booked in the first department. The set drops
                // repeats, so the limit counts different elements and not bookings.
                if (departmentIndex == 0 && doodElements.size() < kDoodElements) {
                    doodElements.insert(bookedElement);
                }
            }
        }
    }
    // QSet has no defined order, so this list may come out in a different order from one run to
    // the next. Both benchmarks of goal (c) walk this same list, which keeps them comparable.
    board.doodElements = doodElements.values();
    transaction.commit();
    production.removeAllObjects();
}

// (a) Every strip's sections by SortOrder with their rows by element title, and the elements of
// every scene, through the repositories; the pane holds the elements it shows, as the strip's
// breakdown pane does.
void StripBreakdowns(benchmark::State& state) {
    Production& production = *g_board->production;
    for (auto _ : state) {
        qint64 rows = 0;
        for (int index = 0; index < kScenes; ++index) {
            // Declared before the sections and bookings, so it is destroyed after them: the
            // scene's elements stay held while sortByElementTitle needs their titles. Moving it
            // below the loop would change what is being measured.
            RetainedRecords<Element> elements(production);
            retainElementsForSceneUUID(production, elements.list(), g_board->scenes[index]);
            RetainedRecords<StripDepartment> sections(production);
            retainStripDepartmentsForStripUUID(production, sections.list(), g_board->strips[index]);
            // The comparison answers true just when the later section's SortOrder is strictly
            // lower. A tie answers false, which lets a merge leave equal sections in the order
            // they were read.
            mergeSort(sections.list(),
                      [](const StripDepartmentPtr& later, const StripDepartmentPtr& earlier) {
                          return sortBySortOrder(*later, *earlier) < 0;
                      });
            for (const auto& section : sections) {
                // Scoped to one section, so its bookings are given back before the next section's
                // are read.
                RetainedRecords<StripDepartmentElement> bookings(production);
                retainStripDepartmentElementsForStripDepartmentUUID(production, bookings.list(),
                                                                    section->key());
                sortByElementTitle(bookings.list());
                rows += static_cast<qint64>(bookings.size());
            }
            // A scene adds 20 bookings and 20 elements, so a full pass ends at 2,000 * 40 =
            // 80,000.
            rows += static_cast<qint64>(elements.size());
        }
        // Makes the sum count as used, so the optimizer cannot drop the work that led to it.
        benchmark::DoNotOptimize(rows);
    }
}

// Reads every column of the current row, as the records hold them.
qint64 readRow(const Statement& statement, int firstColumn = 0) {
    // Adds up text lengths, so the result is a number of characters and cannot be compared with
    // the row counts of the record side. It serves to make SQLite deliver each column as text.
    qint64 size = 0;
    for (int column = firstColumn; column < sqlite3_column_count(statement.handle()); ++column) {
        size += statement.columnText(column).size();
    }
    return size;
}

// The statements are prepared before the timed loop, so the bare side pays for binding, stepping
// and reading but not for parsing SQL.
void StripBreakdownsBare(benchmark::State& state) {
    sqlite3* database = g_board->production->database();
    Statement sections(database,
                       "SELECT * FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0 "
                       "ORDER BY SortOrder");
    // The title is selected in front of the booking's columns for the ordering. It is no column of
    // the booking, so the reading below starts at column 1.
    Statement rows(database,
                   "SELECT tblElement.Title, tblStripDepartmentElement.* FROM "
                   "tblStripDepartmentElement INNER JOIN tblElement ON tblElement.ElementUUID = "
                   "tblStripDepartmentElement.ElementUUID WHERE StripDepartmentUUID = ? AND "
                   "tblStripDepartmentElement.DeletedFlag = 0 ORDER BY tblElement.Title COLLATE "
                   "NOCASE");
    // SQLite does not reorder tables joined with CROSS JOIN. The query thus starts from the one
    // scene and goes through its strip, sections and bookings to the elements, whatever the
    // planner would have picked.
    Statement sceneElements(
        database,
        "SELECT DISTINCT tblElement.* FROM tblStripScene CROSS JOIN tblStripDepartment ON "
        "tblStripDepartment.StripUUID = tblStripScene.StripUUID CROSS JOIN "
        "tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
        "tblStripDepartment.StripDepartmentUUID CROSS JOIN tblElement ON tblElement.ElementUUID = "
        "tblStripDepartmentElement.ElementUUID WHERE tblStripScene.SceneUUID = ? AND "
        "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
        "tblStripScene.DeletedFlag = 0 AND tblElement.DeletedFlag = 0");
    for (auto _ : state) {
        qint64 count = 0;
        for (int index = 0; index < kScenes; ++index) {
            sceneElements.bindText(1, g_board->scenes[index]);
            while (sceneElements.step() == SQLITE_ROW) {
                count += readRow(sceneElements);
            }
            sceneElements.reset();
            sections.bindText(1, g_board->strips[index]);
            while (sections.step() == SQLITE_ROW) {
                count += readRow(sections);
                // Column 0 of SELECT * has to be StripDepartmentUUID, the table's first column. It
                // is read while the section's row is current, before sections steps on.
                rows.bindText(1, sections.columnText(0));
                while (rows.step() == SQLITE_ROW) {
                    count += readRow(rows, 1);
                }
                // SQLite refuses new bindings on a statement that was stepped and not reset, so
                // this must come before the next section binds its key.
                rows.reset();
            }
            sections.reset();
        }
        benchmark::DoNotOptimize(count);
    }
}

// (b) The distinct elements of every department on the board, and the board's cost total.
void DepartmentTotals(benchmark::State& state) {
    Production& production = *g_board->production;
    for (auto _ : state) {
        qint64 count = 0;
        for (const QString& department : g_board->departments) {
            // Held for one department at a time. A department has 1,600 bookings, from which the
            // finder has to bring back each element once.
            RetainedRecords<Element> elements(production);
            retainDistinctElementsForStripBoardUUIDForDepartmentUUID(
                production, elements.list(), g_board->stripBoardUUID, department);
            count += static_cast<qint64>(elements.size());
        }
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(
            totalCostOfElementsForStripBoardUUID(production, g_board->stripBoardUUID));
    }
}

void DepartmentTotalsBare(benchmark::State& state) {
    sqlite3* database = g_board->production->database();
    Statement distinct(
        database,
        "SELECT DISTINCT tblElement.* FROM tblStripDepartmentElement INNER JOIN tblStripDepartment "
        "ON "
        "tblStripDepartment.StripDepartmentUUID = tblStripDepartmentElement.StripDepartmentUUID "
        "INNER JOIN tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = "
        "tblStripDepartment.StripUUID INNER JOIN tblStripBoardDay ON "
        "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID INNER JOIN "
        "tblElement ON tblElement.ElementUUID = tblStripDepartmentElement.ElementUUID WHERE "
        "tblStripBoardDay.StripBoardUUID = ? AND tblStripDepartment.DepartmentUUID = ? AND "
        "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
        "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0 AND "
        "tblElement.DeletedFlag = 0");
    // There is no DISTINCT here: an element counts once for each booking on a placed strip. One
    // with 3 units at 2.5 that is booked on two strips adds 15, not 7.5.
    Statement total(
        database,
        "SELECT SUM(tblElement.CostUnits * tblElement.Cost) FROM tblElement INNER JOIN "
        "tblStripDepartmentElement ON tblStripDepartmentElement.ElementUUID = "
        "tblElement.ElementUUID "
        "INNER JOIN tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
        "tblStripDepartmentElement.StripDepartmentUUID INNER JOIN tblStripBoardDayStrip ON "
        "tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN "
        "tblStripBoardDay "
        "ON tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
        "tblStripBoardDay.StripBoardUUID = ? AND tblElement.KitFlag = 0 AND tblElement.DeletedFlag "
        "= 0 AND tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 "
        "AND tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0");
    for (auto _ : state) {
        qint64 count = 0;
        for (const QString& department : g_board->departments) {
            distinct.bindText(1, g_board->stripBoardUUID);
            distinct.bindText(2, department);
            while (distinct.step() == SQLITE_ROW) {
                count += readRow(distinct);
            }
            distinct.reset();
        }
        total.bindText(1, g_board->stripBoardUUID);
        // An aggregate without GROUP BY gives exactly one row, so a single step is enough. The
        // value must be read before the reset, while that row is current.
        total.step();
        benchmark::DoNotOptimize(total.columnDouble(0));
        total.reset();
        benchmark::DoNotOptimize(count);
    }
}

// (c) The Day-Out-of-Days of 200 elements of one department over the board's days, as the
// department's report asks it.
void ElementDayOutOfDays(benchmark::State& state) {
    Production& production = *g_board->production;
    const auto stripBoard = getRecordForUUID<StripBoard>(production, g_board->stripBoardUUID);
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), g_board->stripBoardUUID);
    // The codes are kept by position, one for each day in this list, so the days must be in
    // shooting order before the calculation starts.
    sortStripBoardDaysByPhaseDayNumber(days.list());
    RecordList<Element> measured;
    for (const QString& key : g_board->doodElements) {
        measured.push_back(retainRecordForUUID<Element>(production, key));
    }
    // The elements were retained one by one into a plain list. This holder takes on giving them
    // back when the benchmark ends, so the timed loop works on records that are already loaded.
    RetainedRecords<Element> held(production, measured);
    for (auto _ : state) {
        qint64 sum = 0;
        // The board's calendar and settings once per run of elements, as the reports read them.
        const DoodBoard board = DoodBoard::forStripBoard(production, *stripBoard);
        for (const auto& element : measured) {
            // Puts one blank code per day, 120 here, in place of the codes from the pass before,
            // so each calculation starts from the same state.
            element->setDoodCodes(QStringList(static_cast<qsizetype>(days.size()), QString()));
            calculateDOODForStripBoard(production, *element, board, days.list());
            sum += element->totalDays();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Lists the worked days and computes no codes, so the record side does more than this for the same
// rows. That is why goal (c) allows a ratio of 3 and not 2.
void WorkedDaysBare(benchmark::State& state) {
    sqlite3* database = g_board->production->database();
    // DISTINCT is needed because an element can be booked on several strips of one day, and that
    // day must count once.
    Statement worked(
        database,
        "SELECT DISTINCT tblStripBoardDay.PhaseDayNumber FROM tblStripBoardDay INNER JOIN "
        "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripBoardDayUUID = "
        "tblStripBoardDay.StripBoardDayUUID INNER JOIN tblStripDepartment ON "
        "tblStripDepartment.StripUUID = tblStripBoardDayStrip.StripUUID INNER JOIN "
        "tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
        "tblStripDepartment.StripDepartmentUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
        "tblStripDepartmentElement.ElementUUID = ? AND tblStripBoardDay.DeletedFlag = 0 AND "
        "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
        "tblStripDepartmentElement.DeletedFlag = 0 ORDER BY tblStripBoardDay.PhaseDayNumber");
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString& element : g_board->doodElements) {
            worked.bindText(1, g_board->stripBoardUUID);
            worked.bindText(2, element);
            while (worked.step() == SQLITE_ROW) {
                // Sums day numbers, while the record side sums totalDays. The two results differ
                // by design and just keep the reading from being optimized away.
                sum += worked.columnInteger(0);
            }
            worked.reset();
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(StripBreakdowns)->Unit(benchmark::kMillisecond);
BENCHMARK(StripBreakdownsBare)->Unit(benchmark::kMillisecond);
BENCHMARK(DepartmentTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(DepartmentTotalsBare)->Unit(benchmark::kMillisecond);
BENCHMARK(ElementDayOutOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(WorkedDaysBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: the production is gone by the time
    // QTemporaryDir removes the file.
    Board board;
    buildBoard(board, folder.filePath(QStringLiteral("board.tarvo")));
    g_board = &board;
    // The second and third strings repeat the function names registered above, so a renamed
    // benchmark has to be renamed here too. The last number is the highest ratio its goal allows.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"strip breakdowns and scene elements", "StripBreakdowns", "StripBreakdownsBare", 2.0},
         {"department elements and cost total", "DepartmentTotals", "DepartmentTotalsBare", 2.0},
         {"Day-Out-of-Days of 200 elements", "ElementDayOutOfDays", "WorkedDaysBare", 3.0}});
    board.production->closeDatabase();
    return 0;
}
