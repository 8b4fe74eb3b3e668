// The actors window of 2,000 background actors on its Background tab, in one run: the search
// typed "s", then "sm", then cleared, each step's rows rebuilt and read as a row shows them (no
// painting), against the bare SELECT of the same rows (type 2, last name by prefix, by last then
// first name), run as often; goal at most 3x.

#include "app/actors/actors_view_controller.h"
#include "app/actors/casting_rows_model.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_window.h"
#include "kestrin/core/transaction.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;

// Fills a temporary production with actors, then times two benchmarks over it: one changes the
// window's search text and reads the rows its model then holds, the other runs the matching SELECT
// once for each of the same texts. Both reach the data through g_production, so main fills it
// before the benchmarks run and releases it after the ratio is printed. By the names inserted, a
// run covers 1,000 rows for "s", 600 for "sm" and 2,000 with the search cleared.
constexpr int kActors = 2000;

std::unique_ptr<Production> g_production;

void readRows(QAbstractItemModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        // The value is used nowhere else, so DoNotOptimize keeps the compiler from dropping the
        // read.
        benchmark::DoNotOptimize(model.index(row, 0).data(tarvo::CastingRowsModel::RowRole));
    }
}

void ActorsWindowSearchTypedAndCleared(benchmark::State& state) {
    tarvo::ActorsViewController window(g_production.get(), nullptr,
                                       tarvo::ActorsListUse::ProductionActors);
    window.segTab()->setCurrentIndex(1);
    window.refreshView();
    // Taken once, after the tab is chosen and refreshed: the loop relies on the list keeping this
    // same model while its rows are rebuilt.
    QAbstractItemModel& model = *window.tvActors()->model();
    for (auto _ : state) {
        window.tfSearch()->setText(QStringLiteral("s"));
        readRows(model);
        window.tfSearch()->setText(QStringLiteral("sm"));
        readRows(model);
        // This also readies the next run: QLineEdit signals a text change only when the text
        // differs, so "s" counts as a change again.
        window.tfSearch()->clear();
        readRows(model);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void readActorsBare(sqlite3* database, const QByteArray& prefix) {
    readBare(database,
             "SELECT ActorUUID, FirstName, LastName, EmailAddress, Phone, DataMethod, "
             "DataSharingStatus, Agent, AgentPhone, Notes, ContractSignedDate, "
             "HeadShotAttachmentUUID FROM tblActor WHERE DeletedFlag = 0 AND ActorType = 2 AND "
             "upper(LastName) LIKE ? || '%' ORDER BY LastName COLLATE NOCASE, FirstName COLLATE "
             "NOCASE",
             {prefix});
}

void ActorsWindowBare(benchmark::State& state) {
    for (auto _ : state) {
        // The window's three search steps in the same order, the empty prefix being the cleared
        // field.
        for (const QByteArray& prefix : {QByteArray("S"), QByteArray("SM"), QByteArray()}) {
            readActorsBare(g_production->database(), prefix);
        }
    }
}

void insertActors(Production& production) {
    // Five of the ten names begin with S and three of those with Sm, which fixes the share of rows
    // each search finds. The row number is appended, so index 13 becomes "Baker 13".
    const char* const lastNames[] = {"Smith", "Small", "Stone",    "Baker", "Moreau",
                                     "Smyth", "Salo",  "Nieminen", "Park",  "Okafor"};
    Transaction transaction(production.database());
    insertBenchRows(
        production.database(),
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, EmailAddress, Phone, ActorType, "
        "DeletedFlag) VALUES (?, ?, ?, ?, '555-0100', 2, 0)",
        kActors, [&](int index) {
            return QStringList{
                benchKey("actor", index), QStringLiteral("First %1").arg(index),
                QStringLiteral("%1 %2").arg(QLatin1String(lastNames[index % 10])).arg(index),
                QStringLiteral("actor%1@example.com").arg(index)};
        });
    requireWritten(transaction.commit());
    production.removeAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    g_production = newBenchProduction(folder.filePath(QStringLiteral("actors.tarvo")));
    if (!g_production) {
        return 1;
    }
    insertActors(*g_production);
    benchmark::RegisterBenchmark("ActorsWindowSearchTypedAndCleared",
                                 ActorsWindowSearchTypedAndCleared)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ActorsWindowBare", ActorsWindowBare)
        ->Unit(benchmark::kMillisecond);
    // The two benchmark names here must match the registered ones, or the ratio has no times to
    // compare.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"actors window searched \"sm\" and cleared", "ActorsWindowSearchTypedAndCleared",
          "ActorsWindowBare", 3.0}});
    // Closed and released before folder leaves scope and deletes the directory the file lies in.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
