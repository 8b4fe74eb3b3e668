// The elements window at production size: 2,000 strips, 25 departments, 3,000 elements with one
// default department each, five sections of four bookings per strip, and one element booked on
// 400 strips. Two goals against bare prepared statements giving the same rows in the same run,
// each at most 3x: (a) the list's rebuild (groups by default department, elements by title);
// (b) selecting the element booked on 400 strips (departments, strips and characters tabs).

#include "app/breakdown/elements_list.h"
#include "bench_board.h"
#include "bench_production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/element.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kStrips = 2000;
constexpr int kDepartments = 25;
constexpr int kElements = 3000;
constexpr int kSectionsPerStrip = 5;
constexpr int kBookingsPerSection = 4;
constexpr int kHotStrips = 400;

std::unique_ptr<Production> g_production;
QString g_hotElement;

using tarvo::bench::insertRow;

void buildProduction(const QString& path) {
    g_production = newBenchProductionFile(path);
    sqlite3* database = g_production->database();
    Transaction transaction(database);
    Statement department(
        database, "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES (?, ?, ?)");
    QStringList departments;
    for (int index = 0; index < kDepartments; ++index) {
        departments.append(stringWithUUID());
        insertRow(department, {departments.back(), QStringLiteral("Department %1").arg(index),
                               QString::number(index + 1)});
    }
    Statement element(database, "INSERT INTO tblElement (ElementUUID, Title) VALUES (?, ?)");
    Statement link(database,
                   "INSERT INTO tblElementDepartment (ElementDepartmentUUID, ElementUUID, "
                   "DepartmentUUID) VALUES (?, ?, ?)");
    QStringList elements;
    for (int index = 0; index < kElements; ++index) {
        elements.append(stringWithUUID());
        insertRow(element,
                  {elements.back(), QStringLiteral("element %1").arg((index * 7919) % kElements)});
        insertRow(link, {stringWithUUID(), elements.back(), departments[index % kDepartments]});
    }
    g_hotElement = elements.front();
    Statement strip(database,
                    "INSERT INTO tblStrip (StripUUID, Title, StripType) VALUES (?, ?, 1)");
    Statement section(database,
                      "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, "
                      "DepartmentUUID, SortOrder) VALUES (?, ?, ?, ?)");
    Statement booking(
        database,
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID, IncludeOnCallSheetFlag) VALUES (?, ?, ?, 1)");
    for (int index = 0; index < kStrips; ++index) {
        const QString stripUUID = stringWithUUID();
        insertRow(strip, {stripUUID, QString::number(index + 1)});
        for (int k = 0; k < kSectionsPerStrip; ++k) {
            const QString sectionUUID = stringWithUUID();
            insertRow(section, {sectionUUID, stripUUID, departments[(index + k * 5) % kDepartments],
                                QString::number(k + 1)});
            for (int j = 0; j < kBookingsPerSection; ++j) {
                const bool hot = k == 0 && j == 0 && index < kHotStrips;
                insertRow(booking,
                          {stringWithUUID(), sectionUUID,
                           hot ? g_hotElement
                               : elements[1 + (index * 37 + k * 101 + j * 613) % (kElements - 1)]});
            }
        }
    }
    transaction.commit();
    g_production->removeAllObjects();
}

// The open window's rebuild, as after a default department was switched.
void ElementsRefreshView(benchmark::State& state) {
    tarvo::ElementsList list(*g_production);
    list.refreshView();
    for (auto _ : state) {
        list.refreshView();
        benchmark::DoNotOptimize(list.rows().size());
    }
}

// The same rows read bare: departments by title, then each department's elements by title.
void ElementsRefreshViewBare(benchmark::State& state) {
    sqlite3* database = g_production->database();
    for (auto _ : state) {
        Statement rows(database,
                       "SELECT d.Title, e.ElementUUID, e.Title, e.Description FROM tblDepartment d "
                       "JOIN tblElementDepartment l ON l.DepartmentUUID = d.DepartmentUUID AND "
                       "l.DeletedFlag = 0 JOIN tblElement e ON e.ElementUUID = l.ElementUUID AND "
                       "e.DeletedFlag = 0 WHERE d.DeletedFlag = 0 ORDER BY d.Title COLLATE NOCASE, "
                       "e.Title COLLATE NOCASE");
        int count = 0;
        while (rows.step() == SQLITE_ROW) {
            benchmark::DoNotOptimize(rows.columnText(2));
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

void SelectBookedElement(benchmark::State& state) {
    tarvo::ElementsList list(*g_production);
    list.refreshView();
    const auto element = list.rows()[size_t(list.rowOfElement(g_hotElement))].element;
    for (auto _ : state) {
        list.selectElement(element);
        benchmark::DoNotOptimize(list.departmentTab().size() + list.stripsTab().size());
    }
}

// The same rows read bare: the element's strip departments with their strips, and its strips.
void SelectBookedElementBare(benchmark::State& state) {
    sqlite3* database = g_production->database();
    for (auto _ : state) {
        Statement sections(database,
                           "SELECT DISTINCT d.StripDepartmentUUID, d.DepartmentUUID, s.StripUUID, "
                           "s.Title FROM tblStripDepartmentElement e JOIN tblStripDepartment d ON "
                           "d.StripDepartmentUUID = e.StripDepartmentUUID AND d.DeletedFlag = 0 "
                           "JOIN tblStrip s ON s.StripUUID = d.StripUUID WHERE e.ElementUUID = ? "
                           "AND e.DeletedFlag = 0 ORDER BY d.DepartmentUUID, s.Title");
        sections.bindText(1, g_hotElement);
        int count = 0;
        while (sections.step() == SQLITE_ROW) {
            benchmark::DoNotOptimize(sections.columnText(3));
            ++count;
        }
        Statement characters(database,
                             "SELECT CharacterUUID FROM tblCharacterElementDepartment WHERE "
                             "ElementUUID = ? AND DeletedFlag = 0");
        characters.bindText(1, g_hotElement);
        while (characters.step() == SQLITE_ROW) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

}  // namespace

BENCHMARK(ElementsRefreshView)->Unit(benchmark::kMillisecond);
BENCHMARK(ElementsRefreshViewBare)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectBookedElement)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectBookedElementBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("elements.tarvo")));
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"elements list rebuild", "ElementsRefreshView", "ElementsRefreshViewBare", 3.0},
         {"element booked on 400 strips selected", "SelectBookedElement", "SelectBookedElementBare",
          3.0}});
    g_production.reset();
    return 0;
}
