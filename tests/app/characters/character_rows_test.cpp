// The characters list's rows: types with their characters by number in a single production, the
// series-wide section and every episode's with every type row, the prefix search, the rights of
// the current user, and the lock of every character number.

#include "app/characters/character_rows.h"
#include "app/characters/character_number_lock.h"
#include "app/characters/character_rights.h"
#include "app/characters/select_merge_character_dialog.h"
#include "characters_test_file.h"
#include "kestrin/cast/character_numbers_lock.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

// Fills a fresh production through CharactersTestFile, refreshes a CharacterRows over it and
// compares the rows as one flat list of texts, in which "T:" marks a type, "E:" an episode section
// and a bare name a character. The cache tests go on to look up the same records by key and read
// their use counts, since the rows share them with the rest of the production. The number lock
// tests write through one unit of work and read the result back both from the library and by SQL.
// Every list is refreshed before its rows are read.
QStringList listing(const CharacterRows& rows) {
    return rowTexts(rows, false);
}

// Type "Principal" (t1) with ANNA (a, 1) and BEN (b, 2).
void addAnnaAndBen(CharactersTestFile& test) {
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    // The search "AN" matches ANNA and not BEN, so the cache tests can narrow the list to one of
    // the two characters and watch the other one go.
    test.addCharacter(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("ANNA"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("BEN"),
                      QStringLiteral("t1"));
}

TEST(CharacterRows, ASingleProductionListsEachTypeWithItsCharactersByNumber) {
    CharactersTestFile test;
    // The types go in as 2, 1, 3 and are expected as Principal (1), Day Players (2), Empty (3), so
    // the rows can't simply follow the order of insertion.
    test.addType(QStringLiteral("t2"), QStringLiteral("Day Players"), 2);
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t3"), QStringLiteral("Empty"), 3);
    // The numbers 12, 3 and 12A must come out as 3, 12, 12A. Compared as plain text they would
    // give 12, 12A, 3, so the digits have to count as a number and the letter only decides after
    // them.
    test.addCharacter(QStringLiteral("a"), QStringLiteral("12"), QStringLiteral("ANNA"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("b"), QStringLiteral("3"), QStringLiteral("BEN"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("c"), QStringLiteral("12A"), QStringLiteral("CID"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("d"), QStringLiteral("100"), QStringLiteral("DORA"),
                      QStringLiteral("t2"));
    // A character without a type belongs under no type row, so UNTYPED is missing from the
    // expected list although it is stored with number 7.
    test.addCharacter(QStringLiteral("u"), QStringLiteral("7"), QStringLiteral("UNTYPED"),
                      QString());
    CharacterRows rows(test.production());
    rows.refresh(QString());
    EXPECT_EQ(listing(rows), (QStringList{QStringLiteral("T:Principal"), QStringLiteral("BEN"),
                                          QStringLiteral("ANNA"), QStringLiteral("CID"),
                                          QStringLiteral("T:Day Players"), QStringLiteral("DORA"),
                                          QStringLiteral("T:Empty")}));
    // In a single production the type rows are the group rows. In a series that role passes to the
    // episode rows, and a type row is then an ordinary one.
    EXPECT_TRUE(rows.isGroupRow(0));
    EXPECT_FALSE(rows.isGroupRow(1));
    // The keys come in the order of the rows, by number (3, 12, 12A), not in the order the
    // characters were added.
    EXPECT_EQ(rows.characterUUIDsOfType(QStringLiteral("t1")),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
}

TEST(CharacterRows, ASeriesShowsEveryTypeInEverySection) {
    CharactersTestFile test(2);
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Guests"), 2);
    // Episode 102 is added before 101 but has the higher sort order, so a list in order of
    // insertion would fail here.
    test.addEpisode(QStringLiteral("e2"), QStringLiteral("102"), 2);
    test.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 1);
    test.addCharacter(QStringLiteral("s"), QStringLiteral("1"), QStringLiteral("SAM"),
                      QStringLiteral("t1"));
    // The last argument ties GIL to e2, so he appears under E:102 alone. SAM, added without an
    // episode, lands in the leading section, whose "E:" has no number after it.
    test.addCharacter(QStringLiteral("g"), QStringLiteral("30"), QStringLiteral("GIL"),
                      QStringLiteral("t2"), QStringLiteral("e2"));
    CharacterRows rows(test.production());
    rows.refresh(QString());
    EXPECT_EQ(listing(rows), (QStringList{QStringLiteral("E:"), QStringLiteral("T:Principal"),
                                          QStringLiteral("SAM"), QStringLiteral("T:Guests"),
                                          QStringLiteral("E:101"), QStringLiteral("T:Principal"),
                                          QStringLiteral("T:Guests"), QStringLiteral("E:102"),
                                          QStringLiteral("T:Principal"), QStringLiteral("T:Guests"),
                                          QStringLiteral("GIL")}));
    // The series-wide section has an episode object like the others, only with an empty key. Code
    // that asks which section it is in must test the key, not the pointer.
    EXPECT_TRUE(rows.episodeAt(0)->episodeUUID().isEmpty());
    // Counting from 0, row 4 is E:101 and row 5 is the type Principal under it.
    EXPECT_TRUE(rows.isGroupRow(4));
    EXPECT_FALSE(rows.isGroupRow(5));
    // Row 10 is GIL. The nearest episode row above him is row 7, E:102, with the type rows 8 and 9
    // between them being passed over.
    EXPECT_EQ(rows.episodeAbove(10)->episodeUUID(), QStringLiteral("e2"));
}

TEST(CharacterRows, TheMergePickerTakesTheEpisodesBySortOrderAndLeavesOutTheMergedOne) {
    CharactersTestFile test(2);
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    // Number and sort order disagree on purpose: 101 has sort order 2 and 102 has 1. The main list
    // still puts 101 first, while the picker must put 102 first.
    test.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 2);
    test.addEpisode(QStringLiteral("e2"), QStringLiteral("102"), 1);
    test.addCharacter(QStringLiteral("s"), QStringLiteral("1"), QStringLiteral("SAM"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("g"), QStringLiteral("30"), QStringLiteral("GIL"),
                      QStringLiteral("t1"), QStringLiteral("e1"));
    CharacterRows list(test.production());
    list.refresh(QString());
    EXPECT_EQ(listing(list), (QStringList{QStringLiteral("E:"), QStringLiteral("T:Principal"),
                                          QStringLiteral("SAM"), QStringLiteral("E:101"),
                                          QStringLiteral("T:Principal"), QStringLiteral("GIL"),
                                          QStringLiteral("E:102"), QStringLiteral("T:Principal")}));
    // SAM is the character to be merged away, so he can't be offered as his own target. His type
    // row stays although nothing is left under it, and the picker has filled its rows by the time
    // it is constructed.
    SelectMergeCharacterDialog picker(
        test.production(),
        kestrin::getRecordForUUID<kestrin::Character>(test.production(), QStringLiteral("s")));
    EXPECT_EQ(
        listing(picker.rows()),
        (QStringList{QStringLiteral("E:"), QStringLiteral("T:Principal"), QStringLiteral("E:102"),
                     QStringLiteral("T:Principal"), QStringLiteral("E:101"),
                     QStringLiteral("T:Principal"), QStringLiteral("GIL")}));
}

TEST(CharacterRows, SearchIsACaseInsensitivePrefixOfTheName) {
    CharactersTestFile test;
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addCharacter(QStringLiteral("j"), QStringLiteral("1"), QStringLiteral("JOHN"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("Joanna"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("m"), QStringLiteral("3"), QStringLiteral("MAJOR JOE"),
                      QStringLiteral("t1"));
    CharacterRows rows(test.production());
    struct Case {
        const char* search;
        QStringList names;
    };
    // "jo" finds JOHN and Joanna but not MAJOR JOE, whose second word is the one that matches. An
    // empty search filters nothing out.
    const Case cases[] = {
        {"jo", {QStringLiteral("JOHN"), QStringLiteral("Joanna")}},
        {"", {QStringLiteral("JOHN"), QStringLiteral("Joanna"), QStringLiteral("MAJOR JOE")}},
        {"major", {QStringLiteral("MAJOR JOE")}},
        {"x", {}},
    };
    for (const Case& item : cases) {
        rows.refresh(QString::fromLatin1(item.search));
        // mid(1) drops the leading type row and leaves the names. For "x" it gives an empty list
        // whether or not the type row is still shown, so that case speaks for the characters only.
        EXPECT_EQ(listing(rows).mid(1), item.names) << item.search;
    }
}

// The list holds one use of every character it shows; with every use given back a record leaves
// the cache.
TEST(CharacterRows, TheListGivesBackEveryCharacterItHolds) {
    CharactersTestFile test;
    addAnnaAndBen(test);
    kestrin::Production& production = test.production();
    {
        // The inner block ends the life of the rows before the last check, because their
        // destructor has to give back what they still hold.
        CharacterRows rows(production);
        rows.refresh(QStringLiteral("AN"));
        // recordForUUID only looks into the cache: BEN is stored in the file, yet it returns
        // nothing for him while the list doesn't show him.
        const auto shown = kestrin::recordForUUID<kestrin::Character>(production, "a");
        ASSERT_TRUE(shown);
        // The count is 1 although `shown` points to the record as well. Holding a pointer is not a
        // use, so a pointer alone doesn't keep a record in the cache.
        EXPECT_EQ(shown->userCount(), 1);
        const auto hidden = kestrin::recordForUUID<kestrin::Character>(production, "b");
        EXPECT_FALSE(hidden);
        rows.removeCharacterRow(rows.rowOfCharacterUUID("a"), false);
        // Removing a row gives its character back at once, without waiting for the next refresh or
        // for the destructor.
        EXPECT_FALSE(kestrin::recordForUUID<kestrin::Character>(production, "a"));
        // The last refresh takes up both characters again, so the destructor has two uses to give
        // back and not none.
        rows.refresh(QString());
    }
    for (const char* key : {"a", "b"}) {
        EXPECT_FALSE(kestrin::recordForUUID<kestrin::Character>(production, key)) << key;
    }
}

// A refresh takes the records it already shows from the cache (the same records, held once)
// and gives back those it no longer shows.
TEST(CharacterRows, ARefreshKeepsTheRecordsItShowsAgain) {
    CharactersTestFile test;
    addAnnaAndBen(test);
    kestrin::Production& production = test.production();
    CharacterRows rows(production);
    rows.refresh(QString());
    const auto anna = rows.characterAt(rows.rowOfCharacterUUID(QStringLiteral("a")));
    ASSERT_TRUE(anna);
    anna->setAKA(QStringLiteral("ANNIE"));  // unsaved: only the same record still has it
    // The refresh has to take its new uses before it gives back the old ones. The other way round
    // ANNA's count would drop to zero, she would leave the cache, and a copy read from the file
    // would come without the unsaved AKA.
    rows.refresh(QStringLiteral("AN"));
    const auto again = rows.characterAt(rows.rowOfCharacterUUID(QStringLiteral("a")));
    EXPECT_EQ(again, anna);
    EXPECT_EQ(again->aKA(), QStringLiteral("ANNIE"));
    // The count is still 1, not 2: the use from the first refresh was given back after the second
    // one took its own.
    EXPECT_EQ(again->userCount(), 1);
    EXPECT_FALSE(kestrin::recordForUUID<kestrin::Character>(production, "b"));
}

TEST(CharacterRights, FlagsCountOnlyAtExactlyOne) {
    CharactersTestFile test;
    const auto user = test.production().currentUser();
    ASSERT_TRUE(user);
    struct Case {
        qint64 owner;
        qint64 manager;
        bool mayEdit;
        bool mayDelete;
    };
    // A file owner may edit and delete, a script manager may only delete. The pair 2, 2 gives no
    // right at all, which a test for "not zero" would get wrong.
    const Case cases[] = {
        {1, 0, true, true}, {0, 1, false, true}, {0, 0, false, false}, {2, 2, false, false}};
    for (const Case& item : cases) {
        // The flags are set on the user's record in memory and not saved, so the rights have to be
        // worked out from that record at each call.
        user->setFileOwnerFlag(item.owner);
        user->setScriptManagerFlag(item.manager);
        const CharacterRights rights = CharacterRights::forCurrentUser(test.production());
        EXPECT_EQ(rights.mayEdit(), item.mayEdit) << item.owner << item.manager;
        EXPECT_EQ(rights.mayDelete(), item.mayDelete) << item.owner << item.manager;
    }
}

bool lockNumbers(kestrin::Production& production, bool locked) {
    kestrin::UnitOfWork work(production);
    // The && keeps commit from running once a flag or the setting was refused. The unit of work
    // then ends uncommitted, and callers see false for either failure.
    return kestrin::setCharacterNumbersLocked(production, locked, work) && work.commit();
}

TEST(CharacterNumberLock, LockingStoresYEveryFlagAndRetitlesTheCommand) {
    CharactersTestFile test;
    addAnnaAndBen(test);
    kestrin::Production& production = test.production();
    EXPECT_FALSE(kestrin::characterNumbersLocked(production));
    ASSERT_TRUE(lockNumbers(production, true));
    EXPECT_TRUE(kestrin::characterNumbersLocked(production));
    // The setting is stored as the text "Y", while each character carries its own flag as the
    // number 1. Both have to change together.
    EXPECT_EQ(test.file.queryText("SELECT SettingValue FROM tblSetting WHERE SettingKey = ?",
                                  {QString::fromLatin1(kestrin::TRCharacterNumbersLocked)}),
              QStringLiteral("Y"));
    EXPECT_EQ(
        test.file.queryInteger("SELECT COUNT(*) FROM tblCharacter WHERE NumberLockedFlag = 1"), 2);
    // The title names what the command will do next, not the present state, so locked numbers read
    // "Unlock".
    EXPECT_EQ(CharacterNumberLock::menuTitle(true), QStringLiteral("Unlock Character Numbers"));
    ASSERT_TRUE(lockNumbers(production, false));
    // Counting the zeros, rather than the absence of ones, also proves that unlocking writes 0: a
    // NULL flag would not be counted.
    EXPECT_EQ(
        test.file.queryInteger("SELECT COUNT(*) FROM tblCharacter WHERE NumberLockedFlag = 0"), 2);
    EXPECT_EQ(CharacterNumberLock::menuTitle(false), QStringLiteral("Lock Character Numbers"));
}

TEST(CharacterNumberLock, AFailedFlagLeavesTheSettingAndEveryFlagAsStored) {
    CharactersTestFile test;
    addAnnaAndBen(test);
    // The trigger refuses BEN's row alone, so ANNA's flag may already be written when the failure
    // comes. ABORT takes back only the refused statement, which leaves undoing the earlier ones to
    // the unit of work.
    test.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF NumberLockedFlag ON tblCharacter "
        "WHEN NEW.CharacterUUID = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    kestrin::Production& production = test.production();
    EXPECT_FALSE(lockNumbers(production, true));
    EXPECT_FALSE(kestrin::characterNumbersLocked(production));
    EXPECT_EQ(
        test.file.queryInteger("SELECT COUNT(*) FROM tblCharacter WHERE NumberLockedFlag = 1"), 0);
    // The file is only half of it: the records the cache hands out must read 0 as well, so a flag
    // raised in memory before the refusal has to be put back.
    kestrin::RetainedRecords<kestrin::Character> cached(production);
    cached.retainAll();
    for (const auto& character : cached) {
        EXPECT_EQ(character->numberLockedFlag(), 0) << character->characterUUID().toStdString();
    }
}

}  // namespace
}  // namespace tarvo::test
