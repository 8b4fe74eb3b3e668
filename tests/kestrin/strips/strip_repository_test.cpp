// Finders, tests and counts of strips, and the unscheduled strips of a board as each kind of user
// sees them.

#include "kestrin/strips/strip_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/strips/unscheduled_strips.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Sorts the titles so that expectations hold whatever order a finder returns. Nothing is made
// unique here, so a strip that a finder returned twice would show up as two equal titles.
QStringList titles(const RecordList<Strip>& strips) {
    QStringList list;
    for (const auto& strip : strips) {
        list << strip->title();
    }
    list.sort();
    return list;
}

// Builds, afresh before each test, strips that differ in one respect at a time: placement, type,
// department or owner. The tests then expect exact title lists, so a strip added to the set-up has
// to be weighed against the lists below.
class UnscheduledStripsTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = f.addDepartment(QStringLiteral("Camera"), 1);
        props = f.addDepartment(QStringLiteral("Props"), 2);
        const QString dayA1 = f.addDay(f.boardA, 1);
        const QString deletedDay = f.addDay(f.boardA, 2);
        const QString dayB1 = f.addDay(f.boardB, 1);
        f.place(f.addStrip(QStringLiteral("placed"))->key(), dayA1, 1);
        f.place(f.addStrip(QStringLiteral("on a deleted day"))->key(), deletedDay, 1);
        // Flags the day and not the placement: the strip still has a live placement row, yet it is
        // expected among the unscheduled strips because its day is deleted.
        f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                         {deletedDay});
        // A placement on board B leaves the strip unscheduled as far as board A is concerned.
        f.place(f.addStrip(QStringLiteral("on board B"))->key(), dayB1, 1);
        f.addStrip(QStringLiteral("free"));
        f.addStrip(QStringLiteral("travel"), kNonSceneStrip);
        f.addStrip(QStringLiteral("camera test"), kSceneStrip, camera);
        f.addStrip(QStringLiteral("props run"), kSceneStrip, props);
        head = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"), camera);
        // The head differs from the crew member below by the role argument, which that membership
        // leaves out. The two are expected to see quite different strips.
        f.addMembership(head, f.mainUnitUUID, camera, kUnitRoleDepartmentHead);
        crewMember = f.addParticipant(QStringLiteral("Anni"), QStringLiteral("Salo"), props);
        f.addMembership(crewMember, f.mainUnitUUID, props);
        // The crew member's own strips: another phase, and a banner.
        const StripPtr own = f.addStrip(QStringLiteral("own"), kSceneStrip, props);
        // The phase, type and owner set here separate this strip from "props run", which is of the
        // same department but gets no owner and is not expected in the crew member's list.
        own->setPhaseUUID(QStringLiteral("another-phase"));
        own->setStripOwnerUUID(crewMember);
        EXPECT_TRUE(own->save());
        const StripPtr banner = f.addStrip(QStringLiteral("own banner"), kBannerStrip, props);
        banner->setStripOwnerUUID(crewMember);
        EXPECT_TRUE(banner->save());
    }

    QStringList unscheduledFor(const QString& user, qint64 type) {
        // The finder below takes no user, so what it returns depends on who is signed in. The
        // sign-in must come before the call.
        f.signInAs(user);
        RetainedRecords<Strip> strips(f.production());
        // The empty episode UUID means no episode filter: strips still come back with it, whereas
        // "episode-1" in the next test leaves none.
        retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(f.production(), strips.list(),
                                                                     type, f.boardA, QString());
        return titles(strips.list());
    }

    StripsFixture f;
    QString camera;
    QString props;
    QString head;
    QString crewMember;
};

TEST_F(UnscheduledStripsTest, EachUserSeesTheStripsOfHisStanding) {
    // The owner gets the scene strips without a department. "placed" is missing because it stands
    // on a live day of board A, "travel" because of its type, and "camera test", "props run" and
    // "own" are department strips.
    EXPECT_EQ(unscheduledFor(f.owner->key(), kSceneStrip),
              QStringList({"free", "on a deleted day", "on board B"}));
    // The head of Camera gets the strip of that department alone, neither the Props strips nor
    // those without a department, such as "free".
    EXPECT_EQ(unscheduledFor(head, kSceneStrip), QStringList({"camera test"}));
    // Without a role: his own department strips of every phase and type, banners included.
    EXPECT_EQ(unscheduledFor(crewMember, kBannerStrip), QStringList({"own", "own banner"}));
}

TEST_F(UnscheduledStripsTest, BoardAndDayFormsAndAnEpisodeFilter) {
    RetainedRecords<Strip> strips(f.production());
    // This form takes no type, so the non-scene strip "travel" joins the three scene strips that
    // the owner saw above.
    retainUnscheduledStripsForStripBoardUUID(f.production(), strips.list(), f.boardA);
    EXPECT_EQ(titles(strips.list()),
              QStringList({"free", "on a deleted day", "on board B", "travel"}));

    RetainedRecords<Strip> withEpisode(f.production());
    retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
        f.production(), withEpisode.list(), kSceneStrip, f.boardA, QStringLiteral("episode-1"));
    // None of the strips was given this episode, so the filter leaves nothing, not even "free".
    EXPECT_TRUE(withEpisode.empty());
}

TEST(StripRepositoryTest, FindersSkipDeletedStripsAndNameEachStripOnce) {
    StripsFixture f;
    Production& production = f.production();
    const StripPtr twice = f.addStrip(QStringLiteral("12"));
    const QString day = f.addDay(f.boardA, 1);
    f.place(twice->key(), day, 1);
    // With two live placements the strip could come back once per placement. The title list keeps
    // duplicates, so the expected single "12" would catch that.
    f.place(twice->key(), f.addDay(f.boardA, 2), 1);
    const StripPtr gone = f.addStrip(QStringLiteral("13"));
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {gone->key()});

    RetainedRecords<Strip> strips(production);
    retainStripsForPhaseUUID(production, strips.list(), f.productionPhaseUUID);
    EXPECT_EQ(titles(strips.list()), QStringList({"12"}));

    RetainedRecords<Strip> deleted(production);
    retainDeletedStrips(production, deleted.list());
    // Stops the test here if the list is empty, since front() on the next line needs an element.
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted.front()->deletedFlag(), 1);
    // A lookup by key treats the deleted strip as missing, although the finder for deleted strips
    // has just returned it.
    EXPECT_FALSE(recordForUUID<Strip>(production, gone->key()));

    EXPECT_TRUE(isScheduledForStripUUID(production, twice->key()));
    EXPECT_FALSE(isScheduledForStripUUID(production, gone->key()));
    EXPECT_TRUE(stripTitleExists(production, QStringLiteral("12")));
    EXPECT_FALSE(stripTitleExists(production, QStringLiteral("13")));
}

// The strips placed on a day at a location or of a set: the strip's own columns, its live
// placements on that day only.
TEST(StripRepositoryTest, StripsOfADayAtALocationOrOfASet) {
    StripsFixture f;
    Production& production = f.production();
    const QString day = f.addDay(f.boardA, 1);
    const QString otherDay = f.addDay(f.boardA, 2);
    auto addPlaced = [&](const QString& title, const QString& location, const QString& set,
                         const QString& placedOn) {
        const StripPtr strip = f.addStrip(title);
        strip->setLocationUUID(location);
        strip->setSceneLocationUUID(set);
        EXPECT_TRUE(strip->save());
        // Returns the key of the placement, not of the strip; strip "4" needs it below to have its
        // placement deleted.
        return f.place(strip->key(), placedOn, 1);
    };
    addPlaced(QStringLiteral("1"), QStringLiteral("harbour"), QStringLiteral("deck"), day);
    addPlaced(QStringLiteral("2"), QStringLiteral("harbour"), QStringLiteral("cabin"), day);
    addPlaced(QStringLiteral("3"), QStringLiteral("harbour"), QStringLiteral("deck"), otherDay);
    // Strip "4" matches strip "1" in location, set and day. Only its placement gets deleted, so
    // its absence from the results comes from the placement and not from the strip.
    const QString taken =
        addPlaced(QStringLiteral("4"), QStringLiteral("harbour"), QStringLiteral("deck"), day);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE "
        "StripBoardDayStripUUID = ?",
        {taken});

    const struct {
        // Chooses the finder: true looks the key up as a set, false as a location. "deck" is tried
        // both ways, and as a location it must match nothing.
        bool bySet;
        const char* key;
        QStringList titles;
    } cases[] = {
        {false, "harbour", {"1", "2"}},
        {false, "deck", {}},
        {true, "deck", {"1"}},
        {true, "cabin", {"2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RetainedRecords<Strip> strips(production);
        if (c.bySet) {
            retainStripsForSceneLocationUUIDForStripBoardDayUUID(production, strips.list(),
                                                                 QString::fromLatin1(c.key), day);
        } else {
            retainStripsForLocationUUIDForStripBoardDayUUID(production, strips.list(),
                                                            QString::fromLatin1(c.key), day);
        }
        EXPECT_EQ(titles(strips.list()), c.titles);
    }
}

TEST(StripRepositoryTest, TitleTestFoldsTheSameLettersOnBothSides) {
    StripsFixture f;
    f.addStrip(QStringLiteral("Café scene"));
    EXPECT_TRUE(stripTitleExists(f.production(), QStringLiteral("Café scene")));
    // Stored and asked titles differ here in the case of plain ASCII letters only; the é is lower
    // case in both. The test says nothing of how an upper-case É would match.
    EXPECT_TRUE(stripTitleExists(f.production(), QStringLiteral("CAFé SCENE")));
}

TEST(StripRepositoryTest, CountsAndTheOtherActiveBoardTest) {
    StripsFixture f;
    Production& production = f.production();
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    // Two rows of 3 and 4 must give 7, which tells a sum of the quantities from a count of the
    // rows, which would be 2.
    for (qint64 quantity : {3, 4}) {
        StripExtra extra;
        extra.setStripUUID(strip->key());
        extra.setQuantityRequired(quantity);
        ASSERT_TRUE(extra.insertIntoDatabase(production, true));
    }
    EXPECT_EQ(totalExtrasForStripUUID(production, strip->key()), 7);
    EXPECT_EQ(totalExtrasForStripUUID(production, QStringLiteral("none")), 0);

    const QString boardC = f.addBoard(QStringLiteral("C"), QStringLiteral("unit-2"), QString());
    f.place(strip->key(), f.addDay(f.boardB, 1), 1);
    const auto boardA = getRecordForUUID<StripBoard>(production, f.boardA);
    // Board B is of the same unit: no.
    EXPECT_FALSE(
        stripUUIDIsOnActiveStripboardOtherThanStripboard(production, strip->key(), *boardA));
    // Board C belongs to another unit than board A, so this placement turns the answer to true,
    // while the one on board B did not.
    f.place(strip->key(), f.addDay(boardC, 1), 1);
    EXPECT_TRUE(
        stripUUIDIsOnActiveStripboardOtherThanStripboard(production, strip->key(), *boardA));
    // Only the board's active flag changes. The strip's placement on board C stays, yet it no
    // longer counts.
    f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?", {boardC});
    EXPECT_FALSE(
        stripUUIDIsOnActiveStripboardOtherThanStripboard(production, strip->key(), *boardA));
}

}  // namespace
}  // namespace tarvo::test
