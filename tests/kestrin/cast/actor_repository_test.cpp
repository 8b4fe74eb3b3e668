// The actor finders and tests on a real file: the delete test that fails closed, the data-sharing
// states, the accepted list, the look-up by name and the actors of a call sheet.

#include "kestrin/cast/actor_repository.h"

#include "cast_fixture.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;

// Tests the finders that decide whether an actor may be deleted, how far data sharing has come,
// and which actors belong to a name, an online user, a call sheet, an extra type or the cast. Each
// test builds its own file through CastFixture, so no rows carry over between them. The book
// helper stores one booking of an actor on a day, and lastNamesOf reduces a result to sorted
// names. Several tests fill the same list twice or give one actor several rows, because a finder
// must list an actor once however many rows lead to it.
QString book(CastFixture& f, const QString& actorUUID, const QString& dayUUID,
             const QString& extraTypeUUID = "extras") {
    StripBoardDayExtraTypeActor booking;
    booking.setActorUUID(actorUUID);
    booking.setStripBoardDayUUID(dayUUID);
    booking.setExtraTypeUUID(extraTypeUUID);
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
    // key; EXPECT records the failure and goes on.
    EXPECT_TRUE(booking.insertIntoDatabase(f.production(), true));
    return booking.key();
}

QStringList lastNamesOf(const RecordList<Actor>& list) {
    QStringList names;
    for (const auto& actor : list) {
        names << actor->lastName();
    }
    // Sorting makes the comparisons independent of the order in which a finder returns its
    // records.
    names.sort();
    return names;
}

TEST(ActorFinders, AnActorIsInUseThroughLiveCharactersAndBookingsOnly) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto role = f.addCharacter("1", "WITCH", actor->key());
    EXPECT_TRUE(actorInUseForActorUUID(f.production(), actor->key()));
    // Removes the only link so far, so the next true answer can come from the booking alone.
    ASSERT_TRUE(role->deleteFromDatabaseWithGroupUUID(QString()));
    const QString day = f.addDay(f.boardA, 1);
    const QString booking = book(f, actor->key(), day);
    EXPECT_TRUE(actorInUseForActorUUID(f.production(), actor->key()));
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {day});
    EXPECT_TRUE(actorInUseForActorUUID(f.production(), actor->key()));  // the day plays no part
    f.file().execute(
        "UPDATE tblStripBoardDayExtraTypeActor SET DeletedFlag = 1 WHERE "
        "StripBoardDayExtraTypeActorUUID = ?",
        {booking});
    EXPECT_FALSE(actorInUseForActorUUID(f.production(), actor->key()));

    // The answer was false just before, so the true that follows comes from the query failing on
    // the missing table. An unanswered question counts as in use.
    f.file().execute("DROP TABLE tblStripBoardDayExtraTypeActor");
    EXPECT_TRUE(actorInUseForActorUUID(f.production(), actor->key()));
}

TEST(ActorFinders, DataSharingStates) {
    CastFixture f;
    QString accepted;
    // The status doubles as the last name, so the expected lists below read as lists of states. 99
    // occurs twice to give the accepted text two keys.
    for (qint64 status : {0, 1, 2, 3, 4, 5, 99, 99}) {
        const auto actor = f.addActor("S", QString::number(status));
        actor->setDataSharingStatus(status);
        ASSERT_TRUE(actor->save());
        if (status == 99) {
            // Each key is followed by a bar, the last one included, in the order in which the
            // actors were added.
            accepted += actor->key() + u'|';
        }
    }
    // Its key is deliberately not added to accepted: a deleted actor must not show up there even
    // with status 99.
    const auto deletedAccepted = f.addActor("S", "gone");
    deletedAccepted->setDataSharingStatus(99);
    ASSERT_TRUE(deletedAccepted->save());
    ASSERT_TRUE(deletedAccepted->deleteFromDatabaseWithGroupUUID(QString()));

    RetainedRecords<Actor> waiting(f.production());
    retainUninvitedActorsIncludeUnAccepted(f.production(), waiting.list(), false);
    // States 1 and 5 count as uninvited; passing true adds state 2 and nothing else. States 0, 3,
    // 4 and 99 are in neither list.
    EXPECT_EQ(lastNamesOf(waiting.list()), (QStringList{"1", "5"}));
    RetainedRecords<Actor> notYet(f.production());
    retainUninvitedActorsIncludeUnAccepted(f.production(), notYet.list(), true);
    EXPECT_EQ(lastNamesOf(notYet.list()), (QStringList{"1", "2", "5"}));
    EXPECT_EQ(acceptedButNotSharingActorUUIDs(f.production()), accepted);

    CastFixture none;
    EXPECT_EQ(acceptedButNotSharingActorUUIDs(none.production()), "");
}

TEST(ActorFinders, ByNameOnlineUserAndCallSheet) {
    CastFixture f;
    const auto first = f.addActor("Anna", "Berg");
    // A second actor of the same name makes the look-up ambiguous. The one returned must be the
    // first in the order in which retainAll reads the table.
    f.addActor("Anna", "Berg");
    first->setTarvoSystemUserUUID("User-A");
    ASSERT_TRUE(first->save());
    const auto found = actorWithName(f.production(), "Anna Berg");
    ASSERT_TRUE(found);
    RetainedRecords<Actor> inDatabaseOrder(f.production());
    inDatabaseOrder.retainAll();
    EXPECT_EQ(found->key(), inDatabaseOrder.front()->key());
    // The name has to match exactly, in letter case here and in spacing on the next line.
    EXPECT_FALSE(actorWithName(f.production(), "anna berg"));
    EXPECT_FALSE(actorWithName(f.production(), "Anna  Berg"));

    RetainedRecords<Actor> online(f.production());
    retainActorsForTarvoSystemUserUUID(f.production(), online.list(), "user-a");
    EXPECT_TRUE(online.empty());
    retainActorsForTarvoSystemUserUUID(f.production(), online.list(), "User-A");
    EXPECT_EQ(online.size(), 1u);

    const QString day = f.addDay(f.boardA, 1);
    // Rows 0 and 1 are live and row 2 is deleted, all for one actor on one day, and the actor is
    // still listed once.
    for (int row = 0; row < 3; ++row) {
        ScheduledActor scheduled;
        scheduled.setActorUUID(first->key());
        scheduled.setStripBoardDayUUID(day);
        scheduled.setDeletedFlag(row == 2 ? 1 : 0);
        ASSERT_TRUE(scheduled.insertIntoDatabase(f.production(), true));
    }
    RetainedRecords<Actor> onCallSheet(f.production());
    retainActorsScheduledForCallSheetForStripBoardDayUUID(f.production(), onCallSheet.list(), day);
    EXPECT_EQ(onCallSheet.size(), 1u);
}

TEST(ActorFinders, BookingsOfAnExtraTypeOnABoardCountAnActorOnce) {
    CastFixture f;
    const auto actor = f.addActor("Bo", "Back");
    for (qint64 number = 1; number <= 3; ++number) {
        book(f, actor->key(), f.addDay(f.boardA, number));
    }
    const QString deletedDay = f.addDay(f.boardA, 4);
    const auto other = f.addActor("Cy", "Gone");
    book(f, other->key(), deletedDay);
    // Flagged only after the booking was made. Here the day does matter, unlike in the in-use
    // test: a booking on a deleted day does not bring its actor into the list.
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {deletedDay});
    RetainedRecords<Actor> booked(f.production());
    retainActorsForExtraTypeUUIDForStripBoardUUID(f.production(), booked.list(), "extras",
                                                  f.boardA);
    EXPECT_EQ(lastNamesOf(booked.list()), QStringList{"Back"});
    // Runs the finder again on a list that already holds the actor. It must neither add a second
    // entry nor take another hold, which is why the use count is checked to be 1.
    retainActorsForExtraTypeUUIDForStripBoardUUID(f.production(), booked.list(), "extras",
                                                  f.boardA);
    EXPECT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0]->userCount(), 1);

    RetainedRecords<Actor> inCast(f.production());
    // Two characters played by one actor must still give one entry in the cast.
    f.addCharacter("1", "A", actor->key());
    f.addCharacter("2", "B", actor->key());
    retainActorsInCast(f.production(), inCast.list());
    EXPECT_EQ(inCast.size(), 1u);
}

}  // namespace
}  // namespace kestrin
