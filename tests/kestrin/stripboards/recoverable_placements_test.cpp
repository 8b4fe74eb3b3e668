// The placements a deleted strip comes back to: the last one lost on each live board, never one on
// a deleted day or board, also one standing before a board's first day.

#include "kestrin/stripboards/recoverable_placements.h"

#include "board_fixture.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::keysOf;

TEST(RecoverablePlacementsTest, TheLastLostPlacementOfEachLiveBoardOnLiveDaysOnly) {
    tarvo::test::BoardFixture fixture;
    Production& production = fixture.production();
    fixture.board(QStringLiteral("board-a"));
    fixture.board(QStringLiteral("board-b"));
    fixture.board(QStringLiteral("board-gone"));
    fixture.day(QStringLiteral("a1"), QStringLiteral("board-a"), 1);
    fixture.day(QStringLiteral("a2"), QStringLiteral("board-a"), 2);
    fixture.day(QStringLiteral("a-gone"), QStringLiteral("board-a"), 3);
    fixture.day(QStringLiteral("g1"), QStringLiteral("board-gone"), 1);
    fixture.strip(QStringLiteral("strip"), QStringLiteral("12"));
    // Written in this order: the strip went to the boneyard from a1, came back on a2, was moved
    // before board B's first day, and was deleted standing on a deleted day and a deleted board.
    for (const auto& [key, day] :
         {std::pair{"first-a1", "a1"}, std::pair{"later-a2", "a2"}, std::pair{"b-top", "board-b"},
          std::pair{"on-gone-day", "a-gone"}, std::pair{"on-gone-board", "g1"}}) {
        fixture.placement(QString::fromLatin1(key), QString::fromLatin1(day),
                          QStringLiteral("strip"), 1);
        fixture.file.execute(
            "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
            {QString::fromLatin1(key)});
    }
    fixture.placement(QStringLiteral("live-elsewhere"), QStringLiteral("a1"),
                      QStringLiteral("other-strip"), 1);
    fixture.file.execute(
        "UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = 'a-gone'");
    fixture.file.execute(
        "UPDATE tblStripBoard SET DeletedFlag = 1 WHERE StripBoardUUID = 'board-gone'");

    RetainedRecords<StripBoardDayStrip> found(production);
    retainLatestDeletedStripBoardDayStripsOnLiveBoardsForStripUUID(production, found.list(),
                                                                   QStringLiteral("strip"));
    EXPECT_EQ(keysOf(found.list()),
              (QStringList{QStringLiteral("later-a2"), QStringLiteral("b-top")}));
    for (const auto& placement : found) {
        EXPECT_EQ(placement->deletedFlag(), 1);
        EXPECT_FALSE(production.cache(StripBoardDayStrip::tableDef()).contains(placement->key()));
    }
}

}  // namespace
}  // namespace kestrin
