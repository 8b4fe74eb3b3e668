// Actors and master actors on real files: the defaults of new ones, their names, orders and
// call-sheet names, the copies between them, the form in which an actor travels, and what a change
// of their fields announces.

#include "kestrin/cast/actor_record.h"

#include "cast_fixture.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/actor_edits.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/record_text.h"
#include "kestrin/records/character_type.h"
#include "support/announcement_log.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::AnnouncementLog;
using tarvo::test::CastFixture;
using tarvo::test::MasterFile;

// The actor announcements of one database, with the posts of the centre, in one list.
void followActors(AnnouncementLog& log, DatabaseObject& owner) {
    // Everything goes into one log, so a comparison with log.order() also catches an announcement
    // that was not expected. Only the database passed in is followed, which lets a test watch the
    // production and the master file separately.
    auto& actors = owner.changes<ActorChanges>();
    log.follow(actors, &ActorChanges::actorChanged, QStringLiteral("actorChanged"));
    log.follow(actors, &ActorChanges::masterActorChanged, QStringLiteral("masterActorChanged"));
    log.follow(actors, &ActorChanges::actorSAGChanged, QStringLiteral("actorSAGChanged"));
    log.follow(owner.changes<CalendarChanges>(), &CalendarChanges::availabilityChanged,
               QStringLiteral("availabilityChanged"));
}

// Makes an actor in memory only; it is never stored, which is enough for names, comparisons and
// copies.
ActorPtr named(const QString& first, const QString& last) {
    auto actor = newActor();
    actor->setFirstName(first);
    actor->setLastName(last);
    return actor;
}

TEST(Actors, ANewActorHasItsDefaults) {
    const auto actor = newActor();
    EXPECT_EQ(actor->dataMethod(), 1);
    for (qint64 flag : {actor->sundayFlag(), actor->mondayFlag(), actor->tuesdayFlag(),
                        actor->wednesdayFlag(), actor->thursdayFlag(), actor->fridayFlag(),
                        actor->saturdayFlag(), actor->hasStandInFlag()}) {
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(actor->callSheetNameType(), 2);
    EXPECT_EQ(actor->sidesSize(), 0);
    EXPECT_EQ(actor->actorType(), 0);
    EXPECT_EQ(actor->contractSignedDate(), "");
    EXPECT_FALSE(actor->currentlyInDropPeriod());
    // The defaults are in place without counting as changes.
    EXPECT_FALSE(actor->isDirty());

    const auto master = newMasterActor();
    // A master actor starts differently: the weekend is off and the sides size is 2, where a new
    // actor has every day on and size 0. The copy test relies on these differences.
    EXPECT_EQ(master->sundayFlag(), 0);
    EXPECT_EQ(master->mondayFlag(), 1);
    EXPECT_EQ(master->saturdayFlag(), 0);
    EXPECT_EQ(master->sidesSize(), 2);
}

TEST(Actors, Names) {
    struct Case {
        const char* first;
        const char* last;
        const char* full;
        const char* reversed;
    };
    // When one part is empty the separator goes with it, so no stray space or comma is left.
    const Case cases[] = {{"Anna", "Berg", "Anna Berg", "Berg, Anna"},
                          {"", "Berg", "Berg", "Berg"},
                          {"Anna", "", "Anna", "Anna"},
                          {"", "", "", ""}};
    for (const Case& c : cases) {
        const auto actor = named(c.first, c.last);
        EXPECT_EQ(fullName(*actor), c.full);
        EXPECT_EQ(lastNameFirstName(*actor), c.reversed);
        const auto master = newMasterActor();
        master->setFirstName(c.first);
        master->setLastName(c.last);
        EXPECT_EQ(fullName(*master), c.full);
        EXPECT_EQ(lastNameFirstName(*master), c.reversed);
    }
    // Letter case does not count in either part: "berg" equals "Berg" here, and below "BERG" ties
    // with "Berg", so Carl against anna decides.
    EXPECT_EQ(sortByLastNameFirstName(*named("Anna", "berg"), *named("Anna", "Berg")), 0);
    EXPECT_EQ(sortByLastNameFirstName(*named("Carl", "Berg"), *named("anna", "BERG")), 1);
}

TEST(Actors, CallSheetNamesAndUseCountsAfterward) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    EXPECT_EQ(nameForCallSheet(*actor), "Anna Berg");  // type 2 without a character
    const auto character = f.addCharacter("1", "WITCH", actor->key());
    // Holds the character so that its use count can be read before and after the calls below.
    RetainedRecords<Character> held(f.production(),
                                    queryForKey(Character::tableDef(), character->key()));
    // Read after the hold above was taken, so the count already includes it.
    const qint64 uses = held[0]->userCount();
    // Type 2 now finds a character and gives its name, where the same call fell back to the
    // actor's name before.
    EXPECT_EQ(nameForCallSheet(*actor), "WITCH");
    actor->setCallSheetNameType(3);
    // Type 3 gives an empty name although both an actor's and a character's name are at hand.
    EXPECT_EQ(nameForCallSheet(*actor), "");
    actor->setCallSheetNameType(0);
    EXPECT_EQ(nameForCallSheet(*actor), "Anna Berg");
    // An unchanged count shows that nameForCallSheet gives back every hold it takes on the
    // character. A missed release would leave the count higher after each call.
    EXPECT_EQ(held[0]->userCount(), uses);
    EXPECT_EQ(actorName(*held[0]), "Anna Berg");
    EXPECT_EQ(actorName(*f.addCharacter("2", "NOBODY")), "");
}

TEST(Actors, CharacterOrderPutsActorsWithoutCharactersFirst) {
    CastFixture f;
    const auto lead = f.addActor("Lena", "Lead");
    const auto stunt = f.addActor("Sam", "Stunt");
    const auto extraB = f.addActor("Bo", "Zed");
    const auto extraA = f.addActor("Al", "Zed");
    const auto leadRole = f.addCharacter("12", "LEAD", lead->key());
    leadRole->setCharacterTypeUUID("0426f055-4d76-40fc-8810-a4bea2d54fb1");  // order 1
    ASSERT_TRUE(leadRole->save());
    const auto stuntRole = f.addCharacter("100X", "STUNT", stunt->key());
    stuntRole->setCharacterTypeUUID("c1705a7f-8fd6-49f1-89a2-e209d38e234f");  // order 2
    ASSERT_TRUE(stuntRole->save());
    EXPECT_EQ(sortByCharacterOrder(*lead, *stunt), -1);
    // An actor without a character comes before one who has one, whatever their names.
    EXPECT_EQ(sortByCharacterOrder(*extraA, *lead), -1);

    // Both lists start in the same mixed order. One is sorted by the list function and the other
    // by the pairwise comparison, and the two must agree.
    RecordList<Actor> actors{stunt, lead, extraB, extraA};
    sortActorsByCharacterOrder(f.production(), actors);
    RecordList<Actor> compared{stunt, lead, extraB, extraA};
    sortWithComparison(compared, sortByCharacterOrder);
    // The two without characters lead, ordered by name (Al before Bo), followed by the character
    // type with order 1 and then the one with order 2.
    EXPECT_EQ(actors, (RecordList<Actor>{extraA, extraB, lead, stunt}));
    EXPECT_EQ(compared, actors);
}

TEST(Actors, CopiesBetweenAnActorAndItsMasterKeepOneKey) {
    const auto actor = named("Anna", "Berg");
    actor->setActorUUID("actor-1");
    actor->setTarvoSystemUserUUID("online-anna");
    actor->setSundayFlag(0);
    actor->setSidesSize(1);
    actor->setDayRate(500.0f);
    const auto master = newMasterActor();
    // The target comes first and the source second, here and in copyMasterActor.
    copyActor(*master, *actor);
    EXPECT_EQ(master->masterActorUUID(), "actor-1");
    // The actor's online user key lands in tarvoSystemUUID. The master's field that shares the
    // actor's field name stays empty, because the two do not mean the same thing.
    EXPECT_EQ(master->tarvoSystemUUID(), "online-anna");
    EXPECT_EQ(master->tarvoSystemUserUUID(), "");
    EXPECT_EQ(master->headShotAttachmentUUID(), "");
    EXPECT_EQ(master->sundayFlag(), 0);
    // A new master has 2 here, so the 1 can only have been copied.
    EXPECT_EQ(master->sidesSize(), 1);

    // Fills the two master fields that must not travel back, so the checks below would notice if
    // either one did.
    master->setTarvoSystemUserUUID("owner");
    master->setHeadShotAttachmentUUID("photo");
    const auto copy = newActor();
    // Type and production are set on the target beforehand, because the copy has to leave them
    // alone.
    copy->setActorType(kBackgroundActor);
    copy->setProductionUUID("production");
    copyMasterActor(*copy, *master);
    EXPECT_EQ(copy->actorUUID(), "actor-1");
    EXPECT_EQ(copy->tarvoSystemUserUUID(), "online-anna");
    EXPECT_EQ(copy->headShotAttachmentUUID(), "");
    EXPECT_EQ(copy->actorType(), kBackgroundActor);
    EXPECT_EQ(copy->productionUUID(), "production");
    // A new actor has Sunday on, so this 0 proves the copy, which the same check on the master
    // could not do with its default of 0.
    EXPECT_EQ(copy->sundayFlag(), 0);
    EXPECT_TRUE(copy->isDirty());
}

TEST(Actors, AnActorTravelsWithItsDayRateAtFloatPrecisionAndItsDates) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    actor->setDayRate(123.45f);
    ASSERT_TRUE(actor->setContractSignedDate("03/04/2025"));
    actor->setSidesSize(2);
    // The travelling text is built from the key alone, so the values have to be stored first.
    ASSERT_TRUE(actor->save());
    const std::optional<QString> text =
        dataSharingInsertFor(f.production(), Actor::tableDef(), "~~", actor->key());
    ASSERT_TRUE(text);
    // The nearest float to 123.45 prints as 123.449997 with six decimals, and the text carries
    // that form. The "~~" passed to the call appears inside each mark.
    EXPECT_TRUE(text->contains(QStringLiteral("33<v~~>123.449997<c~~>"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("7<v~~>03/04/2025<c~~>"))) << text->toStdString();
    // The last value has no closing mark after it, so the mark separates values rather than ending
    // each one.
    EXPECT_TRUE(text->endsWith(QStringLiteral("35<v~~>2"))) << text->toStdString();
    // The exact comparison holds because the value read back is the same float that was set.
    EXPECT_EQ(loadRecord<Actor>(f.production(), actor->key())->dayRate(), 123.45f);
}

TEST(ActorEdits, AChangeAnnouncesWhatItAsksOnItsOwnDatabaseAndARefusedOneNothing) {
    CastFixture f;
    MasterFile master;
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('m1', 'Pia', 'Virta', 0)");
    const auto actor = f.addActor(QStringLiteral("Anna"), QStringLiteral("Berg"));
    const auto saved = getRecordForUUID<MasterActor>(master.masterData(), QStringLiteral("m1"));
    ASSERT_TRUE(actor && saved);
    const QString a = actor->key();
    const QString availability = QStringLiteral("availabilityChanged");
    struct Case {
        ActorAnnouncement announcement;
        QStringList production;
        QStringList master;
    };
    // Each case names the full list of announcements for both databases, so SAGChanged must not
    // bring an actorChanged along. The availability announcement is logged without a key.
    const Case cases[] = {
        {ActorAnnouncement::None, {}, {}},
        {ActorAnnouncement::Changed,
         {QStringLiteral("actorChanged ") + a},
         {QStringLiteral("masterActorChanged m1")}},
        {ActorAnnouncement::SAGChanged,
         {QStringLiteral("actorSAGChanged ") + a},
         {QStringLiteral("actorSAGChanged m1")}},
        {ActorAnnouncement::AvailabilityChanged, {availability}, {availability}},
    };
    // Raised in each round so that every change gives the phone a new value, from "1" to "4".
    int phone = 0;
    for (const Case& c : cases) {
        // Adds the announcement's number to any failure message, since all the cases share the
        // same lines.
        SCOPED_TRACE(static_cast<int>(c.announcement));
        const QString number = QString::number(++phone);
        // A new log for each case starts empty, and it has to be connected before the change is
        // made.
        AnnouncementLog log;
        followActors(log, f.production());
        ASSERT_TRUE(changeActor(
            f.production(), actor, [&](Actor& record) { record.setPhone(number); },
            c.announcement));
        EXPECT_EQ(log.order(), c.production);
        // The master file gets its own log, so each list shows only what that database announced.
        AnnouncementLog masterLog;
        followActors(masterLog, master.masterData());
        ASSERT_TRUE(changeMasterActor(
            master.masterData(), saved, [&](MasterActor& record) { record.setPhone(number); },
            c.announcement));
        EXPECT_EQ(masterLog.order(), c.master);
    }

    // A change the file refuses announces nothing and leaves the record as the file holds it.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblActor BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    AnnouncementLog log;
    followActors(log, f.production());
    EXPECT_FALSE(changeActor(
        f.production(), actor, [](Actor& record) { record.setPhone(QStringLiteral("refused")); },
        ActorAnnouncement::Changed));
    EXPECT_TRUE(log.order().isEmpty());
    // The lambda had already put "refused" into the record, so finding "4", the last accepted
    // number, shows that the value in memory was taken back.
    EXPECT_EQ(actor->phone(), QString::number(phone));
}

}  // namespace
}  // namespace kestrin
