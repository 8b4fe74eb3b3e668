// The shot finders by day, type, episode and report group, the earliest clip start of a shot, and
// the order of shots by the start of their first take, on a real file with the continuity tables.

#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/core/repository.h"

#include "continuity_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;
using tarvo::test::keysOf;

// Each test writes rows into a fixture file, calls free functions on file.production() and
// compares what they answer with those rows. The finders and the sort work on the list inside a
// RetainedRecords, which the caller creates, while the other functions answer a flag, a count or
// an optional start. The list results are compared by record key. GoogleTest builds a new fixture
// for each test, so no rows carry over and keys such as "wild" can be used again.
class ShotFinders : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a file that did
    // not open.
    void SetUp() override { ASSERT_TRUE(file.isOpen()); }

    // Shots of episode-1's scenes on days of report groups 1 and 2 of board-1 (unit-1), and one of
    // another board's day.
    void addEpisodeShots() {
        // The shots below carry no episode of their own. They reach one by the path shot,
        // tblShotScene, tblScene, tblScriptRevision, so "other-episode" belongs to episode-2 only
        // through scene-other and revision-2.
        file.execute(
            "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES "
            "('revision-1', 'episode-1'), ('revision-2', 'episode-2')");
        file.execute(
            "INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, DeletedFlag) VALUES "
            "('scene-1', 'revision-1', 0), ('scene-2', 'revision-1', 0), "
            "('scene-gone', 'revision-1', 1), ('scene-other', 'revision-2', 0)");
        file.execute(
            "INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID) VALUES ('board-1', 'unit-1'), "
            "('board-2', 'unit-2')");
        // The second argument is the report group and the third the strip board. day-3 shares
        // group 1 with day-1 but lies on board-2 of unit-2, which is what the cases with a unit
        // tell apart.
        file.day("day-1", 1);
        file.day("day-2", 2);
        file.day("day-3", 1, "board-2");
        file.shot({"regular", "1", "Regular", "day-1"});
        file.shot({"retake", "2", "Retake", "day-1"});
        file.shot({"wild", "1001", "Wild Track", "day-1"});
        file.shot({"later", "3", "Regular", "day-2"});
        file.shot({"other-board", "4", "Regular", "day-3"});
        // Without a day there is no report group to compare, so this shot is expected in none of
        // the cases although its scene belongs to the episode.
        file.shot({"no-day", "5", "Regular"});
        // The shot itself is live, but its only link leads to a deleted scene, so no case expects
        // it.
        file.shot({"gone-scene", "6", "Regular", "day-1"});
        file.shot({"other-episode", "7", "Regular", "day-1"});
        // A shot linked to two scenes of the episode comes once.
        file.shotScene("l1", "regular", "scene-1", 1);
        file.shotScene("l2", "regular", "scene-2", 2);
        file.shotScene("l3", "retake", "scene-1", 1);
        file.shotScene("l4", "wild", "scene-1", 1);
        file.shotScene("l5", "later", "scene-1", 1);
        file.shotScene("l6", "other-board", "scene-1", 1);
        file.shotScene("l7", "no-day", "scene-1", 1);
        file.shotScene("l8", "gone-scene", "scene-gone", 1);
        file.shotScene("l9", "other-episode", "scene-other", 1);
    }

    ContinuityFile file;
};

TEST_F(ShotFinders, ReportGroupSelectionTakesTheWordAndTheDaysBeforeTheGroup) {
    addEpisodeShots();
    // A null unit selects the finder without a unit; any other value goes to the finder that also
    // filters by unit.
    struct Case {
        const char* word;
        qint64 group;
        const char* unit;
        QStringList shots;
    };
    const QString episode = QStringLiteral("episode-1");
    // The days have groups 1, 2 and 1. Group 3 therefore lets all three pass, while group 2 drops
    // day-2 and with it "later". Within unit-1 only day-1 and day-2 remain, and within unit-2 only
    // day-3.
    const Case cases[] = {
        {"SHOT",
         3,
         nullptr,
         {QStringLiteral("regular"), QStringLiteral("retake"), QStringLiteral("later"),
          QStringLiteral("other-board")}},
        // A day of the given group is left out.
        {"SHOT",
         2,
         nullptr,
         {QStringLiteral("regular"), QStringLiteral("retake"), QStringLiteral("other-board")}},
        // Any other word, "shot" in lower case among them, takes wild tracks.
        {"shot", 3, nullptr, {QStringLiteral("wild")}},
        {"", 3, nullptr, {QStringLiteral("wild")}},
        {"SHOT",
         3,
         "unit-1",
         {QStringLiteral("regular"), QStringLiteral("retake"), QStringLiteral("later")}},
        {"SHOT", 3, "unit-2", {QStringLiteral("other-board")}},
    };
    for (const Case& c : cases) {
        // A new list for each case keeps the shots of one case out of the next comparison.
        RetainedRecords<Shot> shots(file.production());
        if (c.unit) {
            retainShotsForShotTypeBeforeReportGroupOfUnit(file.production(), shots.list(),
                                                          QString::fromLatin1(c.word), episode,
                                                          c.group, QString::fromLatin1(c.unit));
        } else {
            retainShotsForShotTypeBeforeReportGroup(file.production(), shots.list(),
                                                    QString::fromLatin1(c.word), episode, c.group);
        }
        // Both sides are sorted because the finders' order is not under test here. Sorting keeps
        // duplicates, so a second "regular", coming from its link to scene-2, would still fail the
        // comparison.
        QStringList found = keysOf(shots.list());
        found.sort();
        QStringList expected = c.shots;
        expected.sort();
        EXPECT_EQ(found, expected) << c.word << " " << c.group << " " << (c.unit ? c.unit : "");
    }
}

// For a named day "REGULAR" is no match and neither is a wild track or a deleted shot, so the
// first three answers are false for three different reasons.
TEST_F(ShotFinders, AnyShotsOfADayCompareTypesExactlyButOfNoDayInAnyCase) {
    file.shot({"upper", "1", "REGULAR", "day-1"});
    file.shot({"deleted", "2", "Regular", "day-2", "", 0, 1});
    file.shot({"wild", "3", "Wild Track", "day-3"});
    EXPECT_FALSE(anyShotsForStripBoardDayUUID(file.production(), QStringLiteral("day-1")));
    EXPECT_FALSE(anyShotsForStripBoardDayUUID(file.production(), QStringLiteral("day-2")));
    EXPECT_FALSE(anyShotsForStripBoardDayUUID(file.production(), QStringLiteral("day-3")));
    // Each shot so far names a day, yet a null day answers true. It therefore does not mean "shots
    // without a day"; here the live "REGULAR" shot is enough.
    EXPECT_TRUE(anyShotsForStripBoardDayUUID(file.production(), QString()));
    file.shot({"retake", "4", "Retake", "day-3"});
    EXPECT_TRUE(anyShotsForStripBoardDayUUID(file.production(), QStringLiteral("day-3")));
    // The three are "upper", "wild" and "retake"; the deleted row is not counted.
    EXPECT_EQ(totalShotsAndWildTracks(file.production()), 3);
}

// No scene links are written, so the episode can only come from the shot's own row. Of the four,
// "b" fails on the episode, "c" on the type and "d" on its deleted flag, which leaves "a".
TEST_F(ShotFinders, ShotsOfATypeInAnEpisodeUseTheShotsOwnEpisode) {
    file.shot({"a", "1", "Regular", "", "episode-1"});
    file.shot({"b", "2", "Regular", "", "episode-2"});
    file.shot({"c", "3", "Retake", "", "episode-1"});
    file.shot({"d", "4", "Regular", "", "episode-1", 0, 1});
    RetainedRecords<Shot> shots(file.production());
    retainShotsForShotTypeInEpisode(file.production(), shots.list(), QStringLiteral("Regular"),
                                    QStringLiteral("episode-1"));
    EXPECT_EQ(keysOf(shots.list()), QStringList{QStringLiteral("a")});
}

TEST_F(ShotFinders, TheEarliestClipStartCountsOnlyLiveClipsWithAStart) {
    file.cameraType("type-a", "A", 1);
    file.camera("camera-a", "shot-1", "type-a");
    file.shot({"shot-1", "12"});
    // The rows added below refer to tcs-two, take-two and setting-two, which must match the keys
    // filmedTake makes from the name "two".
    file.filmedTake("one", "shot-1", 1, "camera-a", "2026-03-02 09:30:00");
    file.filmedTake("two", "shot-1", 2, "camera-a", "2026-03-02 10:00:00");
    // Earlier, but soft-deleted, or on a deleted take camera setting, or without a start.
    file.clip("clip-deleted", "tcs-two", "2026-03-01 08:00:00", "Active", "", 1);
    file.takeCameraSetting("tcs-gone", "take-two", "setting-two", 1);
    // This clip is live and has the earliest start of all, 07:00 the day before. Only the deleted
    // flag of its take camera setting keeps it from being the answer.
    file.clip("clip-of-gone", "tcs-gone", "2026-03-01 07:00:00");
    file.clip("clip-unset", "tcs-two", "");
    const auto start = startDateTimeForShotUUID(file.production(), QStringLiteral("shot-1"));
    // This has to be an ASSERT: the next statement dereferences start, which must not happen when
    // it is empty.
    ASSERT_TRUE(start);
    EXPECT_EQ(start->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
              QStringLiteral("2026-03-02 09:30:00"));

    file.shot({"shot-2", "13"});
    file.take("take-empty", "shot-2", 1);
    // shot-2 has the whole chain from take to clip but no start in it, whereas shot-9 has no row
    // at all. Both give an empty answer rather than an invalid date.
    file.takeCameraSetting("tcs-empty", "take-empty", "setting-one");
    file.clip("clip-empty", "tcs-empty", "");
    EXPECT_FALSE(startDateTimeForShotUUID(file.production(), QStringLiteral("shot-2")));
    EXPECT_FALSE(startDateTimeForShotUUID(file.production(), QStringLiteral("shot-9")));
}

TEST_F(ShotFinders, ShotsSortByTheirFirstTakesStartThoseWithoutOneFirst) {
    file.shot({"late", "1"});
    file.shot({"early", "2"});
    file.shot({"none", "3"});
    file.shot({"unset", "4"});
    // Take 2 started at 08:00, before take 1 at 11:00. The first take is the one with the lowest
    // number, so "late" counts as 11:00; going by the earliest start would put it ahead of "early"
    // at 10:00.
    file.take("late-2", "late", 2, "2026-03-02 08:00:00");
    file.take("late-1", "late", 1, "2026-03-02 11:00:00");
    file.take("early-1", "early", 1, "2026-03-02 10:00:00");
    // A deleted first take does not count: take 2 is the first.
    file.take("early-0", "early", 0, "2026-03-02 12:00:00", 1);
    file.take("unset-1", "unset", 1);
    RetainedRecords<Shot> shots(file.production());
    shots.retainAll();
    // The list is reordered in place. If the deleted take 0 counted, "early" would start at 12:00
    // and fall behind "late".
    sortShotsByStartDateTime(file.production(), shots.list());
    const QStringList order = keysOf(shots.list());
    ASSERT_EQ(order.size(), 4);
    EXPECT_EQ(order.mid(2), (QStringList{QStringLiteral("early"), QStringLiteral("late")}));
    // "none" has no take and "unset" has a take without a start. Their order between themselves is
    // left open, so only their place in the first two is checked.
    EXPECT_TRUE(order.mid(0, 2).contains(QStringLiteral("none")));
    EXPECT_TRUE(order.mid(0, 2).contains(QStringLiteral("unset")));
}

}  // namespace
}  // namespace kestrin
