// The rows of the actor and extras casting lists: an extra type's row of a shoot day with its
// strips and the height that shows them all, and the day counts of an actor's locations list
// with their gap warnings.

#include "app/actors/actor_location_days.h"
#include "app/actors/extra_type_casting_row.h"
#include "characters_test_file.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

// The expected 69 fits the 6 that an empty day gives plus 21 for each strip: 6 + 3 * 21 = 69.
TEST(ExtraTypeCastingRow, ThreeStripsOfTheDaySizeTheStripsViewToSixtyNine) {
    CharactersTestFile test;
    test.file.execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES "
        "('x', 'Diners', 0), ('y', 'Crowd', 0)");
    // All four strips lie on the same day, sorted by the digit in their key. The first three need
    // 'x' and s4 needs 'y', so a row that ignored the extra type would show four strips.
    for (const char* strip : {"s1", "s2", "s3", "s4"}) {
        const QString key = QString::fromLatin1(strip);
        test.file.execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID, SortOrder, DeletedFlag) VALUES (?, 'day', ?, ?, 0)",
            {QStringLiteral("p-") + key, key, key.mid(1)});
        test.file.execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired, DeletedFlag) VALUES (?, ?, ?, 5, 0)",
            {QStringLiteral("e-") + key, key,
             key == QLatin1String("s4") ? QStringLiteral("y") : QStringLiteral("x")});
    }
    kestrin::Production& production = test.production();
    const auto diners = kestrin::getRecordForUUID<kestrin::ExtraType>(production, "x");
    ASSERT_TRUE(diners);
    {
        // The row has a block of its own so that it is destroyed before the lookup after the
        // block, which expects p-s1 to be held no longer.
        ExtraTypeCastingRow row(production);
        row.setExtraTypeForDay(diners, QStringLiteral("day"));
        EXPECT_EQ(row.title(), QStringLiteral("Diners"));
        ASSERT_EQ(row.strips().size(), 3u);
        // The strips come in their sort order, and s1 has the lowest.
        EXPECT_EQ(row.strips().front()->stripBoardDayStripUUID(), QStringLiteral("p-s1"));
        EXPECT_EQ(row.stripsViewHeight(), 69);
        EXPECT_FALSE(row.showsDeleteAllActors());
        EXPECT_FALSE(row.showsClearLinks());
        // The same row is used again for a day without strips. It must drop the three it had,
        // which leaves the bare height of 6.
        row.setExtraTypeForDay(diners, QStringLiteral("another day"));
        EXPECT_EQ(row.stripsViewHeight(), 6);
        // The row takes the strips up once more, so that it is its destruction and not the change
        // of day that has to release them.
        row.setExtraTypeForDay(diners, QStringLiteral("day"));
    }
    // The row gave its strips back when it went away.
    EXPECT_FALSE(kestrin::recordForUUID<kestrin::StripBoardDayStrip>(production, "p-s1"));
}

// Works on plain lists of day numbers, without a file.
TEST(ActorLocationDays, CountsAndGaps) {
    using Row = ActorLocationDays::Row;
    const QString gap = QStringLiteral("Has a gap between scheduled dates.");
    struct Case {
        Row row;
        QList<qint64> days;
        qint64 count;
        bool caution;
        QString text;
    };
    // Days 3, 4 and 6 lack 5, which makes a gap, while 3, 4 and 5 follow on. A single day or none
    // cannot have a gap. The Set row always warns of its missing location, even with no days, and
    // with 2 and 5 one text names both problems.
    const Case cases[] = {
        {Row::Location, {3, 4, 6}, 3, true, gap},
        {Row::Location, {3, 4, 5}, 3, false, QString()},
        {Row::Location, {7}, 1, false, QString()},
        {Row::Location, {}, 0, false, QString()},
        {Row::NoLocation, {1, 3}, 2, true, gap},
        {Row::Set, {2, 3}, 2, true, QStringLiteral("Set has no location.")},
        {Row::Set,
         {2, 5},
         2,
         true,
         QStringLiteral("Set has no location and there is a gap between scheduled dates.")},
        {Row::Set, {}, 0, true, QStringLiteral("Set has no location.")},
    };
    for (const Case& item : cases) {
        const ActorLocationDays days = ActorLocationDays::forDays(item.row, item.days);
        EXPECT_EQ(days.countText(), QString::number(item.count));
        EXPECT_EQ(days.showsCaution, item.caution);
        EXPECT_EQ(days.caution, item.text);
    }
}

}  // namespace
}  // namespace tarvo::test
