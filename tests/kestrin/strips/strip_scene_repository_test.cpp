#include "kestrin/strips/strip_scene_repository.h"

#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Every scene's strips of a department read at once are the department's live strips linked to
// the scene by live links, in the order the links were stored; deleted links, deleted strips and
// other departments' strips are left out, and a scene without such a strip has no entry.
TEST(StripSceneRepositoryTest, EveryScenesStripsOfADepartmentAreItsLiveLinksInStoredOrder) {
    StripsFixture f;
    Production& production = f.production();
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString first = f.addScene(QStringLiteral("1"), 1);
    const QString second = f.addScene(QStringLiteral("2"), 2);
    const QString unlinked = f.addScene(QStringLiteral("3"), 3);
    const QString linkedFirst = f.addStrip(QStringLiteral("linked first"))->key();
    const QString linkedLater = f.addStrip(QStringLiteral("linked later"))->key();
    const QString deleted = f.addStrip(QStringLiteral("deleted"))->key();
    const QString cameras = f.addStrip(QStringLiteral("camera's"), 1, camera)->key();
    f.linkScene(linkedLater, first, 1);
    f.linkScene(linkedFirst, second, 1);
    f.linkScene(linkedFirst, first, 2);
    const QString droppedLink = f.linkScene(linkedLater, second, 2);
    f.linkScene(deleted, first, 3);
    f.linkScene(cameras, first, 4);
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                     {droppedLink});
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {deleted});

    const QHash<QString, QStringList> main = stripUUIDsOfScenesForDepartmentUUID(production, {});
    EXPECT_EQ(main.value(first), QStringList({linkedLater, linkedFirst}));
    EXPECT_EQ(main.value(second), QStringList{linkedFirst});
    EXPECT_FALSE(main.contains(unlinked));
    EXPECT_EQ(main.size(), 2);
    const QHash<QString, QStringList> ofCamera =
        stripUUIDsOfScenesForDepartmentUUID(production, camera);
    EXPECT_EQ(ofCamera.value(first), QStringList{cameras});
    EXPECT_EQ(ofCamera.size(), 1);
}

}  // namespace
}  // namespace tarvo::test
