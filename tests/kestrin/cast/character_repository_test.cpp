// The character finders on a real file: names upper-cased, aliases per episode, numbering, the
// characters of a shoot day and the texts an actor's call-sheet row prints.

#include "kestrin/cast/character_repository.h"

#include "cast_fixture.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/character_deletion.h"
#include "kestrin/cast/character_lists.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;

// The names keep the order of the list, so a comparison checks the order as well as the content.
QStringList namesOf(const RecordList<Character>& list) {
    QStringList names;
    for (const auto& character : list) {
        names << character->characterName();
    }
    return names;
}

TEST(CharacterFinders, TheNameSearchUpperCasesTheName) {
    CastFixture f;
    f.addCharacter("1", "ANNA");
    RetainedRecords<Character> found(f.production());
    retainCharacterForName(f.production(), found.list(), "anna");
    EXPECT_EQ(namesOf(found.list()), QStringList{"ANNA"});
    // Unlike the search above, this one compares the name as given, so a caller has to upper-case
    // it first.
    EXPECT_FALSE(getCharacterForCharacterNameInEpisodeUUID(f.production(), "anna", QString()));
    EXPECT_TRUE(getCharacterForCharacterNameInEpisodeUUID(f.production(), "ANNA", QString()));
}

// In a series: BOB is an episode character with AKA "BOB, ROBERT"; a series-wide character has
// the same AKA. ROBERT finds the episode character only (the blank after the comma is trimmed
// for episode characters alone).
TEST(CharacterFinders, AnAliasAfterACommaAndABlankFindsOnlyAnEpisodeCharacter) {
    CastFixture f;
    // The production is made a series before any character is added, so that the search takes
    // episodes into account.
    f.production().setProductionType(2);
    const auto episodeBob = f.addCharacter("", "BOBBY", QString(), "episode-1");
    episodeBob->setAKA("BOB, ROBERT");
    ASSERT_TRUE(episodeBob->save());
    const auto seriesBob = f.addCharacter("", "ROBBIE");
    seriesBob->setAKA("BOB, ROBERT");
    ASSERT_TRUE(seriesBob->save());

    // The AKA splits at the comma into "BOB" and " ROBERT". For the episode character the blank is
    // trimmed and the second piece matches.
    RetainedRecords<Character> inEpisode(f.production());
    retainCharacterForNameOrAliasForEpisodeUUID(f.production(), inEpisode.list(), "ROBERT",
                                                "episode-1");
    EXPECT_EQ(namesOf(inEpisode.list()), QStringList{"BOBBY"});
    // In another episode BOBBY is out of reach, and ROBBIE's second piece keeps its blank, so "
    // ROBERT" does not equal "ROBERT" and nothing is found.
    RetainedRecords<Character> elsewhere(f.production());
    retainCharacterForNameOrAliasForEpisodeUUID(f.production(), elsewhere.list(), "ROBERT",
                                                "episode-2");
    EXPECT_TRUE(elsewhere.empty());
    // The first piece has no blank before it, so the series-wide character does match here. BOBBY
    // has the same piece but belongs to episode-1.
    RetainedRecords<Character> firstPiece(f.production());
    retainCharacterForNameOrAliasForEpisodeUUID(f.production(), firstPiece.list(), "BOB",
                                                "episode-2");
    EXPECT_EQ(namesOf(firstPiece.list()), QStringList{"ROBBIE"});
}

TEST(CharacterFinders, ASeriesWideNameIsFoundBeforeTheEpisodes) {
    CastFixture f;
    f.production().setProductionType(2);
    // The episode's ANNA is added first, so a search that simply took the first matching row would
    // return the wrong one. The series-wide ANNA must be the only result.
    f.addCharacter("", "ANNA", QString(), "episode-1");
    const auto seriesWide = f.addCharacter("", "ANNA");
    RetainedRecords<Character> found(f.production());
    retainCharacterForNameOrAliasForEpisodeUUID(f.production(), found.list(), "anna", "episode-1");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->key(), seriesWide->key());
}

TEST(CharacterFinders, HighestNumbers) {
    CastFixture f;
    for (const char* number : {"3", "12", "100X", "7A", "X1"}) {
        f.addCharacter(QString::fromLatin1(number), "C");
    }
    // Only the plain numbers 3 and 12 count. Numbers with letters are left out altogether, so
    // "100X" does not raise the answer to 100.
    EXPECT_EQ(maxCharacterNumber(f.production()), 12);

    CastFixture empty;
    // A production without characters answers 0 rather than failing.
    EXPECT_EQ(maxCharacterNumber(empty.production()), 0);

    const auto stunts =
        getRecordForUUID<CharacterType>(f.production(), "c1705a7f-8fd6-49f1-89a2-e209d38e234f");
    ASSERT_TRUE(stunts);
    for (const char* number : {"100X", "101X"}) {
        const auto stunt = f.addCharacter(QString::fromLatin1(number), "STUNT");
        stunt->setCharacterTypeUUID(stunts->key());
        ASSERT_TRUE(stunt->save());
    }
    // Within a type the letters do not shut a number out: "100X" and "101X" are read as 100 and
    // 101, and the higher one is the answer.
    EXPECT_EQ(maxCharacterNumberForCharacterType(f.production(), *stunts), 101);
}

TEST(CharacterFinders, AnActorsLastCharacterInTableOrder) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    f.addCharacter("1", "FIRST", actor->key());
    f.addCharacter("2", "SECOND", actor->key());
    // The actor plays two characters but the function returns one record; the row added last wins.
    const auto found = getCharacterForActorUUID(f.production(), actor->key());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->characterName(), "SECOND");
}

TEST(CharacterFinders, TheCharactersOfAShootDayAndAnActorsTexts) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto twelve = f.addCharacter("12", "TWELVE", actor->key());
    const auto three = f.addCharacter("3", "THREE", actor->key());
    const auto uncast = f.addCharacter("4", "UNCAST");
    const auto elsewhere = f.addActor("Carl", "Berg");
    f.addCharacter("5", "FIVE", elsewhere->key());
    // The first call gives the key of the day. The calls after it name the same board and day
    // number, so their characters land on that same day.
    const QString day = f.scheduleOnDay(f.boardA, 1, twelve->key());
    f.scheduleOnDay(f.boardA, 1, three->key());
    f.scheduleOnDay(f.boardA, 1, uncast->key());

    RetainedRecords<Character> withActor(f.production());
    retainCharactersForStripBoardDayUUID(f.production(), withActor.list(), day);
    // Only TWELVE and THREE are both cast and on the day. UNCAST has no actor, and FIVE is cast
    // but not scheduled.
    EXPECT_EQ(withActor.size(), 2u);
    RetainedRecords<Character> withoutActor(f.production());
    retainCharactersWithNoActorForStripBoardDayUUID(f.production(), withoutActor.list(), day);
    EXPECT_EQ(namesOf(withoutActor.list()), QStringList{"UNCAST"});

    // The numbers are ordered by value, 3 before 12, where an order by text would put "12" first.
    // The names below follow the same order as the numbers.
    EXPECT_EQ(characterNumbersForActorForStripBoardDayUUID(f.production(), actor->key(), day),
              "3,12");
    EXPECT_EQ(charactersForActorForStripBoardDayUUID(f.production(), actor->key(), day),
              "THREE,TWELVE");
    EXPECT_EQ(lowestCharacterNumberForActorForStripBoardDayUUID(f.production(), actor->key(), day),
              "3");
    // Carl has no character on this day, yet this text still gives the number of the one he plays,
    // while the lowest number for the day is empty. The two functions differ on purpose here as
    // far as callers are concerned, so neither can stand in for the other.
    EXPECT_EQ(characterNumbersForActorForStripBoardDayUUID(f.production(), elsewhere->key(), day),
              "5");
    EXPECT_EQ(
        lowestCharacterNumberForActorForStripBoardDayUUID(f.production(), elsewhere->key(), day),
        "");
}

TEST(CharacterFinders, AnActorsStripsOfADayFollowTheRunningOrderOncePerPlacement) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto first = f.addCharacter("1", "FIRST", actor->key());
    const auto second = f.addCharacter("2", "SECOND", actor->key());
    const auto other = f.addCharacter("3", "OTHER");
    const QString day = f.addDay(f.boardA, 1);
    const QString both = f.addStrip(QStringLiteral("10"))->key();
    const QString twice = f.addStrip(QStringLiteral("20"))->key();
    const QString notHers = f.addStrip(QStringLiteral("30"))->key();
    // Both characters in strip 10; strip 20 placed twice, around strip 10.
    f.addCharacterToStrip(first->key(), both);
    // Both of the actor's characters are in strip 10, so a plain join would list it twice for its
    // single placement.
    f.addCharacterToStrip(second->key(), both);
    f.addCharacterToStrip(second->key(), twice);
    f.addCharacterToStrip(other->key(), notHers);
    // The running order is 20, 10, 30, 20. Strip 30 has only a character that is not hers and
    // drops out, and each placement of strip 20 counts, which leaves "20,10,20".
    f.place(twice, day, 1);
    f.place(both, day, 2);
    f.place(notHers, day, 3);
    f.place(twice, day, 4);
    EXPECT_EQ(stripsForActorForStripBoardDayUUID(f.production(), actor->key(), day),
              QStringLiteral("20,10,20"));
    // An actor with no strips on the day gives an empty text.
    EXPECT_EQ(stripsForActorForStripBoardDayUUID(f.production(), QStringLiteral("nobody"), day),
              QString());
}

TEST(CharacterFinders, RenamingChecksTheCharactersThatCouldMeet) {
    CastFixture f;
    const auto seriesWide = f.addCharacter("1", "ANNA");
    const auto inOne = f.addCharacter("2", "BEA", QString(), "episode-1");
    f.addCharacter("3", "CARL", QString(), "episode-2");
    // A character's own present name is no clash, because the check leaves out the character being
    // renamed.
    EXPECT_TRUE(okayToChangeCharacterName(f.production(), *inOne, "BEA"));
    // CARL belongs to episode-2 and BEA to episode-1, so the two cannot meet and may share a name.
    EXPECT_TRUE(okayToChangeCharacterName(f.production(), *inOne, "CARL"));
    // A series-wide character can meet those of every episode, so the clash holds in both
    // directions: for BEA taking ANNA's name here, and for ANNA taking CARL's below.
    EXPECT_FALSE(okayToChangeCharacterName(f.production(), *inOne, "ANNA"));
    EXPECT_FALSE(okayToChangeCharacterName(f.production(), *seriesWide, "CARL"));
    // The check compares exactly, so "carl" is not the same name as "CARL". A caller that stores
    // names in upper case must convert before it asks.
    EXPECT_TRUE(okayToChangeCharacterName(f.production(), *seriesWide, "carl"));
}

TEST(CharacterFinders, TheSpeakingCharactersOfAScene) {
    CastFixture f;
    const QString scene = f.addScene("5", 5);
    const auto onScreen = f.addCharacter("1", "ON");
    const auto silent = f.addCharacter("2", "SILENT");
    const auto offScreen = f.addCharacter("3", "OFF");
    f.linkCharacterToScene(onScreen->key(), scene, 1);
    // Kind 3 is the non-speaking one, so SILENT must be missing from the result, while kinds 1 and
    // 2 both count as speaking.
    f.linkCharacterToScene(silent->key(), scene, 3);
    f.linkCharacterToScene(offScreen->key(), scene, 2);
    // This link has no character behind it. It must be skipped, not returned as an empty entry,
    // since namesOf uses each record without a check.
    f.linkCharacterToScene("gone", scene, 1);
    const RecordList<Character> speaking = getCharactersForSceneUUID(f.production(), scene);
    EXPECT_EQ(namesOf(speaking), (QStringList{"ON", "OFF"}));
}

TEST(CharacterFinders, ACharacterDeletedWhileAListHoldsItIsNotFoundAgain) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    // The list keeps Anna's record in use during the delete, so a finder that trusted a record
    // already in memory could hand her out again.
    RetainedRecords<Character> held(f.production());
    retainCharactersForEpisodeUUID(f.production(), held.list(), QString());
    ASSERT_EQ(held.size(), 1u);
    ASSERT_TRUE(deleteCharacterUUID(f.production(), anna->key()));
    RetainedRecords<Character> again(f.production());
    retainCharactersForEpisodeUUID(f.production(), again.list(), QString());
    // Both finders fill the same list, so it stays empty only if neither of them finds her.
    retainCharacterForCharacterNumber(f.production(), again.list(), "1");
    EXPECT_TRUE(again.empty());

    const auto bob = f.addCharacter("2", "BOB");
    RetainedRecords<Character> holder(f.production(),
                                      queryForKey(Character::tableDef(), bob->key()));
    // This delete goes through the record itself instead of deleteCharacterUUID, while the holder
    // still keeps it, so the finder must respect the deletion on this path too.
    ASSERT_TRUE(holder[0]->deleteFromDatabaseWithGroupUUID(QString()));  // still cached
    retainCharacterForCharacterNumber(f.production(), again.list(), "2");
    EXPECT_TRUE(again.empty());
}

// Wardrobe (order 1) holds a coat and a hat, Props (order 2) a cane; a row owned by another
// department than the user's is left out.
TEST(CharacterFinders, ACharactersElementsComeUnderTheirDepartments) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString wardrobe = f.addDepartment("Wardrobe", 1);
    const QString props = f.addDepartment("Props", 2);
    // Adds an element and the row that ties it to Anna under a department. An empty owner leaves
    // the row visible to everyone; a given owner restricts it.
    const auto row = [&](const QString& department, const QString& title,
                         const QString& ownerDepartment) {
        Element element;
        element.setTitle(title);
        EXPECT_TRUE(element.insertIntoDatabase(f.production(), true));
        CharacterElementDepartment entry;
        entry.setCharacterUUID(anna->key());
        entry.setElementUUID(element.key());
        entry.setDepartmentUUID(department);
        entry.setDepartmentOwnerUUID(ownerDepartment);
        EXPECT_TRUE(entry.insertIntoDatabase(f.production(), true));
    };
    // The rows go in out of order, Props before Wardrobe and the hat before the coat, so the
    // expected list cannot come from the table order alone.
    row(props, "Cane", QString());
    row(wardrobe, "hat", QString());
    row(wardrobe, "Coat", QString());
    row(wardrobe, "Secret", props);
    std::vector<CharacterElementListEntry> list;
    retainCharacterElementDepartmentsForList(f.production(), list, anna->key());
    QStringList shown;
    RecordList<CharacterElementDepartment> rows;
    for (const auto& entry : list) {
        // An entry is either a department, which serves as a heading, or one of the rows under it,
        // so the kind has to be tested before it is read.
        if (const auto* department = std::get_if<DepartmentPtr>(&entry)) {
            shown << (*department)->title();
        } else {
            const auto& item = std::get<CharacterElementDepartmentPtr>(entry);
            shown << getRecordForUUID<Element>(f.production(), item->elementUUID())->title();
            // The list is a plain vector that does not release its records by itself, so the rows
            // are gathered here and released at the end.
            rows.push_back(item);
        }
    }
    // Departments follow their sort order and the elements under them their titles. "Secret"
    // belongs to Props as its owner and is left out even though it is filed under Wardrobe.
    EXPECT_EQ(shown, (QStringList{"Wardrobe", "Coat", "hat", "Props", "Cane"}));
    releaseRecords(f.production(), rows, false);
}

}  // namespace
}  // namespace kestrin
