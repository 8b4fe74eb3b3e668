// Reordering characters by dragging in the characters list: the worked examples, the numbers a
// drop hands out in a series, the refused drops and drags, a drop that can't be written, and the
// drops that must not leave two live characters with one number (also one the search hides).

#include "app/characters/character_reorder.h"
#include "app/characters/character_rows.h"
#include "characters_test_file.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

QStringList numberedListing(const CharacterRows& rows) {
    return rowTexts(rows, true);
}

CharacterDrag dragOf(const CharacterRows& rows, const QString& key) {
    CharacterDrag drag;
    drag.first = rows.rowOfCharacterUUID(key);
    drag.length = 1;
    drag.characters.push_back(rows.characterAt(drag.first));
    return drag;
}

// Drags the character to the slot above `dropRow` when the list allows it.
ReorderOutcome drop(CharacterRows& rows, const QString& key, int dropRow) {
    CharacterReorder reorder(rows);
    EXPECT_TRUE(reorder.dropAllowed(dragOf(rows, key), dropRow, false)) << key.toStdString();
    return reorder.perform({QStringLiteral("Character:") + key}, dropRow);
}

// Every live character's stored number, for checks against the file.
QStringList storedNumbers(CharactersTestFile& test, const QStringList& keys) {
    QStringList numbers;
    for (const QString& key : keys) {
        numbers << key + QLatin1Char('=') + test.number(key);
    }
    return numbers;
}

class SingleGroup : public ::testing::Test {
protected:
    void SetUp() override {
        test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
        for (int number = 1; number <= 5; ++number) {
            test.addCharacter(QStringLiteral("c%1").arg(number), QString::number(number),
                              QStringLiteral("NAME %1").arg(number), QStringLiteral("t1"));
        }
        rows.refresh(QString());
    }

    CharactersTestFile test;
    CharacterRows rows{test.production()};
};

TEST_F(SingleGroup, DraggingDownBetweenFourAndFiveKeepsOneToFive) {
    // Rows: T, c1..c5; the drop lands above c5 (row 5).
    ASSERT_EQ(drop(rows, QStringLiteral("c2"), 5), ReorderOutcome::Moved);
    const QStringList expected{QStringLiteral("T:Principal"), QStringLiteral("c1=1"),
                               QStringLiteral("c3=2"),        QStringLiteral("c4=3"),
                               QStringLiteral("c2=4"),        QStringLiteral("c5=5")};
    EXPECT_EQ(numberedListing(rows), expected);
    EXPECT_EQ(storedNumbers(test, {QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"),
                                   QStringLiteral("c5")}),
              (QStringList{QStringLiteral("c2=4"), QStringLiteral("c3=2"), QStringLiteral("c4=3"),
                           QStringLiteral("c5=5")}));
}

TEST_F(SingleGroup, DraggingFiveAboveTwoPushesTheRun) {
    ASSERT_EQ(drop(rows, QStringLiteral("c5"), 2), ReorderOutcome::Moved);
    const QStringList expected{QStringLiteral("T:Principal"), QStringLiteral("c1=1"),
                               QStringLiteral("c5=2"),        QStringLiteral("c2=3"),
                               QStringLiteral("c3=4"),        QStringLiteral("c4=5")};
    EXPECT_EQ(numberedListing(rows), expected);
    CharacterRows reread(test.production());
    reread.refresh(QString());
    EXPECT_EQ(numberedListing(reread), expected);
}

TEST_F(SingleGroup, RefusedDropsAndDrags) {
    const CharacterDrag drag = dragOf(rows, QStringLiteral("c3"));  // row 3
    const CharacterReorder reorder(rows);
    struct Case {
        int row;
        bool onto;
        bool allowed;
    };
    const Case cases[] = {
        {0, false, false},  // above the first row
        {2, true, false},   // onto a row
        {3, false, false},  // just above itself
        {4, false, false},  // just below itself
        {2, false, true},  {5, false, true}, {6, false, true},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(reorder.dropAllowed(drag, item.row, item.onto), item.allowed)
            << "row " << item.row << (item.onto ? " onto" : "");
    }
    // No drag under way (a drag from another table): nothing is accepted.
    EXPECT_FALSE(reorder.dropAllowed(CharacterDrag(), 2, false));

    CharacterRights owner;
    owner.fileOwner = true;
    CharacterRights scriptManager;
    scriptManager.scriptManager = true;
    EXPECT_EQ(CharacterReorder::dragText(rows, 3, owner), QStringLiteral("Character:c3"));
    EXPECT_TRUE(CharacterReorder::dragText(rows, 3, scriptManager).isEmpty());
    EXPECT_TRUE(CharacterReorder::dragText(rows, 0, owner).isEmpty());  // the type row
}

TEST(CharacterReorder, LockedAndLettersOnlyCharactersStayPut) {
    CharactersTestFile test;
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addCharacter(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("A"),
                      QStringLiteral("t1"), QString(), true);
    test.addCharacter(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("X"),
                      QStringLiteral("t1"));
    CharacterRows rows(test.production());
    rows.refresh(QString());
    CharacterRights owner;
    owner.fileOwner = true;
    EXPECT_TRUE(CharacterReorder::dragText(rows, rows.rowOfCharacterUUID("a"), owner).isEmpty());
    EXPECT_TRUE(CharacterReorder::dragText(rows, rows.rowOfCharacterUUID("x"), owner).isEmpty());
}

TEST(CharacterReorder, TheGapClosesUpToTheFirstBreakInTheRun) {
    CharactersTestFile test;
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Day Players"), 2, 100, QStringLiteral("X"));
    for (const int number : {1, 2, 3, 7, 8}) {
        test.addCharacter(QStringLiteral("c%1").arg(number), QString::number(number),
                          QStringLiteral("N%1").arg(number), QStringLiteral("t1"));
    }
    CharacterRows rows(test.production());
    rows.refresh(QString());
    // Rows: T1, c1, c2, c3, c7, c8, T2; c2 goes into the empty second group.
    ASSERT_EQ(drop(rows, QStringLiteral("c2"), 7), ReorderOutcome::Moved);
    EXPECT_EQ(numberedListing(rows),
              (QStringList{QStringLiteral("T:Principal"), QStringLiteral("c1=1"),
                           QStringLiteral("c3=2"), QStringLiteral("c7=7"), QStringLiteral("c8=8"),
                           QStringLiteral("T:Day Players"), QStringLiteral("c2=100X")}));
    EXPECT_EQ(test.column("SELECT CharacterTypeUUID FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("c2")),
              QStringLiteral("t2"));
}

// Characters 1 to 5 of one type, one of them locked, and "d" of a second type below them.
void addLockedRun(CharactersTestFile& test, int lockedNumber) {
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Extras"), 2, 10);
    for (int number = 1; number <= 5; ++number) {
        test.addCharacter(QStringLiteral("c%1").arg(number), QString::number(number),
                          QStringLiteral("N%1").arg(number), QStringLiteral("t1"), QString(),
                          number == lockedNumber);
    }
    test.addCharacter(QStringLiteral("d"), QStringLiteral("10"), QStringLiteral("D"),
                      QStringLiteral("t2"));
}

TEST(CharacterReorder, AboveALockedFiveTheDroppedCharacterGetsFiveA) {
    CharactersTestFile test;
    addLockedRun(test, 5);
    CharacterRows rows(test.production());
    rows.refresh(QString());
    ASSERT_EQ(drop(rows, QStringLiteral("d"), rows.rowOfCharacterUUID("c5")),
              ReorderOutcome::Moved);
    EXPECT_EQ(test.number(QStringLiteral("d")), QStringLiteral("5A"));
    EXPECT_EQ(test.number(QStringLiteral("c5")), QStringLiteral("5"));
    EXPECT_EQ(test.column("SELECT CharacterTypeUUID FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("d")),
              QStringLiteral("t1"));
}

// Three unlocked and locked neighbours: the push hands out no number a locked character holds.
TEST(CharacterReorder, ThePushPassesOverLockedNumbersWithoutSharingThem) {
    CharactersTestFile test;
    addLockedRun(test, 4);
    CharacterRows rows(test.production());
    rows.refresh(QString());
    ASSERT_EQ(drop(rows, QStringLiteral("d"), rows.rowOfCharacterUUID("c3")),
              ReorderOutcome::Moved);
    EXPECT_EQ(test.number(QStringLiteral("d")), QStringLiteral("3"));
    EXPECT_EQ(test.number(QStringLiteral("c4")), QStringLiteral("4"));
    EXPECT_EQ(test.file.queryInteger(
                  "SELECT COUNT(*) FROM (SELECT CharacterNumber FROM tblCharacter WHERE "
                  "DeletedFlag = 0 GROUP BY CharacterTypeUUID, EpisodeUUID, CharacterNumber "
                  "HAVING COUNT(*) > 1)"),
              0);
}

TEST(CharacterReorder, MovingDownBesideALockedNumberTakesTheNextFreeOne) {
    CharactersTestFile test;
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addCharacter(QStringLiteral("c1"), QStringLiteral("1"), QStringLiteral("A"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("c2"), QStringLiteral("2"), QStringLiteral("B"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("c3"), QStringLiteral("3"), QStringLiteral("C"),
                      QStringLiteral("t1"), QString(), true);
    CharacterRows rows(test.production());
    rows.refresh(QString());
    // c1 dropped below c2: c2 closes the gap to 1, c1 takes 2 from above; c3 stays locked at 3.
    ASSERT_EQ(drop(rows, QStringLiteral("c1"), rows.rowOfCharacterUUID("c3")),
              ReorderOutcome::Moved);
    EXPECT_EQ(
        storedNumbers(test, {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")}),
        (QStringList{QStringLiteral("c1=2"), QStringLiteral("c2=1"), QStringLiteral("c3=3")}));
}

TEST(CharacterReorder, ASuffixFollowsTheNeighbourAbove) {
    CharactersTestFile test;
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Day Players"), 2, 1, QStringLiteral("K"));
    test.addCharacter(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("A"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("k"), QStringLiteral("7K"), QStringLiteral("K"),
                      QStringLiteral("t2"));
    CharacterRows rows(test.production());
    rows.refresh(QString());
    ASSERT_EQ(drop(rows, QStringLiteral("a"), rows.count()), ReorderOutcome::Moved);
    EXPECT_EQ(test.number(QStringLiteral("a")), QStringLiteral("8K"));
}

// A write that fails half-way through a drop: every number stays as stored, in the file and in
// the records the list holds.
TEST_F(SingleGroup, AFailedWriteRollsTheWholeDropBack) {
    test.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF CharacterNumber ON tblCharacter "
        "WHEN NEW.CharacterNumber = '4' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = numberedListing(rows);
    CharacterReorder reorder(rows);
    EXPECT_EQ(reorder.perform({QStringLiteral("Character:c2")}, 5), ReorderOutcome::Failed);
    EXPECT_EQ(storedNumbers(test, {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"),
                                   QStringLiteral("c4"), QStringLiteral("c5")}),
              (QStringList{QStringLiteral("c1=1"), QStringLiteral("c2=2"), QStringLiteral("c3=3"),
                           QStringLiteral("c4=4"), QStringLiteral("c5=5")}));
    rows.refresh(QString());
    EXPECT_EQ(numberedListing(rows), before);
}

TEST_F(SingleGroup, ADragTextNamingNoCharacterChangesNothing) {
    CharacterReorder reorder(rows);
    EXPECT_EQ(reorder.perform({QStringLiteral("Character:nobody"), QStringLiteral("garbage")}, 2),
              ReorderOutcome::Nothing);
    EXPECT_EQ(test.number(QStringLiteral("c1")), QStringLiteral("1"));
}

TEST(CharacterReorder, ADropThatWouldShareANumberWithAHiddenCharacterIsRolledBack) {
    CharactersTestFile test;
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Day Players"), 2, 100);
    test.addCharacter(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("ANNA"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("b"), QStringLiteral("100"), QStringLiteral("BEN"),
                      QStringLiteral("t2"));
    CharacterRows rows(test.production());
    // The search hides ANNA: Principal, Day Players, BEN.
    rows.refresh(QStringLiteral("B"));
    ASSERT_EQ(rows.rowOfCharacterUUID(QStringLiteral("b")), 2);
    // Above Day Players BEN would become Principal's first number, which ANNA holds.
    EXPECT_EQ(drop(rows, QStringLiteral("b"), 1), ReorderOutcome::Failed);
    EXPECT_EQ(test.number(QStringLiteral("b")), QStringLiteral("100"));
    EXPECT_EQ(test.column("SELECT CharacterTypeUUID FROM tblCharacter WHERE CharacterUUID = ?",
                          QStringLiteral("b")),
              QStringLiteral("t2"));
    // Without ANNA's number taken the same drop is written.
    test.file.execute("UPDATE tblCharacter SET CharacterNumber = '7' WHERE CharacterUUID = 'a'");
    CharacterRows again(test.production());
    again.refresh(QStringLiteral("B"));
    EXPECT_EQ(drop(again, QStringLiteral("b"), 1), ReorderOutcome::Moved);
    EXPECT_EQ(test.number(QStringLiteral("b")), QStringLiteral("1"));
}

// A series: the series-wide section, then episode E1 with the same two types.
class Series : public ::testing::Test {
protected:
    void SetUp() override {
        test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
        test.addType(QStringLiteral("t2"), QStringLiteral("Guests"), 2, 50);
        test.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 1);
        test.addEpisode(QStringLiteral("e2"), QStringLiteral("102"), 2);
    }

    QString episodeOf(const QString& key) {
        return test.column("SELECT EpisodeUUID FROM tblCharacter WHERE CharacterUUID = ?", key);
    }

    CharactersTestFile test{2};
};

TEST_F(Series, TheHeadOfAnEpisodesGroupStartsAtTheSettingOrAboveTheSeriesNumbers) {
    struct Case {
        const char* highestSeriesWide;
        const char* expected;
    };
    const Case cases[] = {{"12", "30"}, {"30", "30"}, {"40", "41"}};
    for (const Case& item : cases) {
        test.file.execute("DELETE FROM tblCharacter");
        test.addCharacter(QStringLiteral("s"), QString::fromLatin1(item.highestSeriesWide),
                          QStringLiteral("S"), QStringLiteral("t1"));
        test.addCharacter(QStringLiteral("g"), QStringLiteral("50"), QStringLiteral("G"),
                          QStringLiteral("t2"));
        CharacterRows rows(test.production());
        rows.refresh(QString());
        // Rows: heading, T1, s, T2, g, E:101, T1, T2, E:102, T1, T2; g goes to E1's first group.
        ASSERT_EQ(numberedListing(rows).at(5), QStringLiteral("E:101"));
        ASSERT_EQ(drop(rows, QStringLiteral("g"), 7), ReorderOutcome::Moved);
        EXPECT_EQ(test.number(QStringLiteral("g")), QString::fromLatin1(item.expected))
            << item.highestSeriesWide;
        EXPECT_EQ(episodeOf(QStringLiteral("g")), QStringLiteral("e1"));
    }
}

TEST_F(Series, TheHeadOfASeriesWideGroupStartsAtTheFirstNumber) {
    test.addCharacter(QStringLiteral("g"), QStringLiteral("31"), QStringLiteral("G"),
                      QStringLiteral("t2"), QStringLiteral("e1"));
    test.addCharacter(QStringLiteral("h"), QStringLiteral("50"), QStringLiteral("H"),
                      QStringLiteral("t2"));
    CharacterRows rows(test.production());
    rows.refresh(QString());
    // Rows: heading, T1, T2, h, E:101, T1, T2, g, ...; g goes up to the head of the empty T1.
    ASSERT_EQ(drop(rows, QStringLiteral("g"), 2), ReorderOutcome::Moved);
    EXPECT_EQ(test.number(QStringLiteral("g")), QStringLiteral("1"));
    EXPECT_EQ(episodeOf(QStringLiteral("g")), QString());
}

// Below a letters-only number at the head of an episode's group the walk up meets the type row:
// the character is numbered from the episode start, as at the head of the group, not from the
// type's first number, which the series-wide characters use.
TEST_F(Series, BelowALettersOnlyNumberInAnEpisodeTheNumberStartsAtTheEpisodeStart) {
    test.addCharacter(QStringLiteral("s"), QStringLiteral("5"), QStringLiteral("S"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("X"),
                      QStringLiteral("t1"), QStringLiteral("e1"));
    CharacterRows rows(test.production());
    rows.refresh(QString());
    // Rows: heading, T1, s, T2, E:101, T1, x, T2, ...; s goes below x.
    ASSERT_EQ(numberedListing(rows).at(6), QStringLiteral("x=X"));
    ASSERT_EQ(drop(rows, QStringLiteral("s"), 7), ReorderOutcome::Moved);
    EXPECT_EQ(test.number(QStringLiteral("s")), QStringLiteral("30"));
    EXPECT_EQ(episodeOf(QStringLiteral("s")), QStringLiteral("e1"));
}

TEST_F(Series, ASeriesWideCharacterDroppedIntoAnEpisodeRunJoinsTheEpisode) {
    test.addCharacter(QStringLiteral("s"), QStringLiteral("5"), QStringLiteral("S"),
                      QStringLiteral("t1"));
    for (const int number : {30, 31, 32}) {
        test.addCharacter(QStringLiteral("e%1").arg(number), QString::number(number),
                          QStringLiteral("E%1").arg(number), QStringLiteral("t1"),
                          QStringLiteral("e1"));
    }
    CharacterRows rows(test.production());
    rows.refresh(QString());
    ASSERT_EQ(drop(rows, QStringLiteral("s"), rows.rowOfCharacterUUID("e31")),
              ReorderOutcome::Moved);
    EXPECT_EQ(storedNumbers(test, {QStringLiteral("e30"), QStringLiteral("s"),
                                   QStringLiteral("e31"), QStringLiteral("e32")}),
              (QStringList{QStringLiteral("e30=30"), QStringLiteral("s=31"),
                           QStringLiteral("e31=32"), QStringLiteral("e32=33")}));
    for (const char* key : {"s", "e30", "e31", "e32"}) {
        EXPECT_EQ(episodeOf(QString::fromLatin1(key)), QStringLiteral("e1")) << key;
    }
}

TEST_F(Series, WhereAnEpisodesCharacterMayLand) {
    test.addCharacter(QStringLiteral("s"), QStringLiteral("1"), QStringLiteral("S"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("a"), QStringLiteral("30"), QStringLiteral("A"),
                      QStringLiteral("t1"), QStringLiteral("e1"));
    test.addCharacter(QStringLiteral("b"), QStringLiteral("31"), QStringLiteral("B"),
                      QStringLiteral("t1"), QStringLiteral("e1"));
    test.addCharacter(QStringLiteral("z"), QStringLiteral("30"), QStringLiteral("Z"),
                      QStringLiteral("t1"), QStringLiteral("e2"));
    CharacterRows rows(test.production());
    rows.refresh(QString());
    // heading 0, T1 1, s 2, T2 3, E:101 4, T1 5, a 6, b 7, T2 8, E:102 9, T1 10, z 11, T2 12
    ASSERT_EQ(numberedListing(rows).at(9), QStringLiteral("E:102"));
    const CharacterReorder reorder(rows);
    const CharacterDrag fromEpisode = dragOf(rows, QStringLiteral("b"));
    EXPECT_TRUE(reorder.dropAllowed(fromEpisode, 6, false));    // within its episode
    EXPECT_TRUE(reorder.dropAllowed(fromEpisode, 3, false));    // among the series-wide ones
    EXPECT_FALSE(reorder.dropAllowed(fromEpisode, 11, false));  // into another episode
    EXPECT_FALSE(reorder.dropAllowed(fromEpisode, 5, false));   // right under a heading
    EXPECT_FALSE(reorder.dropAllowed(fromEpisode, 10, false));
    const CharacterDrag seriesWide = dragOf(rows, QStringLiteral("s"));
    EXPECT_TRUE(reorder.dropAllowed(seriesWide, 11, false));
    EXPECT_TRUE(reorder.dropAllowed(seriesWide, 13, false));

    // An episode's character moved among the series-wide ones becomes series-wide.
    CharacterReorder moving(rows);
    ASSERT_EQ(moving.perform({QStringLiteral("Character:b")}, 3), ReorderOutcome::Moved);
    EXPECT_EQ(episodeOf(QStringLiteral("b")), QString());
    EXPECT_EQ(test.number(QStringLiteral("b")), QStringLiteral("2"));
}

}  // namespace
}  // namespace tarvo::test
