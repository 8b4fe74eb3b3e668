// The copy of a call sheet from the day before on a real file, as one unit of work: the advice by
// shared locations, a repeated copy that adds nothing, items made by the regeneration left
// behind, the target's time groupings left without a placed actor deleted, no copy without a day
// before, the notification posted once after commit, and a write refused part-way that leaves the
// file and the records in memory as they were.

#include "kestrin/callsheet/call_sheet_copy_from_day_before.h"

#include "call_sheet_fixture.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

TEST(CallSheetCopyFromDayBeforeTest, AdviceAndTicksFollowTheShareOfLocations) {
    using Share = CallSheetLocationShare;
    // One pair of counts with the share and the ticks it must lead to; mostTicked stands for the
    // ticks that depend on the share.
    struct Case {
        qint64 locations;
        qint64 matches;
        Share share;
        bool mostTicked;
    };
    // The rows fit a limit of half the locations in whole-number division: for 3 locations the
    // half is 1, so 1 match is Most, while for 4 it is 2, so 1 match is not enough and 2 are. With
    // 0 locations the matches equal the locations, yet the answer must not be All.
    const Case cases[] = {{0, 0, Share::NotTheSame, false}, {3, 1, Share::Most, true},
                          {4, 1, Share::NotTheSame, false}, {4, 2, Share::Most, true},
                          {2, 2, Share::All, true},         {1, 1, Share::All, true}};
    for (const Case& c : cases) {
        const CallSheetCopyAdvice advice = callSheetCopyAdvice(c.locations, c.matches);
        // The two numbers are printed without a space, so a failure that shows 31 is the case of 3
        // locations with 1 match.
        EXPECT_EQ(advice.share, c.share) << c.locations << c.matches;
        // This tick is expected whatever the share, even when no location is shared.
        EXPECT_TRUE(advice.ticks.crewCallTimeSettings);
        // Cast times and additional crew are ticked for Most and for All alike, and for neither
        // when the share is too small.
        EXPECT_EQ(advice.ticks.castTimes, c.mostTicked);
        EXPECT_EQ(advice.ticks.departmentalAdditionalCrew, c.mostTicked);
        // These two stay unticked even when all locations are shared, so a copy with the advised
        // ticks leaves them out.
        EXPECT_FALSE(advice.ticks.headerNotesFront);
        EXPECT_FALSE(advice.ticks.footerNotesBack);
    }
}

// Day 1 is the source, day 2 (accounting day 2) the target.
class CopyFixture : public CallSheetFixture {
public:
    // Fills both days so that each part of the copy has something to take and a place to put it,
    // then starts listening for the notification. Tests add the rows special to them afterwards.
    CopyFixture() {
        auto& sql = file();
        // The source is looked up by accounting day: a day with accounting day 0 is shown below to
        // have no day before. Both fixture days therefore need their number before a copy can run.
        sql.execute("UPDATE tblStripBoardDay SET AccountingDayNumber = PhaseDayNumber");
        sql.execute("INSERT INTO tblDepartment (DepartmentUUID, Title) VALUES ('grip', 'Grip')");
        // Both days have the same department under different keys. The target has no call time, so
        // the time found there after a copy can only have come from 'src-dept'.
        sql.execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID, CallTime) VALUES ('src-dept', 'day-1', 'grip', "
            "'1970-01-01 06:00:00'), ('dst-dept', 'day-2', 'grip', NULL)");
        // The two items differ in Source: 'Dolly' with 2 is to be copied, 'Crane' with 1 is to be
        // left behind.
        sql.execute(
            "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
            "ScheduledDepartmentUUID, LineItem, Source, SortOrder) VALUES "
            "('item-call-sheet', 'src-dept', 'Dolly', 2, 1), "
            "('item-generated', 'src-dept', 'Crane', 1, 2)");
        // The note is tied to the department through EntityUUID, so its copy has to carry the key
        // of the target's department.
        sql.execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES "
            "('note-1', 'src-dept', 'Bring rain covers')");
        sql.execute(
            "INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, "
            "Notes, SortOrder) VALUES ('onsite-1', 'day-1', 'Parking at the back', 1)");
        // Extras: the source grouping holds actor A; on the target day A is placed in an
        // existing grouping, and a hand-made grouping has nobody.
        sql.execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
            "VALUES ('src-extra', 'day-1', 'passers-by'), ('dst-extra', 'day-2', 'passers-by')");
        // The same actor has a scheduled row of his own on each day; what the two rows share is
        // ActorUUID, not their key.
        sql.execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType) VALUES ('src-a', 'day-1', 'actor-a', 2), "
            "('dst-a', 'day-2', 'actor-a', 2)");
        // One grouping on the source day and two on the target day, of which only 'dst-held' gets
        // an actor below.
        sql.execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "Quantity) VALUES ('src-time', 'src-extra', 5), ('dst-held', 'dst-extra', 3), "
            "('dst-hand-made', 'dst-extra', 2)");
        // Once the source grouping is copied, 'dst-place' is moved from 'dst-held' to the copy.
        // That leaves 'dst-held' without an actor too, so it is deleted just like 'dst-hand-made'.
        sql.execute(
            "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
            "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID) VALUES "
            "('src-place', 'src-extra', 'src-a', 'src-time'), "
            "('dst-place', 'dst-extra', 'dst-a', 'dst-held')");
        // The handler writes to members of this fixture, so the connection is kept for the
        // destructor to cut.
        m_connection = QObject::connect(&production().changes<CallSheetChanges>(),
                                        &CallSheetChanges::callSheetDayCopied,
                                        [this](const QString& stripBoardDayUUID) {
                                            heard << stripBoardDayUUID;
                                            // Read while the signal is being handled, which lets a
                                            // test see whether the copied time was already in
                                            // place when listeners were told.
                                            callTimeWhenHeard = file().queryText(kTargetCallTime);
                                        });
    }
    // Runs before the members declared here are destroyed and before the base fixture is taken
    // down, so a late signal can't reach lists that no longer exist.
    ~CopyFixture() { QObject::disconnect(m_connection); }

    // Copies into the day in one unit of work; the unit's answer when the copy ran.
    CallSheetCopyResult copy(const CallSheetCopyChoice& choice,
                             const QString& day = QString::fromLatin1(kDay2)) {
        // The unit lives for this one call. On any result but Copied it goes out of scope without
        // a commit, and the test of a refused write checks that the file is then unchanged.
        UnitOfWork work(production());
        const CallSheetCopyResult result =
            copyCallSheetFromDayBefore(production(), day, choice, work);
        // The copy writes inside the unit, so its success is not final until the commit; a failed
        // commit is reported as WriteFailed, the same answer as for a write refused during the
        // copy.
        if (result == CallSheetCopyResult::Copied && !work.commit()) {
            return CallSheetCopyResult::WriteFailed;
        }
        return result;
    }
    qint64 count(const char* sql) { return file().queryInteger(sql); }

    // Holds the query for the target's call time, not a time; the handler and the tests share it
    // so that they read the same row.
    static constexpr char kTargetCallTime[] =
        "SELECT CallTime FROM tblScheduledDepartment WHERE ScheduledDepartmentUUID = 'dst-dept'";
    // Gets one entry for each signal, so a notification sent twice shows up as two entries.
    QStringList heard;
    QString callTimeWhenHeard;

private:
    QMetaObject::Connection m_connection;
};

// Live rows of four of the tables a copy writes to, added into one number; tests compare it before
// and after a run.
constexpr char kRows[] =
    "SELECT (SELECT COUNT(*) FROM tblScheduledDepartmentItem WHERE DeletedFlag = 0) + "
    "(SELECT COUNT(*) FROM tblNote WHERE DeletedFlag = 0) + "
    "(SELECT COUNT(*) FROM tblCallSheetOnSiteNote WHERE DeletedFlag = 0) + "
    "(SELECT COUNT(*) FROM tblScheduledExtraTime WHERE DeletedFlag = 0)";

TEST(CallSheetCopyFromDayBeforeTest, ARepeatedCopyAddsNoRowAndLeavesGeneratedItemsBehind) {
    CopyFixture fixture;
    const CallSheetCopyChoice all = CallSheetCopyChoice::mostLocationsShared();
    // Later checks read what this copy wrote, so the test stops here if it did not run.
    ASSERT_EQ(fixture.copy(all), CallSheetCopyResult::Copied);
    const char* items =
        "SELECT COUNT(*) FROM tblScheduledDepartmentItem WHERE "
        "ScheduledDepartmentUUID = 'dst-dept' AND DeletedFlag = 0";
    // The target department starts without items, so 1 means that one of the source's two items
    // came over; the next check tells which.
    EXPECT_EQ(fixture.count(items), 1);
    EXPECT_EQ(fixture.file().queryText("SELECT LineItem FROM tblScheduledDepartmentItem WHERE "
                                       "ScheduledDepartmentUUID = 'dst-dept'"),
              QStringLiteral("Dolly"));
    // The source's note has EntityUUID 'src-dept', so a row found here is a new note that belongs
    // to the target's department.
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblNote WHERE EntityUUID = 'dst-dept'"), 1);
    EXPECT_EQ(fixture.file().queryText(CopyFixture::kTargetCallTime),
              QStringLiteral("1970-01-01 06:00:00"));

    // Counted after the first copy, since that one does add rows; from here on the number must
    // stand still.
    const qint64 afterFirst = fixture.count(kRows);
    ASSERT_EQ(fixture.copy(all), CallSheetCopyResult::Copied);
    EXPECT_EQ(fixture.count(kRows), afterFirst);
}

// A member of a hand-made additional-crew line who has no crew call on the target day gets one
// with the source call's call-time settings and an own call, as every new crew call has.
TEST(CallSheetCopyFromDayBeforeTest, AnAdditionalCrewMemberCopiedOnANewDayHasAnOwnCall) {
    CopyFixture fixture;
    auto& sql = fixture.file();
    // The line and the membership below share the department and the title 'grip-title', and the
    // line has the same Source value, 2, as the item that is copied.
    sql.execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID, Quantity, MaximumQuantity, "
        "Source) VALUES ('src-line', 'src-dept', 'grip-title', 1, 1, 2)");
    // The source call has OwnCallFlag 0 on purpose: the new call must have 1, so a plain copy of
    // all columns would not pass.
    sql.execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
        "ParticipantUUID, OwnCallFlag, CallTime, CallSheetTimeType, CallSheetTimePlusMinus, "
        "Asterisk, SecondTimePlusMinus) VALUES ('src-call', 'day-1', 'person', 0, "
        "'1970-01-01 07:30:00', 4, -15, '*', 30)");
    // This row makes the person a member of the department through his crew call; 'person' has no
    // crew call on day 2, so the copy has to create one before it can add the membership.
    sql.execute(
        "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
        "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID, "
        "AdditionalCrewFlag) VALUES ('src-member', 'src-dept', 'src-call', 'grip-title', 1)");
    CallSheetCopyChoice choice;
    choice.departmentalAdditionalCrew = true;
    ASSERT_EQ(fixture.copy(choice), CallSheetCopyResult::Copied);
    // Joins the settings into one text, in the order flag, call time, time type, first offset,
    // asterisk, second offset. In SQLite a NULL operand makes the whole || result NULL, so a
    // setting that was not copied fails the comparison. Only the leading 1 differs from the source
    // call.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT OwnCallFlag || ' ' || CallTime || ' ' || CallSheetTimeType || ' ' || "
                  "CallSheetTimePlusMinus || ' ' || Asterisk || ' ' || SecondTimePlusMinus FROM "
                  "tblScheduledParticipant WHERE StripBoardDayUUID = 'day-2' AND "
                  "ParticipantUUID = 'person' AND DeletedFlag = 0"),
              QStringLiteral("1 1970-01-01 07:30:00 4 -15 * 30"));
    // The crew call alone is not enough; the person must also be a member of the target
    // department, and only once.
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblScheduledDepartmentParticipant WHERE "
                            "ScheduledDepartmentUUID = 'dst-dept' AND AdditionalCrewFlag = 1"),
              1);
}

// Every grouping the target extra is left with no placed actor in goes after the copy, one made
// by hand and an earlier copy alike; the copies made by this run stay.
TEST(CallSheetCopyFromDayBeforeTest, EveryGroupingLeftWithoutAPlacedActorIsDeleted) {
    CopyFixture fixture;
    // A source grouping with nobody placed in it: its copy is unplaced from the start and yet must
    // survive the run that makes it.
    fixture.file().execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "Quantity) VALUES ('src-empty', 'src-extra', 4)");
    CallSheetCopyChoice groupings;
    groupings.extrasTimeGroupings = true;
    ASSERT_EQ(fixture.copy(groupings), CallSheetCopyResult::Copied);
    // Copies get new keys that the test can't know, so they are found by the key of the grouping
    // they were copied from.
    const char* copyOf =
        "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE "
        "CopiedFromScheduledExtraTimeUUID = ? AND DeletedFlag = 0";
    const QString held = fixture.file().queryText(copyOf, {QStringLiteral("src-time")});
    const QString empty = fixture.file().queryText(copyOf, {QStringLiteral("src-empty")});
    // An empty key would mean that no live copy exists, and the comparisons below would then be
    // made against blanks.
    ASSERT_FALSE(held.isEmpty());
    ASSERT_FALSE(empty.isEmpty());
    // The actor's place on the target day is kept under its own key and now refers to the copied
    // grouping instead of 'dst-held'.
    EXPECT_EQ(fixture.file().queryText("SELECT ScheduledExtraTimeUUID FROM "
                                       "tblScheduledExtraScheduledActor WHERE "
                                       "ScheduledExtraScheduledActorUUID = 'dst-place'"),
              held);
    // group_concat takes rows in the order it is given them, so the inner query sorts by key to
    // make the text predictable.
    const char* live =
        "SELECT group_concat(ScheduledExtraTimeUUID, ' ') FROM (SELECT "
        "ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE ScheduledExtraUUID "
        "= 'dst-extra' AND DeletedFlag = 0 ORDER BY ScheduledExtraTimeUUID)";
    QStringList both{held, empty};
    // Which of the two new keys sorts first is not known beforehand, so the expected list is
    // sorted in the same way as the query's.
    both.sort();
    // Only the two copies are live: 'dst-held' lost its actor to the copy and 'dst-hand-made'
    // never had one.
    EXPECT_EQ(fixture.file().queryText(live), both.join(QLatin1Char(' ')));
    // A second run deletes the first run's copy that nobody is placed in and makes it not again.
    ASSERT_EQ(fixture.copy(groupings), CallSheetCopyResult::Copied);
    // The copy of 'src-empty' still existed when the second run looked for earlier copies, so no
    // new one was made, and afterwards it was deleted for having no actor. The copy that holds the
    // actor stays.
    EXPECT_EQ(fixture.file().queryText(live), held);
}

// The regeneration's grouping of a type's extras, with nobody placed in it, is replaced by the
// copied grouping: the day asks for the 20 extras once, not 40.
TEST(CallSheetCopyFromDayBeforeTest, CopiedGroupingsReplaceTheTargetsUnplacedOnes) {
    // Uses the plain fixture, because here the target must have no placed actor at all.
    CallSheetFixture fixture;
    auto& sql = fixture.file();
    sql.execute("UPDATE tblStripBoardDay SET AccountingDayNumber = PhaseDayNumber");
    sql.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
        "VALUES ('src-extra', 'day-1', 'passers-by'), ('dst-extra', 'day-2', 'passers-by')");
    // Both groupings ask for 20, so the sum checked at the end is 40 if the old one is kept and 0
    // if both are deleted.
    sql.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "Quantity) VALUES ('src-time', 'src-extra', 20), ('dst-generated', 'dst-extra', 20)");
    CallSheetCopyChoice choice;
    choice.extrasTimeGroupings = true;
    // Without the copy helper of the other fixture the test opens the unit and commits it itself
    // before reading the file.
    UnitOfWork work(fixture.production());
    ASSERT_EQ(
        copyCallSheetFromDayBefore(fixture.production(), QStringLiteral("day-2"), choice, work),
        CallSheetCopyResult::Copied);
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(sql.queryInteger("SELECT SUM(Quantity) FROM tblScheduledExtraTime WHERE "
                               "ScheduledExtraUUID = 'dst-extra' AND DeletedFlag = 0"),
              20);
}

TEST(CallSheetCopyFromDayBeforeTest, WithoutADayBeforeNothingIsCopiedAndTheCallerIsTold) {
    CopyFixture fixture;
    // The day is third by phase day but has accounting day 0, so the two earlier days must not be
    // taken as its source.
    fixture.file().execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
        "AccountingDayNumber, WeatherNotes) VALUES ('off-day', 'board', 3, 0, 'Sunny')");
    // Loaded before the copy, so the weather notes checked afterwards are those of a record that
    // was in memory during the attempt.
    const StripBoardDayPtr offDay =
        getRecordForUUID<StripBoardDay>(fixture.production(), QStringLiteral("off-day"));
    ASSERT_TRUE(offDay);
    EXPECT_EQ(fixture.copy(CallSheetCopyChoice::mostLocationsShared(), QStringLiteral("off-day")),
              CallSheetCopyResult::NoDayBefore);
    EXPECT_EQ(offDay->weatherNotes(), QStringLiteral("Sunny"));
    // Nothing was copied, so nobody may be told of a copy.
    EXPECT_TRUE(fixture.heard.isEmpty());
    EXPECT_FALSE(callSheetCopySourceDay(fixture.production(), *offDay));
    // The counterpart to the check above: for day 2 the same lookup does find a day, and it is day
    // 1.
    const StripBoardDayPtr target = getRecordForUUID<StripBoardDay>(
        fixture.production(), QString::fromLatin1(CallSheetFixture::kDay2));
    const StripBoardDayPtr source = callSheetCopySourceDay(fixture.production(), *target);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->key(), QString::fromLatin1(CallSheetFixture::kDay1));
}

TEST(CallSheetCopyFromDayBeforeTest, TheDayHearsOfTheCopyOnceAfterCommit) {
    CopyFixture fixture;
    ASSERT_EQ(fixture.copy(CallSheetCopyChoice::mostLocationsShared()),
              CallSheetCopyResult::Copied);
    // Comparing with a list of one entry catches a missing signal, a repeated one and one for the
    // wrong day.
    EXPECT_EQ(fixture.heard, QStringList{QString::fromLatin1(CallSheetFixture::kDay2)});
    // The target's call time was NULL before the copy, so this value shows that listeners can read
    // the new data from the file when they are told.
    EXPECT_EQ(fixture.callTimeWhenHeard, QStringLiteral("1970-01-01 06:00:00"));
}

TEST(CallSheetCopyFromDayBeforeTest, AWriteRefusedPartWayLeavesFileAndMemoryAsTheyWere) {
    CopyFixture fixture;
    // Gives the source header values that the target lacks, so anything left over on the target
    // after the failure can be seen.
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET WeatherNotes = 'Rain', TemperatureHigh = 21 "
        "WHERE StripBoardDayUUID = 'day-1'");
    // This note gives the copy a row to insert into the table, which is what sets off the refusal.
    // It has to be written before the trigger exists, or the trigger would refuse it here.
    fixture.file().execute(
        "INSERT INTO tblCallSheetFooterNote (CallSheetFooterNoteUUID, StripBoardDayUUID, Page, "
        "Notes, SortOrder) VALUES ('footer-1', 'day-1', 1, 'Lunch at noon', 1)");
    // The footer notes are copied after the header and every department part.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblCallSheetFooterNote "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The target day held in the cache, as the call-sheet window holds it.
    RetainedRecords<StripBoardDay> days(
        fixture.production(), queryForKey(StripBoardDay::tableDef(), QStringLiteral("day-2")));
    ASSERT_EQ(days.size(), 1u);
    const StripBoardDayPtr target = days.list().front();
    // Confirms that a lookup by key hands out the very object held here; only then do the later
    // checks of target read the record that the copy worked on.
    ASSERT_EQ(getRecordForUUID<StripBoardDay>(fixture.production(), QStringLiteral("day-2")),
              target);
    // Counted after all set-up rows are in, so any difference comes from the copy.
    const qint64 rowsBefore = fixture.count(kRows);

    EXPECT_EQ(fixture.copy(CallSheetCopyChoice::mostLocationsShared()),
              CallSheetCopyResult::WriteFailed);
    EXPECT_EQ(fixture.count(kRows), rowsBefore);
    // The call time is NULL again as at the start, although the department parts are written
    // before the footer notes.
    EXPECT_EQ(fixture.file().queryText(CopyFixture::kTargetCallTime), QString());
    EXPECT_EQ(
        fixture.file().queryText("SELECT COALESCE(WeatherNotes, '') FROM tblStripBoardDay WHERE "
                                 "StripBoardDayUUID = 'day-2'"),
        QString());
    // Rolling back the file does not by itself restore objects in memory, so the record's own
    // values are checked apart from the row's.
    EXPECT_TRUE(target->weatherNotes().isEmpty());
    EXPECT_EQ(target->temperatureHigh(), 0);
    EXPECT_TRUE(fixture.heard.isEmpty());
}

}  // namespace
}  // namespace kestrin
