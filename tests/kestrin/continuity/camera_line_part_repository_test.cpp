// Camera lines of a scene and parts of a line: a file made without the continuity tables has none
// and logs nothing; once the tables are there, every part counts, deleted ones too.

#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CameraLinePartRepository, AFileWithoutTheTablesHasNoCameraLinesAndLogsNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    tarvo::test::LogCapture log;
    EXPECT_FALSE(anyCameraLinesForSceneUUID(file.production(), QStringLiteral("s1")));
    EXPECT_FALSE(cameraLineHasParts(file.production(), QStringLiteral("line-1")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(CameraLinePartRepository, DeletedPartsStillPutCameraLinesOnASceneAndPartsOnALine) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblCameraLinePart (CameraLinePartUUID, CameraLineUUID, SceneUUID, "
        "DeletedFlag) VALUES ('part-1', 'line-1', 's1', 0), ('part-2', 'line-2', 's2', 1)");
    EXPECT_TRUE(anyCameraLinesForSceneUUID(production, QStringLiteral("s1")));
    EXPECT_TRUE(cameraLineHasParts(production, QStringLiteral("line-1")));
    // The scene's and the line's only part is deleted: it still counts.
    EXPECT_TRUE(anyCameraLinesForSceneUUID(production, QStringLiteral("s2")));
    EXPECT_TRUE(cameraLineHasParts(production, QStringLiteral("line-2")));
    EXPECT_FALSE(anyCameraLinesForSceneUUID(production, QStringLiteral("s3")));
    EXPECT_FALSE(cameraLineHasParts(production, QStringLiteral("line-3")));
}

}  // namespace
}  // namespace kestrin
