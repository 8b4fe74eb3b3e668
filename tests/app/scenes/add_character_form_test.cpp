// The add-character sheet's rules on real files: the proposed number of a type (suffix, first
// number, a series episode's starting number), and the order of its refusals.

#include "app/characters/add_character_form.h"

#include "kestrin/records/character_type.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/scenes_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The checks build on one another: the rows written early decide which numbers and names count as
// taken further down.
TEST(AddCharacterForm, ProposedNumbersAndRefusals) {
    test::ScenesTestFile data;
    kestrin::Production& production = data.production();
    kestrin::CharacterType extras;
    extras.setCharacterTypeUUID(QStringLiteral("extras"));
    extras.setTitle(QStringLiteral("Extras"));
    extras.setFirstNumber(100);
    extras.setSuffix(QStringLiteral("X"));
    ASSERT_TRUE(extras.insertIntoDatabase(production, false));
    // No character has this type yet, so the proposal is the type's first number with its suffix,
    // 100 and X.
    EXPECT_EQ(proposedCharacterNumber(production, extras, QString()), QStringLiteral("100X"));
    // The row leaves 100X to 103X unused. The proposal goes on from the number in use, 104 + 1
    // with the suffix, and does not fill the gap.
    data.file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, "
        "CharacterTypeUUID) VALUES ('x', '104X', 'GUARD', 'extras')");
    EXPECT_EQ(proposedCharacterNumber(production, extras, QString()), QStringLiteral("105X"));

    // Everything is missing here, yet the number is what gets refused: an empty number is told
    // before an empty name.
    EXPECT_EQ(checkNewCharacter(production, QString(), QString(), QString()),
              AddCharacterRefusal::NumberEmpty);
    EXPECT_EQ(checkNewCharacter(production, QStringLiteral("7"), QString(), QString()),
              AddCharacterRefusal::NameEmpty);
    // BOB is free, so only the number can cause this refusal.
    EXPECT_EQ(
        checkNewCharacter(production, QStringLiteral("104X"), QStringLiteral("BOB"), QString()),
        AddCharacterRefusal::NumberTaken);
    // 104 without the suffix is a different number from 104X and passes. The name is then compared
    // without regard to case, so guard collides with GUARD.
    EXPECT_EQ(
        checkNewCharacter(production, QStringLiteral("104"), QStringLiteral("guard"), QString()),
        AddCharacterRefusal::NameTaken);
    EXPECT_EQ(
        checkNewCharacter(production, QStringLiteral("104"), QStringLiteral("BOB"), QString()),
        AddCharacterRefusal::None);
    // An episode key is passed on purpose, to show that it is not kept on the new record.
    const auto made = insertNewCharacter(production, extras, QStringLiteral("e"),
                                         QStringLiteral("104"), QStringLiteral("BOB"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->episodeUUID(), QString());  // a single production has no episodes
}

TEST(AddCharacterForm, ASeriesEpisodeStartsAtTheStartingNumber) {
    test::ScenesTestFile data(2);
    kestrin::Production& production = data.production();
    kestrin::setSettingValueForKey(production, QStringLiteral("100"),
                                   QString::fromLatin1(kestrin::TRStartingEpisodeCharacterNumber));
    kestrin::CharacterType type;
    type.setCharacterTypeUUID(QStringLiteral("type"));
    type.setFirstNumber(1);
    ASSERT_TRUE(type.insertIntoDatabase(production, false));
    // The episode's starting number of 100 lifts the type's first number of 1 to 101. The type has
    // no suffix, so the proposal is digits alone.
    EXPECT_EQ(proposedCharacterNumber(production, type, QStringLiteral("ep-2")),
              QStringLiteral("101"));
    // Without an episode the starting number plays no part, and the type's own first number
    // stands.
    EXPECT_EQ(proposedCharacterNumber(production, type, QString()), QStringLiteral("1"));
    // A number or name used only in another episode is free.
    data.file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, EpisodeUUID) "
        "VALUES ('other', '5', 'ZOE', 'ep-3')");
    EXPECT_EQ(checkNewCharacter(production, QStringLiteral("5"), QStringLiteral("ZOE"),
                                QStringLiteral("ep-2")),
              AddCharacterRefusal::None);
    // Number and name are both in use in ep-3. The number is reported because it is checked first.
    EXPECT_EQ(checkNewCharacter(production, QStringLiteral("5"), QStringLiteral("ZOE"),
                                QStringLiteral("ep-3")),
              AddCharacterRefusal::NumberTaken);
}

}  // namespace
}  // namespace tarvo
