// Merging a character into another: the alias, scene links folded by appearance type in every
// script version, strip rows, the merged character's deletion, and a merge that can't be written.

#include "app/characters/character_merge.h"
#include "characters_test_file.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

// Sets up k, the character that is kept, and m, which is merged into it, with links and strip rows
// for each way the two can meet. Every test starts from a new copy of this data.
class Merge : public ::testing::Test {
protected:
    void SetUp() override {
        test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
        test.addCharacter(QStringLiteral("k"), QStringLiteral("1"), QStringLiteral("KEPT"),
                          QStringLiteral("t1"));
        test.addCharacter(QStringLiteral("m"), QStringLiteral("2"), QStringLiteral("ROBERT"),
                          QStringLiteral("t1"));
        insertScriptRevision(test.file, QStringLiteral("rev"), QString(), 1);
        SceneRow older(QStringLiteral("s-old"), QStringLiteral("rev"), QStringLiteral("1"), 1);
        // A link in a version that isn't current must move as well; otherwise the old script would
        // still name a deleted character.
        older.current = 0;
        insertScene(test.file, older);
        for (const char* scene : {"s1", "s2", "s3"}) {
            insertScene(test.file, SceneRow(QString::fromLatin1(scene), QStringLiteral("rev"),
                                            QString::fromLatin1(scene), 2));
        }
        // s1: both with type 1; s2: K type 1 and M type 2; s3: M only; an older version: M only.
        linkCharacter(test.file, QStringLiteral("l-k1"), QStringLiteral("s1"), QStringLiteral("k"),
                      1);
        linkCharacter(test.file, QStringLiteral("l-m1"), QStringLiteral("s1"), QStringLiteral("m"),
                      1);
        linkCharacter(test.file, QStringLiteral("l-k2"), QStringLiteral("s2"), QStringLiteral("k"),
                      1);
        linkCharacter(test.file, QStringLiteral("l-m2"), QStringLiteral("s2"), QStringLiteral("m"),
                      2);
        linkCharacter(test.file, QStringLiteral("l-m3"), QStringLiteral("s3"), QStringLiteral("m"),
                      1);
        linkCharacter(test.file, QStringLiteral("l-mo"), QStringLiteral("s-old"),
                      QStringLiteral("m"), 1);
        insertStripWithScenes(test.file, QStringLiteral("st1"), {QStringLiteral("s1")});
        insertStripWithScenes(test.file, QStringLiteral("st2"), {QStringLiteral("s3")});
        // Both characters are on strip st1, where one row is enough after the merge, and only m is
        // on st2, where the row has to pass to k.
        test.file.execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
            "DeletedFlag) VALUES ('sc-k1', 'st1', 'k', 0), ('sc-m1', 'st1', 'm', 0), "
            "('sc-m2', 'st2', 'm', 0)");
    }

    kestrin::CharacterPtr character(const char* key) {
        return kestrin::getRecordForUUID<kestrin::Character>(test.production(),
                                                             QString::fromLatin1(key));
    }
    // Counts the undeleted rows with this key, so it gives 1 or 0; a deleted row and a missing one
    // look the same. The key column is built from the table name: tblStripCharacter without its
    // first three letters, plus UUID, is StripCharacterUUID.
    qint64 live(const char* table, const char* key) {
        const QString sql =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND DeletedFlag = 0")
                .arg(QString::fromLatin1(table),
                     QString::fromLatin1(table).mid(3) + QStringLiteral("UUID"));
        // Table and column names can't be bound as parameters and are put into the text, while the
        // key is bound. The temporary byte array lives until the call ends, so its pointer stays
        // valid.
        return test.file.queryInteger(sql.toUtf8().constData(), {QString::fromLatin1(key)});
    }

    CharactersTestFile test;
};

TEST_F(Merge, TheKeptCharacterTakesTheScenesStripsAndName) {
    // Gives k an alias first, so the test shows that ROBERT is added to BOB and doesn't replace
    // it.
    test.file.execute("UPDATE tblCharacter SET AKA = 'BOB' WHERE CharacterUUID = 'k'");
    // The order of the arguments matters: the first character is deleted and the second one kept.
    ASSERT_TRUE(CharacterMerge::merge(test.production(), character("m"), character("k")));
    EXPECT_EQ(
        test.column("SELECT AKA FROM tblCharacter WHERE CharacterUUID = ?", QStringLiteral("k")),
        QStringLiteral("BOB,ROBERT"));
    EXPECT_EQ(live("tblCharacter", "m"), 0);
    // Same type in one scene: M's row goes; another type: both stay and name K.
    EXPECT_EQ(live("tblCharacterInScene", "l-m1"), 0);
    // The five links that must survive under k: its own two, and those of m that repeat no
    // appearance type of k in the same scene. l-mo shows that the older scene version is included.
    for (const char* link : {"l-k1", "l-k2", "l-m2", "l-m3", "l-mo"}) {
        EXPECT_EQ(test.column("SELECT CharacterUUID FROM tblCharacterInScene WHERE "
                              "CharacterInSceneUUID = ? AND DeletedFlag = 0",
                              QString::fromLatin1(link)),
                  QStringLiteral("k"))
            << link;
    }
    // Counts over the whole table, so a link of m that the list above doesn't name would be
    // noticed too.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblCharacterInScene WHERE "
                                     "CharacterUUID = 'm' AND DeletedFlag = 0"),
              0);
    // k already has a row on st1, so m's row there is deleted; moving it would put k on the strip
    // twice.
    EXPECT_EQ(live("tblStripCharacter", "sc-m1"), 0);
    EXPECT_EQ(test.column("SELECT CharacterUUID FROM tblStripCharacter WHERE "
                          "StripCharacterUUID = ?",
                          QStringLiteral("sc-m2")),
              QStringLiteral("k"));
}

// The comma goes only between two names: with no alias yet, ROBERT stands alone and has no comma
// before it.
TEST(CharacterMergeAlias, TheMergedNameJoinsTheAliasAfterAComma) {
    EXPECT_EQ(CharacterMerge::mergedAlias(QString(), QStringLiteral("ROBERT")),
              QStringLiteral("ROBERT"));
    EXPECT_EQ(CharacterMerge::mergedAlias(QStringLiteral("BOB"), QStringLiteral("ROBERT")),
              QStringLiteral("BOB,ROBERT"));
}

TEST_F(Merge, AMergeThatCannotBeWrittenChangesNothing) {
    // Deletion here sets a flag, so both removing sc-m1 and passing sc-m2 to k are updates, and
    // the trigger stops either one. The merge then fails at the strips and has to undo whatever it
    // wrote before.
    test.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripCharacter BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    const auto merged = character("m");
    const auto kept = character("k");
    EXPECT_FALSE(CharacterMerge::merge(test.production(), merged, kept));
    EXPECT_EQ(live("tblCharacter", "m"), 1);
    EXPECT_EQ(live("tblCharacterInScene", "l-m1"), 1);
    // The four are l-m1, l-m2, l-m3 and l-mo: none was deleted, and none was moved to k.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblCharacterInScene WHERE "
                                     "CharacterUUID = 'm' AND DeletedFlag = 0"),
              4);
    // The objects were fetched before the merge and are still held, so they show whether the alias
    // and the deleted flag were restored in memory as well as in the file.
    EXPECT_TRUE(kept->aKA().isEmpty());
    EXPECT_EQ(merged->deletedFlag(), 0);
    // A merge deletes its first character, so one given as both would be lost; the call answers
    // false.
    EXPECT_FALSE(CharacterMerge::merge(test.production(), kept, kept));
}

}  // namespace
}  // namespace tarvo::test
