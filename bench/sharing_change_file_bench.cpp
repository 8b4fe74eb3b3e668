// The change files of data sharing on one production with 10,000 unsent changes (note texts), each
// side against bare SQL measured in the same run:
// - publish: the unsent log rows read with their current values and written as an upload file,
//   against bare SELECTs of the same log rows and values;
// - receive: the service's file read, checked and applied in one unit of work, against bare
//   UPDATE statements of the same values in one transaction.
// Prints both ratios (goals: at most 2x each).

#include "bench_production.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/note.h"
#include "kestrin/sharing/change_apply.h"
#include "kestrin/sharing/upload_changes.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kChanges = 10000;

struct Shared {
    QString path;
    QByteArray serverFile;
};

Shared* g_shared = nullptr;

void buildShared(Shared& shared, const QString& path) {
    shared.path = path;
    std::unique_ptr<Production> production = newBenchProductionFile(path);
    sqlite3* database = production->database();
    Transaction transaction(database);
    Statement note(database, "INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES (?,?,?)");
    Statement logged(database,
                     "INSERT INTO tblDataChangeLog (ChangeType,TableName,RecordUUID,ColumnName,"
                     "DeleteGroupUUID,UTFDateTime,BatchUUID,ServerBatchID) VALUES "
                     "('U','tblNote',?,'Note','','2026-12-03 09:30:00','',0)");
    std::vector<ChangeRecord> records;
    for (int i = 0; i < kChanges; ++i) {
        const QString key = stringWithUUID();
        note.reset();
        note.bindText(1, key);
        note.bindText(2, QStringLiteral("entity-%1").arg(i % 100));
        note.bindText(3, QStringLiteral("Note number %1 as the other copy wrote it").arg(i));
        requireWritten(note.step() == SQLITE_DONE);
        logged.reset();
        logged.bindText(1, key);
        requireWritten(logged.step() == SQLITE_DONE);
        ChangeRecord record;
        record.tableNumber = Note::tableDef().number;
        record.recordUUID = key;
        record.columnNumber = Note::kNote;
        record.value = QStringLiteral("Note number %1 as the other copy changed it").arg(i);
        records.push_back(std::move(record));
    }
    note.finalize();
    logged.finalize();
    requireWritten(transaction.commit());
    shared.serverFile = writeChangeFile(ChangeFileForm::Server, records).bytes;
    production->closeDatabase();
}

void PublishWrite(benchmark::State& state) {
    for (auto _ : state) {
        const UploadChanges changes = uploadChangesFromFile(g_shared->path);
        const WrittenChangeFile file = writeChangeFile(ChangeFileForm::Upload, changes.records);
        requireWritten(changes.records.size() == kChanges && file.ok());
        benchmark::DoNotOptimize(file.bytes.size());
    }
}

void BarePublishSelects(benchmark::State& state) {
    for (auto _ : state) {
        Connection connection;
        requireWritten(connection.open(g_shared->path, Connection::Mode::ReadOnly));
        Statement rows(connection.handle(),
                       "SELECT DataChangeLogID,ChangeType,TableName,RecordUUID,ColumnName,"
                       "DeleteGroupUUID,UTFDateTime FROM tblDataChangeLog WHERE BatchUUID = ''");
        Statement value(connection.handle(), "SELECT Note FROM tblNote WHERE NoteUUID=?");
        qsizetype length = 0;
        while (rows.step() == SQLITE_ROW) {
            value.reset();
            value.bindText(1, rows.columnText(3));
            if (value.step() == SQLITE_ROW) {
                length += value.columnText(0).size() + rows.columnText(1).size() +
                          rows.columnText(2).size() + rows.columnText(4).size() +
                          rows.columnText(6).size();
            }
        }
        benchmark::DoNotOptimize(length);
    }
}

void ReceiveApply(benchmark::State& state) {
    for (auto _ : state) {
        const ParsedChangeFile file = readChangeFile(ChangeFileForm::Server, g_shared->serverFile);
        const ChangeApplyResult result = applyChangeFile(g_shared->path, file, 2);
        requireWritten(result.ok());
    }
}

void BareReceiveUpdates(benchmark::State& state) {
    for (auto _ : state) {
        Connection connection;
        requireWritten(connection.open(g_shared->path, Connection::Mode::ReadWrite));
        Transaction transaction(connection.handle());
        Statement update(connection.handle(), "UPDATE tblNote SET Note=? WHERE NoteUUID=?");
        Statement keys(connection.handle(), "SELECT RecordUUID FROM tblDataChangeLog");
        int i = 0;
        while (keys.step() == SQLITE_ROW) {
            update.reset();
            update.bindText(1,
                            QStringLiteral("Note number %1 as the other copy changed it").arg(i++));
            update.bindText(2, keys.columnText(0));
            requireWritten(update.step() == SQLITE_DONE);
        }
        keys.finalize();
        update.finalize();
        requireWritten(transaction.commit());
    }
}

}  // namespace

BENCHMARK(PublishWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BarePublishSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(ReceiveApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BareReceiveUpdates)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    Shared shared;
    buildShared(shared, folder.filePath(QStringLiteral("shared.tarvo")));
    g_shared = &shared;
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"publish", "PublishWrite", "BarePublishSelects", 2.0},
                                     {"receive", "ReceiveApply", "BareReceiveUpdates", 2.0}});
    return 0;
}
