// The sets list of 2,000 sets, each at 0 to 9 current scenes (and as many old versions), in one
// run: opened (sets read in title order with their scene counts), searched "KIT", the search
// cleared and the rows rebuilt, with no painting, against the bare grouped SELECT of the same rows
// in the same order run as often; goal at most 3x. The counts come from one grouped query, not one
// per set.

#include "app/list_editors/sets_view_controller.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_window.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;

constexpr int kSets = 2000;

std::unique_ptr<Production> g_production;

// The list's rows read bare: every live set by title with its current scenes counted, once for
// the opening and once for each search step, which reads the file again.
void readSetsBare(sqlite3* database) {
    readBare(database,
             "SELECT l.SceneLocationUUID, l.Title, COUNT(s.SceneUUID) FROM tblSceneLocation l LEFT "
             "JOIN tblScene s ON s.SceneLocationUUID = l.SceneLocationUUID AND "
             "s.CurrentVersionFlag = 1 AND s.DeletedFlag = 0 WHERE l.DeletedFlag = 0 GROUP BY "
             "l.SceneLocationUUID ORDER BY l.Title COLLATE NOCASE");
}

void SetsListOpenSearchClear(benchmark::State& state) {
    for (auto _ : state) {
        tarvo::SetsList list(*g_production);
        tarvo::SetsModel model(list);
        list.refresh(QString());
        model.reload();
        list.refresh(QStringLiteral("KIT"));
        model.reload();
        list.refresh(QString());
        model.reload();
        benchmark::DoNotOptimize(list.count());
        state.PauseTiming();
        list.cleanHouse();
        g_production->removeAllObjects();
        state.ResumeTiming();
    }
}

void insertSets(Production& production) {
    Transaction transaction(production.database());
    Statement set(production.database(),
                  "INSERT INTO tblSceneLocation (SceneLocationUUID, ProductionUUID, Title, "
                  "DeletedFlag) VALUES (?, ?, ?, 0)");
    Statement scene(production.database(),
                    "INSERT INTO tblScene (SceneUUID, ProductionUUID, SceneLocationUUID, "
                    "CurrentVersionFlag, DeletedFlag) VALUES (?, ?, ?, ?, 0)");
    const char* const words[] = {"KITCHEN", "STREET", "OFFICE", "Kitchen Garden", "BACK KITCHEN"};
    for (int i = 0; i < kSets; ++i) {
        const QString key = stringWithUUID();
        tarvo::bench::insertRow(set,
                                {key, production.productionUUID(),
                                 QStringLiteral("%1 %2").arg(QLatin1String(words[i % 5])).arg(i)});
        for (int s = 0; s < i % 10; ++s) {
            for (const int current : {1, 0}) {
                tarvo::bench::insertRow(
                    scene, {stringWithUUID(), production.productionUUID(), key, current});
            }
        }
    }
    requireWritten(transaction.commit());
    production.removeAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    g_production = newBenchProduction(folder.filePath(QStringLiteral("sets.tarvo")));
    if (!g_production) {
        return 1;
    }
    insertSets(*g_production);
    benchmark::RegisterBenchmark("SetsListOpenSearchClear", SetsListOpenSearchClear)
        ->Unit(benchmark::kMillisecond);
    // The bare rows read three times: the opening and the two search steps each rebuild them.
    benchmark::RegisterBenchmark("SetsListBare", [](benchmark::State& state) {
        for (auto _ : state) {
            for (int read = 0; read < 3; ++read) {
                readSetsBare(g_production->database());
            }
        }
    })->Unit(benchmark::kMillisecond);
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"sets list opened, searched and cleared",
                                      "SetsListOpenSearchClear", "SetsListBare", 3.0}});
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
