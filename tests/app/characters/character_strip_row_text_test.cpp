// Texts of a strip's row: the date as stored ("*" when on more than one day) and the title with
// the scene heading and the character's notes for the strip.

#include "app/common/character_strip_row_text.h"
#include "characters_test_file.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

// Turns a stored strip date into the short local form, keeping a trailing "*" and an empty date as
// they are, and builds a row's title, notes and date from a strip placed on a stripboard day.
TEST(CharacterStripRowText, DatesAsStored) {
    const QString day = QStringLiteral("05/01/2024");
    const QString shortDate = kestrin::localizedShortDateStringForDays(1, day);
    EXPECT_EQ(CharacterStripRowText::dateText(day), shortDate);
    EXPECT_EQ(CharacterStripRowText::dateText(day + QLatin1Char('*')),
              shortDate + QLatin1Char('*'));
    EXPECT_EQ(CharacterStripRowText::dateText(QString()), QString());
}

TEST(CharacterStripRowText, ANonSceneStripWithTheCharactersNotes) {
    CharactersTestFile test;
    test.file.execute(
        "INSERT INTO tblStrip (StripUUID, Title, StripType, DeletedFlag) VALUES "
        "('st', 'Travel', 2, 0)");
    // The placement names a day for which the test adds no row, and the board asked for later gets
    // none either. No date can be worked out from them, so scheduledDate must come back empty.
    test.file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
        "StripUUID, DeletedFlag) VALUES ('p', 'day', 'st', 0)");
    // The notes belong to the pair of strip 'st' and character 'c', so both keys are needed to
    // find them.
    test.file.execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, "
        "CharacterUUID, Notes, DeletedFlag) VALUES ('sc', 'st', 'c', 'Needs a "
        "driver', 0)");
    const auto placement = kestrin::getRecordForUUID<kestrin::StripBoardDayStrip>(
        test.production(), QStringLiteral("p"));
    ASSERT_TRUE(placement);
    const auto text = CharacterStripRowText::forPlacement(
        test.production(), *placement, QStringLiteral("board"), QStringLiteral("c"));
    EXPECT_EQ(text.title, QStringLiteral("Travel"));
    EXPECT_EQ(text.notes, QStringLiteral("Needs a driver"));
    EXPECT_EQ(text.scheduledDate, QString());
}

}  // namespace
}  // namespace tarvo::test
