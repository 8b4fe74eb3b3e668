// The cameras of a shot on a real file: the live ones retained, every row counted, and the slate
// text of a camera's setup; without the continuity tables both answer nothing and log nothing.

#include "kestrin/continuity/camera_repository.h"
#include "kestrin/continuity/slate_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// The tests write shots and cameras with plain SQL and then ask the repository about them, each on
// a file of its own. Retaining leaves deleted cameras out while counting keeps them, so the same
// three rows give two records and a count of three. The slate text is reached from a camera
// through its shot, and a break in that path gives empty text. The last test skips the call that
// creates the tables.
TEST(CamerasOfAShot, LiveOnesAreRetainedAndEveryRowIsCounted) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblCamera (CameraUUID, ShotUUID, DeletedFlag) VALUES ('camera-1', 'shot-1', "
        "0), ('camera-2', 'shot-1', 1), ('camera-3', 'shot-1', 0), ('camera-4', 'shot-2', 0)");
    RecordList<Camera> cameras;
    retainCamerasForShotUUID(file.production(), cameras, QStringLiteral("shot-1"));
    ASSERT_EQ(cameras.size(), 2u);
    // The two live cameras come in the order they were inserted. The deleted camera-2 is passed
    // over and camera-4 belongs to another shot.
    EXPECT_EQ(cameras[0]->cameraUUID(), QStringLiteral("camera-1"));
    EXPECT_EQ(cameras[1]->cameraUUID(), QStringLiteral("camera-3"));
    // Each retained camera carries a use that the caller has to give back, even though the test is
    // nearly done.
    releaseRecords(file.production(), cameras, false);
    // The deleted camera-2 counts here, so the answer is one more than the size of the list above.
    EXPECT_EQ(numberOfCamerasInShotUUID(file.production(), QStringLiteral("shot-1")), 3);
}

TEST(CamerasOfAShot, TheSetupOfACameraIsItsShotsSlateText) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblShot (ShotUUID, Slates, DeletedFlag) VALUES ('shot-1', '12A', 0), "
        "('shot-2', '14', 1)");
    // The cameras differ in where the path to the slate breaks: camera-2 names a shot that was not
    // inserted, camera-3 a deleted shot, and camera-4 is itself deleted although its shot is live.
    file.execute(
        "INSERT INTO tblCamera (CameraUUID, ShotUUID, DeletedFlag) VALUES ('camera-1', 'shot-1', "
        "0), ('camera-2', 'shot-9', 0), ('camera-3', 'shot-2', 0), ('camera-4', 'shot-1', 1)");
    const struct {
        const char* camera;
        const char* description;
    } cases[] = {
        {"camera-1", "12A"}, {"", ""}, {"camera-9", ""},  // no camera row
        {"camera-2", ""},                                 // its shot has no row
        {"camera-3", ""},                                 // its shot is deleted
        {"camera-4", ""},                                 // deleted
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            descriptionForSetupWithCameraUUID(file.production(), QString::fromLatin1(c.camera)),
            QString::fromLatin1(c.description))
            << c.camera;
    }
}

TEST(CamerasOfAShot, WithoutTheContinuityTablesThereAreNone) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    // The capture starts once the file is open, so lines logged while opening it do not count
    // against the two questions.
    tarvo::test::LogCapture log;
    RecordList<Camera> cameras;
    retainCamerasForShotUUID(file.production(), cameras, QStringLiteral("shot-1"));
    EXPECT_TRUE(cameras.empty());
    EXPECT_EQ(numberOfCamerasInShotUUID(file.production(), QStringLiteral("shot-1")), 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
