// The locations list of 2,000 locations (addresses with countries, one in ten kept to another
// department), in one run: opened, searched "OF", the search cleared, each step's rows rebuilt
// with their address blocks read as a row would show them (no painting), against the bare SELECT
// of the same rows with the department filter, the name prefix and the order, run as often; goal
// at most 3x. A row's country name comes from the one country table, not a table built per row.

#include "app/locations/locations_view.h"
#include "bench_board.h"
#include "bench_production.h"
#include "bench_window.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/type_lists/country_table.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;

constexpr int kLocations = 2000;

std::unique_ptr<Production> g_production;

// Every row's text as its row shows it: the name and the address block with its country.
void readRows(QAbstractItemModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        benchmark::DoNotOptimize(index.data());
        benchmark::DoNotOptimize(index.data(tarvo::LocationsModel::AddressRole));
    }
}

void LocationsListOpenSearchClear(benchmark::State& state) {
    for (auto _ : state) {
        tarvo::LocationsView view(g_production.get(), nullptr,
                                  tarvo::LocationsView::Mode::Production);
        QAbstractItemModel& model = *view.tvLocations()->model();
        view.refreshView();
        readRows(model);
        view.tfSearch()->setText(QStringLiteral("OF"));
        view.searchEdited();
        readRows(model);
        view.tfSearch()->clear();
        view.searchEdited();
        readRows(model);
        benchmark::DoNotOptimize(model.rowCount());
        state.PauseTiming();
        view.cleanHouse();
        g_production->removeAllObjects();
        state.ResumeTiming();
    }
}

// The shown rows read bare: the live locations of no department, by name, whole or by prefix.
void readLocationsBare(sqlite3* database, const QByteArray& prefix) {
    readBare(database,
             "SELECT l.LocationUUID, l.LocationName, l.Address1, l.Address2, l.Address3, l.City, "
             "l.State, l.PostalCode, l.MasterCountryUUID, l.Phone, l.Fax, l.Description FROM "
             "tblLocation l WHERE l.DeletedFlag = 0 AND l.DepartmentUUID = '' AND "
             "upper(l.LocationName) LIKE ? || '%' ORDER BY l.LocationName COLLATE NOCASE",
             {prefix});
}

void insertLocations(Production& production) {
    const std::vector<BuiltInCountry> countries = kestrin::countries();
    Transaction transaction(production.database());
    Statement location(production.database(),
                       "INSERT INTO tblLocation (LocationUUID, ProductionUUID, DepartmentUUID, "
                       "LocationName, Address1, City, State, PostalCode, MasterCountryUUID, "
                       "Phone, DeletedFlag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    const char* const words[] = {"Office", "Back Office", "Harbour", "Officers' Mess", "Barn"};
    for (int i = 0; i < kLocations; ++i) {
        tarvo::bench::insertRow(
            location, {stringWithUUID(), production.productionUUID(),
                       i % 10 == 9 ? QStringLiteral("another department") : QString(),
                       QStringLiteral("%1 %2").arg(QLatin1String(words[i % 5])).arg(i),
                       QStringLiteral("%1 Main Street").arg(i), QStringLiteral("Springfield"),
                       QStringLiteral("IL"), QStringLiteral("62701"),
                       countries[static_cast<size_t>(i) % countries.size()].masterCountryUUID,
                       QStringLiteral("555-0100")});
    }
    requireWritten(transaction.commit());
    production.removeAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    g_production = newBenchProduction(folder.filePath(QStringLiteral("locations.tarvo")));
    if (!g_production) {
        return 1;
    }
    insertLocations(*g_production);
    benchmark::RegisterBenchmark("LocationsListOpenSearchClear", LocationsListOpenSearchClear)
        ->Unit(benchmark::kMillisecond);
    // The bare rows read three times: the opening and the two search steps each rebuild them.
    benchmark::RegisterBenchmark("LocationsListBare", [](benchmark::State& state) {
        for (auto _ : state) {
            for (const QByteArray& prefix : {QByteArray(), QByteArray("OF"), QByteArray()}) {
                readLocationsBare(g_production->database(), prefix);
            }
        }
    })->Unit(benchmark::kMillisecond);
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"locations list opened, searched and cleared",
                                      "LocationsListOpenSearchClear", "LocationsListBare", 3.0}});
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
