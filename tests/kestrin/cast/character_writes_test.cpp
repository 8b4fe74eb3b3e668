// Writes of characters over several rows: merging one into another (the alias, scene links folded
// by appearance type in every script version, strip rows, the merged character's deletion) and
// swapping two numbers, each announced once after its commit and changing nothing in the file or
// in memory when a write fails.

#include "kestrin/cast/character_writes.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/master_actor.h"
#include "kestrin/strips/strip_changes.h"
#include "support/announcement_log.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace tarvo::test {
namespace {

using kestrin::CastChanges;

// The characters' typed announcements of one production, in one list ("characterChanged <key>",
// "characterNumberChanged <key>", "charactersChanged").
struct CastAnnouncements {
    // The three signals go into one log rather than three recorders, so a test can check their
    // order relative to each other as well as their number. stripCharactersChanged is not followed
    // here, so count() says nothing about it.
    explicit CastAnnouncements(kestrin::Production& production) {
        auto& cast = production.changes<CastChanges>();
        log.follow(cast, &CastChanges::characterChanged, QStringLiteral("characterChanged"));
        log.follow(cast, &CastChanges::characterNumberChanged,
                   QStringLiteral("characterNumberChanged"));
        log.follow(cast, &CastChanges::charactersChanged, QStringLiteral("charactersChanged"));
    }
    int count() const { return static_cast<int>(log.order().size()); }

    AnnouncementLog log;
};

// A production with the file owner as current user and characters K (KEPT, 1) and M (ROBERT, 2).
struct CharactersFile {
    // The constructor uses EXPECT_TRUE because the ASSERT macros return from the function, which
    // GoogleTest cannot do in a constructor. A failed setup is therefore reported, but the test
    // body still runs.
    CharactersFile() {
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            production(), QString::fromLatin1(ProductionFile::kOwnerUserUUID)));
        insertCharacter(file, QStringLiteral("k"), QStringLiteral("1"), QStringLiteral("KEPT"));
        insertCharacter(file, QStringLiteral("m"), QStringLiteral("2"), QStringLiteral("ROBERT"));
    }
    kestrin::Production& production() { return file.production(); }
    // The SQL must hold exactly one placeholder, which takes the key. The value comes back as text
    // whatever its column type, so counts read this way are compared with "0" or "1".
    QString column(const char* sql, const QString& key) { return file.queryText(sql, {key}); }

    // production() returns a reference into this member, so a test must not use it after its
    // CharactersFile has gone out of scope.
    ProductionFile file;
};

// Runs the whole merge in a unit of work of its own. The && skips the commit when mergeCharacters
// refuses, so true means both that the rows were written and that they were committed.
bool merge(kestrin::Production& production, const kestrin::CharacterPtr& merged,
           const kestrin::CharacterPtr& kept) {
    kestrin::UnitOfWork work(production);
    return kestrin::mergeCharacters(production, merged, kept, work) && work.commit();
}

// GoogleTest builds a new fixture for each test, so the rows that one merge moves or deletes are
// back in place for the next.
class Merge : public ::testing::Test {
protected:
    void SetUp() override {
        insertScriptRevision(test.file, QStringLiteral("rev"), QString(), 1);
        SceneRow older(QStringLiteral("s-old"), QStringLiteral("rev"), QStringLiteral("1"), 1);
        // Marks this scene as not current. Its link l-mo shows that a merge reaches scenes of
        // older versions too, and not just those in use now.
        older.current = 0;
        insertScene(test.file, older);
        for (const char* scene : {"s1", "s2", "s3"}) {
            insertScene(test.file, SceneRow(QString::fromLatin1(scene), QStringLiteral("rev"),
                                            QString::fromLatin1(scene), 2));
        }
        // s1: both with type 1; s2: K type 1 and M type 2; s3: M only; an older version: M only.
        linkCharacter(test.file, QStringLiteral("l-k1"), QStringLiteral("s1"), QStringLiteral("k"),
                      1);
        // The one scene link the merge has to delete: l-k1 already puts K in s1 with type 1, so
        // renaming this row would list K twice with the same type.
        linkCharacter(test.file, QStringLiteral("l-m1"), QStringLiteral("s1"), QStringLiteral("m"),
                      1);
        linkCharacter(test.file, QStringLiteral("l-k2"), QStringLiteral("s2"), QStringLiteral("k"),
                      1);
        // The type differs from that of l-k2, so this link is kept and renamed, and s2 ends with
        // two rows for K, one of type 1 and one of type 2.
        linkCharacter(test.file, QStringLiteral("l-m2"), QStringLiteral("s2"), QStringLiteral("m"),
                      2);
        linkCharacter(test.file, QStringLiteral("l-m3"), QStringLiteral("s3"), QStringLiteral("m"),
                      1);
        linkCharacter(test.file, QStringLiteral("l-mo"), QStringLiteral("s-old"),
                      QStringLiteral("m"), 1);
        insertStripWithScenes(test.file, QStringLiteral("st1"), {QStringLiteral("s1")});
        insertStripWithScenes(test.file, QStringLiteral("st2"), {QStringLiteral("s3")});
        // The strip rows mirror the two scene cases. On st1 both characters have a row, so M's
        // becomes a duplicate and goes; on st2 M stands alone, so its row passes to K.
        test.file.execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
            "DeletedFlag) VALUES ('sc-k1', 'st1', 'k', 0), ('sc-m1', 'st1', 'm', 0), "
            "('sc-m2', 'st2', 'm', 0)");
    }

    kestrin::CharacterPtr character(const char* key) {
        return kestrin::getRecordForUUID<kestrin::Character>(test.production(),
                                                             QString::fromLatin1(key));
    }
    // Gives 1 for a live row and 0 for one that is flagged deleted or does not exist. The key
    // column is derived from the table name by dropping its first three letters and adding UUID:
    // tblCharacterInScene gives CharacterInSceneUUID. A table that doesn't follow this naming
    // can't be asked for here.
    qint64 live(const char* table, const char* key) {
        const QString sql =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND DeletedFlag = 0")
                .arg(QString::fromLatin1(table),
                     QString::fromLatin1(table).mid(3) + QStringLiteral("UUID"));
        // The temporary QByteArray lives until the end of this full expression, so the pointer
        // from constData() stays valid during the call. Keeping that pointer in a variable first
        // would leave it dangling.
        return test.file.queryInteger(sql.toUtf8().constData(), {QString::fromLatin1(key)});
    }

    CharactersFile test;
};

TEST_F(Merge, TheKeptCharacterTakesTheScenesStripsAndName) {
    // Written before the test loads K, so that the merge starts from the alias BOB and has to
    // append to it instead of filling an empty one.
    test.file.execute("UPDATE tblCharacter SET AKA = 'BOB' WHERE CharacterUUID = 'k'");
    SignalRecorder whole(test.production().changes<CastChanges>(), &CastChanges::charactersChanged);
    SignalRecorder one(test.production().changes<CastChanges>(), &CastChanges::characterChanged);
    SignalRecorder strips(test.production().changes<CastChanges>(),
                          &CastChanges::stripCharactersChanged);
    SignalRecorder characterStrips(test.production().changes<kestrin::StripChanges>(),
                                   &kestrin::StripChanges::characterStripsChanged);
    ASSERT_TRUE(merge(test.production(), character("m"), character("k")));
    // A merge is announced as one change of the whole list. An extra characterChanged for K or M
    // would fail the next check.
    EXPECT_EQ(whole.count(), 1);
    EXPECT_EQ(one.count(), 0);
    // Each strip that held M, and both characters' strips, are announced: an open board or strip
    // window reads them again instead of showing M.
    std::vector<QString> announced = strips.firstArguments();
    // Sorted because the order of the strips is not part of what is checked. Duplicates are kept
    // by the sort, so a strip announced twice would still fail the comparison.
    std::sort(announced.begin(), announced.end());
    EXPECT_EQ(announced, (std::vector<QString>{QStringLiteral("st1"), QStringLiteral("st2")}));
    std::vector<QString> characters = characterStrips.firstArguments();
    std::sort(characters.begin(), characters.end());
    EXPECT_EQ(characters, (std::vector<QString>{QStringLiteral("k"), QStringLiteral("m")}));
    EXPECT_EQ(
        test.column("SELECT AKA FROM tblCharacter WHERE CharacterUUID = ?", QStringLiteral("k")),
        QStringLiteral("BOB,ROBERT"));
    EXPECT_EQ(live("tblCharacter", "m"), 0);
    // Same type in one scene: M's row goes; another type: both stay and name K.
    EXPECT_EQ(live("tblCharacterInScene", "l-m1"), 0);
    // The query asks for live rows only, so a link that was renamed but also deleted would not
    // come back as k. The list holds K's own two links and the three of M's that survive.
    for (const char* link : {"l-k1", "l-k2", "l-m2", "l-m3", "l-mo"}) {
        EXPECT_EQ(test.column("SELECT CharacterUUID FROM tblCharacterInScene WHERE "
                              "CharacterInSceneUUID = ? AND DeletedFlag = 0",
                              QString::fromLatin1(link)),
                  QStringLiteral("k"))
            << link;
    }
    // Counts over the whole table, which also catches a live link still naming M that the loop
    // above does not list.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblCharacterInScene WHERE "
                                     "CharacterUUID = 'm' AND DeletedFlag = 0"),
              0);
    EXPECT_EQ(live("tblStripCharacter", "sc-m1"), 0);
    EXPECT_EQ(test.column("SELECT CharacterUUID FROM tblStripCharacter WHERE "
                          "StripCharacterUUID = ?",
                          QStringLiteral("sc-m2")),
              QStringLiteral("k"));
}

TEST(CharacterMergeAlias, TheMergedNameJoinsTheAliasAfterAComma) {
    // With no alias yet, the name stands alone, without a leading comma.
    EXPECT_EQ(kestrin::mergedCharacterAlias(QString(), QStringLiteral("ROBERT")),
              QStringLiteral("ROBERT"));
    EXPECT_EQ(kestrin::mergedCharacterAlias(QStringLiteral("BOB"), QStringLiteral("ROBERT")),
              QStringLiteral("BOB,ROBERT"));
}

TEST_F(Merge, AMergeThatCannotBeWrittenChangesNothing) {
    // Deleting a row here means setting its DeletedFlag, which is an update as well, so the
    // trigger stops the merge whether it first removes sc-m1 or renames sc-m2. The inserts made in
    // SetUp are not affected.
    test.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripCharacter BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    // Both records are fetched before the attempt and looked at again after the rollback, which is
    // how the test sees that the objects in memory, and not just the rows, have their old values
    // back.
    const auto merged = character("m");
    const auto kept = character("k");
    CastAnnouncements spy(test.production());
    {
        kestrin::UnitOfWork work(test.production());
        // The alias and the scene links are written before the strip rows refuse.
        EXPECT_FALSE(kestrin::mergeCharacters(test.production(), merged, kept, work));
        work.rollback();
    }
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(live("tblCharacter", "m"), 1);
    EXPECT_EQ(live("tblCharacterInScene", "l-m1"), 1);
    // The four are l-m1, l-m2, l-m3 and l-mo: every link M had at the start, including the one in
    // the older scene.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblCharacterInScene WHERE "
                                     "CharacterUUID = 'm' AND DeletedFlag = 0"),
              4);
    EXPECT_TRUE(kept->aKA().isEmpty());
    EXPECT_EQ(merged->deletedFlag(), 0);
    const auto moved = kestrin::getRecordForUUID<kestrin::CharacterInScene>(test.production(),
                                                                            QStringLiteral("l-m3"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->characterUUID(), QStringLiteral("m"));
    EXPECT_EQ(
        test.column("SELECT AKA FROM tblCharacter WHERE CharacterUUID = ?", QStringLiteral("k")),
        QString());
    EXPECT_FALSE(merge(test.production(), kept, kept));
}

TEST(SwapCharacterNumbers, BothTakeTheOthersNumberAnnouncedOnceAfterTheCommit) {
    CharactersFile test;
    auto& production = test.production();
    const auto ben = kestrin::getRecordForUUID<kestrin::Character>(production, QStringLiteral("m"));
    const auto kept =
        kestrin::getRecordForUUID<kestrin::Character>(production, QStringLiteral("k"));
    CastAnnouncements spy(production);
    kestrin::UnitOfWork work(production);
    // The number passed is the one the first character is to take, here the one K holds. K gets
    // M's old number in return, so 2 and 1 become 1 and 2.
    ASSERT_TRUE(kestrin::swapCharacterNumbers(production, ben, kept, QStringLiteral("1"), work));
    // The rows are already written at this point, but listeners must hear nothing until the
    // commit, since a rollback could still undo the swap.
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(work.commit());
    const char* number = "SELECT CharacterNumber FROM tblCharacter WHERE CharacterUUID = ?";
    EXPECT_EQ(test.column(number, QStringLiteral("m")), QStringLiteral("1"));
    EXPECT_EQ(test.column(number, QStringLiteral("k")), QStringLiteral("2"));
    // The number change is announced once for both characters and with an empty argument, which is
    // why its entry ends in a space after the signal's name.
    EXPECT_EQ(spy.log.order(), (QStringList{QStringLiteral("characterChanged k"),
                                            QStringLiteral("characterChanged m"),
                                            QStringLiteral("characterNumberChanged ")}));
}

TEST(SwapCharacterNumbers, ARefusedWriteOrALockedNumberChangesNothing) {
    // Each round builds its own file, so the trigger of the first round cannot be what refuses the
    // swap in the second.
    for (const bool locked : {false, true}) {
        CharactersFile test;
        auto& production = test.production();
        if (locked) {
            // The lock is on the other character, not the edited one: a swap would change both
            // numbers, so a lock on either side of it matters.
            test.file.execute(
                "UPDATE tblCharacter SET NumberLockedFlag = 1 WHERE CharacterUUID = 'k'");
        } else {
            // The other character's number is written first; the edited one's is refused.
            test.file.execute(
                "CREATE TRIGGER refuse BEFORE UPDATE OF CharacterNumber ON tblCharacter "
                "WHEN NEW.CharacterUUID = 'm' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
        const auto edited =
            kestrin::getRecordForUUID<kestrin::Character>(production, QStringLiteral("m"));
        const auto other =
            kestrin::getRecordForUUID<kestrin::Character>(production, QStringLiteral("k"));
        CastAnnouncements spy(production);
        {
            kestrin::UnitOfWork work(production);
            EXPECT_FALSE(kestrin::swapCharacterNumbers(production, edited, other,
                                                       QStringLiteral("1"), work));
            work.rollback();
        }
        EXPECT_EQ(spy.count(), 0) << locked;
        const char* number = "SELECT CharacterNumber FROM tblCharacter WHERE CharacterUUID = ?";
        EXPECT_EQ(test.column(number, QStringLiteral("m")), QStringLiteral("2")) << locked;
        EXPECT_EQ(test.column(number, QStringLiteral("k")), QStringLiteral("1")) << locked;
        // Checks the objects as well as the rows: K's new number was accepted before M's was
        // refused, so a value left behind in memory would show up here.
        EXPECT_EQ(edited->characterNumber(), QStringLiteral("2")) << locked;
        EXPECT_EQ(other->characterNumber(), QStringLiteral("1")) << locked;
    }
}

// A saved actor with one attachment cast on K, the attachment's insert refused or not: cast and
// announced once after the commit, or nothing written, cached or announced.
TEST(CastMasterActorOnCharacter, CastAnnouncedAfterTheCommitOrNothingAtAll) {
    for (const bool refused : {false, true}) {
        CharactersFile test;
        MasterFile master;
        master.execute(
            "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) "
            "VALUES ('ma-1', 'Eeva', 'Saari', 0)");
        // EntityUUID ties the attachment to the master actor. Casting has to copy it into the
        // production, and that insert is what the trigger below can refuse.
        master.execute(
            "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, Description, "
            "FileName, FileObject, Thumbnail, DeletedFlag) VALUES ('mat-1', 'ma-1', 'Head shot', "
            "'eeva.jpg', X'010203', X'0405', 0)");
        if (refused) {
            test.file.execute(
                "CREATE TRIGGER refuse BEFORE INSERT ON tblAttachment BEGIN SELECT RAISE(ABORT, "
                "'refused'); END");
        }
        const auto saved = kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(),
                                                                           QStringLiteral("ma-1"));
        const auto kept =
            kestrin::getRecordForUUID<kestrin::Character>(test.production(), QStringLiteral("k"));
        SignalRecorder spy(test.production().changes<CastChanges>(),
                           &CastChanges::characterChanged);
        kestrin::UnitOfWork work(test.production());
        const auto casting = kestrin::castMasterActorOnCharacter(
            test.production(), master.masterData(), kept, *saved, work);
        EXPECT_EQ(spy.count(), 0) << refused;
        // The commit happens inside this check and only when casting gave an actor, so the checks
        // below depend on this line having run.
        EXPECT_EQ(casting.actor != nullptr && work.commit(), !refused);
        // Runs in both rounds. After a successful commit it must take nothing back, as the checks
        // below still expect the actor to be there.
        work.rollback();
        // Look-ups by key find the cast actor; a rolled back one left the cache.
        EXPECT_EQ(kestrin::recordForUUID<kestrin::Actor>(test.production(),
                                                         QStringLiteral("ma-1")) != nullptr,
                  !refused);
        EXPECT_EQ(spy.count(), refused ? 0 : 1);
        EXPECT_EQ(test.column("SELECT COUNT(*) FROM tblActor WHERE ActorUUID = ?",
                              QStringLiteral("ma-1")),
                  refused ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(kept->actorUUID(), refused ? QString() : QStringLiteral("ma-1"));
        // When the casting reports a held use, the test gives the actor back itself, before the
        // production goes away at the end of the round. A refused casting has no actor to release.
        if (casting.heldUse && !refused) {
            kestrin::releaseRecords(test.production(),
                                    kestrin::RecordList<kestrin::Actor>{casting.actor}, false);
        }
    }
}

}  // namespace
}  // namespace tarvo::test
