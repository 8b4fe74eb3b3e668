// Sets and the elements hung on sets and characters, on real files: title look-ups in the cached
// sets, the set made for a new title, the use tests, and the deletes of a set element and of a
// character element with the strip bookings they made.

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/breakdown/scene_location_repository.h"

#include "breakdown_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(SetsTest, ANewTitleMakesOneSetThatKeepsItsFirstSpelling) {
    BreakdownFixture f;
    const QString first =
        sceneLocationUUIDForNewSceneLocationWithTitle(f.production(), QStringLiteral("Kitchen"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(
        sceneLocationUUIDForNewSceneLocationWithTitle(f.production(), QStringLiteral("KITCHEN")),
        first);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblSceneLocation"), 1);
    EXPECT_EQ(titleForSceneLocationUUID(f.production(), first), QStringLiteral("Kitchen"));
    EXPECT_EQ(sceneLocationUUIDForTitle(f.production(), QStringLiteral("kitchen")), first);
    EXPECT_TRUE(sceneLocationUUIDForTitle(f.production(), QStringLiteral(" Kitchen")).isEmpty());
    EXPECT_FALSE(sceneLocationIsInUseExceptForSceneLocationUUID(f.production(),
                                                                QStringLiteral("KITCHEN"), first));
    EXPECT_TRUE(sceneLocationIsInUseExceptForSceneLocationUUID(
        f.production(), QStringLiteral("KITCHEN"), QString()));

    // The cache stays sorted by title.
    sceneLocationUUIDForNewSceneLocationWithTitle(f.production(), QStringLiteral("ATTIC"));
    const auto& cached = f.production().cache(SceneLocation::tableDef()).records();
    EXPECT_EQ(std::static_pointer_cast<SceneLocation>(cached.front())->title(),
              QStringLiteral("ATTIC"));
}

// The index an import finds its sets by answers as the look-up over the cache does (a title in
// any case), makes a set for a new title once, and leaves the cache sorted by title when it goes.
TEST(SetsTest, TheTitleIndexFindsAsTheCacheDoesAndSortsTheCacheOnceItGoes) {
    BreakdownFixture f;
    const QString kitchen =
        sceneLocationUUIDForNewSceneLocationWithTitle(f.production(), QStringLiteral("Kitchen"));
    QString attic;
    {
        SceneLocationTitleIndex index(f.production());
        EXPECT_EQ(index.sceneLocationUUIDForNewSceneLocationWithTitle(QStringLiteral("kitchen")),
                  kitchen);
        attic = index.sceneLocationUUIDForNewSceneLocationWithTitle(QStringLiteral("ATTIC"));
        ASSERT_FALSE(attic.isEmpty());
        EXPECT_EQ(index.sceneLocationUUIDForNewSceneLocationWithTitle(QStringLiteral("Attic")),
                  attic);
        EXPECT_EQ(sceneLocationUUIDForTitle(f.production(), QStringLiteral("attic")), attic);
    }
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblSceneLocation WHERE UPPER(Title) = 'ATTIC'"), 1);
    const auto& cached = f.production().cache(SceneLocation::tableDef()).records();
    EXPECT_EQ(cached.front()->key(), attic);
}

TEST(SetsTest, TitleTestsByTheDatabaseAndSceneCounts) {
    BreakdownFixture f;
    const QString upper = f.addSet(QStringLiteral("GARAGE"));
    f.addSet(QStringLiteral("Garden"));
    EXPECT_TRUE(sceneLocationExistsForTitle(f.production(), QStringLiteral("garden")));
    RecordList<SceneLocation> found;
    retainSceneLocationForTitle(f.production(), found, QStringLiteral("garage"));
    retainSceneLocationForTitle(f.production(), found, QStringLiteral("garden"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->key(), upper);
    releaseRecords(f.production(), found, false);

    const QString old = f.addScene(QStringLiteral("1"), 1, upper);
    f.file().execute("UPDATE tblScene SET CurrentVersionFlag = 0 WHERE SceneUUID = ?", {old});
    EXPECT_TRUE(sceneLocationInUseForSceneLocationUUID(f.production(), upper));
    EXPECT_EQ(totalScenesForSceneLocationUUID(f.production(), upper), 0);

    // A count that cannot be taken answers "in use", so the sets list never offers to delete a
    // set whose scenes it could not check (they would be left naming a deleted set).
    f.file().execute("ALTER TABLE tblScene RENAME TO tblSceneAside");
    LogCapture log;
    EXPECT_TRUE(sceneLocationInUseForSceneLocationUUID(f.production(), upper));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table: tblScene")));
}

// The grouped count of every set's current live scenes agrees with the count of each set alone.
TEST(SetsTest, TheScenesOfEverySetCountedAtOnceAreEachSetsOwnCount) {
    BreakdownFixture f;
    const QString garage = f.addSet(QStringLiteral("GARAGE"));
    const QString garden = f.addSet(QStringLiteral("GARDEN"));
    const QString attic = f.addSet(QStringLiteral("ATTIC"));
    f.addScene(QStringLiteral("1"), 1, garage);
    f.addScene(QStringLiteral("2"), 2, garage);
    const QString old = f.addScene(QStringLiteral("3"), 3, garden);
    f.addScene(QStringLiteral("4"), 4, garden);
    f.file().execute("UPDATE tblScene SET CurrentVersionFlag = 0 WHERE SceneUUID = ?", {old});
    const QHash<QString, qint64> counts = totalScenesBySceneLocationUUID(f.production());
    for (const QString& set : {garage, garden, attic}) {
        EXPECT_EQ(counts.value(set, 0), totalScenesForSceneLocationUUID(f.production(), set));
    }
    EXPECT_EQ(counts.value(garage), 2);
    EXPECT_FALSE(counts.contains(attic));
    // A count that cannot be taken answers "in use", so the sets list never offers to delete a
    // set whose scenes it could not check (they would be left naming a deleted set).
    f.file().execute("ALTER TABLE tblScene RENAME TO tblSceneAside");
    LogCapture log;
    EXPECT_TRUE(totalScenesBySceneLocationUUID(f.production()).isEmpty());
}

// Element "Hat" at set KITCHEN in Wardrobe, booked by the set on two strips of the set's scenes,
// and on the first strip also for ANNA, who carries it in Props.
struct HatAtTheKitchen {
    explicit HatAtTheKitchen(BreakdownFixture& f) {
        hat = f.addElement(QStringLiteral("Hat"));
        set = f.addSet(QStringLiteral("KITCHEN"));
        setRow = f.addSetElement(set, hat, f.wardrobe);
        anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
        for (int i = 1; i <= 2; ++i) {
            const QString strip = f.addStrip(QString::number(i))->key();
            f.linkScene(strip, f.addScene(QString::number(i), i, set), 1);
            strips.append(strip);
        }
        // The second strip is reached through two scenes of the set.
        f.linkScene(strips[1], f.addScene(QStringLiteral("3"), 3, set), 2);
        annaRow = f.book(strips[0], f.wardrobe, hat, anna);
        setBookings = {f.book(strips[0], f.wardrobe, hat), f.book(strips[1], f.wardrobe, hat)};
        secondSetBooking = f.book(strips[1], f.wardrobe, hat);
    }

    QString hat, set, setRow, anna, annaRow, secondSetBooking;
    QStringList strips, setBookings;
};

TEST(SetElementTest, TheDeleteTakesTheSetsBookingAndLeavesTheCharactersRow) {
    BreakdownFixture f;
    HatAtTheKitchen kitchen(f);
    f.addCharacterElement(kitchen.anna, kitchen.hat, f.props);  // another department
    f.publish();

    EXPECT_TRUE(deleteSceneLocationElementDepartmentUUID(f.production(), kitchen.setRow));

    EXPECT_EQ(f.deletedFlag("tblSceneLocationElementDepartment", kitchen.setRow), 1);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", kitchen.annaRow), 0);
    for (const QString& booking : kitchen.setBookings) {
        EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", booking), 1);
    }
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", kitchen.secondSetBooking), 0);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripDepartment WHERE DeletedFlag = 1"), 0);
}

TEST(SetElementTest, ACharacterCarryingTheElementInTheDepartmentKeepsEveryBooking) {
    BreakdownFixture f;
    HatAtTheKitchen kitchen(f);
    f.addCharacterElement(kitchen.anna, kitchen.hat, f.wardrobe);

    EXPECT_TRUE(deleteSceneLocationElementDepartmentUUID(f.production(), kitchen.setRow));

    EXPECT_EQ(f.deletedFlag("tblSceneLocationElementDepartment", kitchen.setRow), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE DeletedFlag = 1"), 0);
}

TEST(CharacterElementTest, TheDeleteTakesTheCharactersFirstBookingOnEachStripUnlessASetKeepsIt) {
    BreakdownFixture f;
    const QString hat = f.addElement(QStringLiteral("Hat"));
    const QString anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
    const QString bert = f.addCharacter(QStringLiteral("2"), QStringLiteral("BERT"));
    const QString row = f.addCharacterElement(anna, hat, f.wardrobe);
    QStringList first;
    QStringList strips;
    for (int i = 1; i <= 3; ++i) {
        const QString strip = f.addStrip(QString::number(i))->key();
        strips.append(strip);
        f.standOnStrip(anna, strip);
        if (i < 3) {  // the third strip has no Wardrobe section
            first.append(f.book(strip, f.wardrobe, hat, anna));
        }
    }
    // Anna does not stand on the fourth strip.
    const QString elsewhere = f.book(f.addStrip(QStringLiteral("4"))->key(), f.wardrobe, hat, anna);
    const QString stripOnly = f.book(strips[0], f.wardrobe, hat);
    const QString bertRow = f.book(strips[0], f.wardrobe, hat, bert);
    f.publish();

    EXPECT_TRUE(deleteCharacterElementDepartmentUUID(f.production(), row));

    EXPECT_EQ(f.deletedFlag("tblCharacterElementDepartment", row), 1);
    for (const QString& booking : first) {
        EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", booking), 1);
    }
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", stripOnly), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", bertRow), 0);
    EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", elsewhere), 0);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);
}

TEST(CharacterElementTest, ASetCarryingTheElementKeepsTheBookingsAndAFailingCheckKeepsThemToo) {
    for (const bool failingCheck : {false, true}) {
        SCOPED_TRACE(failingCheck);
        BreakdownFixture f;
        const QString hat = f.addElement(QStringLiteral("Hat"));
        const QString anna = f.addCharacter(QStringLiteral("1"), QStringLiteral("ANNA"));
        const QString row = f.addCharacterElement(anna, hat, f.wardrobe);
        const QString strip = f.addStrip(QStringLiteral("1"))->key();
        f.standOnStrip(anna, strip);
        const QString booking = f.book(strip, f.wardrobe, hat, anna);
        LogCapture log;
        if (failingCheck) {
            f.file().execute("ALTER TABLE tblSceneLocationElementDepartment RENAME TO tblAside");
        } else {
            f.addSetElement(f.addSet(QStringLiteral("ATTIC")), hat, f.wardrobe);
        }

        EXPECT_TRUE(deleteCharacterElementDepartmentUUID(f.production(), row));

        EXPECT_EQ(f.deletedFlag("tblCharacterElementDepartment", row), 1);
        EXPECT_EQ(f.deletedFlag("tblStripDepartmentElement", booking), 0);
        EXPECT_EQ(log.contains(QStringLiteral("Error: no such table")), failingCheck);
    }
}

}  // namespace
}  // namespace tarvo::test
