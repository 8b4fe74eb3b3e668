// The change files of data sharing on a published production with 10,000 unsent changes in ten of
// its tables (inserts and column updates, 50 of them attachment files), logged by the production's
// own change log, each side against bare SQL and plain transfers measured in the same run, over
// the blob emulator this program starts (scripts/blob-emulator) and the in-process service:
// - publish: as the application's update publish, the rows taken for a batch, read with their
//   current values, written as the upload file and its blob files into the transfer folder, put
//   into the container the service granted, parsed by the service (which reads the file and its
//   blobs back, checks and stores them) and stamped; against bare SELECTs of the same log rows
//   and values and a plain PUT of the same bytes. The service's granting of the container (a
//   password check and a new container) stands outside the measure;
// - receive: as the application's download, the server file the service made for the other
//   participant and its blobs fetched, read, checked and applied in one unit of work to that
//   participant's copy, against a plain GET of the same bytes and bare INSERT and UPDATE
//   statements of the same values in one transaction.
// Prints both ratios (goals: at most 2x each). The emulator comes from npm: scripts/bench installs
// it when it is missing, and scripts/install-blob-emulator installs it alone.

#include "bench_production.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "blob-client/blob_files.h"
#include "kestrin/core/blob_columns.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_result_element.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/sharing/change_apply.h"
#include "kestrin/sharing/first_publish.h"
#include "kestrin/sharing/publish_batch.h"
#include "kestrin/sharing/sharing_snapshot.h"
#include "kestrin/sharing/upload_changes.h"
#include "ratio_reporter.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kestrin;
using tarvo::system::SystemService;

// Ten tables of a production, each with 1,000 changes: 400 new rows and 600 updates of a text
// column; 50 of the attachments' updates are files instead.
constexpr const char* kTables[] = {"tblScene",       "tblStrip",     "tblElement", "tblNote",
                                   "tblLocation",    "tblCharacter", "tblActor",   "tblDepartment",
                                   "tblParticipant", "tblAttachment"};
constexpr int kInsertsPerTable = 400;
constexpr int kUpdatesPerTable = 600;
constexpr int kChanges = 10 * (kInsertsPerTable + kUpdatesPerTable);
constexpr int kBlobs = 50;
constexpr qsizetype kBlobBytes = 16 * 1024;
constexpr char kUpdateFileObject[] = "UPDATE tblAttachment SET FileObject=? WHERE AttachmentUUID=?";

const TableDef& tableNamed(const char* name) {
    return *SchedulingDatabaseTables::tableDefForTableNumber(
        SchedulingDatabaseTables::tableNumberForTable(QString::fromLatin1(name)));
}

// The column the updates change: the first text column of the record text that is no key.
const char* updatedColumn(const TableDef& table) {
    for (size_t column = 1; column < table.classColumns.size(); ++column) {
        const ClassColumn& each = table.classColumns[column];
        if (each.isStored() && each.inRecordText && each.type == ColumnType::Text &&
            !QByteArray(each.name).endsWith("UUID")) {
            return each.name;
        }
    }
    qFatal("a benchmark table has no text column");
}

// Writes a row of every stored column: texts that name the row, zero numbers, one date.
class RowWriter {
public:
    RowWriter(sqlite3* database, const TableDef& table) : m_table(table) {
        std::string columns;
        std::string marks;
        for (const ClassColumn& column : table.classColumns) {
            if (column.isStored()) {
                columns += (columns.empty() ? "" : ",") + std::string(column.name);
                marks += marks.empty() ? "?" : ",?";
            }
        }
        requireWritten(m_insert.prepare(database, "INSERT INTO " + std::string(table.name) + " (" +
                                                      columns + ") VALUES (" + marks + ")"));
    }

    void write(const QString& key, int serial) {
        m_insert.reset();
        int parameter = 1;
        for (const ClassColumn& column : m_table.classColumns) {
            if (!column.isStored()) {
                continue;
            }
            if (parameter == 1) {
                m_insert.bindText(parameter++, key);
                continue;
            }
            switch (column.type) {
                case ColumnType::Text:
                    m_insert.bindText(
                        parameter++,
                        QStringLiteral("%1 of row %2").arg(QLatin1String(column.name)).arg(serial));
                    break;
                case ColumnType::Date:
                case ColumnType::Time:
                case ColumnType::DateTime:
                    m_insert.bindText(parameter++, QStringLiteral("2026-12-03 09:30:00"));
                    break;
                case ColumnType::Real:
                    m_insert.bindDouble(parameter++, 0.0);
                    break;
                default:
                    m_insert.bindInteger(parameter++, 0);
                    break;
            }
        }
        requireWritten(m_insert.step() == SQLITE_DONE);
    }

private:
    const TableDef& m_table;
    Statement m_insert;
};

QByteArray blobBytes(int serial) {
    QByteArray bytes(kBlobBytes, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 31 + serial * 7) & 0xff);
    }
    return bytes;
}

// --- The service, as the application's requests reach it in-process ---------------------------

struct Account {
    QString login;
    QString password;
    QString userUUID;
    QString device;
};

QString k(const char* key) {
    return QString::fromLatin1(key);
}

// The fields of the service's answer to the operation's request, every parameter "x" unless given.
QStringList answer(SystemService& service, SoapOperationId id, const RequestDictionary& given,
                   const QString& device = {}) {
    RequestDictionary values;
    for (const SoapParameter& parameter : soapOperation(id).parameters) {
        if (parameter.key != nullptr) {
            values.insert(k(parameter.key), QStringLiteral("x"));
        }
    }
    for (auto it = given.begin(); it != given.end(); ++it) {
        values.insert(it.key(), it.value());
    }
    ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    std::optional<TarvSOAPRequest> request = TRScheduleRequests(configuration).request(id, values);
    requireWritten(request.has_value());
    request->setCallerDevice(device);
    const tarvo::system::SystemReply reply =
        service.handle(request->url().path(), request->body(), request->headers());
    bool ok = false;
    const QString text = stringWithDecryption(
        valueForTag(QString::fromUtf8(reply.body), soapResultElement(id)), {}, &ok);
    requireWritten(ok);
    return text.split(u'|');
}

Account signUp(SystemService& service, const QString& login) {
    Account account{login, QStringLiteral("secret-") + login, {}, {}};
    const QStringList added =
        answer(service, SoapOperationId::addTarvoSystemAccount,
               {{k(TRSOAPLogin), login},
                {k(TRSOAPPassword), account.password},
                {k(TRSOAPEmailAddress), login + QStringLiteral("@example.com")},
                {k(TRSOAPSecretHintResponse), QString()}});
    requireWritten(added.value(0) == QStringLiteral("SUCCESS"));
    account.userUUID = added.value(1);
    account.device = added.value(2);
    return account;
}

RequestDictionary withLogIn(const Account& account, RequestDictionary values) {
    values.insert(k(TRSOAPLogin), account.login);
    values.insert(k(TRSOAPPassword), account.password);
    return values;
}

// --- What the run shares ------------------------------------------------------------------------

struct Shared {
    QTemporaryDir* folder = nullptr;
    tarvo::system::BlobStoreSettings storage;
    std::unique_ptr<SystemService> service;
    std::unique_ptr<tarvo::blob::BlobClient> client;  // the publishing and receiving side's
    std::unique_ptr<Production> production;           // the publishing copy, open as a document
    QString productionUUID;
    QString participantUUID;
    Account publisher;
    Account receiver;
    QString receivingCopy;  // the other participant's copy as it was published

    // The bytes the publish sends (its file first), for the plain PUT.
    std::vector<QByteArray> publishedBytes;
    QString plainContainer;  // a container of the run's own, and its query of write rights
    QString plainQuery;

    // The server file for the receiver and its blobs, as requestUpdatesFast granted them.
    QUrl serverFile;
    QString downloadQuery;
    QString downloadContainer;
    qint64 serverBatch = 0;
};

Shared* g_shared = nullptr;

QUrl blobInContainer(const QString& container, const QString& blob, const QString& query) {
    return tarvo::blob::blobUrl(g_shared->storage.endpoint, container, blob, query);
}

// Sends the requests one after another over the run's one client, each once the one before was
// answered: the bodies of the replies.
std::vector<QByteArray> sendInTurn(const std::vector<tarvo::blob::BlobRequest>& requests) {
    QEventLoop loop;
    std::vector<QByteArray> bodies;
    size_t next = 0;
    std::function<void()> sendNext = [&] {
        if (next == requests.size()) {
            loop.quit();
            return;
        }
        g_shared->client->send(requests[next++], [&](const tarvo::blob::BlobReply& reply) {
            requireWritten(reply.ok);
            bodies.push_back(reply.body);
            sendNext();
        });
    };
    sendNext();
    loop.exec();
    return bodies;
}

void put(const QUrl& url, const QByteArray& bytes) {
    sendInTurn({tarvo::blob::BlobRequest::putBlob(url, bytes)});
}

QByteArray get(const QUrl& url) {
    return sendInTurn({tarvo::blob::BlobRequest::getBlob(url)}).front();
}

// The GETs of the named blobs of the receiver's download, in turn.
std::vector<QByteArray> getDownloadBlobs(const QStringList& names) {
    std::vector<tarvo::blob::BlobRequest> requests;
    for (const QString& name : names) {
        requests.push_back(tarvo::blob::BlobRequest::getBlob(
            blobInContainer(g_shared->downloadContainer, name, g_shared->downloadQuery)));
    }
    return sendInTurn(requests);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    requireWritten(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    requireWritten(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size());
}

// The rows of the ten tables the participants start from, in the publishing copy.
void writeStartingRows(Production& production) {
    Transaction transaction(production.database());
    for (const char* name : kTables) {
        RowWriter rows(production.database(), tableNamed(name));
        for (int i = 0; i < kUpdatesPerTable; ++i) {
            rows.write(QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(i), i);
        }
    }
    requireWritten(transaction.commit());
}

// The publishing copy's changes since it was published, each logged as the records log theirs.
void writeChanges(Production& production) {
    Transaction transaction(production.database());
    for (const char* name : kTables) {
        const TableDef& table = tableNamed(name);
        const QString tableName = QString::fromLatin1(name);
        RowWriter rows(production.database(), table);
        for (int i = 0; i < kInsertsPerTable; ++i) {
            const QString key = stringWithUUID();
            rows.write(key, kUpdatesPerTable + i);
            production.logTableChange(QStringLiteral("I"), tableName, key, QString(), QString());
        }
        const bool attachments = tableName == QLatin1String("tblAttachment");
        const QString column = QString::fromLatin1(updatedColumn(table));
        Statement update(production.database(), "UPDATE " + std::string(name) + " SET " +
                                                    updatedColumn(table) + "=? WHERE " +
                                                    table.keyColumn() + "=?");
        for (int i = 0; i < kUpdatesPerTable; ++i) {
            const QString key = QStringLiteral("%1-%2").arg(tableName).arg(i);
            if (attachments && i < kBlobs) {
                requireWritten(writeBlobColumn(&production, kUpdateFileObject, "tblAttachment",
                                               "FileObject", key, blobBytes(i),
                                               BlobChangeLog::Logged));
                continue;
            }
            update.reset();
            update.bindText(1, QStringLiteral("Row %1 of %2 as the publishing copy changed it")
                                   .arg(i)
                                   .arg(tableName));
            update.bindText(2, key);
            requireWritten(update.step() == SQLITE_DONE);
            production.logTableChange(QStringLiteral("U"), tableName, key, column, QString());
        }
    }
    requireWritten(transaction.commit());
}

// A container's address and query from the field of a granting answer.
std::pair<QString, QString> grantedContainer(const QString& addressField) {
    const std::optional<QString> query = tarvo::blob::accessQueryFromReply(addressField);
    requireWritten(query.has_value());
    const QString path = QUrl(addressField.section(u'?', 0, 0)).path();
    return {path.section(u'/', -1), *query};
}

// The first publish of the copy by its owner, as the application makes it.
void firstPublish(Shared& shared) {
    Production& production = *shared.production;
    UnitOfWork unit(production);
    requireWritten(prepareFirstPublish(production, unit, QStringLiteral("12/03/2026")) &&
                   unit.commit());
    const QString snapshot = shared.folder->filePath(QStringLiteral("first-publish.tarvo"));
    requireWritten(writeSharingSnapshot(production, snapshot));
    requireWritten(QFile::copy(snapshot, shared.receivingCopy));
    const QStringList grant =
        answer(*shared.service, SoapOperationId::prepareToPublish,
               withLogIn(shared.publisher, {{k(TRSOAPProductionUUID), shared.productionUUID},
                                            {k(TRSOAPContainerName), stringWithUUID()}}));
    requireWritten(grant.value(0) == QStringLiteral("Success"));
    const auto [container, query] = grantedContainer(grant.value(1));
    const QString blob = stringWithUUID();
    put(blobInContainer(container, blob, query), fileBytes(snapshot));
    const QStringList parsed = answer(*shared.service, SoapOperationId::parsePublishedFile,
                                      {{k(TRSOAPProductionUUID), shared.productionUUID},
                                       {k(TRSOAPBatchUUID), stringWithUUID()},
                                       {k(TRSOAPParticipantUUID), shared.participantUUID},
                                       {k(TRSOAPContainerName), container},
                                       {k(TRSOAPBlobName), blob},
                                       {k(TRSOAPNumberOfFileParts), QStringLiteral("1")}},
                                      shared.publisher.device);
    requireWritten(parsed.value(0) == QStringLiteral("Success"));
}

// The owner invites the receiver, who accepts outside the application.
void shareWithReceiver(Shared& shared) {
    const QString participant = stringWithUUID();
    const QStringList invited =
        answer(*shared.service, SoapOperationId::inviteParticipant,
               {{k(TRSOAPTarvoSystemUserUUID), shared.publisher.userUUID},
                {k(TRSOAPProductionUUID), shared.productionUUID},
                {k(TRSOAPProductionName), QStringLiteral("bench")},
                {k(TRSOAPParticipantUUID), participant},
                {k(TRSOAPFirstName), QStringLiteral("Bertta")},
                {k(TRSOAPLastName), QStringLiteral("Berg")},
                {k(TRSOAPEmailAddress), QStringLiteral("receiver@example.com")},
                {k(TRSOAPParticipantTitle), QStringLiteral("Gaffer")}},
               shared.publisher.device);
    requireWritten(invited.value(0) == QStringLiteral("Success"));
    requireWritten(shared.service->acceptInvitation(shared.productionUUID, participant,
                                                    shared.receiver.userUUID));
}

// --- The publish, as the application's SharingJob makes it --------------------------------------

struct RenderedBatch {
    QString batchUUID;
    QString fileName;
    QStringList names;  // the file first, then its blobs
};

RenderedBatch renderBatch(const QString& transferFolder) {
    Production& production = *g_shared->production;
    RenderedBatch batch{stringWithUUID(), stringWithUUID(), {}};
    UnitOfWork unit(production);
    const std::optional<std::vector<ChangeLogRow>> rows =
        takeRowsForBatch(production, unit, batch.batchUUID);
    requireWritten(rows && unit.commit() && rows->size() == kChanges);
    const UploadChanges changes = uploadChangesForRows(production, *rows);
    const WrittenChangeFile written = writeChangeFile(ChangeFileForm::Upload, changes.records);
    requireWritten(changes.ok() && written.ok() && changes.blobs.size() == kBlobs);
    QDir folder(transferFolder);
    writeBytes(folder.filePath(batch.fileName), written.bytes);
    batch.names << batch.fileName;
    for (const ChangeFileBlob& blob : changes.blobs) {
        writeBytes(folder.filePath(blob.name), blob.bytes);
        batch.names << blob.name;
    }
    return batch;
}

// The PUTs of the files of the batch, sent together, then the service's parse and the stamp.
qint64 sendBatch(const RenderedBatch& batch, const QString& transferFolder,
                 const QString& container, const QString& query) {
    requireWritten(tarvo::blob::putFilesAndWait(g_shared->storage.endpoint, container, query,
                                                transferFolder, batch.names));
    const QStringList parsed = answer(*g_shared->service, SoapOperationId::parseUpdateFile,
                                      {{k(TRSOAPProductionUUID), g_shared->productionUUID},
                                       {k(TRSOAPBatchUUID), batch.batchUUID},
                                       {k(TRSOAPParticipantUUID), g_shared->participantUUID},
                                       {k(TRSOAPContainerName), container},
                                       {k(TRSOAPBlobName), batch.fileName}},
                                      g_shared->publisher.device);
    bool numbered = false;
    const qint64 number = parsed.value(1).toLongLong(&numbered);
    requireWritten(parsed.value(0) == QStringLiteral("Success") && numbered);
    Production& production = *g_shared->production;
    UnitOfWork unit(production);
    requireWritten(stampBatch(production, unit, batch.batchUUID, number) && unit.commit());
    return number;
}

// A new container for the update, as prepareToSendUpdate grants it.
std::pair<QString, QString> grantUpdateContainer() {
    const QStringList grant =
        answer(*g_shared->service, SoapOperationId::prepareToSendUpdate,
               withLogIn(g_shared->publisher, {{k(TRSOAPProductionUUID), g_shared->productionUUID},
                                               {k(TRSOAPContainerName), stringWithUUID()}}));
    requireWritten(grant.value(0) == QStringLiteral("Success"));
    return grantedContainer(grant.value(1));
}

// The sent rows made unsent again, for the next publish of the same changes.
void unsendRows() {
    requireWritten(executeStatement(g_shared->production->database(),
                                    "UPDATE tblDataChangeLog SET ServerBatchID=0, BatchUUID=''") ==
                   SQLITE_DONE);
}

qint64 publishOnce(benchmark::State* state) {
    QTemporaryDir transfer;
    const RenderedBatch batch = renderBatch(transfer.path());
    if (state) {
        state->PauseTiming();
    }
    const auto [container, query] = grantUpdateContainer();
    if (state) {
        state->ResumeTiming();
    }
    return sendBatch(batch, transfer.path(), container, query);
}

void PublishUpdate(benchmark::State& state) {
    for (auto _ : state) {
        publishOnce(&state);
        state.PauseTiming();
        unsendRows();
        state.ResumeTiming();
    }
}

void BarePublishSelects(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* database = g_shared->production->database();
        Statement rows(database,
                       "SELECT DataChangeLogID,ChangeType,TableName,RecordUUID,ColumnName,"
                       "DeleteGroupUUID,UTFDateTime FROM tblDataChangeLog WHERE ServerBatchID=0");
        std::map<std::string, std::unique_ptr<Statement>> values;
        qsizetype length = 0;
        while (rows.step() == SQLITE_ROW) {
            const TableDef& table = tableNamed(rows.columnText(2).toLatin1().constData());
            const bool insert = rows.columnText(1) == QLatin1String("I");
            const std::string sql = insert
                                        ? std::string(table.selectRowSql)
                                        : "SELECT " + rows.columnText(4).toStdString() + " FROM " +
                                              table.name + " WHERE " + table.keyColumn() + "=?";
            std::unique_ptr<Statement>& value = values[sql];
            if (!value) {
                value = std::make_unique<Statement>(database, sql);
            }
            value->reset();
            value->bindText(1, rows.columnText(3));
            if (value->step() == SQLITE_ROW) {
                for (int column = 0; column < value->columnCount(); ++column) {
                    length += value->columnText(column).size();
                }
                length += rows.columnText(1).size() + rows.columnText(4).size() +
                          rows.columnText(6).size();
            }
        }
        std::vector<tarvo::blob::BlobRequest> puts;
        for (size_t i = 0; i < g_shared->publishedBytes.size(); ++i) {
            puts.push_back(tarvo::blob::BlobRequest::putBlob(
                blobInContainer(g_shared->plainContainer, QStringLiteral("plain-%1").arg(i),
                                g_shared->plainQuery),
                g_shared->publishedBytes[i]));
        }
        sendInTurn(puts);
        benchmark::DoNotOptimize(length);
    }
}

// --- The receive, as the application's download makes it ---------------------------------------

QString freshReceivingCopy() {
    const QString work = g_shared->folder->filePath(QStringLiteral("receiving-work.tarvo"));
    QFile::remove(work);
    requireWritten(QFile::copy(g_shared->receivingCopy, work));
    return work;
}

void ReceiveUpdates(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = freshReceivingCopy();
        state.ResumeTiming();
        const ParsedChangeFile file =
            readChangeFile(ChangeFileForm::Server, get(g_shared->serverFile));
        requireWritten(file.ok() && file.records.size() == kChanges);
        const QStringList names = file.blobNames();
        std::vector<QByteArray> bytes = getDownloadBlobs(names);
        std::vector<ChangeFileBlob> blobs;
        for (qsizetype i = 0; i < names.size(); ++i) {
            blobs.push_back({names[i], std::move(bytes[i])});
        }
        const ChangeApplyResult result = applyChangeFile(copy, file, g_shared->serverBatch, blobs);
        requireWritten(result.ok() && result.recordsApplied == kChanges);
    }
}

// The statements that write the server file's records, with their values: made once, outside the
// measure, from the file itself.
struct BareWrite {
    std::string sql;
    QStringList texts;
    QString blobName;  // a file update: its one value is the blob
};

std::vector<BareWrite> bareWrites(const ParsedChangeFile& file) {
    std::vector<BareWrite> writes;
    for (const ChangeRecord& record : file.records) {
        const TableDef& table =
            *SchedulingDatabaseTables::tableDefForTableNumber(record.tableNumber);
        BareWrite write;
        if (record.kind == ChangeKind::Insert) {
            std::string columns = table.keyColumn();
            std::string marks = "?";
            write.texts << record.recordUUID;
            for (const RecordTextColumn& column : record.insertColumns) {
                columns += std::string(",") + table.classColumns[column.number].name;
                marks += ",?";
                write.texts << column.value;
            }
            write.sql = "INSERT INTO " + std::string(table.name) + " (" + columns + ") VALUES (" +
                        marks + ")";
        } else if (record.isBlobUpdate()) {
            write.sql = kUpdateFileObject;
            write.blobName = record.value;
            write.texts << record.recordUUID;
        } else {
            write.sql = "UPDATE " + std::string(table.name) + " SET " +
                        table.classColumns[record.columnNumber].name + "=? WHERE " +
                        table.keyColumn() + "=?";
            write.texts << record.value << record.recordUUID;
        }
        writes.push_back(std::move(write));
    }
    return writes;
}

void BareReceiveStatements(benchmark::State& state) {
    const std::vector<BareWrite> writes =
        bareWrites(readChangeFile(ChangeFileForm::Server, get(g_shared->serverFile)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = freshReceivingCopy();
        state.ResumeTiming();
        const QByteArray file = get(g_shared->serverFile);
        benchmark::DoNotOptimize(file.size());
        QStringList names;
        for (const BareWrite& write : writes) {
            if (!write.blobName.isEmpty()) {
                names << write.blobName;
            }
        }
        const std::vector<QByteArray> bytes = getDownloadBlobs(names);
        std::map<QString, QByteArray> blobs;
        for (qsizetype i = 0; i < names.size(); ++i) {
            blobs[names[i]] = bytes[i];
        }
        Connection connection;
        requireWritten(connection.open(copy, Connection::Mode::ReadWrite));
        Transaction transaction(connection.handle());
        std::map<std::string, std::unique_ptr<Statement>> statements;
        for (const BareWrite& write : writes) {
            std::unique_ptr<Statement>& statement = statements[write.sql];
            if (!statement) {
                statement = std::make_unique<Statement>(connection.handle(), write.sql);
            }
            statement->reset();
            int parameter = 1;
            if (!write.blobName.isEmpty()) {
                const QByteArray& blob = blobs[write.blobName];
                sqlite3_bind_blob(statement->handle(), parameter++, blob.constData(),
                                  static_cast<int>(blob.size()), SQLITE_STATIC);
            }
            for (const QString& text : write.texts) {
                statement->bindText(parameter++, text);
            }
            requireWritten(statement->step() == SQLITE_DONE);
        }
        statements.clear();
        requireWritten(transaction.commit());
    }
}

}  // namespace

// Each for some seconds: a shared machine's load varies from one iteration to the next.
BENCHMARK(PublishUpdate)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BarePublishSelects)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ReceiveUpdates)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BareReceiveStatements)->Unit(benchmark::kMillisecond)->MinTime(3);

namespace {

// What the benchmark needs and how to get it, when it is missing.
constexpr char kEmulatorMissing[] =
    "sharing_change_file_bench needs the blob storage emulator (Azurite in tools/azurite, run "
    "with Node.js), which is not installed. Install it with scripts/install-blob-emulator "
    "(Node.js and npm from Debian, then the emulator from npm), or run the benchmark through "
    "scripts/bench, which installs it first.\n";

bool emulatorInstalled() {
    return QFileInfo(
               QStringLiteral(TARVO_SOURCE_DIR "/tools/azurite/node_modules/.bin/azurite-blob"))
               .isExecutable() &&
           !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty();
}

}  // namespace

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

namespace {

// The service over the emulator, the published production shared with the receiver, and one
// batch of its changes stored and granted to the receiver as a download.
void buildShared(Shared& shared, QTemporaryDir& folder,
                 const tarvo::system::BlobStoreSettings& storage) {
    shared.folder = &folder;
    shared.storage = storage;
    shared.client = std::make_unique<tarvo::blob::BlobClient>();
    tarvo::system::SystemServiceOptions options;
    options.databasePath = folder.filePath(QStringLiteral("tarvo-system.db"));
    requireWritten(tarvo::system::writeBlobStoreSettings(
        tarvo::system::serviceConfigurationPath(options.databasePath), storage));
    shared.service = std::make_unique<SystemService>(options);
    requireWritten(shared.service->isReady());
    shared.publisher = signUp(*shared.service, QStringLiteral("aino"));
    shared.receiver = signUp(*shared.service, QStringLiteral("bertta"));

    shared.production = newBenchProduction(folder.filePath(QStringLiteral("publishing.tarvo")));
    requireWritten(shared.production && shared.production->currentUser());
    shared.productionUUID = shared.production->productionUUID();
    shared.participantUUID = shared.production->currentUser()->participantUUID();
    shared.receivingCopy = folder.filePath(QStringLiteral("receiving.tarvo"));
    writeStartingRows(*shared.production);
    firstPublish(shared);
    shareWithReceiver(shared);
    writeChanges(*shared.production);

    // The bytes of one publish, for the plain PUT; then the batch the receiver downloads.
    {
        QTemporaryDir transfer;
        const RenderedBatch batch = renderBatch(transfer.path());
        for (const QString& name : batch.names) {
            shared.publishedBytes.push_back(fileBytes(QDir(transfer.path()).filePath(name)));
        }
        const auto [container, query] = grantUpdateContainer();
        shared.serverBatch = sendBatch(batch, transfer.path(), container, query);
        unsendRows();
    }
    const tarvo::system::BlobStoreAccess access(storage);
    shared.plainContainer = stringWithUUID();
    requireWritten(access.createContainer(shared.plainContainer));
    shared.plainQuery = access.containerSignature(shared.plainContainer, QStringLiteral("cw"),
                                                  QDateTime::currentDateTimeUtc().addSecs(3600));

    shared.downloadContainer = stringWithUUID();
    const QString fileName = stringWithUUID();
    const QStringList granted =
        answer(*shared.service, SoapOperationId::requestUpdatesFast,
               withLogIn(shared.receiver, {{k(TRSOAPProductionUUID), shared.productionUUID},
                                           {k(TRSOAPLastUploadedBatchID), QStringLiteral("0")},
                                           {k(TRSOAPLastDownloadedBatchID), QStringLiteral("1")},
                                           {k(TRSOAPContainerName), shared.downloadContainer},
                                           {k(TRSOAPBlobName), fileName}}));
    requireWritten(granted.value(0) == QStringLiteral("Success") &&
                   granted.value(2) == QString::number(shared.serverBatch));
    const std::optional<QString> query = tarvo::blob::accessQueryFromReply(granted.value(1));
    requireWritten(query.has_value());
    shared.downloadQuery = *query;
    shared.serverFile = blobInContainer(shared.downloadContainer, fileName, *query);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (!emulatorInstalled()) {
        std::fputs(kEmulatorMissing, stderr);
        return 1;
    }
    QTemporaryDir folder;
    Emulator emulator(folder.filePath(QStringLiteral("blob-emulator")));
    Shared shared;
    g_shared = &shared;
    buildShared(shared, folder, emulator.settings());
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"publish", "PublishUpdate", "BarePublishSelects", 2.0},
                                     {"receive", "ReceiveUpdates", "BareReceiveStatements", 2.0}});
    shared.production.reset();
    shared.client.reset();
    return 0;
}
