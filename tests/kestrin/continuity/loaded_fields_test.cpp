// The fields every load reads with the row: a shot's rowid and a camera's camera type title, read
// alike whether one record is loaded or a list read in one statement, and never written back.

#include "kestrin/continuity/camera_repository.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"

#include "continuity_rows.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;

const FinderText kCamerasOfShotThroughAlias(
    "SELECT c.CameraUUID FROM tblCamera c WHERE c.ShotUUID = ? AND c.DeletedFlag = 0");

class LoadedFields : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // Rows first, so that the shots' rowids are not 1, 2, 3 in key order.
        file.shot({"shot-b", "12", "Regular", "day-1"});
        file.shot({"shot-a", "13", "Regular", "day-1"});
        file.execute("DELETE FROM tblShot WHERE ShotUUID = 'shot-b'");
        file.shot({"shot-b", "12", "Regular", "day-1"});
        file.cameraType("type-a", "A camera", 1);
        file.cameraType("type-gone", "Retired", 2, 1);
        file.camera("camera-a", "shot-a", "type-a");
        file.camera("camera-gone", "shot-a", "type-gone");
        file.camera("camera-none", "shot-a", "no-such-type");
    }

    qint64 rowidOf(const char* shot) {
        return file.queryInteger("SELECT rowid FROM tblShot WHERE ShotUUID = ?",
                                 {QString::fromLatin1(shot)});
    }

    ContinuityFile file;
};

TEST_F(LoadedFields, AShotKnowsItsRowidAloneAndInAList) {
    const ShotPtr alone = getRecordForUUID<Shot>(file.production(), QStringLiteral("shot-b"));
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->rowID(), rowidOf("shot-b"));
    EXPECT_NE(alone->rowID(), 0);

    RetainedRecords<Shot> shots(file.production());
    retainShotsForStripBoardDayUUID(file.production(), shots.list(), QStringLiteral("day-1"));
    ASSERT_EQ(shots.size(), 2u);
    for (const ShotPtr& shot : shots) {
        EXPECT_EQ(shot->rowID(), rowidOf(shot->shotUUID().toLatin1().constData()))
            << shot->shotUUID().toStdString();
    }
    EXPECT_EQ(Shot().rowID(), 0);
}

TEST_F(LoadedFields, ACameraReadsItsTypeTitleInTheStatementThatReadsIt) {
    struct Case {
        const char* camera;
        const char* title;
    };
    // A deleted type still names the camera; a missing one gives the empty title.
    const Case cases[] = {
        {"camera-a", "A camera"}, {"camera-gone", "Retired"}, {"camera-none", ""}};
    for (const Case& c : cases) {
        const qint64 rowid = file.queryInteger("SELECT rowid FROM tblCamera WHERE CameraUUID = ?",
                                               {QString::fromLatin1(c.camera)});
        tarvo::test::StatementCount statements(file.database());
        const CameraPtr camera =
            getRecordForUUID<Camera>(file.production(), QString::fromLatin1(c.camera));
        EXPECT_EQ(statements.count(), 1) << c.camera;
        ASSERT_TRUE(camera) << c.camera;
        EXPECT_EQ(camera->cameraTypeTitle(), QString::fromUtf8(c.title)) << c.camera;
        EXPECT_FALSE(camera->cameraTypeTitle().isNull()) << c.camera;
        EXPECT_EQ(camera->rowID(), rowid) << c.camera;
    }
    EXPECT_TRUE(Camera().cameraTypeTitle().isNull());
}

TEST_F(LoadedFields, CamerasReadInOneQueryThroughATableAliasHaveTheirTitles) {
    RetainedRecords<Camera> cameras(file.production());
    tarvo::test::StatementCount statements(file.database());
    retainRecordsFromRows(file.production(), cameras.list(), kCamerasOfShotThroughAlias,
                          {QStringLiteral("shot-a")});
    EXPECT_EQ(statements.count(), 1);
    ASSERT_EQ(cameras.size(), 3u);
    QStringList titles;
    for (const CameraPtr& camera : cameras) {
        titles << camera->cameraTypeTitle();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("A camera"), QStringLiteral("Retired"),
                                   QStringLiteral("")}));
}

}  // namespace
}  // namespace kestrin
