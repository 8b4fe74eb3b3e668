// Copying a stripboard of 100 shoot days and 1,500 placements (each day also with an extra-type
// booking, a shared extra type, a cover set and additional crew, the board with 300 crew rows) as
// the background operation, while the document's own connection keeps reading and writing, against
// a bare copy of the same rows by prepared statements in one transaction on the same file in the
// same run. Prints the ratio (goal: at most 3x) and how many of the document's statements failed
// meanwhile ("database is locked" reaching the user; goal: none).

#include "bench_production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/operation_queue.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_board_day_shared_extra_type.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/stripboards/copy_strip_board.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

namespace {

using namespace kestrin;

constexpr int kDays = 100;
// 100 days of 15 placements make the 1,500 placements, each using a strip of its own.
constexpr int kPlacementsPerDay = 15;
constexpr int kCrewRows = 300;
// A fixed key lets both benchmarks and the document's edit address the source board without
// passing it around.
constexpr char kSourceBoard[] = "source-board";

struct File {
    // Members are destroyed in reverse order, so the document is released before the folder
    // holding its file is deleted.
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<Production> document;
};

File* g_file = nullptr;
// Never reset, so both the counter of the background benchmark and the final line in main show the
// total over all copies.
std::atomic<qint64> g_documentFailures{0};

// The record type is named by the caller and the setup function fills it in before the insert. The
// record, and its key with it, is gone on return, so this suits only rows that nothing refers to
// later; strips and days are inserted by hand because their keys are needed.
template <class R, class Setup>
void insert(Production& production, Setup setup) {
    R record;
    setup(record);
    requireWritten(record.insertIntoDatabase(production, true));
}

void buildBoard(File& file) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    file.path = file.folder.filePath(QStringLiteral("board.tarvo"));
    file.document = createNewProductionFile(file.path, options);
    Production& production = *file.document;
    // One transaction covers all 3,801 rows: the board, 1,500 strips, 300 crew rows and 20 rows
    // for each of the 100 days. Without it each insert would be committed on its own.
    Transaction transaction(production.database());
    StripBoard board;
    board.setKey(QString::fromLatin1(kSourceBoard));
    board.setTitle(QStringLiteral("Main unit"));
    board.setActiveFlag(1);
    // The key was set by hand above, and this insert passes false; the inserts that pass true read
    // the key afterwards instead.
    requireWritten(board.insertIntoDatabase(production, false));
    QStringList strips;
    for (int i = 0; i < kDays * kPlacementsPerDay; ++i) {
        Strip strip;
        strip.setTitle(QString::number(i));
        requireWritten(strip.insertIntoDatabase(production, true));
        strips.append(strip.key());
    }
    for (int day = 0; day < kDays; ++day) {
        StripBoardDay record;
        record.setStripBoardUUID(board.key());
        record.setPhaseDayNumber(day + 1);
        record.setAccountingDayNumber(day + 1);
        requireWritten(record.insertIntoDatabase(production, true));
        const QString dayUUID = record.key();
        for (int i = 0; i < kPlacementsPerDay; ++i) {
            insert<StripBoardDayStrip>(production, [&](StripBoardDayStrip& placement) {
                placement.setStripBoardDayUUID(dayUUID);
                // Day index 2 with i = 3 takes strips[33] at sort order 4, so no strip is placed
                // twice.
                placement.setStripUUID(strips[day * kPlacementsPerDay + i]);
                placement.setSortOrder(i + 1);
            });
        }
        insert<StripBoardDayExtraTypeActor>(production, [&](StripBoardDayExtraTypeActor& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setExtraTypeUUID(QStringLiteral("crowd"));
            row.setActorUUID(QStringLiteral("actor"));
        });
        insert<StripBoardDaySharedExtraType>(production, [&](StripBoardDaySharedExtraType& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setSharingExtraTypeUUID(QStringLiteral("crowd"));
            row.setSharedWithExtraTypeUUID(QStringLiteral("band"));
        });
        insert<StripBoardDayCoverSetStrip>(production, [&](StripBoardDayCoverSetStrip& row) {
            row.setStripBoardDayUUID(dayUUID);
            // Takes one strip per day from the front of the list, so it is usually a strip placed
            // on another day: day index 20 uses strips[20], which is placed on day index 1.
            row.setStripUUID(strips[day]);
            row.setSortOrder(1);
        });
        insert<AdditionalCrew>(production, [&](AdditionalCrew& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setDepartmentParticipantTitleUUID(QStringLiteral("grip"));
            row.setQuantity(2);
        });
    }
    // Every row has a department of its own while 20 participants repeat: i = 25 gives
    // department-25 and participant-5, and each participant appears 15 times.
    for (int i = 0; i < kCrewRows; ++i) {
        insert<StripBoardStripDepartmentParticipant>(
            production, [&](StripBoardStripDepartmentParticipant& row) {
                row.setStripBoardUUID(board.key());
                row.setStripDepartmentUUID(QStringLiteral("department-%1").arg(i));
                row.setParticipantUUID(QStringLiteral("participant-%1").arg(i % 20));
            });
    }
    transaction.commit();
}

// What a document does while a job runs: a read every millisecond or so, and a one-row write (the
// user's edit) every 100 ms. A statement that fails (the job holding the file longer than the busy
// timeout) is counted.
void documentWork(Production& production, QElapsedTimer& sinceWrite) {
    Statement read(production.database(),
                   "SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE DeletedFlag = 0");
    if (read.step() != SQLITE_ROW) {
        g_documentFailures.fetch_add(1);
    }
    // The single step leaves the query open on its row. Finalizing it here ends its read on the
    // file before the update starts and before the sleep, instead of at the end of the function.
    read.finalize();
    if (sinceWrite.elapsed() >= 100) {
        // Restarted before the update, so time spent waiting for a lock counts towards the next
        // interval. The restart also moves the reference time, which makes the text written to
        // Notes change from one edit to the next.
        sinceWrite.restart();
        Statement write(production.database(),
                        "UPDATE tblStripBoard SET Notes = ? WHERE StripBoardUUID = ?");
        write.bindText(1, QString::number(sinceWrite.msecsSinceReference()));
        write.bindText(2, QString::fromLatin1(kSourceBoard));
        // An update that succeeds returns SQLITE_DONE, so any other result, a busy file included,
        // counts as a failure. The edit is not tried again.
        if (write.step() != SQLITE_DONE) {
            g_documentFailures.fetch_add(1);
        }
    }
    QThread::msleep(1);
}

// Links the copy operation to the benchmark's polling loop. Status messages are ignored; only the
// end of the copy and its result are kept.
class FinishFlag : public CopyStripBoardDelegate {
public:
    void copyStripBoardSendsStatusMessage(CopyStripBoard&, const QString&) override {}
    void copyStripBoardDidFinishCopy(const StripBoardPtr&, CopyStripBoard& operation) override {
        // The result must be stored before the flag. The atomic store publishes it, so a thread
        // that sees done as true may then read the plain bool.
        ok = operation.result() == StripBoardJobResult::Finished;
        done.store(true);
    }
    std::atomic<bool> done{false};
    bool ok = false;
};

void BackgroundStripBoardCopy(benchmark::State& state) {
    Production& document = *g_file->document;
    // Loaded once outside the timed loop; every iteration copies from this same record.
    auto source = getRecordForUUID<StripBoard>(document, QString::fromLatin1(kSourceBoard));
    OperationQueue queue;
    qint64 documentStatements = 0;
    for (auto _ : state) {
        auto target = std::make_shared<StripBoard>();
        // The target row is inserted through the document's connection before the operation is
        // queued, and this insert is part of the measured time.
        requireWritten(target->insertIntoDatabase(document, true));
        FinishFlag finish;
        // The operation gets the path of the file, not the document object the loop below goes on
        // using.
        auto operation = std::make_shared<CopyStripBoard>(*source, target, g_file->path);
        operation->setDelegate(&finish);
        queue.addOperation(operation);
        int round = 0;
        QElapsedTimer sinceWrite;
        // Starts anew for each copy, so the first edit comes no sooner than 100 ms into it, and a
        // copy that finishes earlier meets only reads.
        sinceWrite.start();
        // The flag is checked between rounds, so the measured time can run past the end of the
        // copy by up to one round, its 1 ms sleep included.
        while (!finish.done.load()) {
            documentWork(document, sinceWrite);
            ++round;
        }
        // The flag is set inside the callback, which may not have returned yet. Waiting here keeps
        // finish alive until the operation is done with it.
        queue.waitUntilAllOperationsAreFinished();
        // A round counts once, whether it only read or also wrote.
        documentStatements += round;
        if (!finish.ok) {
            // SkipWithError marks the run as failed but does not leave the loop, hence the break.
            state.SkipWithError("the copy failed");
            break;
        }
    }
    state.counters["documentStatements"] = static_cast<double>(documentStatements);
    state.counters["documentFailures"] = static_cast<double>(g_documentFailures.load());
}

// Copies the rows of one day-keyed table from one day to another with bare statements.
void copyDayRows(sqlite3* database, const char* select, const char* insertSql,
                 const QString& fromDay, const QString& toDay, int columns) {
    // The select takes the owner key as its one parameter and returns the copied columns first to
    // last. The insert takes a new row key, the new owner key and then those columns from
    // parameter 3 on. Both are prepared on every call, so one copy of the board prepares them 501
    // times.
    Statement read(database, select);
    Statement write(database, insertSql);
    read.bindText(1, fromDay);
    // The select stays open while rows go into the same table. It does not pick up the new rows,
    // because they carry the new owner key and it filters on the old one.
    while (read.step() == SQLITE_ROW) {
        write.bindText(1, stringWithUUID());
        write.bindText(2, toDay);
        for (int column = 0; column < columns; ++column) {
            // Values travel as text, numbers such as SortOrder and Quantity included.
            write.bindText(3 + column, read.columnText(column));
        }
        write.step();
        write.reset();
    }
}

void BareSqlCopy(benchmark::State& state) {
    for (auto _ : state) {
        // Each iteration opens and closes its own connection, so that cost is part of the
        // baseline.
        sqlite3* database = nullptr;
        sqlite3_open_v2(g_file->path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE,
                        nullptr);
        // Waits up to 5 seconds for a lock held by another connection before giving up.
        sqlite3_busy_timeout(database, 5000);
        // Takes the write lock at once instead of at the first insert, and makes the whole copy a
        // single commit.
        executeStatement(database, "BEGIN IMMEDIATE");
        // This key replaces the source board's in the copied days and crew rows: 100 days with 19
        // rows each, plus 300 crew rows, make 2,300 inserts.
        const QString target = stringWithUUID();
        Statement days(database,
                       "SELECT StripBoardDayUUID, PhaseDayNumber, AccountingDayNumber, "
                       "NonShootingDayFlag FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                       "DeletedFlag = 0");
        Statement newDay(database,
                         "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, "
                         "PhaseDayNumber, AccountingDayNumber, NonShootingDayFlag) VALUES "
                         "(?, ?, ?, ?, ?)");
        days.bindText(1, QString::fromLatin1(kSourceBoard));
        // New days go into the table being read, but under the target board's key, so this query
        // does not return them.
        while (days.step() == SQLITE_ROW) {
            const QString from = days.columnText(0);
            const QString to = stringWithUUID();
            newDay.bindText(1, to);
            newDay.bindText(2, target);
            for (int column = 1; column < 4; ++column) {
                // Columns 1 to 3 go to parameters 3 to 5; parameters 1 and 2 are the new day's key
                // and the target board.
                newDay.bindInteger(2 + column, days.columnInteger(column));
            }
            newDay.step();
            newDay.reset();
            copyDayRows(database,
                        "SELECT StripUUID, SortOrder, AfterEndOfDayBannerFlag FROM "
                        "tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND DeletedFlag = 0",
                        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, "
                        "StripBoardDayUUID, StripUUID, SortOrder, AfterEndOfDayBannerFlag) VALUES "
                        "(?, ?, ?, ?, ?)",
                        from, to, 3);
            copyDayRows(database,
                        "SELECT ExtraTypeUUID, ActorUUID FROM tblStripBoardDayExtraTypeActor WHERE "
                        "StripBoardDayUUID = ? AND DeletedFlag = 0",
                        "INSERT INTO tblStripBoardDayExtraTypeActor "
                        "(StripBoardDayExtraTypeActorUUID, StripBoardDayUUID, ExtraTypeUUID, "
                        "ActorUUID) VALUES (?, ?, ?, ?)",
                        from, to, 2);
            copyDayRows(database,
                        "SELECT SharingExtraTypeUUID, SharedWithExtraTypeUUID FROM "
                        "tblStripBoardDaySharedExtraType WHERE StripBoardDayUUID = ? AND "
                        "DeletedFlag = 0",
                        "INSERT INTO tblStripBoardDaySharedExtraType "
                        "(StripBoardDaySharedExtraTypeUUID, StripBoardDayUUID, "
                        "SharingExtraTypeUUID, SharedWithExtraTypeUUID) VALUES (?, ?, ?, ?)",
                        from, to, 2);
            copyDayRows(database,
                        "SELECT StripUUID, SortOrder FROM tblStripBoardDayCoverSetStrip WHERE "
                        "StripBoardDayUUID = ? AND DeletedFlag = 0",
                        "INSERT INTO tblStripBoardDayCoverSetStrip "
                        "(StripBoardDayCoverSetStripUUID, StripBoardDayUUID, StripUUID, "
                        "SortOrder) VALUES (?, ?, ?, ?)",
                        from, to, 2);
            copyDayRows(database,
                        "SELECT DepartmentParticipantTitleUUID, Quantity FROM tblAdditionalCrew "
                        "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0",
                        "INSERT INTO tblAdditionalCrew (AdditionalCrewUUID, StripBoardDayUUID, "
                        "DepartmentParticipantTitleUUID, Quantity) VALUES (?, ?, ?, ?)",
                        from, to, 2);
        }
        // SQLite will not close a connection that still has open statements, and these two would
        // otherwise live until the end of the iteration, after the close below.
        days.finalize();
        newDay.finalize();
        // The same helper serves the crew rows, with board keys in place of day keys, as it only
        // needs an owner column.
        copyDayRows(database,
                    "SELECT StripDepartmentUUID, ParticipantUUID FROM "
                    "tblStripBoardStripDepartmentParticipant WHERE StripBoardUUID = ? AND "
                    "DeletedFlag = 0",
                    "INSERT INTO tblStripBoardStripDepartmentParticipant "
                    "(StripBoardStripDepartmentParticipantUUID, StripBoardUUID, "
                    "StripDepartmentUUID, ParticipantUUID) VALUES (?, ?, ?, ?)",
                    QString::fromLatin1(kSourceBoard), target, 2);
        executeStatement(database, "COMMIT");
        sqlite3_close(database);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    File file;
    buildBoard(file);
    g_file = &file;
    // The iteration count is fixed because every iteration leaves its copy in the file. Benchmarks
    // run in the order they are registered, so after five bare copies the background copy starts
    // with 11,500 more rows in the file, and the document's count query then covers 9,000
    // placements instead of 1,500.
    benchmark::RegisterBenchmark("BareSqlCopy", BareSqlCopy)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BackgroundStripBoardCopy", BackgroundStripBoardCopy)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    // The names given here must match the registered ones, and registration has to come before
    // this call.
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"background stripboard copy / bare SQL copy",
                                      "BackgroundStripBoardCopy", "BareSqlCopy", 3.0}});
    std::printf("document statements that failed during the copies: %lld (goal: 0)\n",
                static_cast<long long>(g_documentFailures.load()));
    // Closed explicitly while the temporary folder still exists; the folder goes when file leaves
    // scope.
    file.document->closeDatabase();
    return 0;
}
