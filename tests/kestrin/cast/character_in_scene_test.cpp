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
#include "support/statement_count.h"

#include <sqlite3.h>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;
using tarvo::test::SignalRecorder;

// Takes the link's character off the strips of its scene in a unit of its own; the unit's answer.
bool takeOffStrips(CastFixture& f, const CharacterInScene& link) {
    // The short-circuit keeps the order: a removal that fails never reaches commit, and either
    // failure makes the answer false. The link itself is not deleted here. Its row is still live
    // while the strips are worked on, and a test that wants it gone deletes it afterwards.
    UnitOfWork work(f.production());
    return work.check(
               removeCharacterFromStripsForDeletedCharacterInScene(f.production(), link, work)) &&
           work.commit();
}

// The strip removal and the delete take a link record, not a key, so the tests read the record
// through this helper. Several callers dereference the result at once, so the key must be that of
// a link that exists.
CharacterInScenePtr link(CastFixture& f, const QString& key) {
    return retainRecordForUUID<CharacterInScene>(f.production(), key);
}

// Anna leaves scene 5 but is still in scene 6: taking her off the strip of both scenes would drop
// a part from that strip's cast while one of its scenes still lists her.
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

    // Recording starts after the set-up, so only what happens from here on can be counted.
    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    // One record serves both calls, in this order: first the strips, while the link is still live,
    // then the link's own row.
    const auto removed = link(f, inFive);
    ASSERT_TRUE(takeOffStrips(f, *removed));
    ASSERT_TRUE(deleteCharacterInScene(f.production(), removed));

    // Strip "5-6" also holds scene 6, where Anna still has a link, so her row there stays. Strip
    // "5" holds scene 5 alone, so that row goes, and it is the only strip announced.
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
    // The second link ties the same character to the same scene with another kind, so taking away
    // the first leaves her in scene 5.
    f.linkCharacterToScene(anna->key(), five, 2);
    const auto strip = f.addStrip("5");
    f.linkScene(strip->key(), five, 1);
    const QString row = f.addCharacterToStrip(anna->key(), strip->key());

    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    // The answer is true although nothing is taken off: true means that the unit went through, not
    // that a strip changed. The strip's row and the empty recorder below show that nothing did.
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
    // Both strips hold scene 5 and nothing else, so no other scene can keep Anna on either of
    // them.
    for (const auto& strip : {first, second}) {
        f.linkScene(strip->key(), five, 1);
        f.addCharacterToStrip(anna->key(), strip->key());
    }
    SignalRecorder posts(f.production().changes<CastChanges>(),
                         &CastChanges::stripCharactersChanged);
    // The link's row is still live during this call. The removal therefore has to leave the link
    // it is given out of its search for other links; if it counted that one, Anna would still seem
    // to be in scene 5 and would stay on both strips.
    ASSERT_TRUE(takeOffStrips(f, *link(f, only)));
    // The count goes by character, not by row key, so it covers her rows on both strips at once.
    EXPECT_EQ(f.liveRows("tblStripCharacter", "CharacterUUID", anna->key()), 0);
    QStringList strips;
    for (const QString& strip : posts.firstArguments()) {
        strips << strip;
    }
    // The test fixes which strips are announced but not in what order, so both lists are sorted
    // before they are compared.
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
        // The first unit does the removal and then gives it up. The recorder must be empty before
        // the rollback as well as after it, because a listener told too early would act on a
        // change that does not last.
        UnitOfWork work(f.production());
        ASSERT_TRUE(removeCharacterFromStripsForDeletedCharacterInScene(f.production(),
                                                                        *link(f, only), work));
        EXPECT_EQ(posts.count(), 0);
        work.rollback();
    }
    EXPECT_EQ(posts.count(), 0);
    // The rollback has brought the row back, so the second unit starts from the same state as the
    // first.
    EXPECT_EQ(f.liveRows("tblStripCharacter", "StripCharacterUUID", row), 1);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(removeCharacterFromStripsForDeletedCharacterInScene(f.production(),
                                                                        *link(f, only), work));
        // The removal has succeeded by now, yet the signal still waits: it is the commit that
        // sends it.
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
    // This scene carries the same number as the current scene 5 but is marked as not current, so a
    // count that left the flag out would give Anna 3 scenes instead of 2.
    Scene old;
    old.setSceneNumber("5");
    old.setCurrentVersionFlag(0);
    ASSERT_TRUE(old.insertIntoDatabase(f.production(), true));
    f.linkCharacterToScene(anna->key(), current, 1);
    f.linkCharacterToScene(anna->key(), current, 2);  // twice in one scene counts once
    f.linkCharacterToScene(anna->key(), old.key());   // an old version counts not
    f.linkCharacterToScene(anna->key(), other);
    const QString gone = f.linkCharacterToScene(bob->key(), other);
    // The flag is set by a plain statement, so Bob's only link stays in the table as a
    // soft-deleted row that both counts have to leave out.
    f.file().execute(
        "UPDATE tblCharacterInScene SET DeletedFlag = 1 WHERE "
        "CharacterInSceneUUID = ?",
        {gone});

    // Anna has four links: two to the current scene 5, one to its old version and one to scene 6.
    // Without the repeat and the old version, 2 scenes remain.
    EXPECT_EQ(totalScenesForCharacterUUID(f.production(), anna->key()), 2);
    EXPECT_EQ(totalScenesForCharacterUUID(f.production(), bob->key()), 0);
    const auto grouped = totalScenesForCharacters(f.production());
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->value(anna->key()), 2);
    // The single count answers 0 for Bob, while the grouped one has no entry for him. Code that
    // reads the grouped result must take a missing key as 0, as value() does.
    EXPECT_FALSE(grouped->contains(bob->key()));
}

// The grouped counts are kept between reads: each write that changes them has them read again (a
// link added or removed, a scene deleted, a merge, a link read inside its transaction and then
// rolled back, another connection's commit), and a write to another table keeps them.
TEST(CharactersInScenes, GroupedSceneCountsFollowEveryWriteThatChangesThem) {
    using Counts = std::pair<qint64, qint64>;  // ANNA's and BOB's
    // The records and keys of one case's own file, handed to its change so that the cases can be
    // written as a table before a file exists.
    struct Keys {
        CharacterPtr anna;
        CharacterPtr bob;
        QString five;
        QString six;
        QString annaInFive;
    };
    struct Case {
        const char* name;
        // The function returns void because the ASSERT macros need that. A failed ASSERT inside it
        // leaves only the change, and the checks after it in the loop still run.
        std::function<void(CastFixture&, const Keys&)> change;
        Counts after;
        // Whether the next read must run the grouped query once more; false means that the kept
        // counts must answer it.
        bool readAgain = true;
    };
    // A failed read gives -1 for both, which no case expects, so it cannot pass for a character
    // without scenes, who reads as 0.
    const auto counts = [](CastFixture& f, const Keys& keys) {
        const auto grouped = totalScenesForCharacters(f.production());
        return grouped ? Counts(grouped->value(keys.anna->key()), grouped->value(keys.bob->key()))
                       : Counts(-1, -1);
    };
    // Each case starts from the counts 1 and 1, with Anna in scene 5 and Bob in scene 6. The
    // numbers after each change follow from there; a link of Anna to scene 6, for example, gives 2
    // and 1.
    const Case cases[] = {
        {"a link added",
         [](CastFixture& f, const Keys& keys) {
             f.linkCharacterToScene(keys.anna->key(), keys.six);
         },
         {2, 1}},
        {"a link removed",
         [](CastFixture& f, const Keys& keys) {
             ASSERT_TRUE(deleteCharacterInScene(f.production(), link(f, keys.annaInFive)));
         },
         {0, 1}},
        {"a scene deleted",
         [](CastFixture& f, const Keys& keys) {
             // The change is made to the scene, not through a link: Bob's only scene is 6, so he
             // drops to 0 while Anna keeps her 1.
             const auto scene = retainRecordForUUID<Scene>(f.production(), keys.six);
             ASSERT_TRUE(scene && scene->deleteFromDatabaseWithGroupUUID(QString()));
         },
         {1, 0}},
        {"a merge",
         [](CastFixture& f, const Keys& keys) {
             UnitOfWork work(f.production());
             // Anna is merged into Bob, who ends with scenes 5 and 6, so the counts are 0 and 2.
             // The order of the two arguments decides who keeps the scenes.
             ASSERT_TRUE(mergeCharacters(f.production(), keys.anna, keys.bob, work));
             ASSERT_TRUE(work.commit());
         },
         {0, 2}},
        {"a link read inside its transaction and rolled back",
         [&counts](CastFixture& f, const Keys& keys) {
             Transaction transaction(f.production().database());
             f.linkCharacterToScene(keys.anna->key(), keys.six);
             // This read inside the transaction sees the link that is not yet committed. If its
             // result were kept past the rollback, Anna would go on showing 2 scenes where the
             // file has 1.
             EXPECT_EQ(counts(f, keys), Counts(2, 1));
             transaction.rollback();
         },
         {1, 1}},
        {"another connection's commit",
         [](CastFixture& f, const Keys&) {
             // A separate SQLite connection to the same file writes past the production's own
             // connection, so the kept counts cannot rely on noticing only their own writes. The
             // statement runs outside a transaction and so commits by itself, and it flags every
             // live link as deleted, which gives 0 and 0.
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(f.file().path().toUtf8().constData(), &other), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other,
                                    "UPDATE tblCharacterInScene SET DeletedFlag = 1 WHERE "
                                    "DeletedFlag = 0",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(other);
         },
         {0, 0}},
        {"a character renumbered",
         [](CastFixture&, const Keys& keys) {
             // A character's number has no part in the counts, so this save must leave the kept
             // result in use; it is the one case that expects no new read.
             keys.anna->setCharacterNumber(QStringLiteral("7"));
             ASSERT_TRUE(keys.anna->save());
         },
         {1, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new file, so neither the rows nor the kept counts of one case reach
        // the next.
        CastFixture f;
        Keys keys{f.addCharacter("1", "ANNA"), f.addCharacter("2", "BOB"), f.addScene("5", 5),
                  f.addScene("6", 6), QString()};
        keys.annaInFive = f.linkCharacterToScene(keys.anna->key(), keys.five);
        f.linkCharacterToScene(keys.bob->key(), keys.six);
        // This read also fills the kept counts. Without it the read after the change would be the
        // first one, and would run the query whether or not the change had been noticed.
        EXPECT_EQ(counts(f, keys), Counts(1, 1));
        c.change(f, keys);
        // Counting starts after the change, so the read that the rollback case makes inside its
        // transaction is not included. The text picks out the grouped query among the other
        // statements.
        tarvo::test::StatementCount reads(f.production().database(), "GROUP BY cis.CharacterUUID");
        EXPECT_EQ(counts(f, keys), c.after);
        EXPECT_EQ(reads.count(), c.readAgain ? 1 : 0);
    }
}

TEST(CharactersInScenes, ProminenceOrdersByScenesThenDialogueThenNumber) {
    CastFixture f;
    const auto few = f.addCharacter("1", "FEW");
    const auto many = f.addCharacter("2", "MANY");
    const auto talker = f.addCharacter("4", "TALKER");
    const auto quiet = f.addCharacter("3", "QUIET");
    // MANY is linked to all ten scenes, the other three to the first three only, so the scene
    // count sets MANY apart and leaves the rest to be told apart by dialogue and number.
    for (int scene = 0; scene < 10; ++scene) {
        const QString key = f.addScene(QString::number(scene + 1), scene + 1);
        f.linkCharacterToScene(many->key(), key);
        if (scene < 3) {
            f.linkCharacterToScene(few->key(), key);
            f.linkCharacterToScene(talker->key(), key);
            f.linkCharacterToScene(quiet->key(), key);
        }
        if (scene == 0) {
            // One script part in the first scene gives TALKER dialogue. The part names the
            // character by its text, not by its key.
            ScriptPart line;
            line.setSceneUUID(key);
            line.setCharacter("TALKER");
            ASSERT_TRUE(line.insertIntoDatabase(f.production(), true));
        }
    }
    RecordList<Character> sorted{few, talker, quiet, many};
    sortCharactersByScenesDialogue(f.production(), sorted);
    // The same starting order is sorted again, this time by comparing pairs, to show that sorting
    // the whole list and the pairwise comparison agree.
    RecordList<Character> compared{few, talker, quiet, many};
    sortWithComparison(compared, sortByScenesDialogue);
    QStringList names;
    for (const auto& character : sorted) {
        names << character->characterName();
    }
    // MANY leads with 10 scenes. TALKER has 3 like the others but also has dialogue, so it comes
    // next in spite of the highest number, 4. FEW and QUIET tie on both and fall back to their
    // numbers, 1 before 3.
    EXPECT_EQ(names, (QStringList{"MANY", "TALKER", "FEW", "QUIET"}));
    EXPECT_EQ(compared, sorted);
}

TEST(CharactersInScenes, KindTitlesAndOrders) {
    EXPECT_EQ(titleForCharacterInSceneType(1), "ONSCREEN");
    EXPECT_EQ(titleForCharacterInSceneType(3), "NONSPEAKING");
    // Kinds outside the known range, here 0 and 4, give an empty title rather than an error.
    EXPECT_EQ(titleForCharacterInSceneType(0), "");
    EXPECT_EQ(titleForCharacterInSceneType(4), "");

    CastFixture f;
    const auto twelve = f.addCharacter("12", "ZED");
    const auto three = f.addCharacter("3", "AMY");
    const QString scene = f.addScene("1", 1);
    const auto first = link(f, f.linkCharacterToScene(twelve->key(), scene));
    const auto second = link(f, f.linkCharacterToScene(three->key(), scene));
    // No character has this key, so the link points to nothing and the comparison below has no
    // number to work with.
    const auto orphan = link(f, f.linkCharacterToScene("gone", scene));
    // An answer of 1 puts the first link after the second. 12 comes after 3 only when the numbers
    // are compared by value; as text "12" would come first.
    EXPECT_EQ(sortByCharacterNumber(*first, *second), 1);
    EXPECT_EQ(sortByCharacterName(*first, *second), 1);
    // With its character missing, the link compares as equal instead of being moved to one end.
    EXPECT_EQ(sortByCharacterNumber(*orphan, *first), 0);

    CharacterInScene copy;
    copyFromCharacterInScene(copy, *first);
    EXPECT_EQ(copy.characterUUID(), twelve->key());
    // The copy marks what it sets as changed on the new record, so the copied kind counts as a
    // change still to be saved.
    EXPECT_TRUE(copy.characterInSceneTypeIsDirty());
}

}  // namespace
}  // namespace kestrin
