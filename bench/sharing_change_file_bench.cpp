// The change files of data sharing on one production with 10,000 unsent changes (note texts), each
// side against bare SQL and plain transfers measured in the same run, over the blob emulator this
// program starts (scripts/blob-emulator):
// - publish: the unsent log rows read with their current values, written as an upload file, put
//   into storage and read back as the service parses it, against bare SELECTs of the same log
//   rows and values and a plain PUT of the same bytes;
// - receive: the service's file fetched, read, checked and applied in one unit of work, against a
//   plain GET of it and bare UPDATE statements of the same values in one transaction.
// Prints both ratios (goals: at most 2x each).

#include "bench_production.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/note.h"
#include "kestrin/sharing/change_apply.h"
#include "kestrin/sharing/upload_changes.h"
#include "ratio_reporter.h"
#include "tarvo-system/blob_store_access.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kChanges = 10000;

struct Shared {
    QString path;
    QByteArray serverFile;
    QUrl uploadUrl;  // where the upload file goes (write rights)
    QUrl serverUrl;  // the stored server file (read rights)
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

QByteArray put(const QByteArray& bytes) {
    const tarvo::blob::BlobReply reply = tarvo::blob::BlobClient::sendAndWait(
        tarvo::blob::BlobRequest::putBlob(g_shared->uploadUrl, bytes));
    requireWritten(reply.ok);
    return reply.body;
}

QByteArray get() {
    const tarvo::blob::BlobReply reply = tarvo::blob::BlobClient::sendAndWait(
        tarvo::blob::BlobRequest::getBlob(g_shared->serverUrl));
    requireWritten(reply.ok);
    return reply.body;
}

// The upload file's bytes as the publish writes them, for the plain PUT.
QByteArray uploadBytes() {
    const UploadChanges changes = uploadChangesFromFile(g_shared->path);
    return writeChangeFile(ChangeFileForm::Upload, changes.records).bytes;
}

void PublishWrite(benchmark::State& state) {
    for (auto _ : state) {
        const UploadChanges changes = uploadChangesFromFile(g_shared->path);
        const WrittenChangeFile file = writeChangeFile(ChangeFileForm::Upload, changes.records);
        requireWritten(changes.records.size() == kChanges && file.ok());
        put(file.bytes);
        const ParsedChangeFile parsed = readChangeFile(ChangeFileForm::Upload, file.bytes);
        requireWritten(parsed.ok());
    }
}

// The publish's shares alone, to see where its time goes: reading and rendering, parsing, the PUT.
void PublishRenderAlone(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(uploadBytes().size());
    }
}

void PublishParseAlone(benchmark::State& state) {
    const QByteArray bytes = uploadBytes();
    for (auto _ : state) {
        requireWritten(readChangeFile(ChangeFileForm::Upload, bytes).ok());
    }
}

void PlainPutAlone(benchmark::State& state) {
    const QByteArray bytes = uploadBytes();
    for (auto _ : state) {
        put(bytes);
    }
}

void BarePublishSelects(benchmark::State& state) {
    const QByteArray bytes = uploadBytes();
    for (auto _ : state) {
        put(bytes);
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
        const ParsedChangeFile file = readChangeFile(ChangeFileForm::Server, get());
        const ChangeApplyResult result = applyChangeFile(g_shared->path, file, 2);
        requireWritten(result.ok());
    }
}

void BareReceiveUpdates(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(get().size());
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
BENCHMARK(PublishRenderAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(PublishParseAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPutAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(ReceiveApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BareReceiveUpdates)->Unit(benchmark::kMillisecond);

// The blob emulator of the tests, started for this run and stopped with it.
class Emulator {
public:
    explicit Emulator(const QString& folder) : m_folder(folder) { run(QStringLiteral("start")); }
    ~Emulator() { run(QStringLiteral("stop")); }

    tarvo::system::BlobStoreSettings settings() const {
        QFile file(m_folder + QStringLiteral("/port"));
        requireWritten(file.open(QIODevice::ReadOnly));
        tarvo::system::BlobStoreSettings settings;
        settings.accountName = QStringLiteral("devstoreaccount1");
        // The emulator's published development key.
        settings.accountKey = QByteArrayLiteral(
            "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/"
            "K1SZFPTOtr/KBHBeksoGMGw==");
        settings.endpoint = QUrl(QStringLiteral("http://127.0.0.1:%1/devstoreaccount1")
                                     .arg(QString::fromLatin1(file.readAll().trimmed())));
        return settings;
    }

private:
    void run(const QString& command) const {
        requireWritten(QProcess::execute(QStringLiteral(TARVO_SOURCE_DIR "/scripts/blob-emulator"),
                                         {command, m_folder}) == 0);
    }

    QString m_folder;
};

// A container for the run, its upload address and the server file stored in it.
void placeTransfers(Shared& shared, const tarvo::system::BlobStoreSettings& settings) {
    const tarvo::system::BlobStoreAccess access(settings);
    const QString container = stringWithUUID().toLower();
    requireWritten(access.createContainer(container));
    const QDateTime until = QDateTime::currentDateTimeUtc().addSecs(3600);
    const QString write = access.containerSignature(container, QStringLiteral("cw"), until);
    const QString read = access.containerSignature(container, QStringLiteral("r"), until);
    shared.uploadUrl = access.blobUrl(container, QStringLiteral("upload.txt"), write);
    shared.serverUrl = access.blobUrl(container, QStringLiteral("server.txt"), read);
    requireWritten(
        tarvo::blob::BlobClient::sendAndWait(
            tarvo::blob::BlobRequest::putBlob(
                access.blobUrl(container, QStringLiteral("server.txt"), write), shared.serverFile))
            .ok);
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    Emulator emulator(folder.filePath(QStringLiteral("blob-emulator")));
    Shared shared;
    buildShared(shared, folder.filePath(QStringLiteral("shared.tarvo")));
    placeTransfers(shared, emulator.settings());
    g_shared = &shared;
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"publish", "PublishWrite", "BarePublishSelects", 2.0},
                                     {"receive", "ReceiveApply", "BareReceiveUpdates", 2.0}});
    return 0;
}
