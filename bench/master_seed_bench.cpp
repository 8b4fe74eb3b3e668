// Creating and seeding a new master preferences file against two plain baselines in the same run:
// as many bare prepared inserts as the new file holds rows, and the same inserts after creating
// the same tables and indexes with bare statements. Every file lives in one temporary folder that
// goes when the program ends.

#include "kestrin/core/master_data.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/schema/master_open.h"
#include "schema_baselines.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const QString kUser = QStringLiteral("7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90");
qint64 g_rows = 0;
QTemporaryDir* g_home = nullptr;
int g_round = 0;

// Opens a new master file in a documents folder of its own; gives the file's path.
QString createMasterFile() {
    const QString documents = g_home->filePath(QStringLiteral("documents%1").arg(g_round++));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, documents);
    auto masterData = kestrin::openMasterData(kUser, {});
    masterData->closeDatabase();
    return masterData->path();
}

void CreateAndSeedMasterFile(benchmark::State& state) {
    for (auto _ : state) {
        createMasterFile();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir home;
    g_home = &home;
    g_rows = tarvo::bench::rowsInFile(createMasterFile());
    const int result = tarvo::bench::runAgainstBaselines(
        argc, argv, kestrin::DatabaseKind::Master, g_rows, "CreateAndSeedMasterFile",
        "new master file", CreateAndSeedMasterFile);
    home.remove();
    return result;
}
