// An extra type's time groups on real files: a group added after the last one, a removed group
// handing its actors to the one before it, actors moved by their own keys, and a quantity held
// within what the type still needs, never below nothing.

#include "kestrin/daily_schedule/extras_time_group_edits.h"
#include "kestrin/daily_schedule/scheduled_extra_changes.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SignalRecorder;
using tarvo::test::StripsFixture;

// The crowd ("x") on day 1, needed 40 by the day's strip; groups g1 at 07:00 and g2 at 09:00, and
// the waiters' group w1 of another scheduled extra. Actors a1, a2 in g1, a3 in g2, w in w1.
class ExtrasDay {
public:
    ExtrasDay() {
        day = fixture.addDay(fixture.boardA, 1);
        const auto strip = fixture.addStrip(QStringLiteral("1"));
        fixture.place(strip->key(), day, 1);
        file().execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired, DeletedFlag) VALUES ('se', ?, 'crowd', 40, 0)",
            {strip->key()});
        file().execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID, "
            "DeletedFlag) VALUES ('x', ?, 'crowd', 0), ('waiters', ?, 'waiter', 0)",
            {day, day});
        file().execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "ReadyTime, Quantity, SpecialtyType, ReportPickupUUID, ReportPickupMinutes, "
            "LeaveMinutes, DeletedFlag) VALUES "
            "('g2', 'x', '1970-01-01 09:00:00', 10, 0, 'base', 30, 15, 0), "
            "('g1', 'x', '1970-01-01 07:00:00', 25, 0, '', 20, 0, 0), "
            "('w1', 'waiters', '1970-01-01 08:00:00', 3, 0, '', 0, 0, 0)");
        file().execute(
            "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
            "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID, DeletedFlag) VALUES "
            "('a1', 'x', 's1', 'g1', 0), ('a2', 'x', 's2', 'g1', 0), ('a3', 'x', 's3', 'g2', 0), "
            "('w', 'waiters', 's4', 'w1', 0)");
    }
    tarvo::test::ProductionFile& file() { return fixture.file(); }
    Production& production() { return fixture.production(); }
    QString groupOf(const char* actor) {
        return file().queryText(
            "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraScheduledActor WHERE "
            "ScheduledExtraScheduledActorUUID = ?",
            {QLatin1String(actor)});
    }
    QStringList groupKeys() {
        RetainedRecords<ScheduledExtraTime> groups(production());
        retainExtrasTimeGroups(production(), groups.list(), QStringLiteral("x"));
        QStringList keys;
        for (const auto& group : groups) {
            keys << group->key();
        }
        return keys;
    }

    StripsFixture fixture;
    QString day;
};

TEST(ExtrasTimeGroupEdits, ANewGroupFollowsTheLastOneWithItsTimesAndNoExtras) {
    ExtrasDay extras;
    SignalRecorder changed(extras.production().changes<ScheduledExtraChanges>(),
                           &ScheduledExtraChanges::scheduledExtraTimesChanged);
    QString added;
    ASSERT_EQ(addExtrasTimeGroup(extras.production(), QStringLiteral("x"), &added),
              ExtrasEdit::Stored);
    const auto group = loadRecord<ScheduledExtraTime>(extras.production(), added);
    EXPECT_EQ(group->scheduledExtraUUID(), QStringLiteral("x"));
    EXPECT_EQ(group->readyTime(), QStringLiteral("09:00:00"));
    EXPECT_EQ(group->reportPickupUUID(), QStringLiteral("base"));
    EXPECT_EQ(group->reportPickupMinutes(), 30);
    EXPECT_EQ(group->leaveMinutes(), 15);
    EXPECT_EQ(group->quantity(), 0);
    EXPECT_EQ(changed.firstArguments(), std::vector<QString>{QStringLiteral("x")});
    // A type without a group has nothing to follow.
    extras.file().execute("UPDATE tblScheduledExtraTime SET DeletedFlag = 1");
    EXPECT_EQ(addExtrasTimeGroup(extras.production(), QStringLiteral("x")), ExtrasEdit::NotFound);
}

TEST(ExtrasTimeGroupEdits, ARemovedGroupHandsItsActorsToTheGroupBeforeIt) {
    ExtrasDay extras;
    SignalRecorder moved(extras.production().changes<ScheduledExtraChanges>(),
                         &ScheduledExtraChanges::scheduledExtraActorsMoved);
    EXPECT_EQ(removeExtrasTimeGroup(extras.production(), QStringLiteral("g1")),
              ExtrasEdit::Refused);
    EXPECT_EQ(moved.count(), 0);
    ASSERT_EQ(removeExtrasTimeGroup(extras.production(), QStringLiteral("g2")), ExtrasEdit::Stored);
    EXPECT_EQ(extras.groupOf("a3"), QStringLiteral("g1"));
    EXPECT_EQ(extras.groupKeys(), QStringList({"g1"}));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(extras.file().queryInteger(
                  "SELECT DeletedFlag FROM tblScheduledExtraTime WHERE ScheduledExtraTimeUUID = "
                  "'g2'"),
              1);
}

TEST(ExtrasTimeGroupEdits, ActorsMoveByTheirOwnKeysAndOnlyWithinTheirType) {
    ExtrasDay extras;
    // The keys of the drag, whatever rows were inserted above them since: a2 moves; w is of
    // another type, a3 is in the target already and "gone" names nothing.
    int refused = 0;
    ASSERT_EQ(moveExtraActorsToTimeGroup(extras.production(), {"w", "a2", "a3", "gone"},
                                         QStringLiteral("g2"), &refused),
              ExtrasEdit::Stored);
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(extras.groupOf("a1"), QStringLiteral("g1"));
    EXPECT_EQ(extras.groupOf("a2"), QStringLiteral("g2"));
    EXPECT_EQ(extras.groupOf("w"), QStringLiteral("w1"));
    EXPECT_EQ(moveExtraActorsToTimeGroup(extras.production(), {"w"}, QStringLiteral("g2")),
              ExtrasEdit::Refused);
}

TEST(ExtrasTimeGroupEdits, AQuantityIsHeldToWhatTheTypeStillNeedsAndNeverBelowNothing) {
    struct Case {
        const char* name;
        qint64 thirdGroup;  // beside g1's 25; the stand-in's 99 never counts
        qint64 typed;
        qint64 stored;
        bool limited;
    };
    const Case cases[] = {
        // Needed 40, the others hold 25 and 10: at most 5.
        {"above the limit", 10, 10, 5, true},
        {"within the limit", 10, 5, 5, false},
        // The others hold 25 and 20, more than needed: nothing, not -5.
        {"others above the need", 20, 3, 0, true},
        {"typed below nothing", 10, -4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtrasDay extras;
        extras.file().execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "ReadyTime, Quantity, SpecialtyType, DeletedFlag) VALUES ('g3', 'x', "
            "'1970-01-01 10:00:00', ?, 0, 0), ('stand-in', 'x', '1970-01-01 10:00:00', 99, 1, 0)",
            {QString::number(c.thirdGroup)});
        const ExtrasQuantity outcome =
            setExtrasTimeGroupQuantity(extras.production(), QStringLiteral("g2"), c.typed);
        EXPECT_EQ(outcome.result, ExtrasEdit::Stored);
        EXPECT_EQ(outcome.stored, c.stored);
        EXPECT_EQ(outcome.limited, c.limited);
        EXPECT_EQ(outcome.needed, 40);
        EXPECT_EQ(outcome.allocated, 25 + c.thirdGroup + c.stored);
        EXPECT_EQ(extras.file().queryInteger("SELECT Quantity FROM tblScheduledExtraTime WHERE "
                                             "ScheduledExtraTimeUUID = 'g2'"),
                  c.stored);
    }
}

}  // namespace
}  // namespace kestrin
