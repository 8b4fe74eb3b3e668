// Links of characters to scenes on a real file: taking a character off the strips of a scene when
// its last link there goes, the scene counts (one by one and in one grouped query), the order by
// prominence and the titles of the kinds.

#include "kestrin/cast/character_in_scene_repository.h"

#include "cast_fixture.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_writes.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/scenes/character_scene_order.h"
#include "support/signal_recorder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;
using tarvo::test::SignalRecorder;

// Takes the link's character off the strips of its scene in a unit of its own; the unit's answer.
bool takeOffStrips(CastFixture& f, const CharacterInScene& link) {
    UnitOfWork work(f.production());
    return work.check(
               removeCharacterFromStripsForDeletedCharacterInScene(f.production(), link, work)) &&
           work.commit();
}

CharacterInScenePtr link(CastFixture& f, const QString& key) {
    return retainRecordForUUID<CharacterInScene>(f.production(), key);
}

TEST(CharactersInScenes, AStripKeepsTheCharacterWhileAnotherOfItsScenesHasIt) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString five = f.addScene("5", 5);
    const QString six = f.addScene("6", 6);
    const QString inFive = f.linkCharacterToScene(anna->key(), five);
    f.linkCharacterToScene(anna->key(), six);
    const auto both = f.addStrip("5-6");
    f.linkScene(both->key(), five, 1);
    f.linkScene(both->key(), six, 2);
    const auto alone = f.addStrip("5");
    f.linkScene(alone->key(), five, 1);
    const QString bothRow = f.addCharacterToStrip(anna->key(), both->key());
    const QString aloneRow = f.addCharacterToStrip(anna->key(), alone->key());

    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    const auto removed = link(f, inFive);
    ASSERT_TRUE(takeOffStrips(f, *removed));
    ASSERT_TRUE(deleteCharacterInScene(f.production(), removed));

    EXPECT_EQ(f.liveRows("tblStripCharacter", "StripCharacterUUID", bothRow), 1);
    EXPECT_EQ(f.liveRows("tblStripCharacter", "StripCharacterUUID", aloneRow), 0);
    EXPECT_EQ(posts.firstArguments(), std::vector<QString>{alone->key()});
    EXPECT_EQ(f.liveRows("tblCharacterInScene", "CharacterInSceneUUID", inFive), 0);
}

TEST(CharactersInScenes, ASecondLinkToTheSceneKeepsEveryStrip) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString five = f.addScene("5", 5);
    const QString onScreen = f.linkCharacterToScene(anna->key(), five, 1);
    f.linkCharacterToScene(anna->key(), five, 2);
    const auto strip = f.addStrip("5");
    f.linkScene(strip->key(), five, 1);
    const QString row = f.addCharacterToStrip(anna->key(), strip->key());

    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    ASSERT_TRUE(takeOffStrips(f, *link(f, onScreen)));
    EXPECT_EQ(f.liveRows("tblStripCharacter", "StripCharacterUUID", row), 1);
    EXPECT_EQ(posts.count(), 0);
}

TEST(CharactersInScenes, TheLastLinkLeavesEveryStripOfTheScene) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString five = f.addScene("5", 5);
    const QString only = f.linkCharacterToScene(anna->key(), five);
    const auto first = f.addStrip("5 pt1");
    const auto second = f.addStrip("5 pt2");
    for (const auto& strip : {first, second}) {
        f.linkScene(strip->key(), five, 1);
        f.addCharacterToStrip(anna->key(), strip->key());
    }
    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    ASSERT_TRUE(takeOffStrips(f, *link(f, only)));
    EXPECT_EQ(f.liveRows("tblStripCharacter", "CharacterUUID", anna->key()), 0);
    QStringList strips;
    for (const QString& strip : posts.firstArguments()) {
        strips << strip;
    }
    strips.sort();
    QStringList expected{first->key(), second->key()};
    expected.sort();
    EXPECT_EQ(strips, expected);
}

TEST(CharactersInScenes, StripsTakenOffAreAnnouncedAfterTheCommitAndNeverOnRollback) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString five = f.addScene("5", 5);
    const QString only = f.linkCharacterToScene(anna->key(), five);
    const auto strip = f.addStrip("5");
    f.linkScene(strip->key(), five, 1);
    const QString row = f.addCharacterToStrip(anna->key(), strip->key());
    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(removeCharacterFromStripsForDeletedCharacterInScene(f.production(),
                                                                        *link(f, only), work));
        EXPECT_EQ(posts.count(), 0);
        work.rollback();
    }
    EXPECT_EQ(posts.count(), 0);
    EXPECT_EQ(f.liveRows("tblStripCharacter", "StripCharacterUUID", row), 1);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(removeCharacterFromStripsForDeletedCharacterInScene(f.production(),
                                                                        *link(f, only), work));
        EXPECT_EQ(posts.count(), 0);
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(posts.firstArguments(), std::vector<QString>{strip->key()});
    EXPECT_EQ(f.liveRows("tblStripCharacter", "StripCharacterUUID", row), 0);
}

TEST(CharactersInScenes, SceneCountsOneByOneAndGroupedAgree) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const auto bob = f.addCharacter("2", "BOB");
    const QString current = f.addScene("5", 5);
    const QString other = f.addScene("6", 6);
    Scene old;
    old.setSceneNumber("5");
    old.setCurrentVersionFlag(0);
    ASSERT_TRUE(old.insertIntoDatabase(f.production(), true));
    f.linkCharacterToScene(anna->key(), current, 1);
    f.linkCharacterToScene(anna->key(), current, 2);  // twice in one scene counts once
    f.linkCharacterToScene(anna->key(), old.key());   // an old version counts not
    f.linkCharacterToScene(anna->key(), other);
    const QString gone = f.linkCharacterToScene(bob->key(), other);
    f.file().execute(
        "UPDATE tblCharacterInScene SET DeletedFlag = 1 WHERE "
        "CharacterInSceneUUID = ?",
        {gone});

    EXPECT_EQ(totalScenesForCharacterUUID(f.production(), anna->key()), 2);
    EXPECT_EQ(totalScenesForCharacterUUID(f.production(), bob->key()), 0);
    const auto grouped = totalScenesForCharacters(f.production());
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->value(anna->key()), 2);
    EXPECT_FALSE(grouped->contains(bob->key()));
}

// The grouped counts are kept between reads while nothing is written: they follow a merge, a
// write read inside its transaction and then rolled back, and another connection's commit.
TEST(CharactersInScenes, GroupedSceneCountsFollowEveryWrite) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const auto bob = f.addCharacter("2", "BOB");
    const QString five = f.addScene("5", 5);
    const QString six = f.addScene("6", 6);
    f.linkCharacterToScene(anna->key(), five);
    const auto counts = [&f] {
        const auto grouped = totalScenesForCharacters(f.production());
        return grouped ? *grouped : QHash<QString, qint64>{{QStringLiteral("failed"), 1}};
    };
    EXPECT_EQ(counts(), (QHash<QString, qint64>{{anna->key(), 1}}));
    EXPECT_EQ(counts(), (QHash<QString, qint64>{{anna->key(), 1}}));
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(mergeCharacters(f.production(), anna, bob, work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(counts(), (QHash<QString, qint64>{{bob->key(), 1}}));
    {
        Transaction transaction(f.production().database());
        f.linkCharacterToScene(bob->key(), six);
        EXPECT_EQ(counts(), (QHash<QString, qint64>{{bob->key(), 2}}));
        transaction.rollback();
    }
    EXPECT_EQ(counts(), (QHash<QString, qint64>{{bob->key(), 1}}));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.file().path().toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(other, "UPDATE tblCharacterInScene SET DeletedFlag = 1 WHERE DeletedFlag = 0",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(counts(), (QHash<QString, qint64>{}));
}

TEST(CharactersInScenes, ProminenceOrdersByScenesThenDialogueThenNumber) {
    CastFixture f;
    const auto few = f.addCharacter("1", "FEW");
    const auto many = f.addCharacter("2", "MANY");
    const auto talker = f.addCharacter("4", "TALKER");
    const auto quiet = f.addCharacter("3", "QUIET");
    for (int scene = 0; scene < 10; ++scene) {
        const QString key = f.addScene(QString::number(scene + 1), scene + 1);
        f.linkCharacterToScene(many->key(), key);
        if (scene < 3) {
            f.linkCharacterToScene(few->key(), key);
            f.linkCharacterToScene(talker->key(), key);
            f.linkCharacterToScene(quiet->key(), key);
        }
        if (scene == 0) {
            ScriptPart line;
            line.setSceneUUID(key);
            line.setCharacter("TALKER");
            ASSERT_TRUE(line.insertIntoDatabase(f.production(), true));
        }
    }
    RecordList<Character> sorted{few, talker, quiet, many};
    sortCharactersByScenesDialogue(f.production(), sorted);
    RecordList<Character> compared{few, talker, quiet, many};
    sortWithComparison(compared, sortByScenesDialogue);
    QStringList names;
    for (const auto& character : sorted) {
        names << character->characterName();
    }
    EXPECT_EQ(names, (QStringList{"MANY", "TALKER", "FEW", "QUIET"}));
    EXPECT_EQ(compared, sorted);
}

TEST(CharactersInScenes, KindTitlesAndOrders) {
    EXPECT_EQ(titleForCharacterInSceneType(1), "ONSCREEN");
    EXPECT_EQ(titleForCharacterInSceneType(3), "NONSPEAKING");
    EXPECT_EQ(titleForCharacterInSceneType(0), "");
    EXPECT_EQ(titleForCharacterInSceneType(4), "");

    CastFixture f;
    const auto twelve = f.addCharacter("12", "ZED");
    const auto three = f.addCharacter("3", "AMY");
    const QString scene = f.addScene("1", 1);
    const auto first = link(f, f.linkCharacterToScene(twelve->key(), scene));
    const auto second = link(f, f.linkCharacterToScene(three->key(), scene));
    const auto orphan = link(f, f.linkCharacterToScene("gone", scene));
    EXPECT_EQ(sortByCharacterNumber(*first, *second), 1);
    EXPECT_EQ(sortByCharacterName(*first, *second), 1);
    EXPECT_EQ(sortByCharacterNumber(*orphan, *first), 0);

    CharacterInScene copy;
    copyFromCharacterInScene(copy, *first);
    EXPECT_EQ(copy.characterUUID(), twelve->key());
    EXPECT_TRUE(copy.characterInSceneTypeIsDirty());
}

}  // namespace
}  // namespace kestrin
