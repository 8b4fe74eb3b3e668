// The camera-roll and sound-roll texts of a shoot day on a real production file with the
// script-supervisor tables.

#include "calendar_fixture.h"

#include "kestrin/calendar/strip_board_day_rolls.h"
#include "kestrin/continuity/roll_order.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// Builds the chain of rows the roll texts are read from: a day has shots, a shot has takes, a take
// has camera settings, and a setting has clips, which name the rolls. Tests add rolls and clips,
// then compare the whole text.
class DayRolls : public testing::Test {
protected:
    DayRolls() {
        // This has to come first: the inserts below and in the helpers need these tables.
        SchedulingDatabaseTables::createInitialOskelarTables(fixture.file().database());
        day = fixture.addDay(1);
        // The sort order puts camera type A ahead of B in the text.
        fixture.file().execute(
            "INSERT INTO tblCameraType (CameraTypeUUID, SortOrder) "
            "VALUES ('A', 1), ('B', 2)");
    }
    // One clip of a new shot of the day (or of the given day).
    void addClip(const QString& cameraRollUUID, const QString& soundRoll,
                 const QString& shotType = QStringLiteral("MS"), const QString& onDay = QString()) {
        // The counter gives each clip its own shot, take and setting keys, so the fixed prefixes
        // do not collide within a test.
        const QString n = QString::number(++m_count);
        fixture.file().execute(
            "INSERT INTO tblShot (ShotUUID, StripBoardDayUUID, ShotType) "
            "VALUES (?, ?, ?)",
            {QStringLiteral("shot") + n, onDay.isEmpty() ? day : onDay, shotType});
        fixture.file().execute("INSERT INTO tblTake (TakeUUID, ShotUUID) VALUES (?, ?)",
                               {QStringLiteral("take") + n, QStringLiteral("shot") + n});
        fixture.file().execute(
            "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID) VALUES (?, ?)",
            {QStringLiteral("setting") + n, QStringLiteral("take") + n});
        // The camera roll is stored as a key and the sound roll as plain text. Either may be
        // empty, which stands for a clip whose roll has not been entered.
        fixture.file().execute(
            "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, "
            "CameraRollUUID, SoundRoll) VALUES (?, ?, ?, ?)",
            {QStringLiteral("clip") + n, QStringLiteral("setting") + n, cameraRollUUID, soundRoll});
    }
    void addRoll(const QString& key, const QString& type, const QString& number) {
        fixture.file().execute(
            "INSERT INTO tblCameraRoll (CameraRollUUID, CameraTypeUUID, "
            "RollNumber) VALUES (?, ?, ?)",
            {key, type, number});
    }
    QString cameraText(bool otherUnits = false) {
        return cameraRollsForReportForStripBoardDayUUID(fixture.production(), day, otherUnits);
    }

    CalendarFixture fixture;
    QString day;
    int m_count = 0;
};

TEST_F(DayRolls, RunsOfRollsPerCameraType) {
    // There is no A004, so the run ends at A003 and A005 stands alone after a comma.
    for (const char* number : {"A001", "A002", "A003", "A005"}) {
        addRoll(QString::fromLatin1(number), QStringLiteral("A"), QString::fromLatin1(number));
    }
    addRoll(QStringLiteral("B001"), QStringLiteral("B"), QStringLiteral("B001"));
    addRoll(QStringLiteral("B002"), QStringLiteral("B"), QStringLiteral("B002"));
    // The clips come out of order and A002 comes twice. The text must still be sorted, with each
    // roll counted once and two spaces between camera types.
    for (const char* roll : {"B002", "A003", "A001", "A005", "B001", "A002", "A002"}) {
        addClip(QString::fromLatin1(roll), QStringLiteral("S1"));
    }
    EXPECT_EQ(cameraText(), QStringLiteral("A001-A003, A005  B001-B002"));
    // A wild track without a camera roll leaves the text as it was. The same gap on an MS shot,
    // below, adds the star.
    addClip(QString(), QStringLiteral("S1"), QStringLiteral("wild track"));
    EXPECT_EQ(cameraText(), QStringLiteral("A001-A003, A005  B001-B002"));
    addClip(QString(), QStringLiteral("S1"));
    EXPECT_EQ(cameraText(), QStringLiteral("A001-A003, A005  B001-B002 *"));
}

TEST_F(DayRolls, SoundRollsWithoutNumbersFirst) {
    // The repeated 2 is listed once and the empty roll becomes the star. SR1 goes ahead of the
    // plain numbers, and 2 comes before 10 because they are compared as numbers. Here a wild track
    // with no sound roll does earn the star.
    for (const char* roll : {"10", "2", "SR1", "2", ""}) {
        addClip(QString(), QString::fromLatin1(roll), QStringLiteral("WILD TRACK"));
    }
    EXPECT_EQ(soundRollsForReportForStripBoardDayUUID(fixture.production(), day, false),
              QStringLiteral("SR1, 2, 10 *"));
}

TEST_F(DayRolls, OtherUnitsOnlyWithinAReportGroup) {
    addRoll(QStringLiteral("A001"), QStringLiteral("A"), QStringLiteral("A001"));
    addRoll(QStringLiteral("B001"), QStringLiteral("B"), QStringLiteral("B001"));
    const QString otherBoard =
        fixture.addStripBoard(fixture.addUnit(QStringLiteral("Second"), 2), fixture.calendarUUID);
    const QString otherDay = fixture.addDay(1, otherBoard);
    addClip(QStringLiteral("A001"), QStringLiteral("1"));
    // The second unit's day has its own clip on a B roll, so its roll is easy to tell apart in the
    // text.
    addClip(QStringLiteral("B001"), QStringLiteral("2"), QStringLiteral("MS"), otherDay);
    // Neither day is in a report group: each counts alone.
    EXPECT_EQ(cameraText(true), QStringLiteral("A001"));
    // Both days are put in group 4, which is what joins them.
    fixture.file().execute("UPDATE tblStripBoardDay SET ReportGroup = 4");
    // The update went past the records, so loaded days are dropped; otherwise they could still
    // carry the old group.
    fixture.production().removeAllObjects();
    EXPECT_EQ(cameraText(true), QStringLiteral("A001  B001"));
    // Even within a group, the flag decides: without it the day's own roll is all that is shown.
    EXPECT_EQ(cameraText(false), QStringLiteral("A001"));
}

TEST(RollNumbers, ValuesAndOrders) {
    EXPECT_EQ(rollNumberValue(QStringLiteral("A007")), 7);
    EXPECT_EQ(rollNumberValue(QStringLiteral("10A")), 10);
    // The value is the first run of digits, so 1A2 gives 1, not 12 or 2. Leading zeros fall away,
    // and text without digits gives 0.
    EXPECT_EQ(rollNumberValue(QStringLiteral("1A2")), 1);
    EXPECT_EQ(rollNumberValue(QStringLiteral("ABC")), 0);
    // Neither roll has a number, so the text decides.
    EXPECT_EQ(sortBySoundRoll(SoundRoll(QStringLiteral("A")), SoundRoll(QStringLiteral("B"))), -1);
    EXPECT_EQ(sortBySoundRoll(SoundRoll(QStringLiteral("B")), SoundRoll(QStringLiteral("2"))), -1);
    EXPECT_EQ(sortBySoundRoll(SoundRoll(QStringLiteral("10")), SoundRoll(QStringLiteral("2"))), 1);
    // Both have the value 0, so the tie falls to the text, where "00" comes after "0".
    EXPECT_EQ(sortBySoundRoll(SoundRoll(QStringLiteral("00")), SoundRoll(QStringLiteral("0"))), 1);
}

}  // namespace
}  // namespace kestrin
