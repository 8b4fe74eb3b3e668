// Creating and seeding a new master preferences file against two plain baselines in the same run:
// as many bare prepared inserts as the new file holds rows, and the same inserts after creating
// the same tables and indexes with bare statements. Prints both ratios (goal: at most 2x).

#include "kestrin/core/master_data.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/master_open.h"
#include "schema_baselines.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const QString kUser = QStringLiteral("7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90");
qint64 g_rows = 0;

// Opens a new master file in a fresh folder; gives the file's path.
QString createMasterFile(const QString& folder) {
    kestrin::UserDefaults::setPathOverride(folder + QStringLiteral("/defaults.ini"));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, folder);
    auto masterData = kestrin::openMasterData(kUser);
    masterData->closeDatabase();
    return kestrin::MasterData::masterDatabaseFileLocation();
}

void CreateAndSeedMasterFile(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        state.ResumeTiming();
        createMasterFile(folder.path());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    {
        QTemporaryDir folder;
        g_rows = tarvo::bench::rowsInFile(createMasterFile(folder.path()));
    }
    return tarvo::bench::runAgainstBaselines(argc, argv, kestrin::DatabaseKind::Master, g_rows,
                                             "CreateAndSeedMasterFile", "new master file",
                                             CreateAndSeedMasterFile);
}
