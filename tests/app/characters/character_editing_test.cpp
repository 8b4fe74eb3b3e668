// The character editor's rules: the number with its swap, the name clash, the first numbers of a
// type, the flags only the file owner may change, casting saved actors (once, with their
// attachments), and stepping through the list.

#include "app/characters/character_editing.h"
#include "characters_test_file.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using Number = CharacterEditing::NumberCommit;
using Name = CharacterEditing::NameCommit;

// Looks the character up through the record layer instead of SQL, so a test can compare the
// object's values with the stored row. The result isn't checked here, so a wrong key first shows
// in the test that uses it.
kestrin::CharacterPtr characterOf(CharactersTestFile& test, const char* key) {
    return kestrin::getRecordForUUID<kestrin::Character>(test.production(),
                                                         QString::fromLatin1(key));
}

// GoogleTest builds a new fixture for each test, so the swapped numbers, triggers and deleted rows
// that one test leaves behind don't reach the next.
class Editing : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count on what this adds: anna with number 1 and gender U, ben with number 2
        // and the name BEN, the character new, and type t2, whose numbers start at 100X.
        addEditorCharacters(test);
        // The last argument locks the character. Its number has to differ from anna's 1 and ben's
        // 2, so that typing 3 clashes with the locked character alone.
        test.addCharacter(QStringLiteral("lock"), QStringLiteral("3"), QStringLiteral("LOCKED"),
                          QStringLiteral("t1"), QString(), true);
    }

    CharactersTestFile test;
};

// commitNumber only reports the clash; the exchange waits for swapNumbers with the same number.
// Ben starts with 2, asks for anna's 1, gets it while anna takes 2, and then moves to the free 7
// in a single call.
TEST_F(Editing, AnotherCharactersNumberAsksForASwapWhichExchangesThem) {
    CharacterEditing editing(test.production(), characterOf(test, "ben"));
    EXPECT_EQ(editing.commitNumber(QStringLiteral("2")), Number::Unchanged);
    ASSERT_EQ(editing.commitNumber(QStringLiteral("1")), Number::Swap);
    // An ASSERT, because the next line dereferences the pointer and the test must stop here if it
    // is null.
    ASSERT_TRUE(editing.clashingCharacter());
    EXPECT_EQ(editing.clashingCharacter()->characterUUID(), QStringLiteral("anna"));
    EXPECT_EQ(test.number(QStringLiteral("ben")), QStringLiteral("2"));  // not before the answer
    ASSERT_TRUE(editing.swapNumbers(QStringLiteral("1")));
    EXPECT_EQ(test.number(QStringLiteral("ben")), QStringLiteral("1"));
    EXPECT_EQ(test.number(QStringLiteral("anna")), QStringLiteral("2"));
    EXPECT_EQ(editing.commitNumber(QStringLiteral("7")), Number::Saved);
    EXPECT_EQ(test.number(QStringLiteral("ben")), QStringLiteral("7"));
}

// A swap would change the locked character's number, which the lock is there to keep: the clash is
// refused instead, with nothing to swap.
TEST_F(Editing, ALockedCharactersNumberIsNeverSwapped) {
    CharacterEditing editing(test.production(), characterOf(test, "ben"));
    EXPECT_EQ(editing.commitNumber(QStringLiteral("3")), Number::LockedClash);
    // Calls the swap in spite of the refusal: swapNumbers has to keep the lock itself and can't
    // rely on its caller having looked at the result of commitNumber.
    EXPECT_FALSE(editing.swapNumbers(QStringLiteral("3")));
    EXPECT_EQ(test.number(QStringLiteral("lock")), QStringLiteral("3"));
    EXPECT_EQ(test.number(QStringLiteral("ben")), QStringLiteral("2"));
}

TEST_F(Editing, AFailedSwapLeavesBothNumbers) {
    // The trigger stops only the update of ben's number, while anna's could still go through.
    // RAISE(ABORT) undoes just the failing statement, so if anna's row was written first, the swap
    // itself has to take that change back.
    test.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF CharacterNumber ON tblCharacter "
        "WHEN NEW.CharacterUUID = 'ben' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CharacterEditing editing(test.production(), characterOf(test, "ben"));
    ASSERT_EQ(editing.commitNumber(QStringLiteral("1")), Number::Swap);
    EXPECT_FALSE(editing.swapNumbers(QStringLiteral("1")));
    EXPECT_EQ(test.number(QStringLiteral("anna")), QStringLiteral("1"));
    // The record objects are checked as well as the row: a number set on an object before the
    // failed write must be put back, or the editor would show a swap that the file doesn't hold.
    EXPECT_EQ(characterOf(test, "anna")->characterNumber(), QStringLiteral("1"));
    EXPECT_EQ(characterOf(test, "ben")->characterNumber(), QStringLiteral("2"));
}

// A production of type 2 is a series. There a number has to be unique only among the characters
// that can meet: those of the same episode and those that belong to no episode.
TEST(CharacterEditingSeries, OnlySeriesWideAndOwnEpisodeNumbersClash) {
    CharactersTestFile test(2);
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 1);
    test.addEpisode(QStringLiteral("e2"), QStringLiteral("102"), 2);
    test.addCharacter(QStringLiteral("s"), QStringLiteral("5"), QStringLiteral("S"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("other"), QStringLiteral("30"), QStringLiteral("O"),
                      QStringLiteral("t1"), QStringLiteral("e2"));
    test.addCharacter(QStringLiteral("mine"), QStringLiteral("31"), QStringLiteral("M"),
                      QStringLiteral("t1"), QStringLiteral("e1"));
    CharacterEditing editing(test.production(), characterOf(test, "mine"));
    // Character s has no episode, so its 5 counts in e1 too and clashes with mine.
    EXPECT_EQ(editing.commitNumber(QStringLiteral("5")), Number::Swap);
    // The 30 belongs to a character of e2 and mine is in e1, so it is saved at once. The swap
    // offered before was never answered and doesn't block this commit.
    EXPECT_EQ(editing.commitNumber(QStringLiteral("30")), Number::Saved);
}

// Typed names are compared and stored in capitals: ben against the stored BEN is no change, and
// benny is written as BENNY. A refused name leaves the old one on the record.
TEST_F(Editing, ANameAnotherCharacterHasIsRefused) {
    CharacterEditing editing(test.production(), characterOf(test, "ben"));
    EXPECT_EQ(editing.commitName(QStringLiteral("anna")), Name::Clash);
    EXPECT_EQ(characterOf(test, "ben")->characterName(), QStringLiteral("BEN"));
    EXPECT_EQ(editing.commitName(QStringLiteral("ben")), Name::Unchanged);
    EXPECT_EQ(editing.commitName(QStringLiteral("benny")), Name::Saved);
    EXPECT_EQ(test.column("SELECT CharacterName FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("ben")),
              QStringLiteral("BENNY"));
}

// The next number depends on those already stored for the type, so the order matters: new takes
// 100X first, and only then does next get 101X.
TEST_F(Editing, ChoosingATypeGivesItsNextNumber) {
    const auto type =
        kestrin::getRecordForUUID<kestrin::CharacterType>(test.production(), QStringLiteral("t2"));
    ASSERT_TRUE(type);
    CharacterEditing first(test.production(), characterOf(test, "new"));
    ASSERT_TRUE(first.chooseType(*type));
    EXPECT_EQ(test.number(QStringLiteral("new")), QStringLiteral("100X"));
    // Added without a number or a type, so the number read back below can only come from
    // chooseType.
    test.addCharacter(QStringLiteral("next"), QString(), QStringLiteral("NEXT"), QString());
    CharacterEditing second(test.production(), characterOf(test, "next"));
    ASSERT_TRUE(second.chooseType(*type));
    EXPECT_EQ(test.number(QStringLiteral("next")), QStringLiteral("101X"));

    // A locked number stays whatever type is chosen.
    CharacterEditing locked(test.production(), characterOf(test, "lock"));
    // The call still succeeds for a locked character: the type changes to t2, and only the
    // renumbering is left out.
    ASSERT_TRUE(locked.chooseType(*type));
    EXPECT_EQ(test.number(QStringLiteral("lock")), QStringLiteral("3"));
    EXPECT_EQ(test.column("SELECT CharacterTypeUUID FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("lock")),
              QStringLiteral("t2"));
}

TEST_F(Editing, OnlyTheFileOwnerChangesTheGatedFlags) {
    CharacterEditing editing(test.production(), characterOf(test, "anna"));
    // Default rights don't include file ownership, so both gated setters below must return false,
    // and the gender in the file must still be U.
    CharacterRights other;
    EXPECT_FALSE(editing.setGender(other, QStringLiteral("F")));
    EXPECT_FALSE(editing.setHasStandIn(other, true));
    EXPECT_EQ(test.column("SELECT Gender FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("anna")),
              QStringLiteral("U"));
    CharacterRights owner;
    owner.fileOwner = true;
    EXPECT_TRUE(editing.setGender(owner, QStringLiteral("F")));
    // Drop days take no rights argument. The leading digits count and the rest is dropped, so 7x
    // gives 7.
    EXPECT_TRUE(editing.commitDropDays(QStringLiteral("7x")));
    EXPECT_EQ(editing.character()->dropDays(), 7);
    // Disabling the hold also clears the drop days, which is why they are set to 7 just before.
    EXPECT_TRUE(editing.setDisableHold(owner, true));
    // Packs both columns into one number: 0 drop days and a set flag give 0 * 10 + 1 = 1. Had the
    // 7 stayed, the result would be 71.
    EXPECT_EQ(
        test.file.queryInteger("SELECT DropDays * 10 + DisableHoldFlag FROM tblCharacter WHERE "
                               "CharacterUUID = 'anna'"),
        1);
    // Text without a number is accepted and leaves 0 drop days; it isn't treated as an error.
    EXPECT_TRUE(editing.commitDropDays(QStringLiteral("none")));
    EXPECT_EQ(editing.character()->dropDays(), 0);
}

TEST(CharacterEditingList, PreviousAndNext) {
    const QStringList list{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    struct Case {
        const char* key;
        const char* previous;
        const char* next;
    };
    // The keys cover the middle of the list, its start, its end, and z, which isn't in the list at
    // all. For b the neighbours are a and c.
    const Case cases[] = {{"b", "a", "c"}, {"a", "", "b"}, {"c", "b", ""}, {"z", "", ""}};
    for (const Case& item : cases) {
        EXPECT_EQ(CharacterEditing::previousInList(list, QString::fromLatin1(item.key)),
                  QString::fromLatin1(item.previous));
        EXPECT_EQ(CharacterEditing::nextInList(list, QString::fromLatin1(item.key)),
                  QString::fromLatin1(item.next));
    }
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// A saved actor with one attachment (file and thumbnail) in the master file.
kestrin::MasterActorPtr savedActor(MasterFile& master) {
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) "
        "VALUES ('ma-1', 'Eeva', 'Saari', 0)");
    // EntityUUID ties the attachment to the actor. The file has three bytes and the thumbnail two,
    // all different, so a copy that mixed up the two columns would show.
    master.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, Description, "
        "FileName, FileObject, Thumbnail, DeletedFlag) VALUES ('mat-1', 'ma-1', 'Head shot', "
        "'eeva.jpg', X'010203', X'0405', 0)");
    return kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(),
                                                           QStringLiteral("ma-1"));
}

TEST_F(Editing, CastingASavedActorCopiesItOnceWithItsAttachments) {
    MasterFile master;
    const auto saved = savedActor(master);
    ASSERT_TRUE(saved);
    CharacterEditing anna(test.production(), characterOf(test, "anna"));
    const auto actor = anna.castMasterActor(master.masterData(), *saved);
    ASSERT_TRUE(actor);
    // The copy keeps the key of the master actor. That is how a later cast can find the actor
    // already in the production instead of adding another.
    EXPECT_EQ(actor->actorUUID(), QStringLiteral("ma-1"));
    EXPECT_EQ(test.column("SELECT ActorUUID FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("anna")),
              QStringLiteral("ma-1"));
    // Joins both blobs and the owner in one string, so a single comparison proves that the bytes
    // arrived unchanged and that the attachment hangs on the copied actor.
    EXPECT_EQ(test.column("SELECT hex(FileObject) || '/' || hex(Thumbnail) || '/' || "
                          "EntityUUID FROM tblAttachment WHERE AttachmentUUID = ?",
                          QStringLiteral("mat-1")),
              QStringLiteral("010203/0405/ma-1"));

    // Cast again (also after the actor was deleted): the same actor, revived, never a second row.
    test.file.execute("UPDATE tblActor SET DeletedFlag = 1 WHERE ActorUUID = 'ma-1'");
    kestrin::flushUnretainedRecords<kestrin::Actor>(test.production());
    CharacterEditing ben(test.production(), characterOf(test, "ben"));
    const auto again = ben.castMasterActor(master.masterData(), *saved);
    ASSERT_TRUE(again);
    // The || joins the count and the flag as text: one row with flag 0 reads as 10. A row still
    // deleted would give 11.
    EXPECT_EQ(test.file.queryInteger(
                  "SELECT COUNT(*) || DeletedFlag FROM tblActor WHERE ActorUUID = 'ma-1'"),
              10);
    // The second cast must reuse the attachment too; copying it again would leave two for the same
    // actor.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = "
                                     "'ma-1'"),
              1);
}

TEST_F(Editing, AnActorThatCannotBeStoredIsNotCast) {
    MasterFile master;
    const auto saved = savedActor(master);
    // Lets the actor be inserted but refuses its attachment, so the cast fails when part of its
    // work may already be written.
    test.file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblAttachment BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    CharacterEditing anna(test.production(), characterOf(test, "anna"));
    EXPECT_FALSE(anna.castMasterActor(master.masterData(), *saved));
    // The actor and its attachments are stored together or not at all, so no actor row may remain
    // without its head shot.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblActor WHERE ActorUUID = 'ma-1'"), 0);
    EXPECT_TRUE(characterOf(test, "anna")->actorUUID().isEmpty());
    // The record layer must not keep the actor either: a leftover object would stand for a row
    // that isn't in the file.
    EXPECT_FALSE(kestrin::recordForUUID<kestrin::Actor>(test.production(), QStringLiteral("ma-1")));
}

}  // namespace
}  // namespace tarvo::test
