// Creating and seeding a new production file against two plain baselines in the same run: as many
// bare prepared inserts as the new file holds rows, and the same inserts after creating the same
// tables and indexes with bare statements. Prints both ratios (goal: at most 2x).

#include "kestrin/core/production.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"
#include "schema_baselines.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

qint64 g_rows = 0;

void createProduction(const QString& path) {
    kestrin::NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    auto production = kestrin::createNewProductionFile(path, options);
    production->closeDatabase();
}

void BarePreparedInserts(benchmark::State& state) {
    QTemporaryDir folder;
    int round = 0;
    for (auto _ : state) {
        tarvo::bench::bareFile(folder.filePath(QStringLiteral("bare%1.db").arg(round++)), g_rows,
                               nullptr);
    }
    state.counters["rows"] = static_cast<double>(g_rows);
}

void BareSchemaAndInserts(benchmark::State& state) {
    QTemporaryDir folder;
    const kestrin::DatabaseKind kind = kestrin::DatabaseKind::Production;
    int round = 0;
    for (auto _ : state) {
        tarvo::bench::bareFile(folder.filePath(QStringLiteral("schema%1.db").arg(round++)), g_rows,
                               &kind);
    }
}

void CreateNewProductionFile(benchmark::State& state) {
    QTemporaryDir folder;
    int round = 0;
    for (auto _ : state) {
        createProduction(folder.filePath(QStringLiteral("new%1.tarvo").arg(round++)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    {
        QTemporaryDir folder;
        const QString probe = folder.filePath(QStringLiteral("probe.tarvo"));
        createProduction(probe);
        g_rows = tarvo::bench::rowsInFile(probe);
    }
    benchmark::RegisterBenchmark("BarePreparedInserts", BarePreparedInserts)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareSchemaAndInserts", BareSchemaAndInserts)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CreateNewProductionFile", CreateNewProductionFile)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    tarvo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("new production file / bare inserts", "CreateNewProductionFile",
                        "BarePreparedInserts", 2.0);
    reporter.printRatio("new production file / bare schema and inserts", "CreateNewProductionFile",
                        "BareSchemaAndInserts", 2.0);
    benchmark::Shutdown();
    return 0;
}
