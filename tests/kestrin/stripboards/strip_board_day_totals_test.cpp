// The totals of a day give what the day's own counts give: pages and running time of its live
// strips, its distinct cast, departments, crew and extras, nothing of deleted rows or other days.

#include "kestrin/stripboards/strip_board_day_totals.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_extra.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The single totals call is checked twice over: against the separate per-day count functions on
// four kinds of day (two strips, a deleted placement, empty, another board), then against fixed
// numbers, so that both sides going wrong together would still show.
TEST(StripBoardDayTotalsTest, MatchTheCountsOfEachDay) {
    StripsFixture f;
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString empty = f.addDay(f.boardA, 3);
    const QString other = f.addDay(f.boardB, 1);
    QStringList stripKeys;
    // Makes a strip with its cast and places it on the day. It returns what place() gives, used
    // further down as the key of the placement, while the strip's own key goes to stripKeys in
    // call order: indexes 0 and 1 are the two strips of day 1.
    const auto addStrip = [&](const QString& day, qint64 eighths, qint64 minutes,
                              const QStringList& characters) {
        const StripPtr strip = f.addStrip(QStringLiteral("strip"));
        stripKeys.append(strip->key());
        strip->setStripEighths(eighths);
        strip->setDurationMinutes(minutes);
        EXPECT_TRUE(strip->save());
        for (const QString& character : characters) {
            StripCharacter row;
            row.setStripUUID(strip->key());
            row.setCharacterUUID(character);
            EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
        }
        return f.place(strip->key(), day, 1);
    };
    const auto addExtras = [&](const QString& stripUUID, const QString& type, qint64 quantity) {
        StripExtra extra;
        extra.setStripUUID(stripUUID);
        extra.setExtraTypeUUID(type);
        extra.setQuantityRequired(quantity);
        EXPECT_TRUE(extra.insertIntoDatabase(f.production(), true));
    };
    // Day 1 adds up to 12 + 3 = 15 eighths. bo plays in both strips, so the cast is anna, bo and
    // cai: 3, not 4.
    addStrip(day1, 12, 45, {"anna", "bo"});
    addStrip(day1, 3, 20, {"bo", "cai"});
    addExtras(stripKeys[0], QStringLiteral("cops"), 10);
    addExtras(stripKeys[1], QStringLiteral("cops"), 6);
    addExtras(stripKeys[1], QStringLiteral("crowd"), 4);
    addStrip(day2, 8, 90, {});
    addStrip(other, 40, 300, {"dan"});
    // The placement is deleted below and the strip itself is left live, so day 2 must fall back to
    // its first strip: 90 minutes and not 90 + 60 = 150.
    const QString taken = addStrip(day2, 16, 60, {"eve"});
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});

    for (const QString& day : {day1, day2, empty, other}) {
        StripBoardDayTotals found;
        ASSERT_TRUE(totalsForStripBoardDayUUID(f.production(), day, found));
        // The day's own counts of pages and running time are formatted text, so the raw eighths
        // and minutes go through the same formatting before they are compared.
        EXPECT_EQ(stringWithPages(found.eighths),
                  pagesForStripsInStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(stringWithHoursMinutes(found.minutes),
                  durationForStripsInStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(found.cast, totalCastForStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(found.departments, totalDepartmensForStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(found.participants, totalParticipantsForStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(found.extras, totalExtrasForStripBoardDayUUID(f.production(), day));
    }
    // A day without placements counts 0; the other board's day only its own strip.
    const auto totalsOf = [&](const QString& day) {
        // A new struct for each call, so no number of one day can carry over into the next.
        StripBoardDayTotals totals;
        EXPECT_TRUE(totalsForStripBoardDayUUID(f.production(), day, totals));
        return totals;
    };
    EXPECT_EQ(totalsOf(empty).eighths, 0);
    EXPECT_EQ(totalsOf(empty).cast, 0);
    EXPECT_EQ(totalsOf(other).eighths, 40);
    EXPECT_EQ(totalsOf(other).minutes, 300);
    EXPECT_EQ(totalsOf(other).cast, 1);
    // These numbers tell distinct counting from plain adding: the strips of day 1 list four cast
    // entries for three characters.
    EXPECT_EQ(totalsOf(day1).eighths, 15);
    EXPECT_EQ(totalsOf(day1).cast, 3);
    // The largest quantity of each extra type, summed: 10 of one and 4 of the other.
    EXPECT_EQ(totalsOf(day1).extras, 14);
    EXPECT_EQ(totalsOf(day2).minutes, 90);
}

}  // namespace
}  // namespace tarvo::test
