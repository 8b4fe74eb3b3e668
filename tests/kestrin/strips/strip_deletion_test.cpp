// Deleting a strip with everything that hangs from it, and taking a strip off one board: on real
// production files, with the change log of a published production.

#include "kestrin/strips/strip_deletion.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// R cannot be deduced from a lambda passed as a std::function, so each call names the record type.
template <class R>
// Inserts a row that `fill` fills in and gives its key.
QString insertRowKey(Production& production, const std::function<void(R&)>& fill) {
    R row;
    fill(row);
    // This has to be EXPECT and not ASSERT, because gtest's ASSERT macros return without a value
    // and do not compile in a function that returns one.
    EXPECT_TRUE(row.insertIntoDatabase(production, true));
    return row.key();
}

// A scene strip "12" with one row of every kind of child, placed on two days of board A and one
// of board B; board B also holds another strip.
struct PlacedStrip {
    // The constructor runs before a test publishes, so the rows made here stay out of the change
    // log. Parents are inserted first because their children refer to them by key.
    explicit PlacedStrip(StripsFixture& f) : fixture(f) {
        Production& production = f.production();
        scene = f.addScene(QStringLiteral("12"), 12);
        strip = f.addStrip(QStringLiteral("12"));
        const QString id = strip->key();
        f.linkScene(id, scene, 1);
        insertRowKey<StripCharacter>(production, [&](StripCharacter& r) { r.setStripUUID(id); });
        insertRowKey<StripExtra>(production, [&](StripExtra& r) {
            r.setStripUUID(id);
            r.setQuantityRequired(4);
        });
        const QString part = insertRowKey<StripScriptPart>(
            production, [&](StripScriptPart& r) { r.setStripUUID(id); });
        insertRowKey<StripScriptPartSelection>(
            production, [&](StripScriptPartSelection& r) { r.setStripScriptPartUUID(part); });
        const QString department = f.addDepartment(QStringLiteral("Camera"), 1);
        section = f.addStripDepartment(id, department);
        insertRowKey<StripDepartmentElement>(
            production, [&](StripDepartmentElement& r) { r.setStripDepartmentUUID(section); });
        insertRowKey<StripDepartmentAdditionalCrew>(
            production,
            [&](StripDepartmentAdditionalCrew& r) { r.setStripDepartmentUUID(section); });
        // One note hangs from the department section and one from the strip itself, since deleting
        // the strip treats them differently.
        insertRowKey<Note>(production, [&](Note& r) { r.setEntityUUID(section); });
        stripNote = insertRowKey<Note>(production, [&](Note& r) { r.setEntityUUID(id); });
        const QString person = f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
        // The same section has crew on both boards, which gives two participant rows where the
        // other child tables have one.
        f.addCrew(f.boardA, section, person);
        f.addCrew(f.boardB, section, person);
        dayA1 = f.addDay(f.boardA, 1);
        dayA2 = f.addDay(f.boardA, 2);
        dayB1 = f.addDay(f.boardB, 1);
        f.place(id, dayA1, 1);
        f.place(id, dayA2, 1);
        f.place(id, dayB1, 1);
        // This second strip keeps board B from being empty once strip 12 is gone; board A has no
        // other strip.
        other = f.addStrip(QStringLiteral("30"));
        f.place(other->key(), dayB1, 2);
    }

    // Held by reference, so the fixture has to be declared before this struct and outlive it.
    StripsFixture& fixture;
    QString scene;
    StripPtr strip;
    StripPtr other;
    QString section;
    QString stripNote;
    QString dayA1;
    QString dayA2;
    QString dayB1;
};

// With the flag set, deleting the strip also deletes any board it leaves empty. Board A held
// nothing else and goes; board B still has strip 30 and stays.
TEST(StripDeletionTest, DeletesEveryChildUnderOneNewGroupAndOnlyTheBoardLeftEmpty) {
    StripsFixture f;
    PlacedStrip placed(f);
    f.publish();

    ASSERT_TRUE(deleteStrip(f.production(), *placed.strip, true));

    for (const char* table :
         {"tblStripCharacter", "tblStripExtra", "tblStripScriptPart", "tblStripScriptPartSelection",
          "tblStripDepartment", "tblStripDepartmentElement", "tblStripDepartmentAdditionalCrew",
          "tblStripBoardStripDepartmentParticipant", "tblStripScene"}) {
        SCOPED_TRACE(table);
        // The comparison adds 1 for the crew table, so 2 rows are expected there (boards A and B)
        // and 1 in the others. QByteArray makes it compare the text and not the pointers.
        EXPECT_EQ(f.deletedCount(table),
                  1 + (QByteArray(table) == "tblStripBoardStripDepartmentParticipant"));
    }
    // Two placements on board A and one on board B make 3. Strip 30's placement is not among them.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "DeletedFlag = 1",
                      {placed.strip->key()}),
              3);
    EXPECT_EQ(
        f.count("SELECT DeletedFlag FROM tblStrip WHERE StripUUID = ?", {placed.strip->key()}), 1);
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStripBoard WHERE StripBoardUUID = ?", {f.boardA}),
              1);
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStripBoard WHERE StripBoardUUID = ?", {f.boardB}),
              0);
    // The section's note goes with it; the strip's own note stays.
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = ?", {placed.stripNote}), 0);

    // One new group carried by every "D" row, the board's too.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);
    // A count of one distinct group would also hold if every row carried an empty one, so the
    // group is checked for text as well.
    EXPECT_FALSE(
        f.file()
            .queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D'")
            .isEmpty());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "TableName = 'tblStripBoard' AND RecordUUID = ?",
                      {f.boardA}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "TableName = 'tblStrip'"),
              1);
}

// Without the flag board A is left with no strips and still stays live.
TEST(StripDeletionTest, KeepsAnEmptyBoardWithoutTheFlagAndEachCallOpensItsOwnGroup) {
    StripsFixture f;
    PlacedStrip placed(f);
    // This strip has no children and no placement, so its own row is enough to bring the second
    // group into the log.
    const StripPtr second = f.addStrip(QStringLiteral("31"));
    f.publish();

    ASSERT_TRUE(deleteStrip(f.production(), *placed.strip, false));
    ASSERT_TRUE(deleteStrip(f.production(), *second, false));

    EXPECT_EQ(f.deletedCount("tblStripBoard"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              2);
}

// A delete that cannot write has to return false and leave the record in memory as it was, not
// marked as deleted.
TEST(StripDeletionTest, ReadOnlyFileChangesNothingAndSaysSo) {
    StripsFixture f;
    PlacedStrip placed(f);
    // The path is taken before the file is closed, so that the same file can be opened again
    // read-only.
    const QString path = f.file().path();
    ASSERT_EQ(f.file().close(), SQLITE_OK);
    sqlite3* readOnly = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &readOnly, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    auto production = Production::openWithDatabase(readOnly);
    ASSERT_TRUE(production);
    // The strip is read again through the new connection, as the one in the fixture was loaded
    // through the connection that is now closed.
    auto strip = getRecordForUUID<Strip>(*production, placed.strip->key());
    ASSERT_TRUE(strip);

    EXPECT_FALSE(deleteStrip(*production, *strip, true));
    EXPECT_EQ(strip->deletedFlag(), 0);
    // SQLITE_OK on closing also shows that the failed delete left no prepared statement open.
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// Taking a strip off a board removes its placements and its crew rows for that board. The strip
// and its rows on other boards stay live.
TEST(StripDeletionTest, MovingToUnscheduledSoftDeletesThatBoardsRowsOnly) {
    StripsFixture f;
    PlacedStrip placed(f);
    f.publish();

    // Strip 12 has two placements and one crew row on board A, which makes the three "D" rows
    // expected in the log below.
    ASSERT_TRUE(
        moveStripToUnscheduledFromStripBoardUUID(f.production(), placed.strip->key(), f.boardA));

    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "DeletedFlag = 1",
                      {placed.strip->key()}),
              2);
    // The placement left is the one on board B.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "DeletedFlag = 0",
                      {placed.strip->key()}),
              1);
    // Crew rows name their board directly, so the two rows of the same section are told apart by
    // StripBoardUUID: A's goes and B's stays.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "StripBoardUUID = ? AND DeletedFlag = 1",
                      {f.boardA}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "StripBoardUUID = ? AND DeletedFlag = 0",
                      {f.boardB}),
              1);
    // Published: every removal reaches the change log, under one group.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 3);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);

    // A strip that was never on the board: nothing to do, done.
    EXPECT_TRUE(
        moveStripToUnscheduledFromStripBoardUUID(f.production(), placed.other->key(), f.boardA));
}

}  // namespace
}  // namespace tarvo::test
