// The coverage lines of a scene on a real file with the continuity tables: one per camera line
// that crosses the scene and shows a take, with its parts in the scene and all of them, sorted by
// zone and slate; a shot left out when asked, a line without a keeper take or without a part in
// the scene dropped, and a wild track in its own zone.

#include "kestrin/scenes/scene_coverage_builder.h"

#include "kestrin/continuity/recorded_shot.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class SceneCoverageBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        // line1 crosses the scene with p1 and p2 (its twin a duplicate); line2 lies elsewhere;
        // the other shot's line crosses the scene.
        shot.file.execute(
            "UPDATE tblCameraLinePart SET SceneUUID = CASE WHEN CameraLinePartUUID = 'p3' THEN "
            "'elsewhere' ELSE 'scene' END");
        shot.file.execute(
            "UPDATE tblCamera SET LineColor = '255|0|0|255' WHERE CameraUUID = 'cam'");
    }
    std::vector<SceneCoverage> coverage(const QString& exclude = QString()) {
        std::vector<SceneCoverage> lines;
        getSceneCoverage(shot.file.production(), lines, QStringLiteral("scene"), exclude);
        return lines;
    }
    static QStringList keys(const std::vector<CameraLinePartPtr>& parts) {
        QStringList keys;
        for (const auto& part : parts) {
            keys << part->cameraLinePartUUID();
        }
        return keys;
    }

    test::RecordedShot shot;
};

TEST_F(SceneCoverageBuilder, OneLinePerCameraLineCrossingTheSceneSortedBySlate) {
    const std::vector<SceneCoverage> lines = coverage();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].cameraLineUUID, QStringLiteral("line1"));
    EXPECT_EQ(lines[0].slate, QStringLiteral("12A"));
    EXPECT_EQ(lines[0].takeUUID, QStringLiteral("t1"));
    EXPECT_EQ(lines[0].takeNumber, 1);
    EXPECT_EQ(lines[0].lineColor, std::optional<QString>(QStringLiteral("255|0|0|255")));
    EXPECT_EQ(keys(lines[0].cameraLineParts), (QStringList{"p1", "p2"}));
    EXPECT_EQ(keys(lines[0].allCameraLineParts), (QStringList{"p1", "p2"}));
    EXPECT_EQ(lines[1].cameraLineUUID, QStringLiteral("oline"));
    EXPECT_FALSE(lines[1].isWildTrack);

    const std::vector<SceneCoverage> without = coverage(QStringLiteral("other"));
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0].shotUUID, QStringLiteral("shot"));
}

TEST_F(SceneCoverageBuilder, ALineWhoseTakeHasNoKeeperClipsIsLeftOut) {
    shot.file.execute("UPDATE tblClip SET ClipStatus = 'NG' WHERE TakeCameraSettingUUID = 'otcs'");
    const std::vector<SceneCoverage> lines = coverage();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].cameraLineUUID, QStringLiteral("line1"));
}

TEST_F(SceneCoverageBuilder, AWildTrackTakesItsOwnZone) {
    shot.file.execute(
        "UPDATE tblShot SET ShotType = 'Wild Track', WildTrackZone = 9 WHERE ShotUUID = 'other'");
    const std::vector<SceneCoverage> lines = coverage();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].cameraLineUUID, QStringLiteral("oline"));
    EXPECT_TRUE(lines[1].isWildTrack);
    EXPECT_EQ(lines[1].zone, 9);
}

TEST(SceneCoverageWithoutTables, GivesNothing) {
    tarvo::test::ProductionFile file;
    std::vector<SceneCoverage> lines;
    getSceneCoverage(file.production(), lines, QStringLiteral("scene"), QString());
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace kestrin
