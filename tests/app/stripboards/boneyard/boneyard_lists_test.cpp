// Tests of the boneyard's lists on real production files: the search forms, the multi-level sort
// with each strip's keys read once, the drag strings and drop rules, deletes as one unit of work,
// and the rows that leave once the schedule placed them.

#include "app/stripboards/boneyard/boneyard_lists.h"
#include "app/stripboards/boneyard/boneyard_filter.h"
#include "app/stripboards/boneyard/boneyard_strip_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_character.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Drives BoneyardLists, the rows of strips not placed on a board, together with the filter that
// parses the search text and the sort that orders the strips. The usual path is to write strips,
// scenes and placements to the file, build the lists, call setStripBoard to read them, and compare
// the titles of the rows. Changes written to the file after that call reach the rows through a
// further call such as refreshStrips or removePlacedStrips, so the order of writing and reading
// matters in these tests.
class BoneyardListsTest : public ::testing::Test {
protected:
    kestrin::StripBoardPtr board(const QString& uuid) {
        return kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), uuid);
    }
    // Episode rows are told apart first, and the strip of a row is touched only when it is not one
    // of them.
    QStringList titles(const BoneyardLists& lists) {
        QStringList rows;
        for (const BoneyardRow& row : lists.rows()) {
            rows.append(row.isEpisode() ? QStringLiteral("episode") : row.strip->title());
        }
        return rows;
    }
    // The scene is inserted first because the link needs its key. The scene's order, not its
    // number, is the value the scene sort is tested with.
    kestrin::StripPtr stripWithScene(const QString& title, const QString& sceneNumber,
                                     qint64 sceneOrder) {
        auto strip = f.addStrip(title);
        f.linkScene(strip->stripUUID(), f.addScene(sceneNumber, sceneOrder), 1);
        return strip;
    }
    QString dayNight(const QString& title) {
        kestrin::DayNight record;
        record.setTitle(title);
        EXPECT_TRUE(record.insertIntoDatabase(f.production(), true));
        return record.key();
    }
    // The ASSERTs here leave this helper only, not the test that called it.
    void addCharacter(const kestrin::StripPtr& strip, const QString& name, const QString& number) {
        kestrin::Character character;
        character.setCharacterName(name);
        character.setCharacterNumber(number);
        ASSERT_TRUE(character.insertIntoDatabase(f.production(), true));
        kestrin::StripCharacter link;
        link.setStripUUID(strip->stripUUID());
        link.setCharacterUUID(character.key());
        ASSERT_TRUE(link.insertIntoDatabase(f.production(), true));
    }

    test::StripsFixture f;
};

TEST_F(BoneyardListsTest, SearchFormsTakeTheTextAfterTheirKeyword) {
    struct Case {
        const char* text;
        BoneyardFilter::Form form;
        const char* value;
    };
    // Keywords match in any case and values come back in upper case: "Extras=cops" gives the
    // Extras form with COPS. Text without a keyword is the Text form and keeps the whole text as
    // its value.
    const Case cases[] = {
        {"", BoneyardFilter::Form::All, ""},
        {"scene=12a", BoneyardFilter::Form::Scene, "12A"},
        // After other words the value is what follows the keyword: dropping as many characters as
        // the keyword has from the front would leave "R=BOB", part of the keyword.
        {"x character=bob", BoneyardFilter::Form::Character, "BOB"},
        {"Extras=cops", BoneyardFilter::Form::Extras, "COPS"},
        {"kitchen", BoneyardFilter::Form::Text, "KITCHEN"},
    };
    for (const Case& c : cases) {
        const BoneyardFilter filter = BoneyardFilter::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(filter.form(), c.form) << c.text;
        EXPECT_EQ(filter.value(), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST_F(BoneyardListsTest, TheFilterFindsScenesByNumberAndCharactersByName) {
    auto twelveA = stripWithScene(QStringLiteral("Kitchen"), QStringLiteral("12A"), 1);
    auto bob = stripWithScene(QStringLiteral("Garage"), QStringLiteral("14"), 2);
    addCharacter(bob, QStringLiteral("Bob"), QStringLiteral("3"));
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    // Garage comes first although it was added later and its scene has the higher order, so
    // without sort levels the rows do not follow the scenes.
    EXPECT_EQ(titles(lists), (QStringList{"Garage", "Kitchen"}));

    // A scene number must match as a whole, so 12 does not find 12A. A character is found by name
    // or by number. A keyword with nothing after it finds no strip, unlike an empty search text,
    // which parses to the All form.
    const struct {
        const char* text;
        QStringList rows;
    } cases[] = {
        {"scene=12a", {"Kitchen"}},  {"SCENE=12", {}},       {"x character=bob", {"Garage"}},
        {"character=3", {"Garage"}}, {"garage", {"Garage"}}, {"character=", {}},
    };
    // Each text replaces the one before it. The last one, "character=", stays applied after the
    // loop, and the check that follows relies on it being last.
    for (const auto& c : cases) {
        lists.applySearchText(QString::fromUtf8(c.text));
        EXPECT_EQ(titles(lists), c.rows) << c.text;
    }
    // A text differing only in case reads nothing again.
    EXPECT_FALSE(lists.applySearchText(QStringLiteral("CHARACTER=")));
}

TEST_F(BoneyardListsTest, DayNightThenSceneGroupsByTheDayNightTitleInFirstSceneOrder) {
    const QString day = dayNight(QStringLiteral("DAY"));
    const QString night = dayNight(QStringLiteral("NIGHT"));
    // The strips are inserted out of order, and their scene orders are mixed between the two
    // titles. Scene order alone would give D early (1), N early (2), D middle (5), D late (8), N
    // late (9), so the expected rows appear only if the day/night level is applied before the
    // scene level.
    const struct {
        const char* title;
        const QString* dayNight;
        qint64 sceneOrder;
    } strips[] = {
        {"N late", &night, 9}, {"D late", &day, 8},   {"N early", &night, 2},
        {"D early", &day, 1},  {"D middle", &day, 5},
    };
    for (const auto& s : strips) {
        auto strip =
            stripWithScene(QString::fromUtf8(s.title), QString::fromUtf8(s.title), s.sceneOrder);
        strip->setDayNightUUID(*s.dayNight);
        ASSERT_TRUE(strip->save());
    }
    // A strip without scenes keeps no first-scene values from an earlier sort elsewhere.
    // Held here too, so the list's sort works on this very record.
    kestrin::RetainedRecords<kestrin::Strip> held(f.production());
    held.list().push_back(kestrin::retainRecordForUUID<kestrin::Strip>(
        f.production(), f.addStrip(QStringLiteral("Bare"))->stripUUID()));
    const kestrin::StripPtr bare = held.list().front();
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    // The old values are set after the board was read, so it must be the sort started by
    // setSortLevels that clears them.
    bare->setSceneSortOrder(7);
    bare->setFirstSceneLocationUUID(QStringLiteral("stale"));
    StripSortLevels levels;
    levels.setLevel(1, StripSortLevels::kDayNight);
    levels.setLevel(2, StripSortLevels::kScene);
    lists.setSortLevels(levels);
    // Bare has neither a day/night title nor a scene and comes before both groups. Within DAY the
    // scene orders run 1, 5, 8, and within NIGHT 2, 9.
    EXPECT_EQ(titles(lists),
              (QStringList{"Bare", "D early", "D middle", "D late", "N early", "N late"}));
    EXPECT_EQ(bare->sceneSortOrder(), 0);
    EXPECT_TRUE(bare->firstSceneLocationUUID().isNull());
}

TEST_F(BoneyardListsTest, SetFirstLeavesAStripWithoutScenesInAGroupOfItsOwn) {
    auto a = stripWithScene(QStringLiteral("B"), QStringLiteral("2"), 2);
    auto b = stripWithScene(QStringLiteral("A"), QStringLiteral("1"), 1);
    auto bare = f.addStrip(QStringLiteral("C"));
    // The strip without scenes stands in the middle, which shows that keysOf returns its keys in
    // the order of the list: keys[1] belongs to it.
    kestrin::RecordList<kestrin::Strip> list{a, bare, b};
    const auto keys = BoneyardStripSort::keysOf(f.production(), list, true);
    EXPECT_TRUE(keys[0].hasScenes);
    EXPECT_FALSE(keys[1].hasScenes);
    // No value and an empty value are different groups. A strip without scenes has no group key at
    // all, while one whose scene has no set gets the empty string. Treating both as empty would
    // put the two strips into one group.
    EXPECT_FALSE(BoneyardStripSort::groupKey(keys[1], StripSortLevels::kSet).has_value());
    EXPECT_EQ(BoneyardStripSort::groupKey(keys[0], StripSortLevels::kSet), QString(""));
    // The list is sorted in place: C has no scene and goes first, then A with scene order 1, which
    // leaves B with 2 for the end.
    BoneyardStripSort::sortStrips(f.production(), list, StripSortLevels::kScene);
    EXPECT_EQ(list[0]->title(), "C");
    EXPECT_EQ(list[1]->title(), "A");
}

TEST_F(BoneyardListsTest, RowsTravelAsTheirStringsAndOnlyThisBoardsScheduledItemsComeBack) {
    auto strip = f.addStrip(QStringLiteral("One"));
    // Strip type 2 puts this one into the Banners table, so each of the two tables has its own row
    // 0.
    auto banner = f.addStrip(QStringLiteral("Lunch"), 2);
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    using T = BoneyardLists::Table;
    EXPECT_EQ(lists.dragString(T::Strips, 0),
              QStringLiteral("UnscheduledStripBoardStrip:%1:%2").arg(f.boardA, strip->stripUUID()));
    EXPECT_EQ(
        lists.dragString(T::Banners, 0),
        QStringLiteral("UnscheduledStripBoardBanner:%1:%2").arg(f.boardA, banner->stripUUID()));
    // A row past the end gives an empty string instead of failing.
    EXPECT_EQ(lists.dragString(T::Strips, 5), QString());

    // The parts after the prefix are the board, the strip and a number. The strip "s" does not
    // exist, yet the drop is accepted below: canDrop decides by the prefix and the board without
    // looking the strip up.
    const QString mine = QStringLiteral("ScheduledStrip:%1:s:3").arg(f.boardA);
    const QString other = QStringLiteral("ScheduledStrip:%1:s:3").arg(f.boardB);
    const QString unscheduled = lists.dragString(T::Strips, 0);
    // The first case is an accepted drop, and the refused ones differ from it in the board, the
    // place, the source table, the target table or the kind of item. One item from another board
    // refuses the whole drop, even beside an item of this board.
    const struct {
        T table;
        QStringList items;
        bool between;
        bool sameTable;
        bool accepted;
    } cases[] = {
        {T::Strips, {mine}, true, false, true},
        {T::Banners, {mine}, true, false, true},
        {T::Strips, {other}, true, false, false},
        {T::Strips, {mine, other}, true, false, false},
        {T::Strips, {mine}, false, false, false},
        {T::Strips, {mine}, true, true, false},
        {T::StandardBanners, {mine}, true, false, false},
        {T::Strips, {unscheduled}, true, false, false},
        {T::Strips, {QStringLiteral("plain text")}, true, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lists.canDrop(c.table, c.items, c.between, c.sameTable), c.accepted)
            << c.items.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(BoneyardListsTest, ADropOfSeveralItemsTakesEachOffAndReadsTheListOnce) {
    const QString day = f.addDay(f.boardA, 1);
    auto first = f.addStrip(QStringLiteral("First"));
    auto second = f.addStrip(QStringLiteral("Second"));
    const QString firstLink = f.place(first->stripUUID(), day, 1);
    const QString secondLink = f.place(second->stripUUID(), day, 2);
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    // Both strips are placed on a day of this board, so the boneyard starts without rows.
    EXPECT_TRUE(lists.rows().empty());
    QStringList taken;
    // Stands in for the schedule, which owns the placements. It must remove the placement before
    // returning true, because the list read afterwards shows a strip only once no live placement
    // holds it.
    lists.setTakeOff([&](const QString& stripUUID, const QString&) {
        taken.append(stripUUID);
        // The schedule's part: the placement goes.
        f.file().execute("UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                         {stripUUID});
        return true;
    });
    // The middle item names the other board and is passed over without calling the callback, so
    // the second strip is taken once, through the last item. The return value is the UUID of the
    // last strip taken off.
    const QString last = lists.takeDroppedItems(
        {QStringLiteral("ScheduledStrip:%1:%2:1").arg(f.boardA, first->stripUUID()),
         QStringLiteral("ScheduledStrip:%1:%2:2").arg(f.boardB, second->stripUUID()),
         QStringLiteral("ScheduledStrip:%1:%2:2").arg(f.boardA, second->stripUUID())});
    EXPECT_EQ(taken, (QStringList{first->stripUUID(), second->stripUUID()}));
    EXPECT_EQ(last, second->stripUUID());
    EXPECT_EQ(titles(lists), (QStringList{"First", "Second"}));
}

TEST_F(BoneyardListsTest, OnlyRowsNowOnTheBoardLeaveAfterTheScheduleReceived) {
    const QString day = f.addDay(f.boardA, 1);
    auto placed = f.addStrip(QStringLiteral("Placed"));
    auto stays = f.addStrip(QStringLiteral("Stays"));
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    // Placed after the list was read, so the row is still there until removePlacedStrips compares
    // the rows with the board.
    f.place(placed->stripUUID(), day, 1);
    EXPECT_TRUE(lists.removePlacedStrips());
    EXPECT_EQ(titles(lists), (QStringList{"Stays"}));
    // Returns whether a row left, so a second call with nothing newly placed answers false.
    EXPECT_FALSE(lists.removePlacedStrips());
}

TEST_F(BoneyardListsTest, DeletesAreOneUnitOfWorkWithADeleteGroupPerStrip) {
    auto a = f.addStrip(QStringLiteral("A"));
    auto b = f.addStrip(QStringLiteral("B"));
    auto c = f.addStrip(QStringLiteral("C"));
    f.publish();
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    // The two strips are not neighbours, so removing the first row must not shift which row goes
    // next.
    ASSERT_TRUE(lists.deleteStrips({a, c}));
    EXPECT_EQ(titles(lists), (QStringList{"B"}));
    // Deleted strips stay in the table with their flag set.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 1"), 2);
    // Each strip has a delete group of its own in the change log: a group shared by both strips
    // would count 1 here.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                      "WHERE TableName = 'tblStrip' AND ChangeType = 'D'"),
              2);
}

TEST_F(BoneyardListsTest, AStripTakenOffElsewhereAsksForItsList) {
    const QString day = f.addDay(f.boardA, 1);
    auto strip = f.addStrip(QStringLiteral("Off"));
    f.place(strip->stripUUID(), day, 1);
    BoneyardLists lists(f.production());
    lists.setStripBoard(board(f.boardA));
    // The strip is on the board and has no row, so a change to it concerns no list. The row
    // pointer may be null here.
    EXPECT_EQ(lists.stripChanged(*strip, nullptr), BoneyardLists::Change::None);
    // Written straight to the file, so the lists hear nothing of it until stripChanged is asked.
    f.file().execute("UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                     {strip->stripUUID()});
    // The strip now belongs in the boneyard but has no row yet. The answer is a request to read
    // the list again, and stripChanged itself adds no row.
    EXPECT_EQ(lists.stripChanged(*strip, nullptr), BoneyardLists::Change::Strips);
    lists.refreshStrips();
    int row = -1;
    // With the row present, the same call asks for just that row and writes its index through the
    // pointer.
    EXPECT_EQ(lists.stripChanged(*strip, &row), BoneyardLists::Change::Row);
    EXPECT_EQ(row, 0);
}

}  // namespace
}  // namespace tarvo
