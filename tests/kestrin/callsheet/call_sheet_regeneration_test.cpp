// The regeneration of a shoot day's call-sheet rows from its strips, on real files: extras, cast,
// crew, additional crew and department items; what it keeps; that a second run on an unchanged
// day writes nothing; and that a day it can't read or a write that fails leaves everything as it
// was.

#include "kestrin/callsheet/call_sheet_regeneration.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::LogCapture;
using tarvo::test::StripsFixture;

// A shoot day of board A with two strips, each with a camera section, and the departments and
// titles the tests book on them.
class RegenerationDay : public ::testing::Test {
protected:
    // Only camera gets strip sections here. Grip and electric exist with a title each but stand on
    // no strip, so a test that wants a block for them has to add a section or a crew request
    // itself.
    void SetUp() override {
        day = fixture.addDay(fixture.boardA, 1);
        camera = fixture.addDepartment(QStringLiteral("Camera"), 1);
        grip = fixture.addDepartment(QStringLiteral("Grip"), 2);
        electric = fixture.addDepartment(QStringLiteral("Electric"), 3);
        // A rule of 2 and an offset of -15 give camera's block values that differ from an unset
        // one. The crew test reads them back as 2 * 100 - 15 = 185.
        file().execute(
            "UPDATE tblDepartment SET CallSheetTimeType = 2, CallSheetTimePlusMinus = "
            "-15 WHERE DepartmentUUID = ?",
            {camera});
        // One title per department, each with a different time type (3, 2 and 0), so a call's type
        // shows which title it was taken from.
        file().execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title, SortOrder, CallSheetTimeType) VALUES ('operator', ?, "
            "'Operator', 1, 3), ('key-grip', ?, 'Key Grip', 1, 2), ('best-boy', ?, 'Best Boy', 1, "
            "0)",
            {camera, grip, electric});
        // Index i of strips and of cameraSections belong together: cameraSections.at(1) is the
        // camera section of strips.at(1). The helpers below take this zero-based index, while the
        // position on the day starts at 1.
        for (int i = 0; i < 2; ++i) {
            const auto strip = fixture.addStrip(QString::number(i + 1));
            strips << strip->key();
            fixture.place(strip->key(), day, i + 1);
            cameraSections << fixture.addStripDepartment(strip->key(), camera);
        }
    }

    Production& production() { return fixture.production(); }
    tarvo::test::ProductionFile& file() { return fixture.file(); }
    // Returns whatever single number the query selects, so the tests also use it to read a
    // quantity or a time type. Two columns are often packed into one number, as in Quantity * 10 +
    // MaximumQuantity.
    qint64 count(const char* sql, const QStringList& values = {}) {
        return fixture.count(sql, values);
    }
    qint64 changeLogRows() { return count("SELECT COUNT(*) FROM tblDataChangeLog"); }
    // Works on the day member as it stands at the call, which lets a test point the same helper at
    // another day by assigning to it.
    CallSheetRegeneration regenerate(bool deleteDepartments = true) {
        return updateCallSheetDataForStripBoardDayUUID(production(), day, deleteDepartments);
    }
    // Every row of the daily-schedule tables, live or not, as one number.
    qint64 scheduleRows() {
        qint64 rows = 0;
        for (const char* table :
             {"tblScheduledActor", "tblScheduledDepartment", "tblScheduledParticipant",
              "tblScheduledDepartmentParticipant", "tblScheduledDepartmentItem",
              "tblScheduledDepartmentAdditionalCrew", "tblScheduledExtra", "tblScheduledExtraTime",
              "tblScheduledExtraScheduledActor"}) {
            // The filter limits the sum to rows whose DeletedFlag is 0, so a row deleted by its
            // flag lowers the result although it is still in the table.
            const QByteArray sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DeletedFlag = 0")
                                       .arg(QString::fromLatin1(table))
                                       .toUtf8();
            // The bytes are held in a named variable because constData() points into them and has
            // to stay valid for the whole call.
            rows += count(sql.constData());
        }
        return rows;
    }
    // The key is built from strip index and type, so one type can be added once per strip. Adding
    // "crowd" to strips 0 and 1 gives the keys se-0-crowd and se-1-crowd.
    void addExtras(int strip, const char* type, const char* quantity) {
        file().execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired) VALUES (?, ?, ?, ?)",
            {QStringLiteral("se-%1-%2").arg(strip).arg(QString::fromLatin1(type)), strips.at(strip),
             QString::fromLatin1(type), QString::fromLatin1(quantity)});
    }
    // The key joins section and equipment: the same equipment on two sections makes two bookings,
    // which is how the tests get quantities to sum.
    void addSpecialEquipment(const QString& section, const char* equipment, const char* quantity) {
        file().execute(
            "INSERT INTO tblStripDepartmentSpecialEquipment "
            "(StripDepartmentSpecialEquipmentUUID, StripDepartmentUUID, "
            "SpecialEquipmentUUID, Quantity) VALUES (?, ?, ?, ?)",
            {section + QLatin1Char('-') + QString::fromLatin1(equipment), section,
             QString::fromLatin1(equipment), QString::fromLatin1(quantity)});
    }
    // Makes the actor, the character and the character's place on one strip together. Calling it
    // twice for one actor would insert the same actor key again, so a second character or a second
    // strip needs its own insert.
    void castActor(const char* actor, const char* character, int strip, bool standIn) {
        file().execute(
            "INSERT INTO tblActor (ActorUUID, LastName, HasStandInFlag) VALUES (?, ?, ?)",
            {actor, actor, standIn ? "1" : "0"});
        file().execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, ActorUUID) "
            "VALUES (?, '1', ?)",
            {character, actor});
        file().execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, "
            "CharacterUUID) VALUES (?, ?, ?)",
            {QString::fromLatin1(character) + QStringLiteral("-on-strip"), strips.at(strip),
             character});
    }

    StripsFixture fixture;
    QString day;
    QString camera;
    QString grip;
    QString electric;
    QStringList strips;
    QStringList cameraSections;
};

TEST_F(RegenerationDay, ExtrasOfOneTypeGetOneGroupWhoseQuantityStays) {
    addExtras(0, "crowd", "10");
    addExtras(1, "crowd", "25");
    RetainedRecords<StripExtra> stripExtras(production());
    retainStripExtrasForStripBoardDayUUID(production(), stripExtras.list(), day);
    ASSERT_EQ(stripExtras.size(), 2u);
    // Which of the two strip extras comes first is decided by the list's order, not by the test.
    // Reading the quantity from the front record keeps the expectation right whether it is 10 or
    // 25.
    const qint64 firstQuantity = stripExtras.front()->quantityRequired();
    stripExtras.release();

    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledExtra WHERE ExtraTypeUUID = 'crowd'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledExtraTime"), 1);
    EXPECT_EQ(count("SELECT Quantity FROM tblScheduledExtraTime"), firstQuantity);
    // 40 is neither of the starting quantities, so a run that refreshed the existing time row from
    // the strips would show up both in written() and in the quantity read next.
    file().execute("UPDATE tblStripExtra SET QuantityRequired = 40");
    EXPECT_EQ(regenerate().written(), 0);
    EXPECT_EQ(count("SELECT Quantity FROM tblScheduledExtraTime"), firstQuantity);

    // The type leaves the strips: its extra goes under a group of its own.
    file().execute("UPDATE tblStripExtra SET DeletedFlag = 1");
    // The result counts one deletion although two rows go: the time row is taken along with its
    // extra and isn't counted separately.
    EXPECT_EQ(regenerate().deleted, 1);
    EXPECT_EQ(fixture.deletedCount("tblScheduledExtra"), 1);
    EXPECT_EQ(fixture.deletedCount("tblScheduledExtraTime"), 1);
}

// The booking ties actor dee to the extra type on this day. A run turns it into a scheduled actor
// of type 2 and a link from that actor's row to the extra's time row.
TEST_F(RegenerationDay, ActorsCastAsAnExtraAreLinkedWhileTheyAreBookedAsIt) {
    addExtras(0, "crowd", "10");
    file().execute(
        "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
        "StripBoardDayUUID, ExtraTypeUUID, ActorUUID) VALUES ('booking', ?, 'crowd', 'dee')",
        {day});
    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledActor WHERE ShootDayActorType = 2 AND "
                    "ActorUUID = 'dee'"),
              1);
    // The join drops a link whose time row doesn't exist, so a count of 1 also shows that the link
    // points at a real row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledExtraScheduledActor JOIN "
                    "tblScheduledExtraTime USING (ScheduledExtraTimeUUID)"),
              1);
    EXPECT_EQ(regenerate().written(), 0);

    // Only the booking goes; the strip still asks for the crowd. The link and the actor's row must
    // therefore be deleted while the scheduled extra stays live.
    file().execute("UPDATE tblStripBoardDayExtraTypeActor SET DeletedFlag = 1");
    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(fixture.deletedCount("tblScheduledExtraScheduledActor"), 1);
    EXPECT_EQ(fixture.deletedCount("tblScheduledActor"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledExtra WHERE DeletedFlag = 0"), 1);
}

TEST_F(RegenerationDay, AdditionalCrewOfOneTitleGivesOneLineKeptOnceOverridden) {
    // The same title is asked for twice, by the day itself (2) and by a strip's section (3). Both
    // requests must end in one line.
    file().execute(
        "INSERT INTO tblAdditionalCrew (AdditionalCrewUUID, StripBoardDayUUID, "
        "DepartmentParticipantTitleUUID, Quantity) VALUES ('asked', ?, 'best-boy', 2)",
        {day});
    file().execute(
        "INSERT INTO tblStripDepartmentAdditionalCrew (StripDepartmentAdditionalCrewUUID, "
        "StripDepartmentUUID, DepartmentParticipantTitleUUID, Quantity) VALUES ('strip-asks', ?, "
        "'best-boy', 3)",
        {cameraSections.at(0)});
    fixture.publish();

    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartmentAdditionalCrew"), 1);
    // The quantity is the sum of the requests and the maximum is the largest single one: 2 + 3 = 5
    // and 3, packed as 5 * 10 + 3 = 53. Source 1 marks a generated line.
    EXPECT_EQ(count("SELECT Quantity * 10 + MaximumQuantity FROM "
                    "tblScheduledDepartmentAdditionalCrew WHERE Source = 1"),
              53);
    // Electric is on no strip: its block is there only for the line. It is kept from run to run,
    // not deleted as a department of no strip and made again: deleting it would take the user's
    // overridden and hand-added lines and the crew called in it with it at every refresh.
    const QString electricBlock = file().queryText(
        "SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE DepartmentUUID = ?",
        {electric});
    ASSERT_FALSE(electricBlock.isEmpty());
    // SetUp gives electric no time rule, so its block carries 0, unlike camera's 2.
    EXPECT_EQ(count("SELECT CallSheetTimeType FROM tblScheduledDepartment WHERE "
                    "DepartmentUUID = ?",
                    {electric}),
              0);

    // A second run on the unchanged day writes no row and no change-log row.
    const qint64 rows = scheduleRows();
    const qint64 logged = changeLogRows();
    const CallSheetRegeneration second = regenerate();
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(second.written(), 0);
    EXPECT_EQ(scheduleRows(), rows);
    EXPECT_EQ(changeLogRows(), logged);
    EXPECT_EQ(fixture.deletedCount("tblScheduledDepartment"), 0);

    // Overridden by the user: later runs leave its number, whatever the requests become.
    file().execute(
        "UPDATE tblScheduledDepartmentAdditionalCrew SET Quantity = 7, "
        "CallSheetOverrideFlag = 1");
    // With this request at 4 a fresh sum would again be 4 + 3 = 7, so the maximum is what tells
    // the cases apart: the kept line reads 73, a recomputed one would read 74.
    file().execute("UPDATE tblAdditionalCrew SET Quantity = 4");
    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT Quantity * 10 + MaximumQuantity FROM "
                    "tblScheduledDepartmentAdditionalCrew WHERE DeletedFlag = 0"),
              73);
    // Counted without a DeletedFlag filter, so a line that had been deleted and made again would
    // give 2 here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartmentAdditionalCrew"), 1);
}

TEST_F(RegenerationDay, AGeneratedLineFollowsItsRequestsAndGoesWithThem) {
    file().execute(
        "INSERT INTO tblStripDepartmentAdditionalCrew (StripDepartmentAdditionalCrewUUID, "
        "StripDepartmentUUID, DepartmentParticipantTitleUUID, Quantity) VALUES ('a', ?, "
        "'operator', 2), ('b', ?, 'operator', 1)",
        {cameraSections.at(0), cameraSections.at(1)});
    EXPECT_TRUE(regenerate().succeeded);
    // Two camera sections ask for 2 and 1 operators: the sum is 3 and the largest request 2, hence
    // 32.
    EXPECT_EQ(count("SELECT Quantity * 10 + MaximumQuantity FROM "
                    "tblScheduledDepartmentAdditionalCrew"),
              32);
    file().execute(
        "UPDATE tblStripDepartmentAdditionalCrew SET Quantity = 4 WHERE "
        "StripDepartmentAdditionalCrewUUID = 'b'");
    // The requests are now 2 and 4, so the line becomes 6 with a maximum of 4, read as 64. One
    // update and no second row means the existing line was changed in place.
    EXPECT_EQ(regenerate().updated, 1);
    EXPECT_EQ(count("SELECT Quantity * 10 + MaximumQuantity FROM "
                    "tblScheduledDepartmentAdditionalCrew"),
              64);
    file().execute("UPDATE tblStripDepartmentAdditionalCrew SET DeletedFlag = 1");
    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(fixture.deletedCount("tblScheduledDepartmentAdditionalCrew"), 1);
    // Its block stays: camera is on the strips.
    EXPECT_EQ(fixture.deletedCount("tblScheduledDepartment"), 0);
}

TEST_F(RegenerationDay, CrewBookedOnTheStripsGetOneCallAndOneAssignmentPerDepartment) {
    const QString kim = fixture.addParticipant(QStringLiteral("Kim"), QStringLiteral("Lind"));
    const QString lee = fixture.addParticipant(QStringLiteral("Lee"), QStringLiteral("Aho"));
    fixture.addMembership(kim, fixture.mainUnitUUID, camera);
    fixture.addMembership(kim, fixture.mainUnitUUID, grip);
    // Kim has one membership per department, and the title is set on the membership: operator in
    // camera, key-grip in grip.
    file().execute(
        "UPDATE tblUnitParticipant SET DepartmentParticipantTitleUUID = CASE "
        "DepartmentUUID WHEN ? THEN 'operator' ELSE 'key-grip' END",
        {camera});
    const QString gripSection = fixture.addStripDepartment(strips.at(1), grip);
    // Kim's call takes the rule of the title of whichever booking comes first: make both agree.
    file().execute("UPDATE tblDepartmentParticipantTitle SET CallSheetTimeType = 3");
    // Kim ends up with three bookings in two departments. They collapse to one call for the person
    // and one assignment for each department, so the two camera bookings share an assignment.
    fixture.addCrew(fixture.boardA, cameraSections.at(0), kim);
    fixture.addCrew(fixture.boardA, cameraSections.at(1), kim);
    fixture.addCrew(fixture.boardA, gripSection, kim);
    // Lee has no membership in the board's unit: a crew call without an assignment.
    fixture.addCrew(fixture.boardA, cameraSections.at(0), lee);
    // Booked on the other board: not this day's crew.
    fixture.addCrew(fixture.boardB, cameraSections.at(0), lee);

    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT CallSheetTimeType FROM tblScheduledParticipant WHERE "
                    "ParticipantUUID = ?",
                    {kim}),
              3);
    // Without a membership there is no title to take a time rule from, so Lee's call has type 0.
    // The count of 1 also shows that the booking on the other board added no second call.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledParticipant WHERE ParticipantUUID = ? AND "
                    "CallSheetTimeType = 0",
                    {lee}),
              1);
    // Both assignments are Kim's, camera and grip. Lee would make it 3 if a booking without a
    // membership got one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartmentParticipant"), 2);
    // Camera and grip have sections on the strips; electric has neither a section nor a request in
    // this test and so gets no block.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartment"), 2);
    EXPECT_EQ(count("SELECT CallSheetTimeType * 100 + CallSheetTimePlusMinus FROM "
                    "tblScheduledDepartment WHERE DepartmentUUID = ?",
                    {camera}),
              185);
    EXPECT_EQ(regenerate().written(), 0);

    // Taking the bookings off the strips removes nothing.
    file().execute("UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1");
    EXPECT_EQ(regenerate().written(), 0);
    EXPECT_EQ(fixture.deletedCount("tblScheduledParticipant"), 0);
}

TEST_F(RegenerationDay, DepartmentItemsSumTheirBookingsAndShareOneSortOrder) {
    // A block of another day with an item at sort order 6. New items are numbered past the highest
    // order in the table, whichever day it belongs to, so this run's items must get 7.
    file().execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
        "DepartmentUUID) VALUES ('elsewhere', 'other-day', ?)",
        {camera});
    file().execute(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID, SortOrder) VALUES ('old', 'elsewhere', 6)");
    // The crane is booked on both sections and the dolly on one, so the crane's line has to sum 2
    // + 2 = 4 with a maximum of 2, read below as 42.
    addSpecialEquipment(cameraSections.at(0), "crane", "2");
    addSpecialEquipment(cameraSections.at(1), "crane", "2");
    addSpecialEquipment(cameraSections.at(1), "dolly", "1");
    // A section of a department that is gone has no block on the day.
    file().execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, DeletedFlag) VALUES "
        "('gone', 'Gone', 1)");
    const QString goneSection = fixture.addStripDepartment(strips.at(0), QStringLiteral("gone"));
    addSpecialEquipment(goneSection, "wind-machine", "1");

    // The capture has to exist before the run, because the message about the skipped wind machine
    // is logged during it.
    LogCapture log;
    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT Quantity * 10 + MaximumQuantity FROM tblScheduledDepartmentItem "
                    "WHERE SpecialEquipmentUUID = 'crane'"),
              42);
    // Crane and dolly are both made in this run and take the same number, rather than 7 and 8.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SortOrder) FROM tblScheduledDepartmentItem WHERE "
                    "Source = 1"),
              1);
    EXPECT_EQ(count("SELECT SortOrder FROM tblScheduledDepartmentItem WHERE Source = 1"), 7);
    // The wind machine's section has no block to hang an item on. The second condition catches an
    // item written with an empty block key instead of being left out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartmentItem WHERE "
                    "SpecialEquipmentUUID = 'wind-machine' OR ScheduledDepartmentUUID = ''"),
              0);
    // The skipped equipment is named in the log, and the run still counts as a success.
    EXPECT_TRUE(log.contains(QStringLiteral("wind-machine")));
    EXPECT_EQ(regenerate().written(), 0);

    // A hand-made line of an equipment stands in for the generated one; an edited line stays.
    file().execute(
        "UPDATE tblScheduledDepartmentItem SET Source = 2 WHERE "
        "SpecialEquipmentUUID = 'dolly'");
    file().execute("UPDATE tblStripDepartmentSpecialEquipment SET Quantity = 5");
    file().execute(
        "UPDATE tblStripDepartmentSpecialEquipment SET DeletedFlag = 1 WHERE "
        "SpecialEquipmentUUID = 'dolly'");
    EXPECT_TRUE(regenerate().succeeded);
    // Both crane bookings are now 5, so the generated line follows them to a sum of 10 and a
    // maximum of 5: 10 * 10 + 5 = 105.
    EXPECT_EQ(count("SELECT Quantity * 10 + MaximumQuantity FROM tblScheduledDepartmentItem "
                    "WHERE SpecialEquipmentUUID = 'crane'"),
              105);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartmentItem WHERE "
                    "SpecialEquipmentUUID = 'dolly' AND DeletedFlag = 0"),
              1);
}

TEST_F(RegenerationDay, CastRowsFollowTheDaysCharactersAndStandInFlags) {
    // These two times are what new cast rows start from: the rehearsal time sets the rehearsal
    // flag and time, the shoot call the ready time.
    file().execute(
        "UPDATE tblStripBoardDay SET RehearsalTime = '1970-01-01 07:00:00', "
        "ShootCallTime = '1970-01-01 08:00:00'");
    castActor("anna", "nurse", 0, true);
    // Anna plays a second character on the other strip. Cast rows are per actor, so the two
    // characters must still give one row.
    file().execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, ActorUUID) VALUES "
        "('doctor', '2', 'anna')");
    file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
        "('doctor-on-strip', ?, 'doctor')",
        {strips.at(1)});
    // This actor has a cast row but no character on the day's strips. The run deletes the row even
    // though it carries notes.
    file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, Notes) VALUES ('left', ?, 'gone-actor', 1, 'was here')",
        {day});

    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledActor WHERE ActorUUID = 'anna' AND "
                    "ShootDayActorType = 1 AND RehearsalFlag = 1 AND ReadyTimeType = 1 AND "
                    "RehearsalTime = '1970-01-01 07:00:00' AND "
                    "ReadyTime = '1970-01-01 08:00:00'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledExtraTime WHERE SpecialtyType = 1 AND "
                    "DeletedFlag = 0"),
              1);
    EXPECT_EQ(fixture.deletedCount("tblScheduledActor"), 1);

    // A changed call time never touches an existing row; a cleared flag takes the stand-in.
    file().execute("UPDATE tblStripBoardDay SET ShootCallTime = '1970-01-01 09:00:00'");
    file().execute("UPDATE tblActor SET HasStandInFlag = 0, HasPhotoDoubleFlag = 1");
    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledActor WHERE ReadyTime = "
                    "'1970-01-01 08:00:00' AND DeletedFlag = 0"),
              1);
    EXPECT_EQ(count("SELECT SpecialtyType FROM tblScheduledExtraTime WHERE DeletedFlag = 0"), 2);
    EXPECT_EQ(regenerate().written(), 0);
}

TEST_F(RegenerationDay, AnActorOnHoldKeepsARowOfTheirOwn) {
    // Bo works on days 1 and 3 of the board; day 2, a working weekday, is a hold day.
    file().execute(
        "INSERT INTO tblUnitCalendar (UnitCalendarUUID, UnitUUID, CalendarPhaseUUID, FromDate, "
        "ToDate, MondayFlag, TuesdayFlag, WednesdayFlag, ThursdayFlag, FridayFlag, "
        "MainUnitCalendarFlag) SELECT 'weekdays', ?, CalendarPhaseUUID, '2025-03-03 00:00:00', "
        "'2025-03-31 00:00:00', 1, 1, 1, 1, 1, 1 FROM tblCalendarPhase",
        {fixture.mainUnitUUID});
    const QString second = fixture.addDay(fixture.boardA, 2);
    const QString third = fixture.addDay(fixture.boardA, 3);
    const auto laterStrip = fixture.addStrip(QStringLiteral("3"));
    fixture.place(laterStrip->key(), third, 1);
    castActor("bo", "porter", 0, false);
    // The same character on day 3's strip gives Bo work on both sides of day 2; with only the
    // first work day there would be nothing to hold for.
    file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) "
        "VALUES ('porter-later', ?, 'porter')",
        {laterStrip->key()});
    const QString earlier = day;
    // From here regenerate() runs on day 2, which has no strips of its own, so Bo's row can come
    // from nothing but the hold.
    day = second;

    EXPECT_TRUE(regenerate().succeeded);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledActor WHERE StripBoardDayUUID = ? AND "
                    "ActorUUID = 'bo' AND ShootDayActorType = 1 AND RehearsalFlag = 0 AND "
                    "ReadyTimeType = 0",
                    {second}),
              1);
    // The note stands for a user's edit. A run that replaced the hold row would lose it and report
    // a write.
    file().execute("UPDATE tblScheduledActor SET Notes = 'on hold' WHERE StripBoardDayUUID = ?",
                   {second});
    EXPECT_EQ(regenerate().written(), 0);

    // No longer on hold once the later work day is gone: the row goes.
    file().execute("UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                   {third});
    EXPECT_EQ(regenerate().deleted, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledActor WHERE StripBoardDayUUID = ? AND "
                    "DeletedFlag = 0",
                    {second}),
              0);
    day = earlier;
}

TEST_F(RegenerationDay, WithoutDeletingDepartmentsABlockThatLeftTheStripsStays) {
    const QString gripSection = fixture.addStripDepartment(strips.at(1), grip);
    EXPECT_TRUE(regenerate().succeeded);
    // A line with source 2 inside grip's block. It shows that pruning a department also takes what
    // was added to its block by hand.
    file().execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID, Quantity, Source) SELECT "
        "'by-hand', ScheduledDepartmentUUID, 'key-grip', 1, 2 FROM tblScheduledDepartment WHERE "
        "DepartmentUUID = ?",
        {grip});
    file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                   {gripSection});

    // The same unchanged day is run twice with different arguments: false leaves grip's block
    // alone, true then removes it.
    EXPECT_EQ(regenerate(false).written(), 0);
    EXPECT_EQ(fixture.deletedCount("tblScheduledDepartment"), 0);
    const CallSheetRegeneration pruned = regenerate(true);
    // The block and its hand-made line are both deleted, but the count is 1, because rows that go
    // along with their parent aren't counted.
    EXPECT_EQ(pruned.deleted, 1);
    EXPECT_EQ(fixture.deletedCount("tblScheduledDepartment"), 1);
    EXPECT_EQ(fixture.deletedCount("tblScheduledDepartmentAdditionalCrew"), 1);
}

TEST_F(RegenerationDay, ADayOrBoardThatCantBeReadIsLeftAloneAndSaysSo) {
    LogCapture log;
    const CallSheetRegeneration missing =
        updateCallSheetDataForStripBoardDayUUID(production(), QStringLiteral("no-day"), true);
    EXPECT_FALSE(missing.succeeded);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("no-day")));
    // The day itself is still live here; it is its board that can't be found, and the error has to
    // name that instead of the day.
    file().execute("UPDATE tblStripBoard SET DeletedFlag = 1 WHERE StripBoardUUID = ?",
                   {fixture.boardA});
    const CallSheetRegeneration boardGone = regenerate();
    EXPECT_FALSE(boardGone.succeeded);
    EXPECT_TRUE(boardGone.error.contains(QStringLiteral("stripboard")));
    EXPECT_EQ(scheduleRows(), 0);
    // One message for each of the two failed runs, so a failure is both returned to the caller and
    // logged.
    EXPECT_EQ(log.count(QStringLiteral("was not regenerated")), 2);
}

TEST_F(RegenerationDay, AWriteThatFailsUndoesTheWholeRun) {
    // The extra, the equipment and the crew request give several steps something to write before
    // the refused insert, so there is work to undo.
    addExtras(0, "crowd", "10");
    addSpecialEquipment(cameraSections.at(0), "crane", "2");
    file().execute(
        "INSERT INTO tblAdditionalCrew (AdditionalCrewUUID, StripBoardDayUUID, "
        "DepartmentParticipantTitleUUID, Quantity) VALUES ('asked', ?, 'best-boy', 2)",
        {day});
    fixture.publish();
    // The last step's insert fails after every other step wrote.
    file().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblScheduledDepartmentItem BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");

    const CallSheetRegeneration failed = regenerate();
    EXPECT_FALSE(failed.succeeded);
    // The count is 0 although earlier steps had written rows, since none of them remain in the
    // file.
    EXPECT_EQ(failed.written(), 0);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(scheduleRows(), 0);
    EXPECT_EQ(changeLogRows(), 0);
    // The rollback has to reach the records in memory as well. A block left in the cache would be
    // found by the next run although the file has no such row.
    EXPECT_TRUE(production().cache(ScheduledDepartment::tableDef()).isEmpty());

    file().execute("DROP TRIGGER refuse");
    const CallSheetRegeneration retried = regenerate();
    EXPECT_TRUE(retried.succeeded);
    // Camera comes from the strips and electric from the best-boy request. The retry uses the same
    // production, so it also shows that the failed run left nothing behind that gets in its way.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartment"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScheduledDepartmentItem"), 1);
}

}  // namespace
}  // namespace kestrin
