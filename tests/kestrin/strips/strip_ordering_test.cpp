// The orders of strips (each answering -1, 0 or 1 for a receiver against another strip), the
// short heading and the episode of a strip.

#include "kestrin/strips/strip_ordering.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_scene.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace tarvo::test {
namespace {

using namespace kestrin;

StripPtr titled(const QString& title, const QString& continuityDay = QString(),
                qint64 sceneSortOrder = 0) {
    auto strip = std::make_shared<Strip>();
    strip->setTitle(title);
    strip->setContinuityDay(continuityDay);
    strip->setSceneSortOrder(sceneSortOrder);
    return strip;
}

TEST(StripOrderingTest, StripTitles) {
    struct Case {
        const char* a;
        const char* b;
        int answer;
    };
    const std::vector<Case> cases = {
        {"9", "10", -1},         {"10", "9", 1},           {"10A", "10B", -1},
        {"10a", "10A", 0},       {"12 pt1", "12 pt2", -1}, {"12 pt2", "12 pt1", 1},
        {"12 pt1", "12 pt1", 1}, {"1.10", "1.9", 1},       {"1.9", "1.10", -1},
        {"101.5", "99", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b);
        EXPECT_EQ(
            sortByStripTitle(*titled(QString::fromLatin1(c.a)), *titled(QString::fromLatin1(c.b))),
            c.answer);
    }
}

TEST(StripOrderingTest, ScriptDays) {
    struct Case {
        const char* a;
        qint64 aOrder;
        const char* b;
        qint64 bOrder;
        int answer;
    };
    const std::vector<Case> cases = {
        {"D1", 0, "N1", 0, -1}, {"N1", 0, "D2", 0, -1},  {"FB", 0, "D1", 0, -1},
        {"D1", 0, "FB", 0, 1},  {"FB2", 0, "FB1", 0, 1}, {"5", 0, "12", 0, -1},
        {"", 0, "D1", 0, -1},   {"D3", 2, "D3", 1, 1},   {"D3", 1, "D3", 1, 1},
        {"X1", 0, "y1", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b);
        EXPECT_EQ(sortByScriptDay(*titled(QStringLiteral("1"), QString::fromLatin1(c.a), c.aOrder),
                                  *titled(QStringLiteral("1"), QString::fromLatin1(c.b), c.bOrder)),
                  c.answer);
    }
}

TEST(StripOrderingTest, ShortHeading) {
    StripsFixture f;
    auto intExt = [&](const QString& title) {
        IntExt row;
        row.setTitle(title);
        EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
        return row.key();
    };
    SceneLocation set;
    set.setTitle(QStringLiteral("HARBOUR"));
    ASSERT_TRUE(set.insertIntoDatabase(f.production(), true));
    struct Case {
        QString intExt;
        QString set;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {intExt(QStringLiteral("INT")), set.key(), "INT. HARBOUR"},
        {intExt(QStringLiteral("EXT.")), set.key(), "EXT. HARBOUR"},
        {intExt(QStringLiteral("INT")), QString(), "INT "},
        {QString(), set.key(), ". HARBOUR"},
        {QString(), QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Strip strip;
        strip.setIntExtUUID(c.intExt);
        strip.setSceneLocationUUID(c.set);
        EXPECT_EQ(stripSceneHeadingShort(f.production(), strip), QString::fromLatin1(c.heading));
    }
}

// The orders by the strip's own set, INT/EXT, DAY/NIGHT and location: a strip without the record
// first at each level, titles ignoring case, and sceneSortOrder where the records agree.
TEST(StripOrderingTest, OrdersBySetDayNightAndLocation) {
    StripsFixture f;
    Production& production = f.production();
    auto titledRow = [&](auto row, const QString& title) {
        row.setTitle(title);
        EXPECT_TRUE(row.insertIntoDatabase(production, true));
        return row.key();
    };
    const QString in = titledRow(IntExt(), QStringLiteral("INT"));
    const QString ex = titledRow(IntExt(), QStringLiteral("EXT"));
    const QString day = titledRow(DayNight(), QStringLiteral("DAY"));
    const QString night = titledRow(DayNight(), QStringLiteral("night"));
    const QString deck = titledRow(SceneLocation(), QStringLiteral("DECK"));
    const QString deckToo = titledRow(SceneLocation(), QStringLiteral("deck"));
    const QString cabin = titledRow(SceneLocation(), QStringLiteral("CABIN"));
    const QString harbour = f.addLocation(QStringLiteral("Harbour"), QString(), QString());
    const QString airport = f.addLocation(QStringLiteral("airport"), QString(), QString());

    // A strip of the set, INT/EXT, DAY/NIGHT, location, sceneSortOrder and title given.
    struct Side {
        QString set;
        QString intExt;
        QString dayNight;
        QString location;
        qint64 sceneSortOrder;
        const char* title;
    };
    auto strip = [](const Side& side) {
        StripPtr made = titled(QString::fromLatin1(side.title), QString(), side.sceneSortOrder);
        made->setSceneLocationUUID(side.set);
        made->setIntExtUUID(side.intExt);
        made->setDayNightUUID(side.dayNight);
        made->setLocationUUID(side.location);
        return made;
    };
    auto ofSet = [](const QString& set, const QString& intExt = QString(),
                    const QString& dayNight = QString()) {
        return Side{set, intExt, dayNight, QString(), 0, "1"};
    };
    auto ofDayNight = [](const QString& dayNight, qint64 order = 0, const char* title = "1") {
        return Side{QString(), QString(), dayNight, QString(), order, title};
    };
    auto atLocation = [](const QString& location, qint64 order = 0) {
        return Side{QString(), QString(), QString(), location, order, "1"};
    };
    using Order = int (*)(Production&, const Strip&, const Strip&);
    const struct {
        const char* name;
        Order order;
        Side a;
        Side b;
        int answer;
    } cases[] = {
        {"set: none first", &sortBySet, ofSet(QString()), ofSet(deck), -1},
        {"set: none first, as argument", &sortBySet, ofSet(deck), ofSet(QString()), 1},
        {"set: titles", &sortBySet, ofSet(cabin), ofSet(deck), -1},
        {"set: equal titles, then INT/EXT", &sortBySet, ofSet(deck, in), ofSet(deckToo, ex), 1},
        {"set: then DAY/NIGHT", &sortBySet, ofSet(deck, in, day), ofSet(deckToo, in, night), -1},
        {"set: all equal", &sortBySet, ofSet(deck, in, day), ofSet(deckToo, in, day), 0},
        {"day/night: neither, scene order", &sortByDayNight, ofDayNight(QString(), 2),
         ofDayNight(QString(), 1), 1},
        {"day/night: neither, titles", &sortByDayNight, ofDayNight(QString(), 0, "1"),
         ofDayNight(QString(), 0, "2"), -1},
        {"day/night: same, equal scene order", &sortByDayNight, ofDayNight(day, 3),
         ofDayNight(day, 3), 1},
        {"day/night: none first", &sortByDayNight, ofDayNight(QString()), ofDayNight(day), -1},
        {"day/night: titles", &sortByDayNight, ofDayNight(night), ofDayNight(day), 1},
        {"location: same, scene order", &sortByLocation, atLocation(harbour, 1),
         atLocation(harbour, 2), -1},
        {"location: same, equal scene order", &sortByLocation, atLocation(harbour),
         atLocation(harbour), 1},
        {"location: none first", &sortByLocation, atLocation(harbour), atLocation(QString()), 1},
        {"location: names", &sortByLocation, atLocation(airport), atLocation(harbour), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.order(production, *strip(c.a), *strip(c.b)), c.answer);
    }
}

TEST(StripOrderingTest, OrdersByFirstSceneAndTheEpisodeOfAStrip) {
    StripsFixture f;
    Production& production = f.production();
    Episode episode;
    episode.setEpisodeNumber(QStringLiteral("104"));
    ASSERT_TRUE(episode.insertIntoDatabase(production, true));
    ScriptRevision revision;
    revision.setEpisodeUUID(episode.key());
    ASSERT_TRUE(revision.insertIntoDatabase(production, true));
    const QString early = f.addScene(QStringLiteral("3"), 3);
    const QString late = f.addScene(QStringLiteral("8"), 8);
    f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ?", {revision.key()});

    // Stored out of order: the link of the lowest SceneSortOrder decides sortByScene.
    const StripPtr a = f.addStrip(QStringLiteral("8, 3"));
    f.linkScene(a->key(), late, 2);
    f.linkScene(a->key(), early, 1);
    const StripPtr b = f.addStrip(QStringLiteral("5"));
    f.linkScene(b->key(), f.addScene(QStringLiteral("5"), 5), 1);
    const StripPtr banner = f.addStrip(QStringLiteral("Lunch"), 2);

    EXPECT_EQ(sortByScene(production, *a, *b), -1);
    EXPECT_EQ(sortByScene(production, *b, *a), 1);
    EXPECT_EQ(sortByScene(production, *banner, *a), -1);
    EXPECT_EQ(sortBySceneStripSortOrder(production, *a, *banner), 1);
    // Two strips on the same first scene: the links' sort orders, equal ones answering 1.
    const StripPtr part = f.addStrip(QStringLiteral("8 pt2"));
    f.linkScene(part->key(), late, 2);
    EXPECT_EQ(sortBySceneStripSortOrder(production, *part, *part), 1);

    EXPECT_EQ(episodeUUID(production, *a), episode.key());
    EXPECT_EQ(episodeNumber(production, *a), QStringLiteral("104"));
    EXPECT_EQ(episodeNumber(production, *banner), QString());

    // A sort with the shared merge sort: never "same" for equal keys, yet an order.
    RecordList<Strip> strips = {b, banner, part, a};
    mergeSort(strips, [&](const StripPtr& later, const StripPtr& earlier) {
        return sortByScene(production, *later, *earlier) < 0;
    });
    EXPECT_EQ(strips.front(), banner);
    EXPECT_EQ(strips.at(1), a);
}

// Sorting a list reads every strip's links and first scene together: the order is the one the
// comparison gives reading each strip alone, with deleted links, missing and deleted scenes,
// strips without links and strips sharing a first scene among them.
TEST(StripOrderingTest, AListSortedBySceneStripSortOrderKeepsTheComparisonsOrder) {
    StripsFixture f;
    Production& production = f.production();
    const QString early = f.addScene(QStringLiteral("3"), 3);
    const QString late = f.addScene(QStringLiteral("8"), 8);
    const QString gone = f.addScene(QStringLiteral("9"), 9);
    f.file().execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = ?", {gone});

    // The first link made decides, whatever its sort order.
    const StripPtr lateFirst = f.addStrip(QStringLiteral("8, 3"));
    f.linkScene(lateFirst->key(), late, 2);
    f.linkScene(lateFirst->key(), early, 1);
    const StripPtr latePart = f.addStrip(QStringLiteral("8 pt2"));
    f.linkScene(latePart->key(), late, 1);
    // A deleted first link leaves the next one first.
    const StripPtr afterDeleted = f.addStrip(QStringLiteral("3 pt2"));
    const QString deletedLink = f.linkScene(afterDeleted->key(), late, 0);
    f.linkScene(afterDeleted->key(), early, 4);
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                     {deletedLink});
    const StripPtr earlyOnly = f.addStrip(QStringLiteral("3"));
    f.linkScene(earlyOnly->key(), early, 3);
    const StripPtr missing = f.addStrip(QStringLiteral("M"));
    f.linkScene(missing->key(), QStringLiteral("00000000-0000-0000-0000-000000000001"), 1);
    const StripPtr deletedScene = f.addStrip(QStringLiteral("9"));
    f.linkScene(deletedScene->key(), gone, 1);
    const StripPtr banner = f.addStrip(QStringLiteral("Lunch"), 2);
    const StripPtr otherBanner = f.addStrip(QStringLiteral("Company move"), 2);

    RecordList<Strip> strips = {latePart,  banner,       missing,   afterDeleted,
                                earlyOnly, deletedScene, lateFirst, otherBanner};
    for (int turn = 0; turn < 2; ++turn) {
        RecordList<Strip> alone = strips;
        mergeSort(alone, [&](const StripPtr& later, const StripPtr& earlier) {
            return sortBySceneStripSortOrder(production, *later, *earlier) < 0;
        });
        RecordList<Strip> together = strips;
        sortStripsBySceneStripSortOrder(production, together);
        EXPECT_EQ(together, alone);
        std::reverse(strips.begin(), strips.end());
    }
    RecordList<Strip> none;
    sortStripsBySceneStripSortOrder(production, none);
    EXPECT_TRUE(none.empty());
}

// A strip is told by its title; one of scenes the script gave no numbers by the scenes' places in
// the script, in link order, with a numbered scene among them by its number.
TEST(StripOrderingTest, AStripOfUnnumberedScenesIsToldByTheirPlaces) {
    StripsFixture f;
    Production& production = f.production();
    const QString fourth = f.addScene(QString(), 4);
    const QString seventh = f.addScene(QString(), 7);
    const QString numbered = f.addScene(QStringLiteral("12A"), 9);
    struct Case {
        const char* title;
        qint64 stripType;
        std::vector<QString> scenes;  // in link order
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"12 pt1", 1, {numbered}, "12 pt1"},
        {"", 1, {seventh}, "#7"},
        {"", 1, {seventh, fourth}, "#7,#4"},
        {"", 1, {fourth, numbered}, "#4,12A"},
        {"", 1, {}, ""},
        {"", 2, {seventh}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const StripPtr strip = f.addStrip(QString::fromLatin1(c.title), c.stripType);
        qint64 order = 0;
        for (const QString& scene : c.scenes) {
            f.linkScene(strip->key(), scene, ++order);
        }
        EXPECT_EQ(stripTitleOrScenePlaces(production, *strip), QString::fromLatin1(c.shown));
    }
    Scene unnumbered;
    unnumbered.setSortOrder(31);
    EXPECT_EQ(sceneNumberOrPlace(unnumbered), QStringLiteral("#31"));
    unnumbered.setSceneNumber(QStringLiteral("A1"));
    EXPECT_EQ(sceneNumberOrPlace(unnumbered), QStringLiteral("A1"));
}

}  // namespace
}  // namespace tarvo::test
