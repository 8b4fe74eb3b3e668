// Whether a scene line covers a circled take: a link to a take whose setting has a clip reading
// exactly "Circle" counts, whichever of those rows is deleted.

#include "kestrin/continuity/scene_line_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Builds one chain of rows per case, from line-1 through a link, a take and a camera setting to a
// clip, and asks whether the line has a circled take. The chain has the same shape in each case;
// only the clip status and the table flagged as deleted vary. A last test asks the same question
// of a file in which the tables were not created.
struct CircleCase {
    const char* name;
    const char* status;
    const char* deletedTable;  // the one table whose row is deleted, or none
    bool circled;
};

class SceneLineCircleTakes : public testing::TestWithParam<CircleCase> {};

TEST_P(SceneLineCircleTakes, CountsACircleClipThroughDeletedRowsToo) {
    const CircleCase& c = GetParam();
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblSceneLineTake (SceneLineTakeUUID, SceneLineUUID, TakeUUID) VALUES "
        "('link-1', 'line-1', 'take-1')");
    file.execute("INSERT INTO tblTake (TakeUUID) VALUES ('take-1')");
    file.execute(
        "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID) VALUES "
        "('setting-1', 'take-1')");
    file.execute(
        "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, ClipStatus) VALUES ('clip-1', "
        "'setting-1', ?)",
        {QString::fromLatin1(c.status)});
    if (c.deletedTable) {
        // SQL cannot bind a table name as a parameter, so the name is put into the text. The
        // update needs no WHERE because each table of the chain holds a single row.
        file.execute(QStringLiteral("UPDATE %1 SET DeletedFlag = 1")
                         .arg(QString::fromLatin1(c.deletedTable))
                         .toUtf8()
                         .constData());
    }
    EXPECT_EQ(sceneLineHasCircleTakes(file.production(), QStringLiteral("line-1")), c.circled);
    // line-2 has no link, so it must answer false even while line-1 is circled.
    EXPECT_FALSE(sceneLineHasCircleTakes(file.production(), QStringLiteral("line-2")));
}

// The first field becomes the test name, which GoogleTest requires to be unique and made of
// letters and digits. The lower-case and Hold cases show that only the exact text counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLineCircleTakes,
    testing::Values(CircleCase{"Circle", "Circle", nullptr, true},
                    CircleCase{"LowerCase", "circle", nullptr, false},
                    CircleCase{"Hold", "Hold", nullptr, false},
                    CircleCase{"DeletedLink", "Circle", "tblSceneLineTake", true},
                    CircleCase{"DeletedTake", "Circle", "tblTake", true},
                    CircleCase{"DeletedSetting", "Circle", "tblTakeCameraSetting", true},
                    CircleCase{"DeletedClip", "Circle", "tblClip", true}),
    [](const testing::TestParamInfo<CircleCase>& shown) { return shown.param.name; });

TEST(SceneLineRepository, AFileWithoutTheTablesHasNoCircledLinesAndLogsNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    // Capture starts after the file is open, so only lines logged by the query can fail the test.
    tarvo::test::LogCapture log;
    EXPECT_FALSE(sceneLineHasCircleTakes(file.production(), QStringLiteral("line-1")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
