// Copying and deleting a whole stripboard on a real file, synchronously and as background
// operations with their own connection while the document's connection stays open and reads: what
// is copied and what is not, the progress texts and their order, one finish call, cancelling, a
// row that cannot be written, a file that cannot be opened, and one delete group for everything.

#include "kestrin/stripboards/copy_strip_board.h"
#include "kestrin/stripboards/delete_strip_board.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/platform/in_memory_event_store.h"
#include "kestrin/platform/operation_queue.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_board_day_shared_extra_type.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_board_copy.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <atomic>
#include <mutex>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// Board "A": days 1 to 3 (day 2 not shot), s1 on day 1 with times and an event, s2 on day 3; an
// actor booked, a shared extra type, a cover set and additional crew on day 1; crew rows for s1 and
// for s3, which no day holds; one approval.
class BoardJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto board = f.board("A");
        board->setNotes("Notes of A");
        board->setCalendarUUID("cal");
        // The sort order and the style are set so that the copy test can see them left behind: the
        // target has a different sort order and no style.
        board->setSortOrder(3);
        board->setSceneBasedStripStyleUUID("style");
        ASSERT_TRUE(board->save());
        f.day("d1", "A", 1, 1);
        // The last three values are the phase day number, the accounting day number and the
        // non-shooting flag. A day that is not shot has accounting number 0, so d3 is phase day 3
        // but accounting day 2.
        f.day("d2", "A", 2, 0, 1);
        f.day("d3", "A", 3, 2);
        f.strip("s1", "Scene 1");
        f.strip("s2", "Scene 2");
        // The only placement with times and an event identifier, so it alone shows whether a copy
        // clears them.
        const auto timed = f.placement("p1", "d1", "s1", 1, "event-1");
        timed->setFromTime("08:00:00");
        timed->setToTime("10:00:00");
        ASSERT_TRUE(timed->save());
        f.placement("p2", "d3", "s2", 1);
        f.add<StripBoardDayExtraTypeActor>("booking", [](StripBoardDayExtraTypeActor& row) {
            row.setStripBoardDayUUID("d1");
            row.setExtraTypeUUID("crowd");
            row.setActorUUID("actor-1");
        });
        f.add<StripBoardDaySharedExtraType>("shared", [](StripBoardDaySharedExtraType& row) {
            row.setStripBoardDayUUID("d1");
            row.setSharingExtraTypeUUID("crowd");
            row.setSharedWithExtraTypeUUID("band");
        });
        f.add<StripBoardDayCoverSetStrip>("cover", [](StripBoardDayCoverSetStrip& row) {
            row.setStripBoardDayUUID("d1");
            row.setStripUUID("s2");
            row.setSortOrder(1);
        });
        f.add<AdditionalCrew>("extra-crew", [](AdditionalCrew& row) {
            row.setStripBoardDayUUID("d1");
            row.setDepartmentParticipantTitleUUID("grip");
            row.setQuantity(2);
        });
        f.participant("crew-1", "Ilmari", "Koski");
        f.participant("crew-2", "Lea", "Salo");
        // s3 has crew but no placement. Its crew row can be reached through the board only, not
        // through a day, which is why copy and delete need a crew step beside the one for days.
        f.strip("s3", "Scene 3");
        f.stripDepartment("sd1", "s1");
        f.stripDepartment("sd3", "s3");
        f.crewRow("crew-row-1", "A", "sd1", "crew-1");
        f.crewRow("crew-row-2", "A", "sd3", "crew-2");
        f.add<StripBoardApproval>("approval",
                                  [](StripBoardApproval& row) { row.setStripBoardUUID("A"); });
        // Read back after the save above, so the record handed to the jobs carries the notes,
        // calendar, sort order and style.
        source = retainRecordForUUID<StripBoard>(f.production(), "A");
    }

    // The target board as the stripboard window makes it: empty, inserted into the document.
    StripBoardPtr insertTarget() {
        auto target = std::make_shared<StripBoard>();
        EXPECT_TRUE(target->insertIntoDatabase(f.production(), true));
        return target;
    }

    qint64 rowsOfCopy(const char* sql, const QString& board) { return f.count(sql, {board}); }

    BoardFixture f;
    StripBoardPtr source;
};

void expectACompleteCopy(BoardFixture& f, const QString& copy) {
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?", {copy}), 3);
    // Each day reads as phase number, accounting number and non-shooting flag, so "2/0/1" is the
    // day that is not shot. The inner query sorts by phase number because the days may have been
    // copied in another order.
    EXPECT_EQ(
        f.file.queryText("SELECT group_concat(PhaseDayNumber || '/' || AccountingDayNumber || "
                         "'/' || NonShootingDayFlag, ' ') FROM (SELECT * FROM "
                         "tblStripBoardDay WHERE StripBoardUUID = ? ORDER BY PhaseDayNumber)",
                         {copy}),
        "1/1/0 2/0/1 3/2/0");
    // The rows below name only their day, not the board, so they are found through the days of the
    // copy. The one placeholder takes the copy's key.
    const char* onCopiedDays =
        " IN (SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ?)";
    const auto countOn = [&](const QString& table) {
        // A table name cannot be bound as a parameter, so it is joined into the text. The array is
        // kept in a variable because constData() points into it during the query.
        const QByteArray sql =
            "SELECT COUNT(*) FROM " + table.toLatin1() + " WHERE StripBoardDayUUID" + onCopiedDays;
        return f.count(sql.constData(), {copy});
    };
    EXPECT_EQ(countOn("tblStripBoardDayStrip"), 2);
    EXPECT_EQ(countOn("tblStripBoardDayExtraTypeActor"), 1);
    EXPECT_EQ(countOn("tblStripBoardDaySharedExtraType"), 1);
    EXPECT_EQ(countOn("tblStripBoardDayCoverSetStrip"), 1);
    EXPECT_EQ(countOn("tblAdditionalCrew"), 1);
    // Counts the copied placements that still have an event or a time. A copy of p1 that kept
    // event-1, 08:00 or 10:00 would make this 1. An event shared by two placements would let a
    // change to the copy reach the event of the source.
    const QByteArray timesAndEvents =
        QByteArray(
            "SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE (CalendarAppID <> '' OR "
            "FromTime <> '0001-01-01 00:00:00' OR ToTime <> '0001-01-01 00:00:00') AND "
            "StripBoardDayUUID") +
        onCopiedDays;
    EXPECT_EQ(f.count(timesAndEvents.constData(), {copy}), 0);
    // Two, because the crew of s3 is copied as well although no day holds that strip.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "StripBoardUUID = ?",
                      {copy}),
              2);
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardApproval WHERE StripBoardUUID = ?", {copy}), 0);
}

TEST_F(BoardJobTest, ASynchronousCopyTakesTheRowsButNotTheApprovalsOrTheStyles) {
    const auto target = insertTarget();
    // Set to 7 against the source's 3, so that the check below can tell a kept sort order from a
    // copied one.
    target->setSortOrder(7);
    ASSERT_TRUE(copyStripBoard(*target, *source));
    EXPECT_EQ(target->title(), "A");
    EXPECT_EQ(target->notes(), "Notes of A");
    EXPECT_EQ(target->calendarUUID(), "cal");
    EXPECT_EQ(target->sortOrder(), 7);
    EXPECT_TRUE(target->sceneBasedStripStyleUUID().isEmpty());
    expectACompleteCopy(f, target->stripBoardUUID());
    // The source keeps its rows.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE CalendarAppID = 'event-1'"),
              1);

    StripBoard detached;
    ASSERT_TRUE(copyStripBoard(detached, *source));  // no production: the fields only
    EXPECT_EQ(detached.title(), "A");
}

TEST_F(BoardJobTest, ASynchronousDeleteUsesOneNewGroupForEveryRowAndTheBoard) {
    ASSERT_TRUE(f.production().setPublishedDate("03/01/2024"));
    ASSERT_TRUE(f.production().save());
    // An empty group asks for a new one, which is then used for the whole delete. The checks on
    // the change log rely on this.
    ASSERT_TRUE(deleteStripBoardWithStripBoardUUID(f.production(), "A", QString()));
    EXPECT_EQ(f.deletedFlag("tblStripBoard", "StripBoardUUID", "A"), 1);
    // Deleting marks rows with DeletedFlag and leaves them in the table, so the check looks for
    // unmarked rows and not for an empty table.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE DeletedFlag = 0"), 0);
    const qint64 deletes = f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'");
    // 3 days, 2 placements, 1 booking, 1 shared type, 1 additional crew, 2 crew rows, 1 approval
    // and the board; the cover set stays, naming its deleted day.
    EXPECT_EQ(deletes, 12);
    EXPECT_EQ(
        f.deletedFlag("tblStripBoardDayCoverSetStrip", "StripBoardDayCoverSetStripUUID", "cover"),
        0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = "
                      "'tblStripBoardDayCoverSetStrip'"),
              0);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);
    // 36 characters is a UUID with its hyphens and without braces. One row is enough, as the check
    // above found a single group.
    EXPECT_EQ(f.file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog LIMIT 1").size(), 36);

    // A key of no board: the rows that carry it go, and nothing else.
    EXPECT_TRUE(deleteStripBoardWithStripBoardUUID(f.production(), "no board", "g"));
}

// Records what a background job tells, from the job's thread.
class Recorder : public CopyStripBoardDelegate, public DeleteStripBoardDelegate {
public:
    void copyStripBoardSendsStatusMessage(CopyStripBoard& operation, const QString& text) override {
        status(text);
        // The text is recorded first, so cancelAfter = 2 cancels during the second message.
        // Equality makes the cancel happen once, and 0 means that nothing is cancelled.
        // statusCount() takes the mutex itself, and status() has released it by then; calling it
        // with the mutex held would deadlock.
        if (cancelAfter > 0 && statusCount() == cancelAfter) {
            operation.cancel();
        }
    }
    void copyStripBoardDidFinishCopy(const StripBoardPtr&, CopyStripBoard&) override { finish(); }
    void deleteStripBoardSendsStatusMessage(DeleteStripBoard&, const QString& text) override {
        status(text);
    }
    void deleteStripBoardDidFinishDeleting(const StripBoardPtr&, DeleteStripBoard&) override {
        finish();
    }

    QStringList texts() {
        // The list is returned as a copy made under the lock, so the caller can read it while the
        // job goes on adding texts.
        std::lock_guard lock(m_mutex);
        return m_texts;
    }
    int statusCount() {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_texts.size());
    }

    // Atomic because the test's thread polls it without the mutex while the job's thread adds to
    // it. It is a counter and not a flag, so that a second finish call would show.
    std::atomic<int> finishes{0};
    // Neither atomic nor guarded, so it has to be set before the operation is put on a queue.
    int cancelAfter = 0;

private:
    void status(const QString& text) {
        std::lock_guard lock(m_mutex);
        m_texts.append(text);
    }
    void finish() { finishes.fetch_add(1); }

    // Guards m_texts, which the job's thread fills and the test's thread reads.
    std::mutex m_mutex;
    QStringList m_texts;
};

// Runs the operation on a queue while the document's connection keeps reading; gives the number of
// reads made meanwhile.
int runWhileTheDocumentReads(BoardFixture& f, std::shared_ptr<Operation> operation,
                             Recorder& recorder) {
    OperationQueue queue;
    queue.addOperation(std::move(operation));
    int reads = 0;
    // Polls without a pause, so the document's connection reads as often as it can while the job
    // writes. The loop ends only through the finish call: a job that never made it would hang the
    // test here.
    while (recorder.finishes.load() == 0) {
        // At least 2 and not exactly 2: the board's own placements are there throughout, a
        // finished copy adds two more, and a delete only marks rows.
        EXPECT_GE(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip"), 2);
        ++reads;
    }
    // The finish call comes from inside the job, which may still be running when the loop ends.
    // Waiting here lets the callers read result() and drop their recorder afterwards. Events
    // queued for this thread are then delivered before the checks.
    queue.waitUntilAllOperationsAreFinished();
    QCoreApplication::processEvents();
    return reads;
}

TEST_F(BoardJobTest, ABackgroundCopyWorksOnItsOwnConnectionAndTellsItsStepsInOrder) {
    // The days are copied in the table's order, not in their order on the board.
    f.day("d0", "A", 0);
    const auto target = insertTarget();
    // The job gets the file's path and not the open production, because it opens its own
    // connection.
    auto operation = std::make_shared<CopyStripBoard>(*source, target, f.file.path());
    Recorder recorder;
    operation->setDelegate(&recorder);
    // A count of 0 would mean that the job had finished before the first read, and the test would
    // then show nothing about reading during a copy.
    EXPECT_GT(runWhileTheDocumentReads(f, operation, recorder), 0);

    EXPECT_EQ(recorder.finishes.load(), 1);
    EXPECT_EQ(operation->result(), StripBoardJobResult::Finished);
    EXPECT_EQ(
        recorder.texts(),
        (QStringList{"Copying Day 1...", "Copying Day 2...", "Copying Day 3...", "Copying Day 0...",
                     "Gathering crew linked to strips.\n\nThis could take a few minutes...",
                     "Copying Ilmari Koski: 1 of 2 records...",
                     "Copying Lea Salo: 2 of 2 records..."}));
    EXPECT_EQ(target->title(), "A");  // the fields, set before the finish call
    // The copy of day 0 has the highest rowid of the table, so it was written last, in agreement
    // with the order of the texts.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "PhaseDayNumber = 0 AND rowid = (SELECT MAX(rowid) FROM tblStripBoardDay)",
                      {target->stripBoardUUID()}),
              1);
}

TEST_F(BoardJobTest, ACancelledCopyStopsAndLeavesNothingBehind) {
    const auto target = insertTarget();
    auto operation = std::make_shared<CopyStripBoard>(*source, target, f.file.path());
    Recorder recorder;
    // Cancels during "Copying Day 2...", when day 1 has already had its turn. The check for no
    // days therefore also covers what was done before the cancel.
    recorder.cancelAfter = 2;
    operation->setDelegate(&recorder);
    runWhileTheDocumentReads(f, operation, recorder);
    EXPECT_EQ(recorder.finishes.load(), 1);
    EXPECT_EQ(operation->result(), StripBoardJobResult::Cancelled);
    // No third text: the job notices the cancel before it announces day 3.
    EXPECT_EQ(recorder.texts().size(), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?",
                      {target->stripBoardUUID()}),
              0);
    // The fields of the target are not set on a cancelled copy, although the finish call is still
    // made. A delegate has to look at the result to tell the cases apart.
    EXPECT_TRUE(target->title().isEmpty());
}

TEST_F(BoardJobTest, ARowThatCannotBeCopiedEndsTheCopyAsAFailure) {
    // Created after SetUp, which inserts an additional crew row itself and would be refused too.
    // Only inserts are refused, so the copy can still read that row and fails when it writes its
    // own.
    f.file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblAdditionalCrew BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    const auto target = insertTarget();
    auto operation = std::make_shared<CopyStripBoard>(*source, target, f.file.path());
    Recorder recorder;
    operation->setDelegate(&recorder);
    runWhileTheDocumentReads(f, operation, recorder);
    EXPECT_EQ(recorder.finishes.load(), 1);
    EXPECT_EQ(operation->result(), StripBoardJobResult::Failed);
    EXPECT_FALSE(operation->errorText().isEmpty());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?",
                      {target->stripBoardUUID()}),
              0);
}

TEST_F(BoardJobTest, ACopyOfAFileThatDoesNotOpenFailsOnce) {
    // The folder in this path does not exist, so SQLite can neither open the file nor create it.
    auto operation = std::make_shared<CopyStripBoard>(*source, insertTarget(),
                                                      f.file.path() + ".missing/none.tarvo");
    Recorder recorder;
    operation->setDelegate(&recorder);
    OperationQueue queue;
    queue.addOperation(operation);
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(recorder.finishes.load(), 1);
    EXPECT_EQ(operation->result(), StripBoardJobResult::Failed);
    // The failure comes before the first day is announced, so the finish call is the only thing
    // the delegate hears.
    EXPECT_TRUE(recorder.texts().isEmpty());
}

// The crew of s1 goes with its placement on day 1, so only the crew of s3 is left for the crew
// step.
TEST_F(BoardJobTest, ABackgroundDeleteTellsDaysInOrderThenCrewExtrasAndBoardUnderOneGroup) {
    // The days' order on the board is not their order in the table.
    f.day("d0", "A", 0);
    ASSERT_TRUE(f.production().setPublishedDate("03/01/2024"));
    ASSERT_TRUE(f.production().save());
    InMemoryEventStore store;
    CalendarEvent event;
    event.calendarIdentifier = InMemoryEventStore::kDefaultCalendarIdentifier;
    event.startDate = QDateTime(QDate(2024, 3, 4), QTime(8, 0));
    event.endDate = QDateTime(QDate(2024, 3, 4), QTime(10, 0));
    // saveEvent fills in the identifier, so the event has to be saved before p1 can be linked to
    // it. That link replaces event-1, which names no event in this store.
    ASSERT_TRUE(store.saveEvent(event));
    const auto timed = retainRecordForUUID<StripBoardDayStrip>(f.production(), "p1");
    timed->setCalendarAppID(event.identifier);
    ASSERT_TRUE(timed->save());
    setSettingValueForKey(f.production(), "Y", KQSyncToDosToCalendar);
    // The job is given no event store and finds this one through the default. The default points
    // to a local variable and is shared by the whole process, so it is set back to null once the
    // job is done. Between the two calls there must be no ASSERT, which would return early and
    // leave the pointer dangling.
    EventStore::setDefaultStore(&store);

    auto operation = std::make_shared<DeleteStripBoard>(source, f.file.path(), QString());
    Recorder recorder;
    operation->setDelegate(&recorder);
    runWhileTheDocumentReads(f, operation, recorder);
    EventStore::setDefaultStore(nullptr);

    EXPECT_EQ(recorder.finishes.load(), 1);
    EXPECT_EQ(operation->result(), StripBoardJobResult::Finished);
    EXPECT_EQ(recorder.texts(),
              (QStringList{"Deleting day 0...", "Deleting day 1...", "Deleting day 2...",
                           "Deleting day 3...", "Deleting strip crew: Lea Salo...",
                           "Deleting stripboard extras...", "Deleting the stripboard..."}));
    // The 12 rows of the synchronous delete and the extra day d0. The crew row of s1 is counted
    // once, though it goes with its placement and not in the crew step.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID = ?",
                      {operation->deleteGroup()}),
              13);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID <> ?",
                      {operation->deleteGroup()}),
              0);
    EXPECT_FALSE(store.eventWithIdentifier(event.identifier));  // done before the finish call
    // The operation hands back the very record it was given, not one read again from the file.
    EXPECT_EQ(operation->deletingStripBoard(), source);
}

}  // namespace
}  // namespace kestrin
