// The character record's texts and orders on a real file: numbers by leading integer and rest,
// names, types and episodes, and the working fields that are never stored.

#include "kestrin/strips/character_record.h"

#include "../cast/cast_fixture.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/episode.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;

// Makes a character in memory only. The comparisons that use it need a number and a name but no
// production file.
CharacterPtr numbered(const QString& number, const QString& name = QString()) {
    auto character = std::make_shared<Character>();
    character->setCharacterNumber(number);
    character->setCharacterName(name);
    return character;
}

// Reduces a list to its numbers in list order, so that a wrong order shows up as readable text
// when a check fails.
QStringList numbersOf(const RecordList<Character>& list) {
    QStringList numbers;
    for (const auto& character : list) {
        numbers << character->characterNumber();
    }
    return numbers;
}

TEST(CharacterRecord, NumbersSortByLeadingIntegerThenTheirRest) {
    // Compared as plain text, "100X" would come before "12". By integer the order is 3, 12, 100,
    // and among the three twelves the rest decides: nothing, then A, then B. The empty number
    // comes first.
    RecordList<Character> list;
    for (const char* number : {"12B", "3", "12", "", "100X", "12A"}) {
        list.push_back(numbered(QString::fromLatin1(number)));
    }
    sortWithComparison(list, sortByCharacterNumber);
    EXPECT_EQ(numbersOf(list), (QStringList{"", "3", "12", "12A", "12B", "100X"}));
}

TEST(CharacterRecord, NumberComparisons) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    // Leading zeros and letter case make no difference. A number without leading digits ranks as
    // 0, so "A" comes before "1" and "-3" before the empty one. The two long values exceed a
    // 64-bit integer and must still keep their side of 1 and -1 instead of wrapping round.
    const Case cases[] = {
        {"7", "07", 0},
        {"12a", "12A", 0},
        {"5", "05", 0},
        {"", "A", -1},
        {"-3", "", -1},
        {"A", "1", -1},
        {"2", "10", -1},
        {"X1", "x1", 0},
        {"99999999999999999999999X", "1", 1},
        {"-99999999999999999999999", "-1", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sortByCharacterNumber(*numbered(c.first), *numbered(c.second)), c.expected)
            << c.first << " against " << c.second;
    }
}

TEST(CharacterRecord, TwoThousandShuffledNumbersSortTheSameWayEveryTime) {
    static const char* const kSuffixes[] = {"", "A", "b", "X", "PD", "a"};
    QStringList numbers;
    // The pairs of number and suffix repeat after 1200 steps, so the 2000 entries hold true
    // duplicates. They also hold ties that differ as text: i = 1 gives "1A" and i = 401 gives
    // "1a".
    for (int i = 0; i < 2000; ++i) {
        numbers << QStringLiteral("%1%2").arg(i % 400).arg(QLatin1String(kSuffixes[i % 6]));
    }
    numbers << ""
            << "A"
            << "0"
            << "00"
            << "-5"
            << "999999999999999999999999";
    RecordList<Character> first;
    for (const QString& number : numbers) {
        first.push_back(numbered(number));
    }
    // A fixed seed gives the same sequence of random numbers in every run, so a failure can be
    // repeated.
    QRandomGenerator random(7);
    std::shuffle(first.begin(), first.end(), random);
    // Copied after the shuffle, so both sorts start from the same order. Ties such as "0" and "00"
    // are different texts, and with different starting orders they could end up the other way
    // round in one list.
    RecordList<Character> second = first;
    sortWithComparison(first, sortByCharacterNumber);
    sortWithComparison(second, sortByCharacterNumber);
    ASSERT_EQ(numbersOf(first), numbersOf(second));
    // Checks neighbours, since two equal results could both be wrong. Ties are allowed, hence at
    // most 0.
    for (size_t i = 1; i < first.size(); ++i) {
        EXPECT_LE(sortByCharacterNumber(*first[i - 1], *first[i]), 0)
            << first[i - 1]->characterNumber().toStdString() << " before "
            << first[i]->characterNumber().toStdString();
    }
}

TEST(CharacterRecord, NumberNameAndNameOrder) {
    EXPECT_EQ(characterNumberName(*numbered("12", "ANNA")), "12 - ANNA");
    // An empty number keeps the separator, leading space included.
    EXPECT_EQ(characterNumberName(*numbered("", "ANNA")), " - ANNA");
    // Names are compared without case, and the number doesn't break the tie: 1 against 2 still
    // gives 0.
    EXPECT_EQ(sortByCharacterName(*numbered("1", "anna"), *numbered("2", "ANNA")), 0);
    EXPECT_EQ(sortByCharacterName(*numbered("9", "Bo"), *numbered("1", "anna")), 1);
}

TEST(CharacterRecord, TypesOrderBeforeNumbers) {
    CastFixture f;
    // The numbers run against the types: 100X, 200, 300 is the reverse of the order expected, so a
    // sort that looked at numbers alone would fail.
    const auto stunt = f.addCharacter("100X", "STUNT");
    stunt->setCharacterTypeUUID("c1705a7f-8fd6-49f1-89a2-e209d38e234f");  // Stunts, order 2
    const auto lead = f.addCharacter("200", "LEAD");
    lead->setCharacterTypeUUID(QString::fromLatin1(kScriptedCharactersTypeUUID));
    const auto untyped = f.addCharacter("300", "NOBODY");
    EXPECT_EQ(sortByTypeCharacterNumber(*lead, *stunt), -1);
    EXPECT_EQ(sortByTypeCharacterNumber(*untyped, *lead), -1);  // a missing type counts 0

    RecordList<Character> list{stunt, lead, untyped};
    // The list sort is handed the production and must agree with the pairwise comparisons above.
    sortCharactersByTypeCharacterNumber(f.production(), list);
    EXPECT_EQ(numbersOf(list), (QStringList{"300", "200", "100X"}));
}

TEST(CharacterRecord, SeriesWideCharactersComeBeforeEpisodeCharacters) {
    CastFixture f;
    // The episode inserted first gets the later sort order, so following insertion order instead
    // of sort order would show up.
    Episode first;
    first.setSortOrder(2);
    ASSERT_TRUE(first.insertIntoDatabase(f.production(), true));
    Episode second;
    second.setSortOrder(1);
    ASSERT_TRUE(second.insertIntoDatabase(f.production(), true));
    // Has the highest number of the three and must still come first. Likewise 5 in the earlier
    // episode comes before 1 in the later one: the number counts last.
    const auto seriesWide = f.addCharacter("99", "SERIES");
    const auto inFirst = f.addCharacter("1", "FIRST", QString(), first.key());
    const auto inSecond = f.addCharacter("5", "SECOND", QString(), second.key());
    EXPECT_EQ(sortByEpisodeCharacterNumber(*seriesWide, *inFirst), -1);
    EXPECT_EQ(sortByEpisodeCharacterNumber(*inFirst, *seriesWide), 1);
    EXPECT_EQ(sortByEpisodeCharacterNumber(*inSecond, *inFirst), -1);  // episode order
}

TEST(CharacterRecord, WorkingFieldsAreNeverStored) {
    CastFixture f;
    const auto character = f.addCharacter("1", "ANNA");
    const auto loaded = loadRecord<Character>(f.production(), character->key());
    EXPECT_TRUE(loaded->doodCodes().isEmpty());
    EXPECT_FALSE(loaded->selected());
    // Setting these fields doesn't make the record dirty, and saving it in that state still
    // reports success. The last check loads the character again and finds 0 work days, although
    // the record in memory was given 2.
    loaded->setDoodCodes({"SW", "WF"});
    loaded->setWorkDays(2);
    loaded->setSelected(true);
    EXPECT_FALSE(loaded->isDirty());
    EXPECT_TRUE(loaded->save());
    EXPECT_EQ(loadRecord<Character>(f.production(), character->key())->workDays(), 0);
}

}  // namespace
}  // namespace kestrin
