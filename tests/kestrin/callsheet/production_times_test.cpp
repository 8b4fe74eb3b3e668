// The production times of a day on a real file: a wrap time reaches the crew who wrap with that
// department (by title, or by department when the title says so) in one unit of work, and a
// write refused part-way keeps the day and the crew as they were in the file and in memory.

#include "kestrin/callsheet/production_times.h"

#include "call_sheet_fixture.h"
#include "kestrin/core/unit_of_work.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Builds a day with two departments and four crew members whose wrap settings differ, then sets
// the camera wrap time through ProductionTimes in one unit of work. The constructor seeds the file
// and hands the loaded day to times, which must happen before a time is set. setCameraWrap()
// writes and commits, and timesOut() shows from the file who received a time out. The day record
// is shared with times, so the tests can also compare memory with the file.
class TimesFixture : public CallSheetFixture {
public:
    TimesFixture()
        : day(production(), queryForKey(StripBoardDay::tableDef(), QString::fromLatin1(kDay1))) {
        // Camera has wrap type 3 and grip has 10. The titles below use the same numbers, and the
        // crew's results follow from how the two combine.
        file().execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DefaultWrapTimeType) "
            "VALUES ('camera', 'Camera', 1, 3), ('grip', 'Grip', 2, 10)");
        // Operator has 3 itself and gets the camera wrap. Loader has 10, which leaves the choice
        // to its department, and camera's 3 brings it the time too. Boom has 2 and is left out
        // although it belongs to camera. Key Grip's 10 leads to grip's own 10, which is not the
        // camera wrap either.
        file().execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title, DefaultWrapTimeType) VALUES ('operator', 'camera', "
            "'Operator', 3), ('loader', 'camera', 'Loader', 10), ('boom', 'camera', 'Boom', 2), "
            "('key-grip', 'grip', 'Key Grip', 10)");
        file().execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES ('sd-camera', 'day-1', 'camera'), "
            "('sd-grip', 'day-1', 'grip')");
        const char* crew[][3] = {{"ann", "sd-camera", "operator"},
                                 {"bo", "sd-camera", "loader"},
                                 {"cy", "sd-camera", "boom"},
                                 {"di", "sd-grip", "key-grip"}};
        for (const auto& member : crew) {
            const QString key = QLatin1String(member[0]);
            file().execute(
                "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
                "StripBoardDayUUID, ParticipantUUID) VALUES (?, 'day-1', ?)",
                {key, key});
            // This row ties a person to a department and a title, while the time out itself is
            // kept in tblScheduledParticipant. A wrap time has to pass through both tables to
            // reach someone.
            file().execute(
                "INSERT INTO tblScheduledDepartmentParticipant "
                "(ScheduledDepartmentParticipantUUID, ScheduledDepartmentUUID, "
                "ScheduledParticipantUUID, DepartmentParticipantTitleUUID) VALUES (?, ?, ?, ?)",
                {QStringLiteral("sdp-") + key, QLatin1String(member[1]), key,
                 QLatin1String(member[2])});
        }
        times.setStripBoardDay(day.list().front());
    }
    // The && leaves the unit of work uncommitted when setTime() fails, so a refusal part-way can't
    // be saved in part.
    bool setCameraWrap(const QString& stored) {
        UnitOfWork work(production());
        return times.setTime(ProductionTimes::Field::CameraWrap, stored,
                             ProductionTimes::Entry::Typed, work) &&
               work.commit();
    }
    // Whether each crew member has a time out.
    QString timesOut() {
        // SQLite gives 1 or 0 for the comparison, and COALESCE makes NULL count as no time. The
        // inner ORDER BY fixes the order of the names, so the result can be compared as one text.
        return file().queryText(
            "SELECT group_concat(ScheduledParticipantUUID || '=' || (COALESCE(TimeOut, '') <> ''), "
            "' ') "
            "FROM (SELECT * FROM tblScheduledParticipant ORDER BY ScheduledParticipantUUID)");
    }

    RetainedRecords<StripBoardDay> day;
    // Declared after day, and given its record only at the end of the constructor.
    ProductionTimes times{production()};
};

TEST(ProductionTimesOperationTest, AWrapTimeReachesTheCrewWhoWrapWithThatDepartment) {
    TimesFixture fixture;
    ASSERT_TRUE(fixture.setCameraWrap(QStringLiteral("19:45:00")));
    EXPECT_EQ(fixture.day.list().front()->cameraWrapTime(), QStringLiteral("19:45:00"));
    // ann gets the time by title and bo through the department. cy and di wrap by other settings
    // and stay without one.
    EXPECT_EQ(fixture.timesOut(), QStringLiteral("ann=1 bo=1 cy=0 di=0"));
}

TEST(ProductionTimesOperationTest, AWriteRefusedPartWayKeepsTheDayAndTheCrew) {
    TimesFixture fixture;
    // Only bo's row is refused, so the writes to the day and to ann are not stopped by the trigger
    // itself. That they are missing afterwards shows the unit of work holds them together.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblScheduledParticipant "
        "WHEN NEW.ScheduledParticipantUUID = 'bo' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(fixture.setCameraWrap(QStringLiteral("19:45:00")));
    // The day record must lose the new time as well, or the screen would show a wrap time that the
    // file doesn't have.
    EXPECT_EQ(fixture.day.list().front()->cameraWrapTime(), QString());
    EXPECT_EQ(fixture.file().queryText("SELECT COALESCE(CameraWrapTime, '') FROM "
                                       "tblStripBoardDay WHERE StripBoardDayUUID = 'day-1'"),
              QString());
    EXPECT_EQ(fixture.timesOut(), QStringLiteral("ann=0 bo=0 cy=0 di=0"));
}

}  // namespace
}  // namespace kestrin
