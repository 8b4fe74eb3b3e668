// Extras casting on real files: picks booked once each and announced once, a saved actor made a
// background actor of its key with its attachments, the links passing picks and removals on to
// receiving types, stale links deleted while their copied bookings stay, the cast list's day
// totals and numbers with a day's types ordered by their earliest strip, and a booking's removal
// taking its day and type from the booking with the actor's call times and cast-as-extra row.

#include "kestrin/daily_schedule/extras_casting.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/extras_cast_list.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/master_actor.h"
#include "kestrin/records/strip_extra.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace tarvo::test {
namespace {

using kestrin::ExtrasPick;

// Drives the booking, linking and removal functions and the cast list against a production file
// with two extra types, crowd and diners, on one day. Starting states are mostly written as plain
// SQL rows, so that the function under test is the one that passes bookings on or announces them.
// Outcomes are then read back by counting live rows or by constructing an ExtrasCastList, which
// also deletes stale links as it reads. Most tests share the fixture's day, types and actors; the
// ordering test builds a fixture of its own for each case.
class ExtrasCasting : public ::testing::Test {
protected:
    void SetUp() override {
        // Sort orders 1 and 2 put the crowd first and the diners last in the day's types, which
        // the tests rely on when they take front() or back().
        day = fixture.addDay(fixture.boardA, 1);
        crowd = addType(QStringLiteral("CROWD"));
        diners = addType(QStringLiteral("DINERS"));
        carryOnDay(crowd, 1);
        dinersPlacement = carryOnDay(diners, 2);
        ada = addActor(QStringLiteral("Ada"), QStringLiteral("Byron"));
        ben = addActor(QStringLiteral("Ben"), QStringLiteral("Cole"));
    }
    kestrin::Production& production() { return fixture.production(); }
    QString addType(const QString& title) {
        return insertRow<kestrin::ExtraType>(
                   production(), [&](kestrin::ExtraType& type) { type.setTitle(title); })
            ->extraTypeUUID();
    }
    // A strip carrying the type, placed on the day at the sort order.
    QString carryOnDay(const QString& type, qint64 sortOrder, const QString& onDay = QString()) {
        // The title comes from the sort order, so order 7 gives "Strip 7"; it need not be unique,
        // because the strip is referred to by its key.
        const auto strip = fixture.addStrip(QStringLiteral("Strip %1").arg(sortOrder));
        insertRow<kestrin::StripExtra>(production(), [&](kestrin::StripExtra& extra) {
            extra.setStripUUID(strip->stripUUID());
            extra.setExtraTypeUUID(type);
            extra.setQuantityRequired(5);
        });
        // An empty onDay means the fixture's day. The key returned is that of the placement, not
        // of the strip, and the stale-link test uses it to take the diners off the day.
        return fixture.place(strip->stripUUID(), onDay.isEmpty() ? day : onDay, sortOrder);
    }
    kestrin::ActorPtr addActor(const QString& first, const QString& last) {
        return insertRow<kestrin::Actor>(production(), [&](kestrin::Actor& actor) {
            actor.setFirstName(first);
            actor.setLastName(last);
            // The same value the saved-actor test expects on the actor that booking creates.
            actor.setActorType(2);
        });
    }
    void book(const QString& type, const QString& actorUUID) {
        // Writes the row directly, so no link passes the booking on and nothing is announced. The
        // row's key is the type's key followed by the actor's, which lets the removal test name a
        // booking without looking it up. It always books on the fixture's day.
        fixture.file().execute(
            "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
            "StripBoardDayUUID, ExtraTypeUUID, ActorUUID, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {type + actorUUID, day, type, actorUUID});
    }
    void link(const QString& sharing, const QString& receiving) {
        // Writes the link alone and copies no bookings, unlike linkExtraTypesOnStripBoardDay. The
        // key is fixed, so a test that links in a loop clears the table before the next round.
        fixture.file().execute(
            "INSERT INTO tblStripBoardDaySharedExtraType (StripBoardDaySharedExtraTypeUUID, "
            "StripBoardDayUUID, SharingExtraTypeUUID, SharedWithExtraTypeUUID, DeletedFlag) "
            "VALUES ('link', ?, ?, ?, 0)",
            {day, sharing, receiving});
    }
    qint64 bookings(const QString& type, const QString& actorUUID = QString()) {
        // The actor is bound twice: once to let all actors through when none is given, once to
        // compare. Deleted bookings are left out.
        return fixture.count(
            "SELECT COUNT(*) FROM tblStripBoardDayExtraTypeActor WHERE StripBoardDayUUID = ? AND "
            "ExtraTypeUUID = ? AND (? = '' OR ActorUUID = ?) AND DeletedFlag = 0",
            {day, type, actorUUID, actorUUID});
    }
    qint64 liveLinks() {
        // Counts over the whole file, not just the day, so a link left on any day would show.
        return fixture.count(
            "SELECT COUNT(*) FROM tblStripBoardDaySharedExtraType WHERE DeletedFlag = 0");
    }

    StripsFixture fixture;
    QString day;
    QString crowd;
    QString diners;
    QString dinersPlacement;
    kestrin::ActorPtr ada;
    kestrin::ActorPtr ben;
};

TEST_F(ExtrasCasting, ABookedAndAnUnbookedPickAddOneBookingAndPostOnce) {
    // Ada is booked beforehand without an announcement, so the single one recorded below comes
    // from booking Ben.
    book(crowd, ada->actorUUID());
    SignalRecorder cast(production().changes<kestrin::ActorChanges>(),
                        &kestrin::ActorChanges::actorCastAsExtra);
    // Starts at a value no count can have, so the check fails if the function leaves it unwritten.
    int booked = -1;
    // There is no master data to pass here, as both picks are actors already in the production.
    ASSERT_TRUE(kestrin::bookExtrasPicks(production(), nullptr, day, crowd,
                                         {ExtrasPick(ada), ExtrasPick(ben)}, &booked));
    EXPECT_EQ(booked, 1);
    EXPECT_EQ(bookings(crowd), 2);
    // Two picks give one announcement, with the type's key as its first argument.
    EXPECT_EQ(cast.firstArguments(), std::vector<QString>{crowd});
    // Picked again, nobody new: nothing is added or announced.
    ASSERT_TRUE(
        kestrin::bookExtrasPicks(production(), nullptr, day, crowd, {ExtrasPick(ben)}, &booked));
    EXPECT_EQ(booked, 0);
    EXPECT_EQ(bookings(crowd), 2);
    // The recorder has been listening since the first call, so 1 means the second call added none.
    EXPECT_EQ(cast.count(), 1);
}

TEST_F(ExtrasCasting, APickedSavedActorBecomesABackgroundActorOfItsKeyWithItsAttachments) {
    // The saved actor lives in a separate master file, so booking it has to bring the actor and
    // its attachment across into the production.
    MasterFile master;
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('ma-1', 'Eeva', 'Saari', 0)");
    master.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, Description, "
        "FileName, FileObject, Thumbnail, DeletedFlag) VALUES ('mat-1', 'ma-1', 'Head shot', "
        "'eeva.jpg', X'010203', X'0405', 0)");
    const auto saved = kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(),
                                                                       QStringLiteral("ma-1"));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(kestrin::bookExtrasPicks(production(), &master.masterData(), day, crowd,
                                         {ExtrasPick(saved)}));
    // The query selects the type itself, not a number of rows, so 2 here is the stored ActorType.
    EXPECT_EQ(fixture.count("SELECT ActorType FROM tblActor WHERE ActorUUID = 'ma-1' AND "
                            "DeletedFlag = 0"),
              2);
    // The attachment keeps its own key as well as its actor's, and its bytes are compared, so a
    // row copied without its file would not pass.
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblAttachment WHERE AttachmentUUID = 'mat-1' "
                            "AND EntityUUID = 'ma-1' AND FileObject = X'010203'"),
              1);
    EXPECT_EQ(bookings(crowd, QStringLiteral("ma-1")), 1);
    // Picked a second time, the production actor of its key is used: no second actor or file.
    ASSERT_TRUE(kestrin::bookExtrasPicks(production(), &master.masterData(), day, diners,
                                         {ExtrasPick(saved)}));
    // The deleted flag is left out of the query on purpose for the check: a second row would be
    // counted even if it were flagged as deleted.
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblActor WHERE ActorUUID = 'ma-1'"), 1);
    EXPECT_EQ(fixture.count("SELECT COUNT(*) FROM tblAttachment"), 1);
    EXPECT_EQ(bookings(diners, QStringLiteral("ma-1")), 1);
}

TEST_F(ExtrasCasting, APickForTheSharingTypeBooksItsReceivingTypesAndRemoveAllEmptiesThem) {
    link(crowd, diners);
    // Ben is a diner in his own right before the crowd's pick is passed on; he shows later that
    // removal does not simply empty the receiving type.
    book(diners, ben->actorUUID());
    ASSERT_TRUE(kestrin::bookExtrasPicks(production(), nullptr, day, crowd, {ExtrasPick(ada)}));
    EXPECT_EQ(bookings(crowd, ada->actorUUID()), 1);
    EXPECT_EQ(bookings(diners, ada->actorUUID()), 1);
    // A pick for the receiving type stays there.
    const auto cara = addActor(QStringLiteral("Cara"), QStringLiteral("Dunn"));
    ASSERT_TRUE(kestrin::bookExtrasPicks(production(), nullptr, day, diners, {ExtrasPick(cara)}));
    EXPECT_EQ(bookings(crowd, cara->actorUUID()), 0);

    // What leaves the diners is decided by who was booked as crowd. That is Ada alone, so she goes
    // from both types, while Ben and Cara were never crowd and stay.
    ASSERT_TRUE(kestrin::removeAllActorsFromExtraTypeOnStripBoardDay(production(), day, crowd));
    EXPECT_EQ(bookings(crowd), 0);
    EXPECT_EQ(bookings(diners, ada->actorUUID()), 0);
    // Actors booked only as the receiving type stay, and so does the link.
    EXPECT_EQ(bookings(diners, ben->actorUUID()), 1);
    EXPECT_EQ(bookings(diners, cara->actorUUID()), 1);
    EXPECT_EQ(liveLinks(), 1);
}

TEST_F(ExtrasCasting, AStaleLinkGoesWhileItsCopiedBookingsStay) {
    // Booked before the link exists, so Ada's diners booking below can only come from the linking
    // itself.
    ASSERT_TRUE(kestrin::bookExtrasPicks(production(), nullptr, day, crowd, {ExtrasPick(ada)}));
    ASSERT_TRUE(kestrin::linkExtraTypesOnStripBoardDay(production(), day, crowd, diners));
    EXPECT_EQ(bookings(diners, ada->actorUUID()), 1);
    // Both types still on the day: nothing is stale.
    {
        // Constructing the list is the step that clears stale links, so even a list nobody reads
        // from can write to the file.
        const kestrin::ExtrasCastList list(production(), fixture.boardA);
        ASSERT_EQ(list.days().size(), 1U);
        // The crowd is first by its strip's order, and it shows the title of the type it shares
        // with in brackets.
        EXPECT_EQ(list.days().front().types.front().linkedTitles, QStringLiteral("(DINERS)"));
    }
    EXPECT_EQ(liveLinks(), 1);
    // The receiving type's strip left the day: the next read deletes the link.
    fixture.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {dinersPlacement});
    {
        // Reading a single day clears that day's stale link too.
        const kestrin::ExtrasCastList list(production(), fixture.boardA, day);
        // The diners still have Ada's live booking but no strip on the day, and a booking alone
        // does not list the type.
        ASSERT_EQ(list.days().front().types.size(), 1U);
        EXPECT_TRUE(list.days().front().types.front().linkedTitles.isEmpty());
    }
    EXPECT_EQ(liveLinks(), 0);
    EXPECT_EQ(bookings(diners, ada->actorUUID()), 1);
}

TEST_F(ExtrasCasting, TheListCountsADaysActorsOnceAndItsTypesNumbers) {
    // Makes Ada the one SAG actor; Ben keeps the flag he was created with and is counted as
    // non-SAG.
    fixture.file().execute("UPDATE tblActor SET SAGFlag = 1 WHERE ActorUUID = ?",
                           {ada->actorUUID()});
    book(crowd, ada->actorUUID());
    book(diners, ada->actorUUID());
    book(diners, ben->actorUUID());
    // A second strip for the diners, later than their first, so their earliest order stays 2 and
    // they remain behind the crowd.
    carryOnDay(diners, 7);
    const kestrin::ExtrasCastList list(production(), fixture.boardA);
    ASSERT_EQ(list.days().size(), 1U);
    const kestrin::ExtrasCastDay& cast = list.days().front();
    // Booked as two types, the SAG actor counts once.
    EXPECT_EQ(cast.sagActors, 1);
    EXPECT_EQ(cast.nonSAGActors, 1);
    ASSERT_EQ(cast.types.size(), 2U);
    const kestrin::ExtrasCastType& dinersOfDay = cast.types.back();
    EXPECT_EQ(dinersOfDay.extraType->extraTypeUUID(), diners);
    EXPECT_EQ(dinersOfDay.cast, 2);
    // Both strips ask for 5 diners, and the day's need stays 5 instead of adding up to 10.
    EXPECT_EQ(dinersOfDay.needed, 5);
    ASSERT_EQ(dinersOfDay.strips.size(), 2U);
    // The strips are in sort order as well: the one at 2 comes before the one at 7.
    EXPECT_EQ(dinersOfDay.strips.front().sortOrder, 2);
    // By the actors' last names: Byron before Cole.
    EXPECT_EQ(dinersOfDay.bookings.front().actorUUID, ada->actorUUID());
}

// A day's bookings of a type are its own however the keys read when joined: a file's day "d"
// with type "a\nb" and day "d\na" with type "b" each keep their one booking.
TEST_F(ExtrasCasting, EachDaysTypeKeepsItsOwnBookingsWhateverItsKeys) {
    // Joined with a line break, both pairs read "d\na\nb", so a lookup by such a joined text would
    // merge them. The numbered parameters let the one board key serve both rows.
    fixture.file().execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
        "DeletedFlag) VALUES ('d', ?1, 5, 0), (?2, ?1, 6, 0)",
        {fixture.boardA, QStringLiteral("d\na")});
    fixture.file().execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES (?1, 'FIRST', 0), "
        "('b', 'SECOND', 0)",
        {QStringLiteral("a\nb")});
    // Each pair has a different actor, so a mix-up shows as a wrong actor or as two bookings.
    const struct {
        QString day;
        QString type;
        QString actor;
    } cases[] = {{QStringLiteral("d"), QStringLiteral("a\nb"), ada->actorUUID()},
                 {QStringLiteral("d\na"), QStringLiteral("b"), ben->actorUUID()}};
    for (const auto& c : cases) {
        carryOnDay(c.type, 1, c.day);
        // Written out here because book() is tied to the fixture's day.
        fixture.file().execute(
            "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
            "StripBoardDayUUID, ExtraTypeUUID, ActorUUID, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {c.day + c.actor, c.day, c.type, c.actor});
    }

    const kestrin::ExtrasCastList list(production(), fixture.boardA);
    for (const auto& c : cases) {
        // Looked up by key, since the fixture's own day is on the same board and is listed too.
        const auto listed =
            std::find_if(list.days().begin(), list.days().end(),
                         [&](const auto& d) { return d.day->stripBoardDayUUID() == c.day; });
        // Stops the test before the iterator is dereferenced when the day is not listed.
        ASSERT_NE(listed, list.days().end());
        ASSERT_EQ(listed->types.size(), 1U);
        ASSERT_EQ(listed->types.front().bookings.size(), 1U);
        EXPECT_EQ(listed->types.front().bookings.front().actorUUID, c.actor);
    }
}

// The types and booked actors are read together for the days the list reads: a deleted type or
// actor, another board's day and, for one day, the other days give none of theirs.
TEST_F(ExtrasCasting, TheListReadsOnlyLiveTypesAndActorsOfItsOwnDays) {
    // Only the type is deleted below; its strip stays on the day, so leaving it out depends on the
    // type's own flag.
    const QString gone = addType(QStringLiteral("GONE"));
    carryOnDay(gone, 3);
    fixture.file().execute("UPDATE tblExtraType SET DeletedFlag = 1 WHERE ExtraTypeUUID = ?",
                           {gone});
    // Abel would sort before Byron by last name. Ada is still expected first, so a booking whose
    // actor is not found does not take a place by that name.
    const kestrin::ActorPtr left = addActor(QStringLiteral("Cy"), QStringLiteral("Abel"));
    fixture.file().execute("UPDATE tblActor SET DeletedFlag = 1 WHERE ActorUUID = ?",
                           {left->actorUUID()});
    book(crowd, ada->actorUUID());
    book(crowd, left->actorUUID());
    // A booking whose actor key matches no row at all, beside the one whose actor is flagged as
    // deleted.
    book(crowd, QStringLiteral("no-such-actor"));
    // Ben is booked as diners on a second day of the board and on another board's day only.
    const QString secondDay = fixture.addDay(fixture.boardA, 2);
    const QString otherDay = fixture.addDay(fixture.boardB, 1);
    const QString chefs = addType(QStringLiteral("CHEFS"));
    carryOnDay(chefs, 1, secondDay);
    carryOnDay(diners, 1, otherDay);
    // On the other board's day Ben is booked as diners, a type the first day also has, so reading
    // bookings by type alone would wrongly put him on the first day.
    for (const QString& onDay : {secondDay, otherDay}) {
        fixture.file().execute(
            "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
            "StripBoardDayUUID, ExtraTypeUUID, ActorUUID, DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {onDay + ben->actorUUID(), onDay, onDay == secondDay ? chefs : diners,
             ben->actorUUID()});
    }

    const kestrin::ExtrasCastList board(production(), fixture.boardA);
    ASSERT_EQ(board.days().size(), 2U);
    const kestrin::ExtrasCastDay& first = board.days().front();
    ASSERT_EQ(first.types.size(), 2U);
    EXPECT_EQ(first.types[0].extraType->extraTypeUUID(), crowd);
    EXPECT_EQ(first.types[1].extraType->extraTypeUUID(), diners);
    // The three bookings stay rows; only the live actor is found and counted.
    const kestrin::ExtrasCastType& crowdOfDay = first.types[0];
    ASSERT_EQ(crowdOfDay.bookings.size(), 3U);
    // The type's cast counts booking rows, found actor or not, so it is 3, while the day's totals
    // below count just Ada.
    EXPECT_EQ(crowdOfDay.cast, 3);
    ASSERT_TRUE(crowdOfDay.bookings[0].actor);
    EXPECT_EQ(crowdOfDay.bookings[0].actor->actorUUID(), ada->actorUUID());
    EXPECT_FALSE(crowdOfDay.bookings[1].actor);
    EXPECT_FALSE(crowdOfDay.bookings[2].actor);
    EXPECT_EQ(first.sagActors + first.nonSAGActors, 1);
    EXPECT_TRUE(first.types[1].bookings.empty());
    const kestrin::ExtrasCastDay& second = board.days().back();
    ASSERT_EQ(second.types.size(), 1U);
    EXPECT_EQ(second.types.front().extraType->extraTypeUUID(), chefs);
    ASSERT_EQ(second.types.front().bookings.size(), 1U);
    ASSERT_TRUE(second.types.front().bookings.front().actor);
    EXPECT_EQ(second.types.front().bookings.front().actor->actorUUID(), ben->actorUUID());
    EXPECT_EQ(second.sagActors + second.nonSAGActors, 1);

    // One day: its own types and bookings only; another board's day gives none.
    const kestrin::ExtrasCastList oneDay(production(), fixture.boardA, secondDay);
    ASSERT_EQ(oneDay.days().size(), 1U);
    ASSERT_EQ(oneDay.days().front().types.size(), 1U);
    EXPECT_EQ(oneDay.days().front().types.front().extraType->extraTypeUUID(), chefs);
    // The day exists but belongs to the other board, so the board given still applies and the list
    // has no days.
    const kestrin::ExtrasCastList otherBoardsDay(production(), fixture.boardA, otherDay);
    EXPECT_TRUE(otherBoardsDay.days().empty());
    // A day with no strips or bookings reads as empty.
    const QString emptyDay = fixture.addDay(fixture.boardA, 3);
    const kestrin::ExtrasCastList none(production(), fixture.boardA, emptyDay);
    // Unlike another board's day, an empty day of this board is listed, with no types and totals
    // of zero.
    ASSERT_EQ(none.days().size(), 1U);
    EXPECT_TRUE(none.days().front().types.empty());
    EXPECT_EQ(none.days().front().sagActors + none.days().front().nonSAGActors, 0);
}

TEST_F(ExtrasCasting, LinkingCopiesOnlyMissingActorsAndIsRefusedTwiceOrBackwards) {
    // Ada and Ben are crowd and Ben is also a diner already, so linking has just Ada to copy: one
    // diner becomes two, and Ben is not doubled.
    book(crowd, ada->actorUUID());
    book(crowd, ben->actorUUID());
    book(diners, ben->actorUUID());
    ASSERT_TRUE(kestrin::linkExtraTypesOnStripBoardDay(production(), day, crowd, diners));
    EXPECT_EQ(bookings(diners, ben->actorUUID()), 1);
    EXPECT_EQ(bookings(diners), 2);
    // The same link again, the reverse of it and a type linked to itself are each refused, and the
    // link count below shows that none of them left a row.
    EXPECT_FALSE(kestrin::linkExtraTypesOnStripBoardDay(production(), day, crowd, diners));
    EXPECT_FALSE(kestrin::linkExtraTypesOnStripBoardDay(production(), day, diners, crowd));
    EXPECT_FALSE(kestrin::linkExtraTypesOnStripBoardDay(production(), day, crowd, crowd));
    EXPECT_EQ(liveLinks(), 1);
}

TEST_F(ExtrasCasting, ClearingTheLinksFromEitherTypeTakesTheSharedActorsOutOfTheReceivingType) {
    // Clears once from the sharing type and once from the receiving type; the outcome has to be
    // the same.
    for (const bool fromReceiving : {false, true}) {
        SCOPED_TRACE(fromReceiving);
        book(crowd, ada->actorUUID());
        book(diners, ben->actorUUID());
        // Linking copies Ada into the diners, which makes her the shared actor that clearing must
        // take out again. Ben was booked there directly and Ada's crowd booking is the source, so
        // both stay.
        ASSERT_TRUE(kestrin::linkExtraTypesOnStripBoardDay(production(), day, crowd, diners));
        ASSERT_TRUE(kestrin::clearExtraTypeLinksOnStripBoardDay(production(), day,
                                                                fromReceiving ? diners : crowd));
        EXPECT_EQ(liveLinks(), 0);
        EXPECT_EQ(bookings(diners, ada->actorUUID()), 0);
        EXPECT_EQ(bookings(diners, ben->actorUUID()), 1);
        EXPECT_EQ(bookings(crowd, ada->actorUUID()), 1);
        // The rows are removed outright, not flagged, because book() writes the same keys again in
        // the next round.
        fixture.file().execute("DELETE FROM tblStripBoardDayExtraTypeActor");
        fixture.file().execute("DELETE FROM tblStripBoardDaySharedExtraType");
    }
}

// Earliest strips at sort orders 3 and 1 list the 1 first; equal ones go by title, ignoring case.
TEST(ExtrasCastingOrder, TheTypeOfTheEarliestStripComesFirstThenTheTitle) {
    struct Case {
        qint64 crowdOrder;
        qint64 dinersOrder;
        const char* crowdTitle;
        const char* first;
    };
    // The third case is the one that shows case being ignored: compared by character code,
    // "DINERS" would come before "crowd", since capitals have the lower codes. In the last, "zoo"
    // falls behind "DINERS" at equal orders.
    for (const Case& c : {Case{3, 1, "CROWD", "DINERS"}, Case{1, 3, "CROWD", "CROWD"},
                          Case{2, 2, "crowd", "crowd"}, Case{2, 2, "zoo", "DINERS"}}) {
        // A new file for each case, so the types and strips of one case are not listed in the
        // next.
        StripsFixture fixture;
        const QString day = fixture.addDay(fixture.boardA, 1);
        const auto addType = [&](const char* title, qint64 sortOrder) {
            const auto type = insertRow<kestrin::ExtraType>(
                fixture.production(),
                [&](kestrin::ExtraType& t) { t.setTitle(QString::fromLatin1(title)); });
            const auto strip = fixture.addStrip(QString::fromLatin1(title));
            insertRow<kestrin::StripExtra>(fixture.production(), [&](kestrin::StripExtra& extra) {
                extra.setStripUUID(strip->stripUUID());
                extra.setExtraTypeUUID(type->extraTypeUUID());
            });
            fixture.place(strip->stripUUID(), day, sortOrder);
        };
        // This type is added first in each case, so a list in order of insertion would fail the
        // cases that expect "DINERS".
        addType(c.crowdTitle, c.crowdOrder);
        addType("DINERS", c.dinersOrder);
        const kestrin::ExtrasCastList list(fixture.production(), fixture.boardA);
        ASSERT_EQ(list.days().size(), 1U);
        ASSERT_EQ(list.days().front().types.size(), 2U);
        EXPECT_EQ(list.days().front().types.front().extraType->title(),
                  QString::fromLatin1(c.first))
            << c.crowdOrder;
    }
}

TEST_F(ExtrasCasting, RemovingABookingTakesItsDayAndTypeFromTheBookingWithItsCallTimes) {
    // The link is present in both rounds, so it is the argument, not the link's existence, that
    // decides whether the receiving type's booking goes too.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        // The rounds reuse the same keys, so the rows flagged as deleted in the first round have
        // to be cleared out before the second.
        fixture.file().execute("DELETE FROM tblStripBoardDayExtraTypeActor");
        fixture.file().execute("DELETE FROM tblStripBoardDaySharedExtraType");
        fixture.file().execute("DELETE FROM tblScheduledActor");
        fixture.file().execute("DELETE FROM tblScheduledExtraScheduledActor");
        fixture.file().execute("DELETE FROM tblScheduledExtraTime");
        fixture.file().execute("DELETE FROM tblScheduledExtra");
        link(crowd, diners);
        // Ada is booked as both types, which lets the diners booking show the difference between
        // the rounds.
        book(crowd, ada->actorUUID());
        book(diners, ada->actorUUID());
        // The actor's call time in the crowd's extras, its cast-as-extra row and a cast row.
        fixture.file().execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID, "
            "DeletedFlag) VALUES ('se', ?, ?, 0)",
            {day, crowd});
        fixture.file().execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "SpecialtyType, DeletedFlag) VALUES ('set', 'se', 0, 0)");
        // The same actor has two rows on the day that differ in ShootDayActorType: sa2 with 2,
        // which the extras row below refers to, and sa1 with 1, which must survive.
        fixture.file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, DeletedFlag) VALUES ('sa2', ?, ?, 2, 0), ('sa1', ?, ?, 1, 0)",
            {day, ada->actorUUID(), day, ada->actorUUID()});
        // Ties sa2 to the crowd's scheduled extra and its time; this is the call time that must go
        // with the booking.
        fixture.file().execute(
            "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
            "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID, DeletedFlag) VALUES "
            "('sesa', 'se', 'sa2', 'set', 0)");
        // Just the booking's key is passed, in the form book() gives it, so the day and type have
        // to be found from the row.
        ASSERT_TRUE(
            kestrin::removeExtraTypeActorBooking(production(), crowd + ada->actorUUID(), linked));
        EXPECT_EQ(bookings(crowd), 0);
        EXPECT_EQ(bookings(diners, ada->actorUUID()), linked ? 0 : 1);
        // The query returns the flag of the one row in the table, so 1 means it is still there and
        // marked as deleted.
        EXPECT_EQ(fixture.count("SELECT DeletedFlag FROM tblScheduledExtraScheduledActor"), 1);
        EXPECT_EQ(fixture.count("SELECT DeletedFlag FROM tblScheduledActor WHERE "
                                "ScheduledActorUUID = 'sa2'"),
                  1);
        // Zero is the flag's value, not a missing row: removing the extras booking leaves the
        // actor's cast row live.
        EXPECT_EQ(fixture.count("SELECT DeletedFlag FROM tblScheduledActor WHERE "
                                "ScheduledActorUUID = 'sa1'"),
                  0);
        // Asked again, the booking is gone: nothing more happens.
        EXPECT_FALSE(
            kestrin::removeExtraTypeActorBooking(production(), crowd + ada->actorUUID(), linked));
    }
}

}  // namespace
}  // namespace tarvo::test
