// Creating and seeding a new production file against two plain baselines in the same run: as many
// bare prepared inserts as the new file holds rows, and the same inserts after creating the same
// tables and indexes with bare statements. Prints both ratios (goal: at most 2x).

#include "kestrin/core/production.h"
#include "kestrin/schema/new_production_file.h"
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
    return tarvo::bench::runAgainstBaselines(argc, argv, kestrin::DatabaseKind::Production, g_rows,
                                             "CreateNewProductionFile", "new production file",
                                             CreateNewProductionFile);
}
