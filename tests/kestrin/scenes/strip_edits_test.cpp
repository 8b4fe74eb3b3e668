// The strip editor's multi-record writes on real production files, each in one unit of work:
// scenes added with their part titles (and nothing written, nothing in memory changed and nothing
// posted when an insert fails), a new strip type booking the group's crew, crew booked and let go,
// a copy made off any board and a move to the boneyard.

#include "kestrin/scenes/strip_edits.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_changes.h"
#include "kestrin/scenes/strip_continuity_day.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_field_edits.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::LogCapture;
using tarvo::test::SignalRecorder;
using tarvo::test::StripsFixture;

// Runs the operation in a unit of work of its own, as a window does.
template <typename Operation>
bool inOneUnit(Production& production, Operation operation) {
    // The && keeps commit() from running when the operation returns false, so a refused operation
    // leaves the block with its unit uncommitted. The result is true only when the writes and the
    // commit both succeed, which lets a test assert the whole change with one call.
    UnitOfWork work(production);
    return operation(work) && work.commit();
}

// The list keeps the order of the keys, which matters to the callers: a strip without scenes takes
// its heading from the first scene in it.
RecordList<Scene> scenesOf(Production& production, const QStringList& keys) {
    RecordList<Scene> scenes;
    for (const QString& key : keys) {
        scenes.push_back(getRecordForUUID<Scene>(production, key));
    }
    return scenes;
}

// Scene 12 is already on the other strip, so adding it here splits it in two. The strip that had
// it first becomes "12 pt1", and this one goes from "10" to "10, 12 pt2".
TEST(StripEditorWrites, AddingASceneNumbersPartsAndRenamesTheOtherStrip) {
    StripsFixture f;
    const QString scene10 = f.addScene(QStringLiteral("10"), 1);
    const QString scene12 = f.addScene(QStringLiteral("12"), 2);
    const auto strip = f.addStrip(QStringLiteral("10"));
    f.linkScene(strip->stripUUID(), scene10, 1);
    const auto other = f.addStrip(QStringLiteral("12"));
    f.linkScene(other->stripUUID(), scene12, 1);

    SignalRecorder spy(f.production().changes<StripChanges>(), &StripChanges::stripAddedForScene);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    SignalRecorder titles(f.production().changes<StripChanges>(), &StripChanges::stripTitleChanged);
    // The unit is opened by hand instead of through inOneUnit, because the recorders have to be
    // read between the write and the commit. All three must still be at zero there.
    UnitOfWork work(f.production());
    ASSERT_TRUE(addScenesToStrip(f.production(), strip, scenesOf(f.production(), {scene12}), work));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(titles.count(), 0);
    ASSERT_TRUE(work.commit());
    // Each once, after commit: the renamed strip and this one changed, one scene gained a strip.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{scene12});
    // Only the first title announcement is looked at here, and it has to carry this strip's key
    // and not the key of the renamed other strip.
    EXPECT_EQ(titles.firstArguments(), std::vector<QString>{strip->stripUUID()});
    EXPECT_EQ(strip->title(), QStringLiteral("10, 12 pt2"));
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {other->stripUUID()}),
        QStringLiteral("12 pt1"));
    // Scene 10 was linked with sort order 1, so the added scene follows it with 2.
    EXPECT_EQ(f.file().queryInteger("SELECT SceneSortOrder FROM tblStripScene WHERE StripUUID = ? "
                                    "AND SceneUUID = ?",
                                    {strip->stripUUID(), scene12}),
              2);
}

// Neither scene is on another strip, so the title is the plain "12, 13" with no part numbers.
TEST(StripEditorWrites, AStripWithoutScenesTakesTheFirstScenesHeading) {
    StripsFixture f;
    const QString scene12 = f.addScene(QStringLiteral("12"), 1);
    const QString scene13 = f.addScene(QStringLiteral("13"), 2);
    f.file().execute(
        "UPDATE tblScene SET IntExtUUID = 'ie', DayNightUUID = 'dn' "
        "WHERE SceneUUID = ?",
        {scene12});
    // Scene 13 gets a different value from scene 12, so the check on intExtUUID below shows which
    // of the two scenes the heading came from.
    f.file().execute("UPDATE tblScene SET IntExtUUID = 'other' WHERE SceneUUID = ?", {scene13});
    const auto strip = f.addStrip(QString());
    const auto fresh = getRecordForUUID<Strip>(f.production(), strip->stripUUID());
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return addScenesToStrip(f.production(), fresh, scenesOf(f.production(), {scene12, scene13}),
                                work);
    }));
    EXPECT_EQ(fresh->title(), QStringLiteral("12, 13"));
    EXPECT_EQ(fresh->intExtUUID(), QStringLiteral("ie"));
    EXPECT_EQ(fresh->dayNightUUID(), QStringLiteral("dn"));
}

// Scene 12 goes in and would rename the other strip to "12 pt1", then scene 14 is refused. The
// test checks that the file, the records in memory and the listeners all end up as if nothing had
// been tried.
TEST(StripEditorWrites, AFailedInsertChangesNoRow) {
    StripsFixture f;
    const QString scene10 = f.addScene(QStringLiteral("10"), 1);
    const QString scene12 = f.addScene(QStringLiteral("12"), 2);
    const QString scene14 = f.addScene(QStringLiteral("14"), 3);
    const auto strip = f.addStrip(QStringLiteral("10"));
    f.linkScene(strip->stripUUID(), scene10, 1);
    const auto other = f.addStrip(QStringLiteral("12"));
    f.linkScene(other->stripUUID(), scene12, 1);
    // The second insert of this change fails.
    const QByteArray trigger =
        "CREATE TRIGGER failSecond BEFORE INSERT ON tblStripScene "
        "WHEN NEW.SceneUUID = '" +
        scene14.toUtf8() + "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
    // open with its earlier writes. Scene 12's link is therefore not undone by SQLite at that
    // point; it goes only if the unit of work rolls back.
    f.file().execute(trigger.constData());
    const qint64 linksBefore = f.file().queryInteger("SELECT COUNT(*) FROM tblStripScene");
    // The capture has to exist before the failing call, since its lines are read at the end of the
    // test.
    LogCapture log;
    SignalRecorder spy(f.production().changes<StripChanges>(), &StripChanges::stripAddedForScene);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    SignalRecorder titles(f.production().changes<StripChanges>(), &StripChanges::stripTitleChanged);
    // The order of the keys matters: scene 12 comes first so that there is an earlier write to
    // take back when scene 14 fails. With scene 14 in front, the test would say little about
    // rollback.
    EXPECT_FALSE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return addScenesToStrip(f.production(), strip, scenesOf(f.production(), {scene12, scene14}),
                                work);
    }));
    EXPECT_EQ(f.file().queryInteger("SELECT COUNT(*) FROM tblStripScene"), linksBefore);
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {other->stripUUID()}),
        QStringLiteral("12"));
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip->stripUUID()}),
        QStringLiteral("10"));
    // Memory follows the file again, and nobody hears of the change.
    EXPECT_EQ(strip->title(), QStringLiteral("10"));
    // The other strip is checked through a record looked up by key, because the change reaches it
    // as a side effect and not through a pointer passed in.
    EXPECT_EQ(getRecordForUUID<Strip>(f.production(), other->stripUUID())->title(),
              QStringLiteral("12"));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(titles.count(), 0);
    // The trigger's own message in the log shows that the call failed at the insert, and not at
    // some earlier check that would have left the rows alone anyway.
    EXPECT_TRUE(log.lines().join(u'\n').contains(QStringLiteral("Error: refused")));
}

// Shared setup for changing a strip's type. Tests build departments and memberships with f,
// describe the new type with addGroup, run changeStripType in a unit of work, and then count the
// live crew rows with bookings. GoogleTest makes a new object for each test, so each one starts
// with its own production.
class ChangeTypeTest : public ::testing::Test {
protected:
    // Inserts a group with one link per department and one row per role, and returns its key. An
    // empty roles list writes no role row, which is how a test asks for a group that takes every
    // member. The checks are EXPECT because ASSERT macros need a function returning void, so a
    // failed insert is reported but a key still comes back.
    QString addGroup(const QStringList& departments, const QList<qint64>& roles) {
        DepartmentGroup group;
        group.setTitle(QStringLiteral("Group"));
        group.setProductionUUID(f.production().productionUUID());
        EXPECT_TRUE(group.insertIntoDatabase(f.production(), true));
        // Incremented before use, so the departments are numbered from 1 in list order: {camera,
        // sound} gives 1 and 2.
        qint64 order = 0;
        for (const QString& department : departments) {
            DepartmentGroupDepartment link;
            link.setDepartmentGroupUUID(group.key());
            link.setDepartmentUUID(department);
            link.setSortOrder(++order);
            EXPECT_TRUE(link.insertIntoDatabase(f.production(), true));
        }
        for (qint64 roleType : roles) {
            DepartmentGroupRole role;
            role.setDepartmentGroupUUID(group.key());
            role.setRoleType(roleType);
            EXPECT_TRUE(role.insertIntoDatabase(f.production(), true));
        }
        return group.key();
    }

    // Counts live bookings of one participant in one section of a strip, without regard to the
    // board. An expected 1 therefore also rules out a second booking of the same person, and a
    // booking let go no longer counts because its DeletedFlag is set.
    qint64 bookings(const QString& stripDepartmentUUID, const QString& participantUUID) {
        return f.count(
            "SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant "
            "WHERE StripDepartmentUUID = ? AND ParticipantUUID = ? AND DeletedFlag = 0",
            {stripDepartmentUUID, participantUUID});
    }

    StripsFixture f;
};

// The strip has Camera and Grip, and the new group has Camera and Sound, so one change covers a
// section that stays, one that goes and one that is new. The group's only role is department head,
// and the owner is the one member booked without it.
TEST_F(ChangeTypeTest, AGroupOfHeadsBooksHeadsAndTheOwnerMember) {
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString sound = f.addDepartment(QStringLiteral("Sound"), 2);
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 3);
    const auto strip = f.addStrip(QStringLiteral("10"));
    f.place(strip->stripUUID(), f.addDay(f.boardA, 1), 1);
    const QString keptCamera = f.addStripDepartment(strip->stripUUID(), camera);
    const QString goneGrip = f.addStripDepartment(strip->stripUUID(), grip);
    // This element hangs on the Camera section's key. It is found again below only if the change
    // keeps that row, as opposed to deleting it and inserting a new one for the same department.
    StripDepartmentElement element;
    element.setStripDepartmentUUID(keptCamera);
    element.setElementUUID(QStringLiteral("lens"));
    ASSERT_TRUE(element.insertIntoDatabase(f.production(), true));
    const QString head = f.addParticipant(QStringLiteral("Hilda"), QStringLiteral("H"));
    const QString plain = f.addParticipant(QStringLiteral("Carl"), QStringLiteral("C"));
    const QString soundHead = f.addParticipant(QStringLiteral("Sam"), QStringLiteral("S"));
    f.addMembership(head, f.mainUnitUUID, camera, kUnitRoleDepartmentHead);
    // No head role is given here, so this member of Camera falls outside the group's rule,
    // although he is booked on the section before the change.
    f.addMembership(plain, f.mainUnitUUID, camera);
    f.addMembership(soundHead, f.mainUnitUUID, sound, kUnitRoleDepartmentHead);
    // The owner joins Sound without the head role as well. His booking below can therefore come
    // only from his being the owner passed to changeStripType.
    f.addMembership(f.owner->participantUUID(), f.mainUnitUUID, sound);
    f.addCrew(f.boardA, keptCamera, plain);

    const QString group = addGroup({camera, sound}, {kUnitRoleDepartmentHead});
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return changeStripType(f.production(), strip, group, f.owner.get(), work);
    }));

    EXPECT_EQ(strip->departmentGroupUUID(), group);
    // The kept department keeps its element and loses the crew the rule does not give.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE StripDepartmentUUID "
                      "= ? AND DeletedFlag = 0",
                      {keptCamera}),
              1);
    // The booking made before the change is gone and the head has taken its place, both on the
    // section key from before the change.
    EXPECT_EQ(bookings(keptCamera, plain), 0);
    EXPECT_EQ(bookings(keptCamera, head), 1);
    // The Grip row is still in the file with its flag set to 1. Here count reads the flag's value,
    // not a number of rows.
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStripDepartment WHERE StripDepartmentUUID = ?",
                      {goneGrip}),
              1);
    // The change itself creates the Sound section, so its key is not known beforehand and is
    // looked up by strip and department.
    const QString soundRow = f.file().queryText(
        "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
        "DepartmentUUID = ? AND DeletedFlag = 0",
        {strip->stripUUID(), sound});
    // Stops the test here if no section was made, since the counts below would otherwise be taken
    // for an empty key.
    ASSERT_FALSE(soundRow.isEmpty());
    EXPECT_EQ(bookings(soundRow, soundHead), 1);
    EXPECT_EQ(bookings(soundRow, f.owner->participantUUID()), 1);
}

// With no role rows the group sets no condition on the role, so a plain member of Camera is
// booked. The same kind of member loses his booking in the test above, where the group asks for
// heads.
TEST_F(ChangeTypeTest, AGroupWithoutRolesBooksEveryMember) {
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const auto strip = f.addStrip(QStringLiteral("10"));
    f.place(strip->stripUUID(), f.addDay(f.boardA, 1), 1);
    const QString plain = f.addParticipant(QStringLiteral("Carl"), QStringLiteral("C"));
    f.addMembership(plain, f.mainUnitUUID, camera);
    // addGroup runs as an argument of the call, so the group's own rows are inserted while the
    // unit of work is already open.
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return changeStripType(f.production(), strip, addGroup({camera}, {}), f.owner.get(), work);
    }));
    // The department is left out of the query because the group has only one, which leaves a
    // single live section on the strip.
    const QString row = f.file().queryText(
        "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
        "DeletedFlag = 0",
        {strip->stripUUID()});
    EXPECT_EQ(bookings(row, plain), 1);
}

// The original is placed on a day first, so a copy that took the placement along would show up in
// the count.
TEST(StripEditorWrites, ACopyOffTheBoardIsOnNoBoard) {
    StripsFixture f;
    const QString scene12 = f.addScene(QStringLiteral("12"), 1);
    const auto strip = f.addStrip(QStringLiteral("12"));
    f.linkScene(strip->stripUUID(), scene12, 1);
    const QString day = f.addDay(f.boardA, 1);
    f.place(strip->stripUUID(), day, 1);

    // Declared outside the lambda so that the copy can still be examined after the unit has been
    // committed.
    StripPtr copy;
    // A null copy is turned into false, which skips the commit and fails the assertion before the
    // pointer is used below.
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        copy = copyStripOffBoard(f.production(), *strip, work);
        return copy != nullptr;
    }));
    EXPECT_NE(copy->stripUUID(), strip->stripUUID());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "DeletedFlag = 0",
                      {copy->stripUUID()}),
              0);
}

// Removing the shown highlights deletes the stored ones with their ranges under one new delete
// group and drops a part not stored yet; nothing is announced.
TEST(StripEditorWrites, RemovedHighlightsGoInOneDeleteGroup) {
    StripsFixture f;
    const auto strip = f.addStrip(QStringLiteral("12"));
    auto stored = std::make_shared<StripScriptPart>();
    stored->setStripUUID(strip->stripUUID());
    stored->setScriptPartUUID(QStringLiteral("p1"));
    ASSERT_TRUE(stored->insertIntoDatabase(f.production(), true));
    // The range belongs to the stored part through that part's key. Only the part is passed to
    // removeStripHighlights, so the range has to be found and deleted through it.
    StripScriptPartSelection range;
    range.setStripScriptPartUUID(stored->stripScriptPartUUID());
    range.setRangeLength(4);
    ASSERT_TRUE(range.insertIntoDatabase(f.production(), true));
    // Never inserted, so there is no row to delete for it. It is passed along with the stored part
    // to show that it neither fails the call nor adds to the change log.
    auto unstored = std::make_shared<StripScriptPart>();
    unstored->setScriptPartUUID(QStringLiteral("p2"));
    f.publish();
    SignalRecorder posts(f.production().changes<StripChanges>(),
                         &StripChanges::stripHighlightsChanged);
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return removeStripHighlights(f.production(), {stored, unstored}, work);
    }));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScriptPart WHERE DeletedFlag = 0"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScriptPartSelection WHERE DeletedFlag = 0"), 0);
    // One deletion is logged for the stored part and one for its range. The part that was not
    // stored adds none.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 2);
    // Separate groups for the two deletions would give 2, and blank groups alone would give 0
    // because the condition leaves them out.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_EQ(posts.count(), 0);
}

// The strip stands on a day of each of two boards, so clearing only one of them would leave a live
// placement behind.
TEST(StripEditorWrites, ChangingThePhaseTakesTheStripOffEveryBoard) {
    StripsFixture f;
    const auto strip = f.addStrip(QStringLiteral("12"));
    f.place(strip->stripUUID(), f.addDay(f.boardA, 1), 1);
    f.place(strip->stripUUID(), f.addDay(f.boardB, 1), 1);
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return changeStripPhase(f.production(), strip, QStringLiteral("prep"), work);
    }));
    // The query names no board, so the zero covers the placements on boardA and boardB alike.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "DeletedFlag = 0",
                      {strip->stripUUID()}),
              0);
    EXPECT_EQ(f.file().queryText("SELECT PhaseUUID FROM tblStrip WHERE StripUUID = ?",
                                 {strip->stripUUID()}),
              QStringLiteral("prep"));
}

// One section goes through a booking that succeeds and then a release that fails halfway. The same
// recorder listens throughout, so its count shows what each step announced.
TEST(StripEditorWrites, CrewIsBookedAndLetGoTogetherOrNotAtAll) {
    StripsFixture f;
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const auto strip = f.addStrip(QStringLiteral("10"));
    const QString section = f.addStripDepartment(strip->stripUUID(), camera);
    const QString first = f.addParticipant(QStringLiteral("Carl"), QStringLiteral("C"));
    const QString second = f.addParticipant(QStringLiteral("Hilda"), QStringLiteral("H"));
    // Counts the section's live bookings in the file for all participants together, so it can be
    // run again after each step.
    const auto booked = [&] {
        return f.count(
            "SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant "
            "WHERE StripDepartmentUUID = ? AND DeletedFlag = 0",
            {section});
    };
    SignalRecorder spy(f.production().changes<StripChanges>(),
                       &StripChanges::stripParticipantsChanged);
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return bookStripCrew(f.production(), strip, f.boardA, section, {first, second}, work);
    }));
    EXPECT_EQ(booked(), 2);
    // Two people are booked in one call, yet listeners are told once for the strip and not once
    // per person.
    EXPECT_EQ(spy.count(), 1);

    // These records are retained and are handed back with releaseRecords at the end of the test.
    // They are held in between so that their flags can be read after the failed release.
    RecordList<StripBoardStripDepartmentParticipant> bookings;
    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
        f.production(), bookings, section, f.boardA);
    // Both bookings must be in the list, or the release below would have no successful first step
    // to take back.
    ASSERT_EQ(bookings.size(), 2U);
    // Letting the second go fails inside SQLite: the first stays booked in file and memory.
    f.file().execute(
        QStringLiteral("CREATE TRIGGER keepHilda BEFORE UPDATE ON "
                       "tblStripBoardStripDepartmentParticipant WHEN NEW.ParticipantUUID = '%1' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(second)
            .toUtf8()
            .constData());
    // Puts the booking of first at the front, whatever order the query returned. Its release then
    // succeeds before the trigger refuses the one of second, which is the case that needs a
    // rollback.
    mergeSort(bookings,
              [&](const auto& later, const auto&) { return later->participantUUID() == first; });
    LogCapture log;
    // Letting crew go sets DeletedFlag on the row, which is an update, and that is why a BEFORE
    // UPDATE trigger can stop it. The refusal makes the operation return false, so commit() is not
    // reached.
    EXPECT_FALSE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return deleteStripCrewBookings(f.production(), strip, bookings, work);
    }));
    EXPECT_EQ(booked(), 2);
    // The first booking had its flag changed before the failure, so a zero on each record shows
    // that memory was put back along with the file.
    for (const auto& booking : bookings) {
        EXPECT_EQ(booking->deletedFlag(), 0);
    }
    // Still the one announcement from the booking; the failed release adds none.
    EXPECT_EQ(spy.count(), 1);
    releaseRecords(f.production(), bookings, false);
}

// The strip has a Props section, and the character has a standing element in that same department.
// Adding the character must bring the element into the section.
TEST(StripEditorWrites, ACharacterAddedBooksItsStandingElementsForTheCallSheet) {
    StripsFixture f;
    const auto strip = f.addStrip(QStringLiteral("4"));
    const QString props = f.addDepartment(QStringLiteral("Props"), 1);
    const QString section = f.addStripDepartment(strip->stripUUID(), props);
    auto character = std::make_shared<Character>();
    character->setCharacterName(QStringLiteral("MARA"));
    ASSERT_TRUE(character->insertIntoDatabase(f.production(), true));
    auto element = std::make_shared<Element>();
    element->setTitle(QStringLiteral("Lantern"));
    ASSERT_TRUE(element->insertIntoDatabase(f.production(), true));
    // Ties the character, the element and the department together. The department is what decides
    // the section: it equals the one the strip's section was made for.
    auto standing = std::make_shared<CharacterElementDepartment>();
    standing->setCharacterUUID(character->characterUUID());
    standing->setElementUUID(element->elementUUID());
    standing->setDepartmentUUID(props);
    ASSERT_TRUE(standing->insertIntoDatabase(f.production(), true));

    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return addCharactersToStrip(f.production(), strip, {character}, *f.owner, work);
    }));
    // The row must sit in the section made beforehand, name the character it came with and be
    // marked for the call sheet. Exactly one row may match, so a duplicate would fail as well.
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE StripDepartmentUUID = ? "
                "AND ElementUUID = ? AND CharacterUUID = ? AND IncludeOnCallSheetFlag = 1 "
                "AND DeletedFlag = 0",
                {section, element->elementUUID(), character->characterUUID()}),
        1);
}

// The header edits announce in the strip window's order: a new title the strip's change before
// its title's, a continuity day of a strip of one scene the scene's before the strip's.
TEST(StripEditorWrites, HeaderEditsAnnounceInTheirOrder) {
    StripsFixture f;
    const QString scene = f.addScene(QStringLiteral("10"), 1);
    const auto strip = f.addStrip(QStringLiteral("10"));
    f.linkScene(strip->stripUUID(), scene, 1);
    QStringList heard;
    // Builds a listener that appends a fixed word to heard. The word is captured as a pointer,
    // which is fine for string literals because they last as long as the program, and the generic
    // parameter lets one helper serve signals with different argument types.
    const auto note = [&heard](const char* what) {
        return [&heard, what](const auto&) { heard.append(QString::fromLatin1(what)); };
    };
    // All three recorders write into the same list. Separate counts would show that each signal
    // came, but not which came first.
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged,
                           note("strip"));
    SignalRecorder titled(f.production().changes<StripChanges>(), &StripChanges::stripTitleChanged,
                          note("title"));
    SignalRecorder continuity(f.production().changes<SceneChanges>(),
                              &SceneChanges::sceneContinuityDayChanged, note("scene"));
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return setStripText(work, strip, StripTextColumn::Title, QStringLiteral("10A"));
    }));
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    EXPECT_EQ(heard, (QStringList{"strip", "title"}));
    // Emptied so that the next comparison sees only what the continuity day edit announces.
    heard.clear();
    // The strip's only scene is passed in with the strip, and the one edit is announced for both
    // records, the scene first.
    ASSERT_TRUE(inOneUnit(f.production(), [&](UnitOfWork& work) {
        return setStripContinuityDay(f.production(), work, strip, QStringLiteral("D2"),
                                     getRecordForUUID<Scene>(f.production(), scene));
    }));
    EXPECT_EQ(heard, (QStringList{"scene", "strip"}));
}

}  // namespace
}  // namespace kestrin
