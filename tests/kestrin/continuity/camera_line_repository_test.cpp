// The setup links of a camera leave through the cameras' records: the cached cameras read the
// new value, a published production logs each change, and a failed unit leaves them as they were.

#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Four cameras are written straight into the table, two of them, b and c, naming a as their setup,
// and each test clears those links inside a unit of work. One record is held from before the
// change until TearDown, so a test can compare the stored row with the record that was already
// cached. The published date is set before the unit starts, because the first test counts the
// change log lines that the commit leaves.
class CameraSetupLinks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        file.execute(
            "INSERT INTO tblCamera (CameraUUID, SetupUUID) VALUES ('a', ''), ('b', 'a'), "
            "('c', 'a'), ('d', 'other')");
        file.production().setPublishedDate(QStringLiteral("01/09/2020"));
    }

    // A camera a view holds, one use counted.
    std::shared_ptr<Camera> heldCamera() {
        held = retainRecordForUUID<Camera>(file.production(), QStringLiteral("b"));
        return held;
    }

    QString setupOf(const char* camera) {
        return file.queryText("SELECT SetupUUID FROM tblCamera WHERE CameraUUID = ?",
                              {QString::fromLatin1(camera)});
    }

    void TearDown() override {
        // The pointer is null when a test stopped before it held a camera, since TearDown also
        // runs after a fatal failure in SetUp. The use must go back here, while the production is
        // still open.
        if (held) {
            releaseRecords(file.production(), RecordList<Camera>{held}, false);
        }
    }

    tarvo::test::ProductionFile file;
    std::shared_ptr<Camera> held;
};

TEST_F(CameraSetupLinks, CamerasSetUpOnTheCameraLoseTheLinkThroughTheirRecords) {
    Production& production = file.production();
    // Taken before the unit begins, so the last check reads a record that was cached with setup a,
    // not one loaded after the change.
    const auto cached = heldCamera();
    ASSERT_TRUE(cached);
    UnitOfWork unit(production);
    EXPECT_TRUE(deleteSetupLinksForCameraUUID(production, QStringLiteral("a"), unit));
    ASSERT_TRUE(unit.commit());
    // A cleared link is stored as the text 0, not as empty text. Camera d names another setup and
    // keeps it.
    EXPECT_EQ(setupOf("b"), QStringLiteral("0"));
    EXPECT_EQ(setupOf("c"), QStringLiteral("0"));
    EXPECT_EQ(setupOf("d"), QStringLiteral("other"));
    EXPECT_EQ(cached->setupUUID(), QStringLiteral("0"));
    // Two links changed, those of b and c, so two update lines are expected.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = "
                                "'tblCamera' AND ColumnName = 'SetupUUID' AND ChangeType = 'U'"),
              2);
}

TEST_F(CameraSetupLinks, AUnitThatRollsBackLeavesTheLinksAndTheCachedCameras) {
    Production& production = file.production();
    const auto cached = heldCamera();
    ASSERT_TRUE(cached);
    {
        UnitOfWork unit(production);
        // The true answer shows that the links were changed within the unit, so the old values
        // below come from the rollback and not from a call that did nothing.
        EXPECT_TRUE(deleteSetupLinksForCameraUUID(production, QStringLiteral("a"), unit));
        unit.rollback();
    }
    EXPECT_EQ(setupOf("b"), QStringLiteral("a"));
    EXPECT_EQ(cached->setupUUID(), QStringLiteral("a"));
}

}  // namespace
}  // namespace kestrin
