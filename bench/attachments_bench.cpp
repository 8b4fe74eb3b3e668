// The attachments' two hot paths, each against bare SQL measured in the same run:
// - lists: 10,000 attachments of 2 MB on 2,000 records (public ones and two users' private ones),
//   every record's owner-aware attachments sorted by description, with no blob byte read, against
//   a bare query selecting the same rows and columns;
// - blobs: a 50 MB file stored through saveObjectFromFile and read back with getObject, against
//   the file read, bound and stepped, and selected and copied, by hand.
// Prints both ratios (goals: at most 2x and 1.5x). TARVO_BENCH_ATTACHMENT_KB sets the size of
// each listed attachment's file (2048 unless given), so the list fixture can be made smaller on a
// machine short of disk; its rows are read the same way whatever the size.

#include "bench_production.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/records/attachment.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace kestrin;

constexpr int kRecords = 2000;
constexpr int kAttachmentsPerRecord = 5;
// 52,428,800 bytes; both blob benchmarks compare the size they read back with this value.
constexpr qint64 kBlobFileBytes = qint64(50) * 1024 * 1024;
// Must equal the first entry of the owners array in effect: the fixture uses this constant for
// every even-numbered attachment, and both list benchmarks ask for this owner.
const QString kOwner = QStringLiteral("owner-a");

struct Fixture {
    std::unique_ptr<Production> production;
    QStringList entities;
    QString blobFilePath;
    AttachmentPtr blobAttachment;
};

// Benchmark functions receive only their State, so the fixture reaches them through this pointer.
// main sets it after building the fixture and before the run.
Fixture* g_fixture = nullptr;

qint64 listedFileBytes() {
    const char* kilobytes = std::getenv("TARVO_BENCH_ATTACHMENT_KB");
    // Unset gives 2048 * 1024 = 2,097,152 bytes. Text that is not a number reads as 0 and makes
    // the listed files empty.
    return qint64(kilobytes ? std::atoll(kilobytes) : 2048) * 1024;
}

void buildFixture(Fixture& fixture, const QTemporaryDir& folder) {
    fixture.production = newBenchProductionFile(folder.filePath(QStringLiteral("bench.tarvo")));
    Production& production = *fixture.production;
    {
        // One transaction spans all 10,000 inserts, so SQLite does not have to commit each row on
        // its own. The block ends the statement and the transaction before the blob attachment is
        // inserted.
        Transaction transaction(production.database());
        // zeroblob lets SQLite make the file contents from a length alone, so no 2 MB buffer is
        // built or bound per row.
        Statement insert(production.database(),
                         "INSERT INTO tblAttachment (AttachmentUUID, DeletedFlag, EntityUUID, "
                         "AttachmentOwnerUUID, Description, FileName, PrivateFlag, FileObject, "
                         "Thumbnail) VALUES (?, 0, ?, ?, ?, ?, ?, zeroblob(?), zeroblob(2048))");
        const QString owners[] = {kOwner, QStringLiteral("owner-b")};
        for (int record = 0; record < kRecords; ++record) {
            const QString entity = QStringLiteral("entity-%1").arg(record);
            fixture.entities << entity;
            for (int index = 0; index < kAttachmentsPerRecord; ++index) {
                // A running number over all records: record 3, index 2 gives 17. Owners alternate
                // with n and every third attachment is private, so those with n = 3, 9, 15 and so
                // on are private to the second owner. These 1,667 rows are filtered out, and each
                // list benchmark sees 8,333.
                const int n = record * kAttachmentsPerRecord + index;
                insert.reset();
                insert.bindText(1, QStringLiteral("attachment-%1").arg(n));
                insert.bindText(2, entity);
                insert.bindText(3, owners[n % 2]);
                // Scatters the descriptions so that sorting has real work: n = 0, 1, 2 give 0,
                // 7919, 5831. 10007 is prime and larger than every n, so no two descriptions are
                // equal.
                insert.bindText(4, QStringLiteral("Document %1").arg((n * 7919) % 10007));
                insert.bindText(5, QStringLiteral("/home/user/Documents/file-%1.pdf").arg(n));
                insert.bindInteger(6, n % 3 == 0 ? 1 : 0);
                insert.bindInteger(7, listedFileBytes());
                requireWritten(insert.step() == SQLITE_DONE);
            }
        }
        requireWritten(transaction.commit());
    }
    fixture.blobFilePath = folder.filePath(QStringLiteral("large.bin"));
    QFile file(fixture.blobFilePath);
    requireWritten(file.open(QIODevice::WriteOnly));
    QByteArray chunk(1024 * 1024, '\0');
    for (int megabyte = 0; megabyte < kBlobFileBytes / chunk.size(); ++megabyte) {
        // Each megabyte is filled with its own number, so the file is not one uniform run of
        // bytes.
        chunk.fill(char(megabyte));
        requireWritten(file.write(chunk) == chunk.size());
    }
    // Closing flushes what QFile still buffers; the benchmarks open the file by its path and need
    // all of it.
    file.close();
    fixture.blobAttachment = std::make_shared<Attachment>();
    // This entity is not among the fixture's listed ones, so the large blob's row never shows up
    // in the list benchmarks.
    fixture.blobAttachment->setEntityUUID(QStringLiteral("blob-entity"));
    requireWritten(fixture.blobAttachment->insertIntoDatabase(production, true));
}

void OwnerAwareAttachments(benchmark::State& state) {
    Production& production = *g_fixture->production;
    for (auto _ : state) {
        qsizetype length = 0;
        for (const QString& entity : g_fixture->entities) {
            RecordList<Attachment> list;
            // Retaining, sorting and releasing are all inside the timed loop, and each list is
            // released before the next entity is asked for.
            retainAttachmentsForEntityUUID(production, list, entity, kOwner);
            sortWithComparison<Attachment>(list, &sortByDescription);
            for (const auto& attachment : list) {
                // Summing the lengths uses the loaded texts, and DoNotOptimize below keeps the
                // compiler from dropping the sum.
                length += attachment->description().size() + attachment->fileName().size();
            }
            releaseRecords(production, list, false);
        }
        benchmark::DoNotOptimize(length);
    }
}

void BareOwnerAwareAttachments(benchmark::State& state) {
    // Prepared once, outside the timed loop, so the baseline pays for resetting, binding and
    // stepping but not for compiling the SQL.
    Statement rows(g_fixture->production->database(),
                   "SELECT AttachmentUUID, DeletedFlag, EntityUUID, AttachmentOwnerUUID, "
                   "Description, FileName, PrivateFlag FROM tblAttachment WHERE EntityUUID = ? AND "
                   "DeletedFlag = 0 AND (PrivateFlag = 0 OR (PrivateFlag = 1 AND "
                   "AttachmentOwnerUUID = ?)) ORDER BY Description COLLATE NOCASE");
    for (auto _ : state) {
        qsizetype length = 0;
        for (const QString& entity : g_fixture->entities) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes first.
            rows.reset();
            rows.bindText(1, entity);
            rows.bindText(2, kOwner);
            while (rows.step() == SQLITE_ROW) {
                // Reads all seven selected columns, the two integer flags included, so that the
                // baseline fetches every value it selects. Column indexes start at 0, while the
                // bindings above start at 1.
                length += rows.columnText(0).size() + rows.columnText(2).size() +
                          rows.columnText(3).size() + rows.columnText(4).size() +
                          rows.columnText(5).size() + rows.columnInteger(1) + rows.columnInteger(6);
            }
        }
        benchmark::DoNotOptimize(length);
    }
}

void FileThroughAttachment(benchmark::State& state) {
    Attachment& attachment = *g_fixture->blobAttachment;
    for (auto _ : state) {
        // Every iteration replaces the contents of the same row, so the database does not gain a
        // row per iteration.
        requireWritten(saveObjectFromFile(attachment, g_fixture->blobFilePath));
        const std::optional<QByteArray> stored = getObject(attachment);
        requireWritten(stored && stored->size() == kBlobFileBytes);
        benchmark::DoNotOptimize(stored->constData());
    }
}

void BareFileBindAndStep(benchmark::State& state) {
    sqlite3* database = g_fixture->production->database();
    // The same row as in FileThroughAttachment, so both benchmarks replace and read one and the
    // same blob.
    const QString key = g_fixture->blobAttachment->attachmentUUID();
    for (auto _ : state) {
        QFile file(g_fixture->blobFilePath);
        requireWritten(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        Statement update(database,
                         "UPDATE tblAttachment SET FileObject = ? WHERE AttachmentUUID = ?");
        // SQLITE_STATIC makes SQLite use the bytes in place without copying them. They must stay
        // unchanged until the statement is done with them; being declared before it, they are also
        // destroyed after it.
        sqlite3_bind_blob64(update.handle(), 1, bytes.constData(),
                            static_cast<sqlite3_uint64>(bytes.size()), SQLITE_STATIC);
        update.bindText(2, key);
        requireWritten(update.step() == SQLITE_DONE);
        Statement select(database, "SELECT FileObject FROM tblAttachment WHERE AttachmentUUID = ?");
        select.bindText(1, key);
        requireWritten(select.step() == SQLITE_ROW);
        // Takes the blob while the statement still stands on its row, since SQLite's own pointer
        // is valid only until the next step, reset or finalize.
        const QByteArray stored = select.columnBlob(0);
        requireWritten(stored.size() == kBlobFileBytes);
        benchmark::DoNotOptimize(stored.constData());
    }
}

}  // namespace

// The function names double as benchmark names; main pairs them by the same strings, so a rename
// has to be made there too.
BENCHMARK(OwnerAwareAttachments)->Unit(benchmark::kMillisecond);
BENCHMARK(BareOwnerAwareAttachments)->Unit(benchmark::kMillisecond);
BENCHMARK(FileThroughAttachment)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFileBindAndStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Declared before the fixture and so destroyed after it: the folder with the database file is
    // removed only once the production is gone.
    QTemporaryDir folder;
    Fixture fixture;
    buildFixture(fixture, folder);
    g_fixture = &fixture;
    // Each entry names a measured benchmark, its baseline and the highest ratio aimed at.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"owner-aware attachments", "OwnerAwareAttachments", "BareOwnerAwareAttachments", 2.0},
         {"50 MB file stored and read", "FileThroughAttachment", "BareFileBindAndStep", 1.5}});
    // The attachment is let go before the database it was inserted into is closed.
    fixture.blobAttachment.reset();
    fixture.production->closeDatabase();
    return 0;
}
