// The copy of a call sheet from the day before on a real file: the advice by shared locations,
// a repeated copy that adds nothing, items made by the regeneration left behind, time groupings
// emptied by this run deleted and no other, and no copy without a day before.

#include "app/callsheet_editor/call_sheet_day_copy.h"
#include "app/callsheet_panels/copy_call_sheet_day_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/production.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CallSheetEditorFixture;

// The text depends on how many of the locations match. One of four is too few for "most" and one
// of three is enough, so the cut lies between a quarter and a third. All matching gives "the
// same", except that 0 of 0 counts as not the same although the two numbers are equal.
TEST(CallSheetDayCopyTest, AdviceAndTicksFollowTheShareOfLocations) {
    struct Case {
        qint64 locations;
        qint64 matches;
        const char* instructions;
        bool mostTicked;
    };
    const Case cases[] = {{0, 0, "The locations are not the same.", false},
                          {3, 1, "Most locations are the same.", true},
                          {4, 1, "The locations are not the same.", false},
                          {4, 2, "Most locations are the same.", true},
                          {2, 2, "The locations are the same.", true},
                          {1, 1, "The locations are the same.", true}};
    for (const Case& c : cases) {
        QString instructions;
        CallSheetCopyChoice ticks;
        CallSheetDayCopy::instructionsFor(c.locations, c.matches, &instructions, &ticks);
        // The streamed numbers name the failing row, printed without a gap: 4 locations with 2
        // matches shows as 42.
        EXPECT_EQ(instructions, QLatin1String(c.instructions)) << c.locations << c.matches;
        // The crew call time settings are ticked in each case, even when no location is shared;
        // the next two ticks follow the advice.
        EXPECT_TRUE(ticks.crewCallTimeSettings);
        EXPECT_EQ(ticks.castTimes, c.mostTicked);
        EXPECT_EQ(ticks.departmentalAdditionalCrew, c.mostTicked);
        EXPECT_FALSE(ticks.headerNotesFront);
        EXPECT_FALSE(ticks.footerNotesBack);
    }
}

TEST(CallSheetDayCopyTest, TheSheetTicksOnlyWhatItIsGivenAndReadsItsBoxes) {
    CopyFromCallSheetDayViewController sheet;
    CallSheetCopyChoice start;
    start.headerNotesBack = true;
    sheet.tick(start);
    // A second tick adds to the first and clears nothing, so the back header notes must still be
    // on when the boxes are read below.
    sheet.tick(CallSheetCopyChoice::mostLocationsShared());
    const CallSheetCopyChoice read = sheet.choice();
    EXPECT_TRUE(read.headerNotesBack);
    EXPECT_TRUE(read.specialEquipment);
    EXPECT_FALSE(read.footerNotesBack);
}

// Two shoot days in one file, with rows on the target chosen so that each effect of a copy can be
// seen. Keys starting with src belong to the source day and those starting with dst to the target.
class CopyFixture : public CallSheetEditorFixture {
public:
    CopyFixture() {
        source = addDay(1, 1);
        target = addDay(2, 2);
        file().execute("INSERT INTO tblDepartment (DepartmentUUID, Title) VALUES ('grip', 'Grip')");
        // Both rows name the same department, which is what pairs them across the days. The
        // target's call time starts as NULL, so a time found there later must have come from the
        // copy.
        file().execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID, CallTime) VALUES ('src-dept', ?, 'grip', '1970-01-01 06:00:00'), "
            "('dst-dept', ?, 'grip', NULL)",
            {source->key(), target->key()});
        // The two items differ in their Source value: the row with 2 is expected to be copied and
        // the row with 1 to stay behind.
        file().execute(
            "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
            "ScheduledDepartmentUUID, LineItem, Source, SortOrder) VALUES "
            "('item-call-sheet', 'src-dept', 'Dolly', 2, 1), "
            "('item-generated', 'src-dept', 'Crane', 1, 2)");
        // The note hangs on the scheduled department rather than on the day, so its copy has to
        // point at dst-dept.
        file().execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES "
            "('note-1', 'src-dept', 'Bring rain covers')");
        file().execute(
            "INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, "
            "Notes, SortOrder) VALUES ('onsite-1', ?, 'Parking at the back', 1)",
            {source->key()});
        // Extras: the source grouping holds actor A; on the target day A is placed in an
        // existing grouping, and a hand-made grouping has nobody.
        file().execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
            "VALUES ('src-extra', ?, 'passers-by'), ('dst-extra', ?, 'passers-by')",
            {source->key(), target->key()});
        // Actor A has a separate row on each day; the shared ActorUUID lets a placement on one day
        // be matched to the other.
        file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType) VALUES ('src-a', ?, 'actor-a', 2), ('dst-a', ?, 'actor-a', 2)",
            {source->key(), target->key()});
        file().execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "Quantity) VALUES ('src-time', 'src-extra', 5), ('dst-held', 'dst-extra', 3), "
            "('dst-hand-made', 'dst-extra', 2)");
        // A sits in dst-held alone, so moving A out empties that grouping, while dst-hand-made is
        // empty from the start.
        file().execute(
            "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
            "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID) VALUES "
            "('src-place', 'src-extra', 'src-a', 'src-time'), "
            "('dst-place', 'dst-extra', 'dst-a', 'dst-held')");
    }
    qint64 count(const char* sql) { return file().queryInteger(sql); }
    kestrin::StripBoardDayPtr source;
    kestrin::StripBoardDayPtr target;
};

TEST(CallSheetDayCopyTest, ARepeatedCopyAddsNoRowAndLeavesGeneratedItemsBehind) {
    CopyFixture fixture;
    // This is not every box: the sheet test shows that the back footer notes stay off in this
    // choice.
    const CallSheetCopyChoice all = CallSheetCopyChoice::mostLocationsShared();
    QString error;
    ASSERT_TRUE(CallSheetDayCopy::run(fixture.production(), *fixture.target, all, &error))
        << error.toStdString();
    const char* items =
        "SELECT COUNT(*) FROM tblScheduledDepartmentItem WHERE "
        "ScheduledDepartmentUUID = 'dst-dept' AND DeletedFlag = 0";
    EXPECT_EQ(fixture.count(items), 1);
    // There is no filter on deleted rows and no sort here, so the check relies on dst-dept having
    // one item row.
    EXPECT_EQ(fixture.file().queryText("SELECT LineItem FROM tblScheduledDepartmentItem WHERE "
                                       "ScheduledDepartmentUUID = 'dst-dept'"),
              QStringLiteral("Dolly"));
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblNote WHERE EntityUUID = 'dst-dept'"), 1);
    EXPECT_EQ(fixture.file().queryText("SELECT CallTime FROM tblScheduledDepartment WHERE "
                                       "ScheduledDepartmentUUID = 'dst-dept'"),
              QStringLiteral("1970-01-01 06:00:00"));

    const char* rows =
        "SELECT (SELECT COUNT(*) FROM tblScheduledDepartmentItem WHERE DeletedFlag = 0) + "
        "(SELECT COUNT(*) FROM tblNote WHERE DeletedFlag = 0) + "
        "(SELECT COUNT(*) FROM tblCallSheetOnSiteNote WHERE DeletedFlag = 0) + "
        "(SELECT COUNT(*) FROM tblScheduledExtraTime WHERE DeletedFlag = 0)";
    // The baseline is taken after the first run, because that run is meant to add rows; only the
    // second must leave the total alone.
    const qint64 afterFirst = fixture.count(rows);
    ASSERT_TRUE(CallSheetDayCopy::run(fixture.production(), *fixture.target, all, &error));
    EXPECT_EQ(fixture.count(rows), afterFirst);
}

TEST(CallSheetDayCopyTest, OnlyGroupingsThisRunEmptiedAreDeleted) {
    CopyFixture fixture;
    CallSheetCopyChoice groupings;
    groupings.extrasTimeGroupings = true;
    QString error;
    ASSERT_TRUE(CallSheetDayCopy::run(fixture.production(), *fixture.target, groupings, &error));
    // The copied grouping has a key of its own, so it is found through the column that records the
    // grouping it came from.
    const QString copy = fixture.file().queryText(
        "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE "
        "CopiedFromScheduledExtraTimeUUID = 'src-time' AND DeletedFlag = 0");
    ASSERT_FALSE(copy.isEmpty());
    // The placement keeps its own key and is pointed at the new grouping, so A moves from dst-held
    // instead of being placed twice.
    EXPECT_EQ(fixture.file().queryText("SELECT ScheduledExtraTimeUUID FROM "
                                       "tblScheduledExtraScheduledActor WHERE "
                                       "ScheduledExtraScheduledActorUUID = 'dst-place'"),
              copy);
    // Keys are sorted before they are joined, so that the texts from two runs can be compared
    // whole.
    const char* live =
        "SELECT group_concat(ScheduledExtraTimeUUID) FROM (SELECT "
        "ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE ScheduledExtraUUID "
        "= 'dst-extra' AND DeletedFlag = 0 ORDER BY ScheduledExtraTimeUUID)";
    const QString afterFirst = fixture.file().queryText(live);
    // Being empty is not enough for deletion: this grouping had nobody before the run, whereas
    // dst-held lost its only actor during it.
    EXPECT_TRUE(afterFirst.contains(QStringLiteral("dst-hand-made")));
    EXPECT_FALSE(afterFirst.contains(QStringLiteral("dst-held")));
    // A second run finds its copy and deletes nothing more.
    ASSERT_TRUE(CallSheetDayCopy::run(fixture.production(), *fixture.target, groupings, &error));
    // Comparing keys catches more than a count would, such as one copy being deleted and replaced
    // by another.
    EXPECT_EQ(fixture.file().queryText(live), afterFirst);
}

TEST(CallSheetDayCopyTest, WithoutADayBeforeNothingIsCopiedAndTheUserIsTold) {
    CopyFixture fixture;
    // Days 1 and 2 are in the file, yet a day added with 0 as its second argument is offered no
    // source day.
    const kestrin::StripBoardDayPtr offDay = fixture.addDay(3, 0);
    // A known value is saved first, so that a refused copy which still cleared or replaced the
    // notes would show.
    offDay->setWeatherNotes(QStringLiteral("Sunny"));
    ASSERT_TRUE(offDay->save());
    QString error;
    CallSheetCopyChoice all = CallSheetCopyChoice::mostLocationsShared();
    EXPECT_FALSE(CallSheetDayCopy::run(fixture.production(), *offDay, all, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(offDay->weatherNotes(), QStringLiteral("Sunny"));
    EXPECT_FALSE(CallSheetDayCopy::offer(fixture.production(), *offDay).sourceDay);
    // The same call on the target day does find a source, and the title carries that day's number,
    // 1, not the target's.
    EXPECT_EQ(CallSheetDayCopy::offer(fixture.production(), *fixture.target).title,
              QStringLiteral("Copy from Day 1"));
}

}  // namespace
}  // namespace tarvo
