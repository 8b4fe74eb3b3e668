// Texts of an actor's rows: strip titles by scene count, roles with the episode in a series, and
// availability windows.

#include "app/actors/actor_row_texts.h"
#include "app/common/character_strip_row_text.h"
#include "characters_test_file.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/entity_availability_date.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

// One scene gives the heading after the character number, several add " *" to it, and none leaves
// the number alone even though a heading is passed in.
TEST(ActorRowTexts, StripTitlesByTheirScenes) {
    const QString heading = QStringLiteral("INT. KITCHEN");
    EXPECT_EQ(CharacterStripRowText::actorStripTitle(QStringLiteral("1"), 1, heading),
              QStringLiteral("1 - INT. KITCHEN"));
    EXPECT_EQ(CharacterStripRowText::actorStripTitle(QStringLiteral("1"), 3, heading),
              QStringLiteral("1 - INT. KITCHEN *"));
    EXPECT_EQ(CharacterStripRowText::actorStripTitle(QStringLiteral("1"), 0, heading),
              QStringLiteral("1"));
}

TEST(ActorRowTexts, AnEpisodesRoleNamesItsEpisodeInASeries) {
    // The file starts with production type 2, under which a role names its episode. Anna belongs
    // to episode e1 with the number 101, while Sam has no episode and so gets no brackets.
    CharactersTestFile test(2);
    test.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 1);
    test.addCharacter(QStringLiteral("a"), QStringLiteral("30"), QStringLiteral("ANNA"), QString(),
                      QStringLiteral("e1"));
    test.addCharacter(QStringLiteral("s"), QStringLiteral("1"), QStringLiteral("SAM"), QString());
    kestrin::Production& production = test.production();
    const auto anna = kestrin::getRecordForUUID<kestrin::Character>(production, "a");
    const auto sam = kestrin::getRecordForUUID<kestrin::Character>(production, "s");
    EXPECT_EQ(ActorRowTexts::roleText(production, *anna), QStringLiteral("30 - ANNA (101)"));
    EXPECT_EQ(ActorRowTexts::roleText(production, *sam), QStringLiteral("1 - SAM"));
    // Only the production type changes here. Anna's record still has its episode, so the missing
    // "(101)" shows that the type decides whether it is named.
    production.setProductionType(1);
    EXPECT_EQ(ActorRowTexts::roleText(production, *anna), QStringLiteral("30 - ANNA"));
}

TEST(ActorRowTexts, AvailabilityWindows) {
    const QString day = QStringLiteral("05/01/2024");
    const QString next = QStringLiteral("05/03/2024");
    // The expected dates and time are made with the same localising functions as the rows use, so
    // the test does not depend on the locale it runs in.
    const QString first = kestrin::localizedShortDateStringForDays(1, day);
    const QString last = kestrin::localizedShortDateStringForDays(1, next);
    const QString nine = kestrin::localizedTimeFromDate(QStringLiteral("09:00:00"));
    struct Case {
        qint64 type;
        QString from, to, fromTime, toTime;
        QString typeText, dates;
    };
    // Equal dates collapse into one, different ones are joined by " - ", a lone start reads "From"
    // and a lone end "Through". A start time adds "After" and an end time "Before": type 1 from
    // the first day with an end time of nine gives "From", the day, "Before" and the time. Type 3
    // has no type text.
    const Case cases[] = {
        {2, day, day, QStringLiteral("09:00:00"), QString(), QStringLiteral("Unavailable:"),
         first + QStringLiteral(" After ") + nine},
        {1, day, next, QString(), QString(), QStringLiteral("Available:"),
         first + QStringLiteral(" - ") + last},
        {1, day, QString(), QString(), QStringLiteral("09:00:00"), QStringLiteral("Available:"),
         QStringLiteral("From ") + first + QStringLiteral(" Before ") + nine},
        {3, QString(), next, QString(), QString(), QString(), QStringLiteral("Through ") + last},
    };
    for (const Case& item : cases) {
        // The window lives in memory only and is never saved. Bounds that a case lacks are set to
        // empty strings, which count as not given.
        kestrin::EntityAvailabilityDate window;
        window.setAvailabilityType(item.type);
        window.setFromDate(item.from);
        window.setToDate(item.to);
        window.setFromTime(item.fromTime);
        window.setToTime(item.toTime);
        const auto text = ActorRowTexts::availability(window);
        EXPECT_EQ(text.type, item.typeText);
        EXPECT_EQ(text.dates, item.dates);
        // Of the three types used here only 2 is flagged as unavailable; type 3, which has no type
        // text, is not.
        EXPECT_EQ(text.unavailable, item.type == 2);
    }
}

}  // namespace
}  // namespace tarvo::test
