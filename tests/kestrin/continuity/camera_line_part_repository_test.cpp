// Camera lines of a scene: a file made without the continuity tables has none and logs nothing;
// once the lines are there, only the scene's count.

#include "kestrin/continuity/camera_line_part_repository.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CameraLinePartRepository, AnyCameraLinesOfAScene) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    tarvo::test::LogCapture log;
    EXPECT_FALSE(anyCameraLinesForSceneUUID(production, QStringLiteral("s1")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();

    file.execute(
        "CREATE TABLE tblCameraLinePart (CameraLinePartUUID varchar(36), SceneUUID varchar(36), "
        "DeletedFlag integer)");
    file.execute("INSERT INTO tblCameraLinePart VALUES ('line-1', 's1', 0)");
    EXPECT_TRUE(anyCameraLinesForSceneUUID(production, QStringLiteral("s1")));
    EXPECT_FALSE(anyCameraLinesForSceneUUID(production, QStringLiteral("s2")));
}

}  // namespace
}  // namespace kestrin
