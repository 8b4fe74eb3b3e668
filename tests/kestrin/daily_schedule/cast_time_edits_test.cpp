// A shoot day's cast times on real files: the chain from a call down to report or pick-up, a
// night shoot's chain across midnight, nothing derived from a missing time or from the ready time
// of an actor with none, a change carried down the cast list to the actors below that held the old
// value, and the cast following the day's calls and rehearsal time.

#include "kestrin/daily_schedule/cast_time_edits.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QMap>

namespace kestrin {
namespace {

using tarvo::test::SignalRecorder;
using tarvo::test::StripsFixture;

// One shoot day whose cast are listed a, b, c, d (their characters numbered 1 to 4).
class CastDay {
public:
    CastDay() {
        day = fixture.addDay(fixture.boardA, 1);
        const auto strip = fixture.addStrip(QStringLiteral("1"));
        fixture.place(strip->key(), day, 1);
        for (const char* key : {"d", "b", "a", "c"}) {
            const QString actor = QString::fromLatin1(key);
            const QString number = QString::number(actor.at(0).unicode() - 'a' + 1);
            file().execute(
                "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, ActorUUID) VALUES "
                "(?, ?, ?)",
                {QStringLiteral("c") + actor, number, QStringLiteral("actor-") + actor});
            file().execute(
                "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) "
                "VALUES (?, ?, ?)",
                {QStringLiteral("sc") + actor, strip->key(), QStringLiteral("c") + actor});
            file().execute(
                "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
                "ShootDayActorType, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
                {actor, day, QStringLiteral("actor-") + actor});
        }
    }
    tarvo::test::ProductionFile& file() { return fixture.file(); }
    Production& production() { return fixture.production(); }

    void setCalls(const QString& crewCall, const QString& shootCall,
                  const QString& rehearsal = QString()) {
        const auto stripBoardDay = getStripBoardDayForUUID(production(), day);
        ASSERT_TRUE(stripBoardDay);
        stripBoardDay->setCrewCallTime(crewCall);
        stripBoardDay->setShootCallTime(shootCall);
        stripBoardDay->setRehearsalTime(rehearsal);
        ASSERT_TRUE(stripBoardDay->save());
    }
    // Stores the columns of one scheduled actor as they stand before an edit.
    void fill(const char* key, const std::function<void(ScheduledActor&)>& values) {
        auto row = loadRecord<ScheduledActor>(production(), QLatin1String(key));
        values(*row);
        ASSERT_TRUE(row->save());
    }
    // The scheduled actor as the file holds it.
    ScheduledActorPtr stored(const char* key) {
        return loadRecord<ScheduledActor>(production(), QLatin1String(key));
    }

    StripsFixture fixture;
    QString day;
};

struct Chain {
    QString ready, travel, hair, costume, arrival, reportPickup;
};

Chain chainOf(const ScheduledActor& actor) {
    return {actor.readyTime(),   actor.travelToSetTime(), actor.hairMakeupTime(),
            actor.costumeTime(), actor.arrivalTime(),     actor.reportPickupLeaveTime()};
}

void expectChain(const ScheduledActor& actor, const Chain& expected) {
    const Chain chain = chainOf(actor);
    EXPECT_EQ(chain.ready, expected.ready);
    EXPECT_EQ(chain.travel, expected.travel);
    EXPECT_EQ(chain.hair, expected.hair);
    EXPECT_EQ(chain.costume, expected.costume);
    EXPECT_EQ(chain.arrival, expected.arrival);
    EXPECT_EQ(chain.reportPickup, expected.reportPickup);
}

TEST(CastTimeEdits, AShootingCallActorsChainRunsFromTheCallToReportOrPickUp) {
    CastDay cast;
    cast.setCalls(QStringLiteral("06:00:00"), QStringLiteral("07:00:00"));
    cast.fill("a", [](ScheduledActor& a) {
        a.setReadyTimePlusMinusMinutes(-30);
        a.setTravelToSetMinusMinutes(15);
        a.setHairMakeupPlusMinusMinutes(-60);
        a.setCostumePlusMinusMinutes(-30);
        a.setArrivalMinusMinutes(15);
        a.setReportPickupLeaveMinusMinutes(30);
    });
    EXPECT_EQ(setCastReadyTimeType(cast.production(), QStringLiteral("a"), kReadyTimeShootingCall),
              CastTimeEdit::Stored);
    const auto a = cast.stored("a");
    EXPECT_EQ(a->readyTimeType(), kReadyTimeShootingCall);
    expectChain(*a, {"06:30:00", "06:15:00", "05:15:00", "05:45:00", "05:00:00", "04:30:00"});
}

TEST(CastTimeEdits, ANightShootsChainCrossesMidnight) {
    CastDay cast;
    cast.setCalls(QStringLiteral("18:00:00"), QStringLiteral("19:00:00"));
    cast.fill("a", [](ScheduledActor& a) {
        a.setReadyTimePlusMinusMinutes(390);
        a.setTravelToSetMinusMinutes(60);
        a.setHairMakeupPlusMinusMinutes(-60);
        a.setArrivalMinusMinutes(15);
    });
    ASSERT_EQ(setCastReadyTimeType(cast.production(), QStringLiteral("a"), kReadyTimeCrewCall),
              CastTimeEdit::Stored);
    // Make-up at 22:30 is the earliest of the night, not the ready time after midnight.
    expectChain(*cast.stored("a"),
                {"00:30:00", "23:30:00", "22:30:00", "23:30:00", "22:15:00", "22:15:00"});

    // A travel time typed the night before the ready time is an hour before it, not 23 after.
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::TravelMinutes, {}, 10}),
              CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("a")->travelToSetTime(), QStringLiteral("00:20:00"));
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::TravelTime, QStringLiteral("23:30:00"), 0}),
              CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("a")->travelToSetMinusMinutes(), 60);
    // A hair/make-up time typed after midnight sits 30 minutes past its base, not 23.5 hours.
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::HairMakeupTime, QStringLiteral("00:00:00"), 0}),
              CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("a")->hairMakeupPlusMinusMinutes(), 30);
}

TEST(CastTimeEdits, NothingIsDerivedFromAMissingTime) {
    struct Case {
        const char* name;
        qint64 readyType;  // chosen after the entry, 0 for none
        ActorTimeEntry entry;
    };
    const Case cases[] = {
        // No crew call on the day: the ready time is not made up from the clock.
        {"crew call missing", kReadyTimeCrewCall, {ActorTimeField::ReadyMinutes, {}, 30}},
        // No ready, travel or rehearsal time: hair/make-up has nothing to hang on.
        {"base missing", 0, {ActorTimeField::HairMakeupMinutes, {}, -45}},
        // No time at all: the earliest time is none, and arrival stays.
        {"earliest missing", 0, {ActorTimeField::ArrivalMinutes, {}, 20}},
        {"arrival missing", 0, {ActorTimeField::ReportPickupMinutes, {}, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastDay cast;
        cast.setCalls(QString(), QStringLiteral("07:00:00"));
        cast.fill("a", [](ScheduledActor& a) { a.setReadyTimeType(kReadyTimeCrewCall); });
        if (c.readyType != 0) {
            setCastReadyTimeType(cast.production(), QStringLiteral("a"), c.readyType);
        }
        EXPECT_EQ(enterCastTime(cast.production(), QStringLiteral("a"), c.entry),
                  CastTimeEdit::Stored);
        expectChain(*cast.stored("a"), {});
    }
}

// With no ready time (code 3, shown "N/A") the ready and travel times the row still holds count
// for nothing: the earliest time is the hair and make-up time, so the arrival is worked out from
// it, not from a ready time the sheet does not show.
TEST(CastTimeEdits, WithNoReadyTimeTheHiddenReadyAndTravelTimesSetNoArrival) {
    CastDay cast;
    cast.fill("a", [](ScheduledActor& a) {
        a.setReadyTimeType(kReadyTimeNone);
        a.setReadyTime(QStringLiteral("05:00:00"));
        a.setTravelToSetTime(QStringLiteral("04:30:00"));
        a.setHairMakeupTime(QStringLiteral("06:00:00"));
    });
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::ArrivalMinutes, {}, 15}),
              CastTimeEdit::Stored);
    const auto a = cast.stored("a");
    EXPECT_EQ(a->arrivalTime(), QStringLiteral("05:45:00"));
    // The hidden times stay stored.
    EXPECT_EQ(a->readyTime(), QStringLiteral("05:00:00"));
    EXPECT_EQ(a->travelToSetTime(), QStringLiteral("04:30:00"));
}

TEST(CastTimeEdits, AChangeReachesOnlyTheActorsBelowThatHeldTheOldValue) {
    CastDay cast;
    const char* reports[] = {"06:00:00", "06:00:00", "07:00:00", "06:00:00"};
    const char* keys[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        cast.fill(keys[i], [&](ScheduledActor& actor) {
            actor.setReportPickupLeaveTime(QLatin1String(reports[i]));
            actor.setArrivalMinusMinutes(i == 2 ? 20 : 15);
        });
    }
    SignalRecorder stored(cast.production().changes<ScheduledActorChanges>(),
                          &ScheduledActorChanges::scheduledActorTimesStored);
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("b"),
                            {ActorTimeField::ReportPickupTime, QStringLiteral("06:30:00"), 0}),
              CastTimeEdit::Stored);
    QStringList times;
    for (const char* key : keys) {
        times << cast.stored(key)->reportPickupLeaveTime();
    }
    EXPECT_EQ(times, QStringList({"06:00:00", "06:30:00", "07:00:00", "06:30:00"}));
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(std::get<1>(stored.emitted().back()), QStringList({"b", "d"}));

    // Minutes: 15 becomes 20 on a, and on the later actors that had 15; c had 20 already.
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::ArrivalMinutes, {}, -20}),
              CastTimeEdit::Stored);
    EXPECT_EQ(std::get<1>(stored.emitted().back()), QStringList({"a", "b", "d"}));
    for (const char* key : keys) {
        EXPECT_EQ(cast.stored(key)->arrivalMinusMinutes(), 20) << key;
    }

    // The value already stored: nothing written, nothing announced.
    stored.clear();
    EXPECT_EQ(enterCastTime(cast.production(), QStringLiteral("b"),
                            {ActorTimeField::ReportPickupTime, QStringLiteral("06:30:00"), 0}),
              CastTimeEdit::Unchanged);
    EXPECT_EQ(stored.count(), 0);
}

TEST(CastTimeEdits, AnEmptyReadyTimeTakesTheTypedOneAndTheAlreadyTimedKeepTheirs) {
    CastDay cast;
    cast.fill("c", [](ScheduledActor& c) { c.setReadyTime(QStringLiteral("09:00:00")); });
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::ReadyTime, QStringLiteral("08:00:00"), 0}),
              CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("b")->readyTime(), QStringLiteral("08:00:00"));
    EXPECT_EQ(cast.stored("c")->readyTime(), QStringLiteral("09:00:00"));
    EXPECT_EQ(cast.stored("d")->readyTime(), QStringLiteral("08:00:00"));
}

TEST(CastTimeEdits, TheCastFollowsTheDaysCrewCallWhetherOrNotARowIsShown) {
    CastDay cast;
    cast.setCalls(QStringLiteral("07:00:00"), QStringLiteral("08:00:00"));
    const qint64 types[] = {kReadyTimeCrewCall, kReadyTimeShootingCall, kReadyTimeCrewCall,
                            kReadyTimeShootingCall};
    const char* keys[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        cast.fill(keys[i], [](ScheduledActor& actor) {
            actor.setReadyTimePlusMinusMinutes(-15);
            actor.setArrivalMinusMinutes(30);
        });
        setCastReadyTimeType(cast.production(), QLatin1String(keys[i]), types[i]);
    }
    // d is linked to another actor: its ready time came from that actor and stays.
    cast.fill("d", [](ScheduledActor& d) {
        d.setReadyTimeType(kReadyTimeLinked);
        d.setReadyTimeLinkToUUID(QStringLiteral("actor-a"));
    });
    EXPECT_EQ(cast.stored("a")->readyTime(), QStringLiteral("06:45:00"));

    cast.setCalls(QStringLiteral("07:30:00"), QStringLiteral("08:00:00"));
    EXPECT_EQ(followDayCallTimes(cast.production(), cast.day), CastTimeEdit::Stored);
    for (const char* key : {"a", "c"}) {
        EXPECT_EQ(cast.stored(key)->readyTime(), QStringLiteral("07:15:00")) << key;
        EXPECT_EQ(cast.stored(key)->arrivalTime(), QStringLiteral("06:45:00")) << key;
    }
    EXPECT_EQ(cast.stored("b")->readyTime(), QStringLiteral("07:45:00"));
    EXPECT_EQ(cast.stored("d")->readyTime(), QStringLiteral("07:45:00"));
    EXPECT_EQ(followDayCallTimes(cast.production(), cast.day), CastTimeEdit::Unchanged);
}

TEST(CastTimeEdits, AnActorWhoseChainWasNeverWorkedOutTakesItFromTheCall) {
    CastDay cast;
    cast.file().execute(
        "UPDATE tblScheduledActor SET ReadyTimeType = 2, ReadyTimePlusMinusMinutes = -15 WHERE "
        "ScheduledActorUUID = 'a'");
    cast.setCalls(QStringLiteral("07:00:00"), QStringLiteral("08:00:00"));
    EXPECT_EQ(followDayCallTimes(cast.production(), cast.day), CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("a")->readyTime(), QStringLiteral("06:45:00"));
}

TEST(CastTimeEdits, RehearsingActorsFollowTheDaysRehearsalTime) {
    CastDay cast;
    cast.setCalls(QStringLiteral("07:00:00"), QStringLiteral("08:00:00"),
                  QStringLiteral("08:00:00"));
    for (const char* key : {"a", "b"}) {
        cast.fill(key, [](ScheduledActor& actor) {
            actor.setReadyTime(QStringLiteral("09:00:00"));
            actor.setHairMakeupPlusMinusMinutes(-60);
        });
    }
    ASSERT_EQ(setCastRehearsing(cast.production(), QStringLiteral("a"), true),
              CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("a")->rehearsalTime(), QStringLiteral("08:00:00"));
    EXPECT_EQ(cast.stored("a")->hairMakeupTime(), QStringLiteral("07:00:00"));

    SignalRecorder hair(cast.production().changes<ScheduledActorChanges>(),
                        &ScheduledActorChanges::scheduledActorTimeChanged);
    cast.setCalls(QStringLiteral("07:00:00"), QStringLiteral("08:00:00"),
                  QStringLiteral("08:30:00"));
    EXPECT_EQ(followDayRehearsalTime(cast.production(), cast.day), CastTimeEdit::Stored);
    EXPECT_EQ(cast.stored("a")->rehearsalTime(), QStringLiteral("08:30:00"));
    EXPECT_EQ(cast.stored("a")->hairMakeupTime(), QStringLiteral("07:30:00"));
    EXPECT_TRUE(cast.stored("b")->rehearsalTime().isEmpty());
    EXPECT_EQ(hair.count(), 0);

    // Unticked: the rehearsal time goes and make-up hangs on the ready time again.
    ASSERT_EQ(setCastRehearsing(cast.production(), QStringLiteral("a"), false),
              CastTimeEdit::Stored);
    EXPECT_TRUE(cast.stored("a")->rehearsalTime().isEmpty());
    EXPECT_EQ(cast.stored("a")->hairMakeupTime(), QStringLiteral("08:00:00"));
}

TEST(CastTimeEdits, WithoutTravelToSetMakeUpHangsOnTheReadyTime) {
    CastDay cast;
    cast.setCalls(QStringLiteral("06:00:00"), QStringLiteral("07:00:00"));
    ASSERT_TRUE(setSettingValueForKey(cast.production(), QStringLiteral("N"),
                                      QString::fromLatin1(TRCallSheetUseTravelToSet)));
    cast.fill("a", [](ScheduledActor& a) {
        a.setTravelToSetTime(QStringLiteral("05:00:00"));
        a.setTravelToSetMinusMinutes(120);
        a.setHairMakeupPlusMinusMinutes(-75);
    });
    ASSERT_EQ(enterCastTime(cast.production(), QStringLiteral("a"),
                            {ActorTimeField::ReadyTime, QStringLiteral("07:00:00"), 0}),
              CastTimeEdit::Stored);
    const auto a = cast.stored("a");
    EXPECT_EQ(a->hairMakeupTime(), QStringLiteral("05:45:00"));
    // The unused travel time neither moves nor counts as the earliest.
    EXPECT_EQ(a->travelToSetTime(), QStringLiteral("05:00:00"));
    EXPECT_EQ(a->arrivalTime(), QStringLiteral("05:45:00"));
}

TEST(CastTimeEdits, ACastRowDroppedOnAnotherTakesItsWholeChainAndLinksToItsActor) {
    CastDay cast;
    cast.fill("a", [](ScheduledActor& a) {
        a.setReadyTimeType(kReadyTimeCrewCall);
        a.setReadyTime(QStringLiteral("07:00:00"));
        a.setReadyTimePlusMinusMinutes(-15);
        a.setTravelToSetMinusMinutes(10);
        a.setTravelToSetTime(QStringLiteral("06:50:00"));
        a.setRehearsalFlag(1);
        a.setRehearsalTime(QStringLiteral("06:40:00"));
        a.setHairMakeupPlusMinusMinutes(-45);
        a.setHairMakeupTime(QStringLiteral("05:55:00"));
        a.setCostumePlusMinusMinutes(-20);
        a.setCostumeTime(QStringLiteral("06:20:00"));
        a.setArrivalMinusMinutes(5);
        a.setArrivalTime(QStringLiteral("05:50:00"));
        a.setReportPickupLeaveUUID(QStringLiteral("base"));
        a.setReportPickupLeaveMinusMinutes(25);
        a.setReportPickupLeaveTime(QStringLiteral("05:25:00"));
    });
    // A cast row of another day, as a drag from that day's window would name it.
    const QString otherDay = cast.fixture.addDay(cast.fixture.boardA, 2);
    cast.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, DeletedFlag) VALUES ('elsewhere', ?, 'actor-b', 1, 0)",
        {otherDay});
    SignalRecorder linked(cast.production().changes<ScheduledActorChanges>(),
                          &ScheduledActorChanges::scheduledActorLinkedToScheduledActor);
    int refused = 0;
    ASSERT_EQ(linkCastToScheduledActor(cast.production(), QStringLiteral("a"),
                                       {"b", "elsewhere", "nobody"}, &refused),
              CastTimeEdit::Stored);
    EXPECT_EQ(refused, 1);
    const auto a = cast.stored("a");
    const auto b = cast.stored("b");
    const auto elsewhere = cast.stored("elsewhere");
    EXPECT_EQ(b->readyTimeType(), kReadyTimeLinked);
    EXPECT_EQ(b->readyTimeLinkToUUID(), QStringLiteral("actor-a"));
    const auto values = [](const ScheduledActor& actor) {
        return QStringList{actor.readyTime(),
                           QString::number(actor.readyTimePlusMinusMinutes()),
                           QString::number(actor.travelToSetMinusMinutes()),
                           actor.travelToSetTime(),
                           QString::number(actor.rehearsalFlag()),
                           actor.rehearsalTime(),
                           QString::number(actor.hairMakeupPlusMinusMinutes()),
                           actor.hairMakeupTime(),
                           QString::number(actor.costumePlusMinusMinutes()),
                           actor.costumeTime(),
                           QString::number(actor.arrivalMinusMinutes()),
                           actor.arrivalTime(),
                           actor.reportPickupLeaveUUID(),
                           QString::number(actor.reportPickupLeaveMinusMinutes()),
                           actor.reportPickupLeaveTime()};
    };
    EXPECT_EQ(values(*b), values(*a));
    EXPECT_EQ(values(*elsewhere), values(*a));
    EXPECT_EQ(elsewhere->readyTimeType(), kReadyTimeLinked);
    EXPECT_EQ(elsewhere->readyTimeLinkToUUID(), QStringLiteral("actor-a"));
    EXPECT_EQ(elsewhere->stripBoardDayUUID(), otherDay);
    EXPECT_EQ(a->readyTimeType(), kReadyTimeCrewCall);
    // Each day's window hears of its own rows.
    ASSERT_EQ(linked.count(), 2);
    QMap<QString, QStringList> announced;
    for (const auto& emitted : linked.emitted()) {
        announced.insert(std::get<0>(emitted), std::get<1>(emitted));
    }
    EXPECT_EQ(announced.value(a->stripBoardDayUUID()), QStringList({"b"}));
    EXPECT_EQ(announced.value(otherDay), QStringList({"elsewhere"}));
}

TEST(CastTimeEdits, AnEditOfNoLiveCastRowFindsNothing) {
    CastDay cast;
    cast.file().execute(
        "UPDATE tblScheduledActor SET DeletedFlag = 1 WHERE ScheduledActorUUID = 'd'");
    for (const char* key : {"d", "nobody", ""}) {
        EXPECT_EQ(enterCastTime(cast.production(), QLatin1String(key),
                                {ActorTimeField::ReadyTime, QStringLiteral("08:00:00"), 0}),
                  CastTimeEdit::NotFound)
            << key;
    }
}

}  // namespace
}  // namespace kestrin
