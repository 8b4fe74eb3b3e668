// A set's rename from its editor on a real file: stored upper-cased and announced once with the
// set's key, refused while any other live set has the title (also when several do), and nothing
// done for the title it has.

#include "kestrin/scenes/set_rename.h"

#include "kestrin/core/repository.h"
#include "kestrin/scenes/scene_changes.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(SetRenameTest, ATitleIsStoredInCapitalsUnlessAnotherLiveSetHasIt) {
    StripsFixture f;
    const auto insertSet = [&f](const QString& title, qint64 deleted = 0) {
        return insertRow<SceneLocation>(f.production(),
                                        [&](SceneLocation& set) {
                                            set.setProductionUUID(f.production().productionUUID());
                                            set.setTitle(title);
                                            set.setDeletedFlag(deleted);
                                        })
            ->key();
    };
    const QString shown = insertSet(QStringLiteral("KITCHEN"));
    // Two other sets share a title; a deleted one holds another.
    insertSet(QStringLiteral("HALL"));
    insertSet(QStringLiteral("HALL"));
    insertSet(QStringLiteral("ATTIC"), 1);
    const auto set = retainRecordForUUID<SceneLocation>(f.production(), shown);
    ASSERT_TRUE(set);
    const struct {
        const char* typed;
        SetRename answer;
        const char* stored;
    } cases[] = {
        {"hall", SetRename::TitleTaken, "KITCHEN"},
        {"kitchen", SetRename::Unchanged, "KITCHEN"},
        {"attic", SetRename::Renamed, "ATTIC"},
        {"back kitchen", SetRename::Renamed, "BACK KITCHEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tarvo::test::SignalRecorder spy(f.production().changes<SceneChanges>(),
                                        &SceneChanges::sceneLocationChanged);
        EXPECT_EQ(renameSceneLocation(f.production(), set, QString::fromLatin1(c.typed)), c.answer);
        EXPECT_EQ(f.file().queryText("SELECT Title FROM tblSceneLocation WHERE "
                                     "SceneLocationUUID = ?",
                                     {shown}),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(set->title(), QString::fromLatin1(c.stored));
        if (c.answer == SetRename::Renamed) {
            EXPECT_EQ(spy.firstArguments(), std::vector<QString>{shown});
        } else {
            EXPECT_EQ(spy.count(), 0);
        }
    }
}

}  // namespace
}  // namespace tarvo::test
