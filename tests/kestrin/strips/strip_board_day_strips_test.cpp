// The strips of one shoot day in one query: in placement order with ties in filing order, none of
// another day, of a deleted placement or of a deleted strip, and none the list held already.

#include "kestrin/strips/strip_board_day_strips.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripBoardDayStripsTest, ReadsTheDaysLiveStripsInPlacementOrder) {
    StripsFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const QString otherDay = f.addDay(f.boardA, 2);
    f.place(f.addStrip(QStringLiteral("third"))->key(), day, 5);
    f.place(f.addStrip(QStringLiteral("first"))->key(), day, 1);
    f.place(f.addStrip(QStringLiteral("second, filed first"))->key(), day, 3);
    f.place(f.addStrip(QStringLiteral("second, filed next"), 2)->key(), day, 3);
    f.place(f.addStrip(QStringLiteral("other day"))->key(), otherDay, 2);
    const QString taken = f.place(f.addStrip(QStringLiteral("taken off"))->key(), day, 2);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});
    const StripPtr deleted = f.addStrip(QStringLiteral("deleted strip"));
    f.place(deleted->key(), day, 4);
    ASSERT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    const StripPtr held = f.addStrip(QStringLiteral("held before"));
    f.place(held->key(), day, 0);

    RetainedRecords<Strip> strips(f.production());
    strips.list().push_back(retainRecordForUUID<Strip>(f.production(), held->key()));
    retainStripsForStripBoardDayUUIDInDayOrder(f.production(), strips.list(), day);
    QStringList titles;
    for (const auto& strip : strips) {
        titles << strip->title();
    }
    EXPECT_EQ(titles, QStringList({"held before", "first", "second, filed first",
                                   "second, filed next", "third"}));
}

}  // namespace
}  // namespace tarvo::test
