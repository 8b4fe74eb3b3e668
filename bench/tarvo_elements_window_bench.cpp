// The elements window on a copy of the real production (bench_real_production.h) of 2,000 and of
// 8,000 strips: 6 departments of 8 elements (made global, each with its department as default),
// each element booked on half the strips, all in the same run. Opening: a new window shown and
// refreshed, up to its first painted frame: goal under 100 ms, beside its ratio to its floor, the
// open window painted again plus the bare reads of its list; the window built and painted before
// it reads any row, likewise. An element picked in the list (departments, strips and characters
// tabs filled) and painted, and the switch to the "Strips" tab: goals under 16 ms, each beside its
// ratio to its painting plus the bare reads of its rows.
// Also the list's rebuild (groups by default department, elements by title) and the element's
// selection in the list's logic, each against the same bare reads: goals at most 3x.

#include "app/breakdown/elements_list.h"
#include "app/breakdown/elements_window.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QListView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <map>
#include <tuple>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;
using tarvo::bench::settleAndPaint;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};
constexpr int kStripsTab = 1;

struct OpenedElements {
    std::unique_ptr<Production> production;
    QString pickedElement;
    std::unique_ptr<tarvo::ElementsWindow> window;
};

std::map<int, OpenedElements> g_opened;

std::unique_ptr<tarvo::ElementsWindow> openWindow(Production& production) {
    auto window = std::make_unique<tarvo::ElementsWindow>(production, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1100, 800);
    window->show();
    window->refreshView();
    settleAndPaint(*window);
    return window;
}

// The list's rows: departments by title, then each department's elements by title, and the
// elements in use, which the rows mark.
void readListBare(sqlite3* database) {
    readBare(database,
             "SELECT d.Title, e.* FROM tblDepartment d JOIN tblElementDepartment l ON "
             "l.DepartmentUUID = d.DepartmentUUID AND l.DeletedFlag = 0 JOIN tblElement e ON "
             "e.ElementUUID = l.ElementUUID AND e.DeletedFlag = 0 WHERE d.DeletedFlag = 0 ORDER BY "
             "d.Title COLLATE NOCASE, e.Title COLLATE NOCASE");
    readBare(database,
             "SELECT d.Title, e.* FROM tblElement e JOIN tblDepartment d ON d.DepartmentUUID = "
             "e.DepartmentUUID WHERE e.DeletedFlag = 0 ORDER BY d.Title COLLATE NOCASE, e.Title "
             "COLLATE NOCASE");
    readBare(
        database,
        "SELECT e.ElementUUID FROM tblElement e WHERE EXISTS (SELECT 1 FROM "
        "tblStripDepartmentElement b WHERE b.ElementUUID = e.ElementUUID AND b.DeletedFlag = "
        "0) UNION SELECT ElementUUID FROM tblSceneLocationElementDepartment WHERE DeletedFlag "
        "= 0 UNION SELECT ElementUUID FROM tblCharacterElementDepartment WHERE DeletedFlag = 0");
}

// The strips tab's rows: the element's strip departments with their strips, and those strips'
// live placements with their days, which give each row its date and its order.
void readStripsTabBare(sqlite3* database, const QString& element) {
    readBare(database,
             "SELECT DISTINCT d.StripDepartmentUUID, d.DepartmentUUID, s.* FROM "
             "tblStripDepartmentElement e JOIN tblStripDepartment d ON d.StripDepartmentUUID = "
             "e.StripDepartmentUUID AND d.DeletedFlag = 0 JOIN tblStrip s ON s.StripUUID = "
             "d.StripUUID WHERE e.ElementUUID = ? AND e.DeletedFlag = 0 ORDER BY d.DepartmentUUID, "
             "s.Title",
             {element.toUtf8()});
    // The live placements of the element's strips, and each day they are on, once.
    readBare(database,
             "SELECT p.StripUUID, p.StripBoardDayUUID, p.SortOrder FROM tblStripBoardDayStrip p "
             "WHERE p.DeletedFlag = 0 AND p.StripUUID IN (SELECT d.StripUUID FROM "
             "tblStripDepartmentElement e JOIN tblStripDepartment d ON d.StripDepartmentUUID = "
             "e.StripDepartmentUUID AND d.DeletedFlag = 0 WHERE e.ElementUUID = ? AND "
             "e.DeletedFlag = 0) ORDER BY p.StripUUID, p.rowid",
             {element.toUtf8()});
    readBare(database,
             "SELECT * FROM tblStripBoardDay WHERE StripBoardDayUUID IN (SELECT "
             "p.StripBoardDayUUID FROM tblStripBoardDayStrip p WHERE p.DeletedFlag = 0 AND "
             "p.StripUUID IN (SELECT d.StripUUID FROM tblStripDepartmentElement e JOIN "
             "tblStripDepartment d ON d.StripDepartmentUUID = e.StripDepartmentUUID AND "
             "d.DeletedFlag = 0 WHERE e.ElementUUID = ? AND e.DeletedFlag = 0))",
             {element.toUtf8()});
}

// What a picked element shows: the element, its departments, strips and characters.
void readPickedBare(sqlite3* database, const QString& element) {
    const QList<QByteArray> key{element.toUtf8()};
    readBare(database, "SELECT * FROM tblElement WHERE ElementUUID = ?", key);
    readStripsTabBare(database, element);
    readBare(
        database,
        "SELECT * FROM tblCharacterElementDepartment WHERE ElementUUID = ? AND DeletedFlag = 0",
        key);
    readBare(database,
             "SELECT l.*, d.Title FROM tblElementDepartment l JOIN tblDepartment d ON "
             "d.DepartmentUUID = l.DepartmentUUID WHERE l.ElementUUID = ? AND l.DeletedFlag = 0",
             key);
}

// The windows the other benchmarks use (one per size) are hidden while new windows open: shown,
// each would be painted again, its element's strips with it, each time a new window took the
// activation.
tarvo::bench::WindowsHidden otherWindowsHidden() {
    std::vector<QWidget*> windows;
    for (auto& [strips, opened] : g_opened) {
        windows.push_back(opened.window.get());
    }
    return tarvo::bench::WindowsHidden(std::move(windows));
}

void OpenElementsWindow(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden();
    tarvo::bench::timeOpenings(state, [&] { return openWindow(*opened.production); });
}

// What the window costs before it reads any row: built, shown and painted with its list empty.
void OpenElementsWindowUnfilled(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    const tarvo::bench::WindowsHidden hidden = otherWindowsHidden();
    tarvo::bench::timeOpenings(state, [&] {
        auto window = std::make_unique<tarvo::ElementsWindow>(*opened.production, nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(1100, 800);
        window->show();
        settleAndPaint(*window);
        return window;
    });
}

void PaintedOpenAndBareReads(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    opened.window->refreshView();
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readListBare(opened.production->database());
    }
}

void PickElement(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    for (auto _ : state) {
        state.PauseTiming();
        opened.window->refreshView();
        QApplication::processEvents();
        state.ResumeTiming();
        opened.window->selectElement(opened.pickedElement);
        settleAndPaint(*opened.window);
    }
}

void PaintedElementAndBareReads(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    opened.window->selectElement(opened.pickedElement);
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readPickedBare(opened.production->database(), opened.pickedElement);
    }
}

void SwitchToStripsTab(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    opened.window->selectElement(opened.pickedElement);
    for (auto _ : state) {
        state.PauseTiming();
        opened.window->tabs()->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
        opened.window->tabs()->setCurrentIndex(kStripsTab);
        settleAndPaint(*opened.window);
    }
}

void PaintedStripsTabAndBareReads(benchmark::State& state, int strips) {
    OpenedElements& opened = g_opened.at(strips);
    opened.window->selectElement(opened.pickedElement);
    opened.window->tabs()->setCurrentIndex(kStripsTab);
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readStripsTabBare(opened.production->database(), opened.pickedElement);
    }
    opened.window->tabs()->setCurrentIndex(0);
}

// The list's logic alone, as after a default department was switched.
void ElementsRefreshView(benchmark::State& state, int strips) {
    tarvo::ElementsList list(*g_opened.at(strips).production);
    list.refreshView();
    for (auto _ : state) {
        list.refreshView();
        benchmark::DoNotOptimize(list.rows().size());
    }
}

void ElementsRefreshViewBare(benchmark::State& state, int strips) {
    for (auto _ : state) {
        readListBare(g_opened.at(strips).production->database());
    }
}

void SelectBookedElement(benchmark::State& state, int strips) {
    const OpenedElements& opened = g_opened.at(strips);
    tarvo::ElementsList list(*opened.production);
    list.refreshView();
    const auto element = list.rows()[size_t(list.rowOfElement(opened.pickedElement))].element;
    for (auto _ : state) {
        list.selectElement(element);
        benchmark::DoNotOptimize(list.departmentTab().size() + list.stripsTab().size());
    }
}

void SelectBookedElementBare(benchmark::State& state, int strips) {
    const OpenedElements& opened = g_opened.at(strips);
    for (auto _ : state) {
        readPickedBare(opened.production->database(), opened.pickedElement);
    }
}

// The real production's elements are each owned by its department, which hides them from a user
// of no department: on the copy they are global, with that department as their default one.
void makeElementsGlobal(Production& production) {
    Transaction transaction(production.database());
    Statement owned(
        production.database(),
        "SELECT ElementUUID, DepartmentUUID FROM tblElement WHERE DepartmentUUID <> ''");
    Statement link(production.database(),
                   "INSERT INTO tblElementDepartment (ElementDepartmentUUID, ElementUUID, "
                   "DepartmentUUID) VALUES (?, ?, ?)");
    while (owned.step() == SQLITE_ROW) {
        tarvo::bench::insertRow(link, {stringWithUUID(), owned.columnText(0), owned.columnText(1)});
    }
    Statement global(production.database(), "UPDATE tblElement SET DepartmentUUID = ''");
    global.step();
    requireWritten(transaction.commit());
    production.removeAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        OpenedElements& opened = g_opened[strips];
        opened.production = tarvo::bench::openRealProductionCopy(
            strips, folder.filePath(QStringLiteral("elements-%1.tarvo").arg(strips)));
        makeElementsGlobal(*opened.production);
        {
            // The element booked on the most strips.
            Statement most(opened.production->database(),
                           "SELECT ElementUUID FROM tblStripDepartmentElement WHERE DeletedFlag = "
                           "0 GROUP BY ElementUUID ORDER BY COUNT(*) DESC LIMIT 1");
            most.step();
            opened.pickedElement = most.columnText(0);
        }
        opened.window = openWindow(*opened.production);
        opened.window->selectElement(opened.pickedElement);
        if (opened.window->list().rowOfElement(opened.pickedElement) < 0 ||
            opened.window->list().stripsTab().empty()) {
            std::printf(
                "the elements window did not show the booked element (row %d of %d, %d "
                "strips)\n",
                opened.window->list().rowOfElement(opened.pickedElement),
                int(opened.window->list().rows().size()),
                int(opened.window->list().stripsTab().size()));
            g_opened.clear();
            return 1;
        }
        tarvo::bench::registerSized(strips,
                                    {{"OpenElementsWindow", OpenElementsWindow},
                                     {"OpenElementsWindowUnfilled", OpenElementsWindowUnfilled},
                                     {"PaintedOpenAndBareReads", PaintedOpenAndBareReads},
                                     {"PickElement", PickElement},
                                     {"PaintedElementAndBareReads", PaintedElementAndBareReads},
                                     {"SwitchToStripsTab", SwitchToStripsTab},
                                     {"PaintedStripsTabAndBareReads", PaintedStripsTabAndBareReads},
                                     {"ElementsRefreshView", ElementsRefreshView},
                                     {"ElementsRefreshViewBare", ElementsRefreshViewBare},
                                     {"SelectBookedElement", SelectBookedElement},
                                     {"SelectBookedElementBare", SelectBookedElementBare}});
        ratios.push_back(tarvo::bench::sizedCeiling("elements window opened", "OpenElementsWindow",
                                                    "PaintedOpenAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling(
            "elements window opened without its rows", "OpenElementsWindowUnfilled",
            "PaintedOpenAndBareReads", tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("most booked element picked in the window",
                                                    "PickElement", "PaintedElementAndBareReads",
                                                    tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("\"Strips\" tab chosen", "SwitchToStripsTab",
                                                    "PaintedStripsTabAndBareReads",
                                                    tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedRatio("elements list rebuild", "ElementsRefreshView",
                                                  "ElementsRefreshViewBare", 3.0, strips));
        ratios.push_back(tarvo::bench::sizedRatio("most booked element selected in the list",
                                                  "SelectBookedElement", "SelectBookedElementBare",
                                                  3.0, strips));
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, opened] : g_opened) {
        opened.window.reset();
        opened.production->closeDatabase();
    }
    g_opened.clear();
    return 0;
}
