// The day totals of a whole board read at once, or of one day, give what each day's own counts
// give: pages and running time of its live strips, its distinct cast, nothing of deleted rows or
// other boards.

#include "kestrin/stripboards/strip_board_day_totals.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/strip_character.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripBoardDayTotalsTest, MatchTheCountsOfEachDay) {
    StripsFixture f;
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString empty = f.addDay(f.boardA, 3);
    const QString other = f.addDay(f.boardB, 1);
    const auto addStrip = [&](const QString& day, qint64 eighths, qint64 minutes,
                              const QStringList& characters) {
        const StripPtr strip = f.addStrip(QStringLiteral("strip"));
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
    addStrip(day1, 12, 45, {"anna", "bo"});
    addStrip(day1, 3, 20, {"bo", "cai"});
    addStrip(day2, 8, 90, {});
    addStrip(other, 40, 300, {"dan"});
    const QString taken = addStrip(day2, 16, 60, {"eve"});
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});

    QHash<QString, StripBoardDayTotals> totals;
    ASSERT_TRUE(totalsForStripBoardDaysOfStripBoardUUID(f.production(), f.boardA, totals));
    EXPECT_FALSE(totals.contains(other));
    EXPECT_FALSE(totals.contains(empty));
    for (const QString& day : {day1, day2, empty}) {
        const StripBoardDayTotals found = totals.value(day);
        EXPECT_EQ(stringWithPages(found.eighths),
                  pagesForStripsInStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(stringWithHoursMinutes(found.minutes),
                  durationForStripsInStripBoardDayUUID(f.production(), day));
        EXPECT_EQ(found.cast, totalCastForStripBoardDayUUID(f.production(), day));
    }
    // One day at a time gives the same totals, and 0 for a day without placements.
    for (const QString& day : {day1, day2, empty, other}) {
        StripBoardDayTotals one;
        ASSERT_TRUE(totalsForStripBoardDayUUID(f.production(), day, one));
        const StripBoardDayTotals expected =
            day == other ? StripBoardDayTotals{40, 300, 1} : totals.value(day);
        EXPECT_EQ(one.eighths, expected.eighths);
        EXPECT_EQ(one.minutes, expected.minutes);
        EXPECT_EQ(one.cast, expected.cast);
    }
    EXPECT_EQ(totals.value(day1).eighths, 15);
    EXPECT_EQ(totals.value(day1).cast, 3);
    EXPECT_EQ(totals.value(day2).minutes, 90);
}

}  // namespace
}  // namespace tarvo::test
