// Whether rows still name a pick-list entry, on real production files: every referring column
// counts, soft-deleted rows do not, and a count that can't be taken keeps the entry.

#include "kestrin/type_lists/pick_list_use.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Asks whether a pick-list entry is still named by a row, with the referring rows written by plain
// SQL. A place can be named from several tables and columns, a day/night or int/ext entry from
// strips and scenes, and one live row is enough for a yes. The answer decides whether an entry may
// go, so a failed count has to come out as in use.
const QString kPlace = QStringLiteral("place-1");

TEST(PickListUseTest, EachColumnThatNamesAPlaceKeepsItInUse) {
    const struct {
        const char* label;
        const char* insert;
    } cases[] = {
        {"scheduled extra",
         "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, ReportPickupUUID) VALUES ('x', ?)"},
        {"stand-in's place",
         "INSERT INTO tblScheduledActor (ScheduledActorUUID, StandInReportPickupUUID) VALUES "
         "('a', ?)"},
        {"report, pick-up or leave place",
         "INSERT INTO tblScheduledActor (ScheduledActorUUID, ReportPickupLeaveUUID) VALUES ('a', "
         "?)"},
        {"department item",
         "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, ReportPickupUUID) "
         "VALUES ('d', ?)"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        // Each case gets a production of its own, so a row from an earlier case can't be what
        // makes the place count as used.
        tarvo::test::ProductionFile file;
        ASSERT_TRUE(file.isOpen());
        // Asked before the insert as well, so that the yes that follows can only come from the row
        // just added.
        EXPECT_FALSE(reportPickupTypeInUseForReportPickupUUID(file.production(), kPlace));
        file.execute(entry.insert, {kPlace});
        EXPECT_TRUE(reportPickupTypeInUseForReportPickupUUID(file.production(), kPlace));
        EXPECT_FALSE(
            reportPickupTypeInUseForReportPickupUUID(file.production(), QStringLiteral("other")));
    }
}

TEST(PickListUseTest, SoftDeletedRowsLeaveAnEntryFree) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    // One text serves as key for both kinds of entry, so a single deleted row refers to both at
    // once.
    const QString dusk = QStringLiteral("dusk");
    file.execute(
        "INSERT INTO tblStrip (StripUUID, DayNightUUID, IntExtUUID, DeletedFlag) VALUES ('s', ?, "
        "?, 1)",
        {dusk, dusk});
    file.execute(
        "INSERT INTO tblScene (SceneUUID, DayNightUUID, IntExtUUID, DeletedFlag) VALUES ('c', ?, "
        "?, 1)",
        {dusk, dusk});
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, ReportPickupLeaveUUID, "
        "StandInReportPickupUUID, DeletedFlag) VALUES ('a', ?, ?, 1)",
        {kPlace, kPlace});
    EXPECT_FALSE(dayNightInUseForDayNightUUID(production, dusk));
    EXPECT_FALSE(intExtInUseForIntExtUUID(production, dusk));
    EXPECT_FALSE(reportPickupTypeInUseForReportPickupUUID(production, kPlace));

    // One live scene is enough, with no strip.
    file.execute("INSERT INTO tblScene (SceneUUID, DayNightUUID) VALUES ('live', ?)", {dusk});
    EXPECT_TRUE(dayNightInUseForDayNightUUID(production, dusk));
    EXPECT_FALSE(intExtInUseForIntExtUUID(production, dusk));
}

TEST(PickListUseTest, ACountThatCannotBeTakenKeepsTheEntry) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    // With the table renamed, the scenes can't be counted. No row names the key asked for below,
    // so a yes can only come from the failure.
    file.execute("ALTER TABLE tblScene RENAME TO tblSceneElsewhere");
    // The capture has to start before the two calls, as it is there to catch the error they log.
    tarvo::test::LogCapture log;
    EXPECT_TRUE(intExtInUseForIntExtUUID(file.production(), QStringLiteral("unused")));
    EXPECT_TRUE(dayNightInUseForDayNightUUID(file.production(), QStringLiteral("unused")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: ")));
}

}  // namespace
}  // namespace kestrin
