// The new strip of a scene on real production files, in one unit of work: the scene's cast and its
// strip type's departments, the scene's only main strip becoming part 1, the announcements once
// after commit; a write refused part-way (a trigger on the last insert, a read-only connection)
// leaving the file, the renamed strip and the picked parts as they were, and nothing announced.

#include "kestrin/scenes/strip_edits.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_changes.h"
#include "support/files/refused_writes.h"
#include "support/files/script_rows.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

namespace kestrin {
namespace {

using tarvo::test::SignalRecorder;
using tarvo::test::StripsFixture;

// Scene 12 with two characters and one main strip titled "12"; the default strip type has one
// department.
class SceneStripAddingTest : public ::testing::Test {
protected:
    void SetUp() override {
        sceneUUID = f.addScene(QStringLiteral("12"), 1);
        const QString firstUUID = f.addStrip(QStringLiteral("12"))->stripUUID();
        f.linkScene(firstUUID, sceneUUID, 1);
        // The first strip as a window holds it: cached.
        first = retainRecordForUUID<Strip>(f.production(), firstUUID);
        ASSERT_TRUE(first);
        held.emplace(f.production(), RecordList<Strip>{first});
        tarvo::test::insertCharacter(f.file(), QStringLiteral("bob"), QStringLiteral("1"),
                                     QStringLiteral("BOB"));
        tarvo::test::insertCharacter(f.file(), QStringLiteral("eve"), QStringLiteral("2"),
                                     QStringLiteral("EVE"));
        tarvo::test::linkCharacter(f.file(), QStringLiteral("l-bob"), sceneUUID,
                                   QStringLiteral("bob"), 1);
        tarvo::test::linkCharacter(f.file(), QStringLiteral("l-eve"), sceneUUID,
                                   QStringLiteral("eve"), 1);
        values.title = QStringLiteral("12 pt2");
        values.departmentGroupUUID =
            settingValueForKey(f.production(), QString::fromLatin1(TRDefaultDepartmentGroup));
        f.file().execute(
            "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
            "DepartmentGroupUUID, DepartmentUUID, SortOrder) VALUES ('dgd', ?, 'wardrobe', 1)",
            {values.departmentGroupUUID});
        scene = getRecordForUUID<Scene>(f.production(), sceneUUID);
        ASSERT_TRUE(scene);
    }

    StripScenePtr add(const RecordList<StripScriptPart>& parts = {}) {
        UnitOfWork work(f.production());
        auto link = addSceneStrip(f.production(), *scene, values, parts, *f.owner, work);
        if (!link || !work.commit()) {
            work.rollback();
            return nullptr;
        }
        return link;
    }

    // Every strip of the file with its title, department count, cast and links, in key order.
    QString strips() {
        return f.file().queryText(
            "SELECT GROUP_CONCAT(row, ';') FROM (SELECT s.Title || '/' || (SELECT COUNT(*) FROM "
            "tblStripDepartment d WHERE d.StripUUID = s.StripUUID) || '/' || (SELECT COUNT(*) "
            "FROM tblStripCharacter c WHERE c.StripUUID = s.StripUUID) || '/' || (SELECT "
            "COUNT(*) FROM tblStripScene l WHERE l.StripUUID = s.StripUUID) || '/' || (SELECT "
            "COUNT(*) FROM tblStripScriptPart p WHERE p.StripUUID = s.StripUUID) AS row FROM "
            "tblStrip s ORDER BY s.Title)");
    }

    StripsFixture f;
    QString sceneUUID;
    StripPtr first;
    std::optional<RetainedRecords<Strip>> held;
    ScenePtr scene;
    NewStripValues values;
};

TEST_F(SceneStripAddingTest, ASecondMainStripMakesTheFirstPartOneAndIsAnnouncedOnceAfterCommit) {
    bool afterCommit = true;
    SignalRecorder added(
        f.production().changes<StripChanges>(), &StripChanges::stripAddedForScene,
        [&](const auto&) {
            afterCommit =
                afterCommit && sqlite3_get_autocommit(f.production().database()) != 0 &&
                f.count("SELECT COUNT(*) FROM tblStripScene WHERE SceneUUID = ?", {sceneUUID}) == 2;
        });
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    const auto link = add();
    ASSERT_TRUE(link);
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(afterCommit);
    EXPECT_EQ(added.firstArguments(), std::vector<QString>{sceneUUID});
    EXPECT_EQ(changed.countOf(first->stripUUID()), 1);
    EXPECT_EQ(first->title(), QStringLiteral("12 pt1"));
    EXPECT_EQ(link->sceneSortOrder(), 2);
    // The first strip renamed; the new one with the scene's two characters and one department.
    EXPECT_EQ(strips(), QStringLiteral("12 pt1/0/0/1/0;12 pt2/1/2/1/0"));
    EXPECT_EQ(
        f.count("SELECT FullPartialType FROM tblStrip WHERE StripUUID = ?", {link->stripUUID()}),
        1);
}

// The import names the character of the cue O’NEIL (a typographic apostrophe) O'NEIL.
TEST_F(SceneStripAddingTest, APartialStripOfASpeechCastsItsSpeakerWhateverTheQuotationMarks) {
    tarvo::test::insertCharacter(f.file(), QStringLiteral("oneil"), QStringLiteral("3"),
                                 QStringLiteral("O'NEIL"));
    tarvo::test::insertScriptPart(f.file(), QStringLiteral("speech"), sceneUUID, 1, kPartDialogue,
                                  QStringLiteral("Hello."), QStringLiteral("O\u2019NEIL (V.O.)"));
    auto part = std::make_shared<StripScriptPart>();
    part->setScriptPartUUID(QStringLiteral("speech"));
    values.isPartial = true;
    const auto link = add({part});
    ASSERT_TRUE(link);
    EXPECT_EQ(f.file().queryText("SELECT GROUP_CONCAT(CharacterUUID) FROM tblStripCharacter "
                                 "WHERE StripUUID = ?",
                                 {link->stripUUID()}),
              QStringLiteral("oneil"));
}

TEST_F(SceneStripAddingTest, AWriteRefusedPartWayChangesNothingInFileOrMemory) {
    // The last write: the strip type's department.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON tblStripDepartment BEGIN SELECT RAISE(ABORT, "
        "'refused'); END";
    tarvo::test::forEachRefusedWrite(f.file(), trigger, [&] {
        const QString before = strips();
        // A partial strip of one picked range.
        auto part = std::make_shared<StripScriptPart>();
        part->setScriptPartUUID(QStringLiteral("paragraph"));
        auto range = std::make_shared<StripScriptPartSelection>();
        range->setRangeLength(3);
        part->scriptPartSelections().push_back(range);
        values.isPartial = true;
        SignalRecorder spy(f.production().changes<StripChanges>(),
                           &StripChanges::stripAddedForScene);
        SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
        EXPECT_FALSE(add({part}));
        EXPECT_EQ(strips(), before);
        EXPECT_EQ(spy.count() + changed.count(), 0);
        EXPECT_EQ(first->title(), QStringLiteral("12"));
        EXPECT_TRUE(part->stripUUID().isEmpty());
        EXPECT_TRUE(part->stripScriptPartUUID().isEmpty());
    });
}

}  // namespace
}  // namespace kestrin
