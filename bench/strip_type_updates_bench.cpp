// Update Strips of the strip types window on a production of 1,500 strips of one type, each with
// the type's 20 departments in the reverse of the type's order: the departments of every strip
// renumbered from the type in one unit of work, against bare UPDATEs of the same rows to the same
// orders in one transaction, on the same file in the same run. Before each iteration the orders
// are reversed again by one bare statement, untimed, so every row changes each time. Prints the
// ratio (goal: at most 2x).

#include "bench_production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/strips/strip_type_strip_updates.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kStrips = 1500;
constexpr int kDepartments = 20;

struct File {
    std::unique_ptr<Production> production;
    QString type;
    // Every strip department with the order the update gives it.
    std::vector<std::pair<QString, qint64>> orders;
};

File* g_file = nullptr;

sqlite3* database() {
    return g_file->production->database();
}

QString insertRow(const char* sql, QStringList values) {
    const QString key = stringWithUUID();
    values.prepend(key);
    Statement statement(database(), sql);
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    statement.step();
    return key;
}

void buildFile(File& file, const QString& path) {
    file.production = newBenchProductionFile(path);
    g_file = &file;
    Transaction transaction(database());
    file.type = insertRow(
        "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, Title) VALUES (?, 'Travel')", {});
    QStringList departments;
    for (int i = 1; i <= kDepartments; ++i) {
        departments << insertRow(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES (?, ?, ?)",
            {QStringLiteral("Department %1").arg(i), QString::number(i)});
        insertRow(
            "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
            "DepartmentGroupUUID, DepartmentUUID, SortOrder) VALUES (?, ?, ?, ?)",
            {file.type, departments.last(), QString::number(i)});
    }
    for (int index = 0; index < kStrips; ++index) {
        const QString strip = insertRow(
            "INSERT INTO tblStrip (StripUUID, Title, StripType, DepartmentGroupUUID) VALUES (?, "
            "?, 2, ?)",
            {QString::number(index + 1), file.type});
        for (int i = 0; i < kDepartments; ++i) {
            const QString section = insertRow(
                "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
                "SortOrder) VALUES (?, ?, ?, ?)",
                {strip, departments.at(i), QString::number(i + 1)});
            file.orders.emplace_back(section, i + 1);
        }
    }
    transaction.commit();
}

// Reverses every strip's order (the update gives them the type's), so the update changes each row.
void reverseOrders() {
    executeStatement(database(), "UPDATE tblStripDepartment SET SortOrder = 21 - SortOrder");
}

void UpdateStrips(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        reverseOrders();
        state.ResumeTiming();
        if (updateStripsForDepartmentGroupUUID(*g_file->production, g_file->type) != kStrips) {
            state.SkipWithError("the strips were not updated");
            break;
        }
    }
}

void BareUpdateStrips(benchmark::State& state) {
    Statement update(database(),
                     "UPDATE tblStripDepartment SET SortOrder = ? WHERE StripDepartmentUUID = ?");
    for (auto _ : state) {
        state.PauseTiming();
        reverseOrders();
        state.ResumeTiming();
        executeStatement(database(), "BEGIN IMMEDIATE");
        for (const auto& [section, order] : g_file->orders) {
            update.reset();
            update.bindInteger(1, order);
            update.bindText(2, section);
            update.step();
        }
        executeStatement(database(), "COMMIT");
    }
}

}  // namespace

BENCHMARK(UpdateStrips)->Unit(benchmark::kMillisecond);
BENCHMARK(BareUpdateStrips)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    File file;
    buildFile(file, folder.filePath(QStringLiteral("strip_types.tarvo")));
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"updating 1,500 strips of a type of 20 departments",
                                      "UpdateStrips", "BareUpdateStrips", 2.0}});
    file.production->closeDatabase();
    return 0;
}
