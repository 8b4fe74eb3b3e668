// The strips of a whole stripboard in one query: its days' strips and its head's, each once, and
// none of another board, of a deleted placement or of a deleted strip.

#include "kestrin/strips/strip_board_strips.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripBoardStripsTest, ReadsTheStripsOfTheBoardsDaysAndHeadOnce) {
    StripsFixture f;
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString otherDay = f.addDay(f.boardB, 1);
    const StripPtr twice = f.addStrip(QStringLiteral("on two days"));
    f.place(twice->key(), day1, 1);
    f.place(twice->key(), day2, 1);
    f.place(f.addStrip(QStringLiteral("at the head"))->key(), f.boardA, 1);
    f.place(f.addStrip(QStringLiteral("other board"))->key(), otherDay, 1);
    const QString taken = f.place(f.addStrip(QStringLiteral("taken off"))->key(), day1, 2);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {taken});
    const StripPtr deleted = f.addStrip(QStringLiteral("deleted strip"));
    f.place(deleted->key(), day2, 2);
    ASSERT_TRUE(deleted->deleteFromDatabaseWithGroupUUID(QString()));
    const StripPtr held = f.addStrip(QStringLiteral("held before"));
    f.place(held->key(), day2, 3);

    RetainedRecords<Strip> strips(f.production());
    strips.list().push_back(retainRecordForUUID<Strip>(f.production(), held->key()));
    retainStripsOnStripBoardUUID(f.production(), strips.list(), f.boardA);
    QStringList titles;
    for (const auto& strip : strips) {
        titles << strip->title();
    }
    titles.sort();
    EXPECT_EQ(titles, QStringList({"at the head", "held before", "on two days"}));
}

}  // namespace
}  // namespace tarvo::test
