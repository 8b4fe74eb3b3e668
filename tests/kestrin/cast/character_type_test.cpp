// Character types of a production and of the master list on real files: defaults, orders, the
// title tests, the use test that fails closed, and the seeded types set-up counts through.

#include "kestrin/cast/character_type_repository.h"

#include "cast_fixture.h"
#include "kestrin/cast/master_character_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "support/files/master_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;
using tarvo::test::LogCapture;
using tarvo::test::MasterFile;

TEST(CharacterTypes, ANewProductionHasTheSixBuiltInTypes) {
    CastFixture f;
    EXPECT_EQ(totalCharacterTypeRecords(f.production()), 6);
    // With six seeded types the highest sort order is 6 as well.
    EXPECT_EQ(maxCharacterTypeSortOrder(f.production()), 6);
    EXPECT_EQ(
        titleForCharacterTypeUUID(f.production(), QString::fromLatin1(kScriptedCharactersTypeUUID)),
        "Scripted Characters");
    // An unknown key gives an empty title, so a caller cannot tell it from a type without a title.
    EXPECT_EQ(titleForCharacterTypeUUID(f.production(), "no-such-type"), "");
}

TEST(CharacterTypes, NewTypesStartAtOne) {
    EXPECT_EQ(newCharacterType()->firstNumber(), 1);
    // The first number of 1 is a starting value, not a change, so a new type that nobody has
    // edited does not count as changed.
    EXPECT_FALSE(newCharacterType()->isDirty());
    EXPECT_EQ(newMasterCharacterType()->firstNumber(), 1);
    // The record's own starting value, whoever makes it.
    EXPECT_EQ(CharacterType().firstNumber(), 1);
    EXPECT_EQ(MasterCharacterType().firstNumber(), 1);
}

TEST(CharacterTypes, TitlesAreTestedExactlyAndADeletedTypeFreesItsTitle) {
    CastFixture f;
    EXPECT_TRUE(characterTypeExistsWithTitleExceptUUID(f.production(), "Stunts", QString()));
    EXPECT_FALSE(characterTypeExistsWithTitleExceptUUID(f.production(), "stunts", QString()));
    // Leaving out the type's own key lets it keep its title when it is saved again; without that,
    // "Stunts" would clash with itself.
    EXPECT_FALSE(characterTypeExistsWithTitleExceptUUID(f.production(), "Stunts",
                                                        "c1705a7f-8fd6-49f1-89a2-e209d38e234f"));
    const auto type = newCharacterType();
    // The apostrophe would end a quoted text in SQL, so this title also shows that the test
    // handles it as data.
    type->setTitle("Kid's Stunts");
    ASSERT_TRUE(type->insertIntoDatabase(f.production(), true));
    EXPECT_TRUE(characterTypeExistsWithTitleExceptUUID(f.production(), "Kid's Stunts", QString()));
    ASSERT_TRUE(type->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_FALSE(characterTypeExistsWithTitleExceptUUID(f.production(), "Kid's Stunts", QString()));
}

TEST(CharacterTypes, ATypeIsInUseWhileALiveCharacterHasIt) {
    CastFixture f;
    const QString type = QString::fromLatin1(kScriptedCharactersTypeUUID);
    EXPECT_FALSE(characterTypeInUseForCharacterTypeUUID(f.production(), type));
    const auto character = f.addCharacter("1", "ANNA");
    character->setCharacterTypeUUID(type);
    ASSERT_TRUE(character->save());
    EXPECT_TRUE(characterTypeInUseForCharacterTypeUUID(f.production(), type));
    ASSERT_TRUE(character->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_FALSE(characterTypeInUseForCharacterTypeUUID(f.production(), type));

    // Without the table the query must fail. The answer is then true, so a type whose use cannot
    // be determined is treated as used and not given up for deletion.
    f.file().execute("DROP TABLE tblCharacter");
    LogCapture log;
    EXPECT_TRUE(characterTypeInUseForCharacterTypeUUID(f.production(), type));
    // This has to be an ASSERT: with no line in the log, front() below would read from an empty
    // list.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().front().contains("Error retainCharacterTypes:'no such table"));
}

TEST(CharacterTypes, EqualSortOrdersAreNeverTheSame) {
    const auto first = newCharacterType();
    const auto second = newCharacterType();
    // Both types have the same sort order, and the answer is 1 whichever comes first. A caller
    // cannot look for 0 to find equal orders, nor expect the sign to turn when the arguments are
    // swapped.
    EXPECT_EQ(sortBySortOrder(*first, *second), 1);
    EXPECT_EQ(sortBySortOrder(*second, *first), 1);
    second->setSortOrder(3);
    EXPECT_EQ(sortBySortOrder(*first, *second), -1);
}

TEST(CharacterTypes, TheCopyFromAMasterTypeTakesItsKeyAndMarksNothing) {
    MasterFile master;
    const auto source = newMasterCharacterType();
    source->setMasterCharacterTypeUUID("955d9c67-5299-4acd-997d-fa3f0fe710ab");
    source->setTitle("Stunts");
    source->setFirstNumber(100);
    source->setSuffix("X");
    source->setSortOrder(2);
    const auto target = newCharacterType();
    target->setProductionUUID("production");
    // Setting the production marked the record as changed. Clearing that first means that a mark
    // found after the copy could only come from the copy.
    target->clearDirtyFlags();
    copyFromMasterCharacterType(*target, *source);
    EXPECT_EQ(target->characterTypeUUID(), "955d9c67-5299-4acd-997d-fa3f0fe710ab");
    EXPECT_EQ(target->suffix(), "X");
    EXPECT_EQ(target->firstNumber(), 100);
    // The copy brings over the master type's key and its values but leaves the production that the
    // target already belongs to.
    EXPECT_EQ(target->productionUUID(), "production");
    EXPECT_FALSE(target->isDirty());

    // A record with a change of its own keeps just that change dirty.
    const auto changed = newCharacterType();
    changed->setProductionUUID("production");
    copyFromMasterCharacterType(*changed, *source);
    // The dirty test takes a column number, so the name is looked up in the table definition
    // first.
    const auto column = [](const char* name) {
        return static_cast<int>(
            CharacterType::tableDef().columnNumberForColumnName(std::string_view(name)));
    };
    EXPECT_TRUE(changed->isColumnDirty(column("ProductionUUID")));
    for (const char* name : {"Title", "FirstNumber", "Suffix", "SortOrder"}) {
        EXPECT_FALSE(changed->isColumnDirty(column(name))) << name;
    }
}

TEST(CharacterTypes, MasterTitlesStayTakenAfterADelete) {
    MasterFile master;
    const auto stunts = newMasterCharacterType();
    stunts->setTitle("Stunts");
    stunts->setSortOrder(4);
    ASSERT_TRUE(stunts->insertIntoDatabase(master.masterData(), true));
    // The master search ignores case and finds "Stunts" for "stunts", whereas the title test for a
    // production's types is exact.
    const auto found = masterCharacterTypeForTitle(master.masterData(), "stunts");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key(), stunts->key());
    // The check is for at least 4, so it also holds if the master file has types with a higher
    // order.
    EXPECT_GE(maxMasterCharacterTypeSortOrder(master.masterData()), 4);
    ASSERT_TRUE(stunts->deleteFromDatabaseWithGroupUUID(QString()));
    // After the delete the two functions part: the title still counts as taken, but the search by
    // title no longer returns the type. In a production a deleted type frees its title.
    EXPECT_TRUE(
        masterCharacterTypeExistsWithTitleExceptUUID(master.masterData(), "Stunts", QString()));
    EXPECT_FALSE(masterCharacterTypeForTitle(master.masterData(), "stunts"));
}

}  // namespace
}  // namespace kestrin
