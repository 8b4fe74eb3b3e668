// Shoot-day notes, shared extra types, unit participant roles and availability rows on real
// production files.

#include "calendar_fixture.h"

#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/calendar/strip_board_day_note_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/note.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CalendarFixture;

// The title is the one field set. The key is read after the insert, so callers get the key of the
// row just written and can use it in sharing rows.
QString addExtraType(Production& production, const QString& title) {
    ExtraType extraType;
    extraType.setTitle(title);
    // EXPECT is used because gtest's ASSERT macros need a void function. A failed insert is
    // reported, but the helper still returns and the test runs on.
    EXPECT_TRUE(extraType.insertIntoDatabase(production, true));
    return extraType.key();
}

// One row has a direction: `sharing` gives to `sharedWith`. The order of the last two arguments
// therefore decides on which side of the text a title appears.
void share(Production& production, const QString& day, const QString& sharing,
           const QString& sharedWith) {
    StripBoardDaySharedExtraType row;
    row.setStripBoardDayUUID(day);
    row.setSharingExtraTypeUUID(sharing);
    row.setSharedWithExtraTypeUUID(sharedWith);
    EXPECT_TRUE(row.insertIntoDatabase(production, true));
}

TEST(SharedExtraTypes, TitlesOfBothDirectionsAndTheSymmetricTest) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    const QString day = fixture.addDay(1);
    const QString otherDay = fixture.addDay(2);
    const QString s = addExtraType(production, QStringLiteral("S"));
    const QString x = addExtraType(production, QStringLiteral("X"));
    const QString y = addExtraType(production, QStringLiteral("Y"));
    const QString z = addExtraType(production, QStringLiteral("Z"));
    // With no rows for the day the text is empty, without a pair of empty brackets.
    EXPECT_EQ(sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(production, x, day), QString());
    // X stands on both sides: once as the type shared with (S to X) and twice as the sharing one
    // (X to Y, X to Z).
    share(production, day, s, x);
    share(production, day, x, y);
    share(production, day, x, z);
    // The first bracket lists the types that share with X, the second those X shares with, joined
    // by a comma without a space.
    EXPECT_EQ(sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(production, x, day),
              QStringLiteral("(S)(Y,Z)"));
    // The single row X to Y answers true for both argument orders, so a caller need not know which
    // type was entered as the sharing one.
    EXPECT_TRUE(extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(production, y, x, day));
    EXPECT_TRUE(extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(production, x, y, day));
    // The rows belong to the first day, so the same pair is not shared on the second.
    EXPECT_FALSE(
        extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(production, x, y, otherDay));
    // Of the three rows, the filter matches X to Y alone. The flag is set by SQL behind the
    // records, and the next check must still see it, so a row counts while its DeletedFlag is
    // unset.
    fixture.file().execute(
        "UPDATE tblStripBoardDaySharedExtraType SET DeletedFlag = 1 "
        "WHERE SharedWithExtraTypeUUID = ?",
        {y});
    EXPECT_FALSE(extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(production, x, y, day));
}

TEST(ShootDayNotes, PublicNotesLeavePrivateAndDeletedNotesOut) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    // The table comes with the script-supervisor tables.
    SchedulingDatabaseTables::createInitialOskelarTables(fixture.file().database());
    const QString day = fixture.addDay(1);
    QStringList links;
    // The three notes are public, private and public. The last is deleted below, so one is left to
    // show: links[0].
    for (int privateFlag : {0, 1, 0}) {
        Note note;
        note.setPrivateFlag(privateFlag);
        ASSERT_TRUE(note.insertIntoDatabase(production, true));
        StripBoardDayNote link;
        link.setStripBoardDayUUID(day);
        link.setNoteUUID(note.key());
        // Both finders below ask for this same note type. A link with another type would not test
        // the private and deleted rules.
        link.setStripBoardNoteType(7);
        ASSERT_TRUE(link.insertIntoDatabase(production, true));
        links.append(note.key());
    }
    // The note is deleted but its link row stays live. That is why the plain finder still gives
    // three links while the public one, which also looks at the note itself, gives one.
    fixture.file().execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = ?", {links[2]});
    RetainedRecords<StripBoardDayNote> all(production);
    retainStripBoardDayNotesForStripBoardDayUUIDForNoteType(production, all.list(), day, 7);
    EXPECT_EQ(all.size(), 3u);
    RetainedRecords<StripBoardDayNote> shown(production);
    retainPublicStripBoardDayNotesForStripBoardDayUUIDForNoteType(production, shown.list(), day, 7);
    // ASSERT stops the test here, because front() on an empty list would be undefined.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->noteUUID(), links[0]);
    // Both lists let go of their links before the rows are deleted, so the test holds no record of
    // a row that is going away.
    all.release();
    shown.release();
    EXPECT_TRUE(deleteStripBoardDayNotesForStripBoardDayUUID(production, day, QString()));
    // The delete is judged by the links still live. The links to the private and the deleted note
    // must be gone too, although the public finder did not show them.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblStripBoardDayNote WHERE DeletedFlag = 0"),
              0);
    // Removing links leaves the notes alone: three were written, one was flagged by hand above, so
    // two stay live.
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblNote WHERE DeletedFlag = 0"), 2);
}

TEST(DayUnitRoles, AnyRoleOfTypeNeedsLiveRoleAndMembership) {
    CalendarFixture fixture;
    Production& production = fixture.production();
    // This unit has no membership, so the role below must not be found through it.
    const QString otherUnit = fixture.addUnit(QStringLiteral("B"), 2);
    UnitParticipant membership;
    membership.setUnitUUID(fixture.mainUnitUUID);
    ASSERT_TRUE(membership.insertIntoDatabase(production, true));
    UnitParticipantRole role;
    // A role names a membership and not a unit. The question by unit has to go from role to
    // membership to unit, so both rows are needed before it can answer true.
    role.setUnitParticipantUUID(membership.key());
    role.setUnitRoleType(2);
    ASSERT_TRUE(role.insertIntoDatabase(production, true));
    EXPECT_TRUE(
        anyUnitParticipantRolesForUnitUUIDForUnitRoleType(production, fixture.mainUnitUUID, 2));
    // The unit has a role, but of type 2, so asking for type 3 must fail on the type alone.
    EXPECT_FALSE(
        anyUnitParticipantRolesForUnitUUIDForUnitRoleType(production, fixture.mainUnitUUID, 3));
    EXPECT_FALSE(anyUnitParticipantRolesForUnitUUIDForUnitRoleType(production, otherUnit, 2));
    fixture.publish();
    // The delete takes the key of the membership, not of the role, and so reaches the roles that
    // hang on it. The membership row itself is not what is being deleted.
    EXPECT_TRUE(deleteAllUnitParticipantRolesForUnitParticipantUUID(production, membership.key()));
    EXPECT_FALSE(
        anyUnitParticipantRolesForUnitUUIDForUnitRoleType(production, fixture.mainUnitUUID, 2));
    // The membership had one role, so the change log must hold exactly one delete entry for the
    // role table.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                  "AND TableName = 'tblUnitParticipantRole' AND DeleteGroupUUID = ''"),
              1);
}

// Availability rows of one entity, and the check of a day and a span.
class Availability : public testing::Test {
protected:
    // Dates are written as month/day/year and times as 24-hour text with seconds. An empty date or
    // time leaves that side open: a row with no dates applies on every day. A failed ASSERT leaves
    // this helper but not the calling test.
    void addRow(qint64 type, const QString& fromDate, const QString& toDate,
                const QString& fromTime = QString(), const QString& toTime = QString()) {
        EntityAvailabilityDatePtr row = std::make_shared<EntityAvailabilityDate>();
        row->setEntityUUID(kEntity);
        row->setAvailabilityType(type);
        ASSERT_TRUE(row->setFromDate(fromDate));
        ASSERT_TRUE(row->setToDate(toDate));
        ASSERT_TRUE(row->setFromTime(fromTime));
        ASSERT_TRUE(row->setToTime(toTime));
        ASSERT_TRUE(row->insertIntoDatabase(fixture.production(), true));
    }
    // Leaving out both times asks about the whole day. Otherwise each time is joined to the date,
    // so 08:00:00 on 03/15/2024 is passed as "03/15/2024 08:00:00".
    bool check(const QString& date, const QString& from = QString(),
               const QString& to = QString()) {
        // Clearing first makes the text after a call belong to that call, so a test can check
        // several days in turn.
        message.clear();
        const auto span = [&date](const QString& time) {
            return time.isEmpty() ? QString() : date + QLatin1Char(' ') + time;
        };
        return dateIsAvailableForEntityUUID(fixture.production(), date, kEntity, span(from),
                                            span(to), message);
    }

    // Rows and checks share this entity. No record of such an actor is written, as the rows are
    // matched by key.
    const QString kEntity = QStringLiteral("actor-1");
    CalendarFixture fixture;
    QString message;
};

TEST_F(Availability, AvailableWindowAndItsHours) {
    // A row of type 1 opens a window. Once one exists, a day outside it, such as 04/02/2024, is
    // refused with the day named in the message.
    addRow(1, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"));
    EXPECT_TRUE(check(QStringLiteral("03/15/2024")));
    EXPECT_FALSE(check(QStringLiteral("04/02/2024")));
    EXPECT_EQ(message, QStringLiteral("Not available on 04/02/2024"));
    // No day: a strip on no shoot day raises nothing.
    EXPECT_TRUE(check(QString()));
    // The refusal just above left a text in the member, so this also shows that the call adds
    // nothing when the answer is yes.
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(Availability, UnavailableHoursAgainstSpans) {
    // A row of type 2 closes its hours on its day. A span with one end inside them is refused:
    // 08:00 to 10:00 ends inside, 11:00 to 13:00 starts inside.
    addRow(2, QStringLiteral("03/15/2024"), QStringLiteral("03/15/2024"),
           QStringLiteral("09:00:00"), QStringLiteral("12:00:00"));
    const QString day = QStringLiteral("03/15/2024");
    EXPECT_FALSE(check(day, QStringLiteral("08:00:00"), QStringLiteral("10:00:00")));
    EXPECT_EQ(message, QStringLiteral("Not available from 09:00:00 to 12:00:00"));
    EXPECT_FALSE(check(day, QStringLiteral("11:00:00"), QStringLiteral("13:00:00")));
    EXPECT_TRUE(check(day, QStringLiteral("13:00:00"), QStringLiteral("15:00:00")));
    EXPECT_TRUE(check(day, QStringLiteral("08:00:00"), QStringLiteral("13:00:00")));
    // Without a span there are no hours to compare, so the closed hours count against the whole
    // day, and the message names the day instead of the hours.
    EXPECT_FALSE(check(day));
    EXPECT_EQ(message, QStringLiteral("Not available on 03/15/2024"));
    EXPECT_TRUE(check(QStringLiteral("03/16/2024")));
}

TEST_F(Availability, AvailableConflictSkipsUnavailableRowsAndLinesAreSeparated) {
    // No dates, so this row covers 03/15/2024 and its start hour is what counts: a span from 08:30
    // begins before 09:00, which gives the "until" line.
    addRow(1, QString(), QString(), QStringLiteral("09:00:00"));
    // This window lies in May, so on 03/15/2024 it gives the "on" line.
    addRow(1, QStringLiteral("05/01/2024"), QStringLiteral("05/31/2024"));
    // Alone, this row would refuse the span with a "from ... to" line, since 08:30 lies between
    // 08:00 and 10:00. That line must be missing once type 1 rows have already refused.
    addRow(2, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"),
           QStringLiteral("08:00:00"), QStringLiteral("10:00:00"));
    EXPECT_FALSE(check(QStringLiteral("03/15/2024"), QStringLiteral("08:30:00"),
                       QStringLiteral("09:30:00")));
    // The "until" hour is shown in the local time format, so the expected text is built with the
    // same function and does not depend on the machine's locale.
    EXPECT_EQ(message, QStringLiteral("Not available until %1\nNot available on 03/15/2024")
                           .arg(localizedTimeFromDate(QStringLiteral("09:00:00"))));
}

TEST_F(Availability, HoursAreWallClockTimesAcrossDaylightSaving) {
    // 03/10/2024 is a daylight-saving day in New York; the hours still compare as read.
    tarvo::test::ZoneGuard newYork("America/New_York");
    // An end hour with no dates and no start. The end is exclusive: a span ending at 17:00 is
    // refused and one ending at 16:59 passes.
    addRow(1, QString(), QString(), QString(), QStringLiteral("17:00:00"));
    EXPECT_FALSE(check(QStringLiteral("03/10/2024"), QStringLiteral("09:00:00"),
                       QStringLiteral("17:00:00")));
    EXPECT_TRUE(check(QStringLiteral("03/10/2024"), QStringLiteral("09:00:00"),
                      QStringLiteral("16:59:00")));
}

TEST(AvailabilityOrder, AvailableFirstThenDateThenTime) {
    // The record comes back as a shared pointer. Dereferencing it inside the call is sound because
    // the temporary lives until the whole expression ends.
    const auto row = [](qint64 type, const char* fromDate, const char* fromTime) {
        EntityAvailabilityDatePtr made = std::make_shared<EntityAvailabilityDate>();
        made->setAvailabilityType(type);
        made->setFromDate(QString::fromLatin1(fromDate));
        made->setFromTime(QString::fromLatin1(fromTime));
        return made;
    };
    // A new row is of type 2 until told otherwise, so code that means an open window has to set
    // type 1 itself.
    EXPECT_EQ(std::make_shared<EntityAvailabilityDate>()->availabilityType(), 2);
    // The type outranks the date: an open window in May sorts ahead of a closed one in January.
    EXPECT_EQ(sortByTypeFromDateFromTime(*row(1, "05/01/2024", ""), *row(2, "01/01/2024", "")), -1);
    EXPECT_EQ(sortByTypeFromDateFromTime(*row(1, "03/01/2024", ""), *row(1, "05/01/2024", "")), -1);
    // On the same date a row without a start time comes before one that starts at 07:00.
    EXPECT_EQ(
        sortByTypeFromDateFromTime(*row(1, "03/01/2024", ""), *row(1, "03/01/2024", "07:00:00")),
        -1);
    EXPECT_EQ(sortByTypeFromDateFromTime(*row(1, "03/01/2024", "14:00:00"),
                                         *row(1, "03/01/2024", "07:00:00")),
              1);
}

}  // namespace
}  // namespace kestrin

namespace tarvo::test {
namespace {

TEST(AvailabilityWrites, AWindowIsStoredAndDeletedEachAnnouncedOnceAndARefusedInsertLeavesNoKey) {
    CalendarFixture f;
    kestrin::Production& production = f.production();
    auto window = std::make_shared<kestrin::EntityAvailabilityDate>();
    ASSERT_TRUE(window->setFromDate(QStringLiteral("05/01/2025")));
    {
        // Each step has its own recorder in its own block, so a count of 1 belongs to that step
        // and an extra signal cannot hide in a running total.
        SignalRecorder spy(production.changes<kestrin::CalendarChanges>(),
                           &kestrin::CalendarChanges::availabilityChanged);
        ASSERT_TRUE(kestrin::storeEntityAvailabilityDate(production, window, QStringLiteral("l1")));
        EXPECT_EQ(spy.count(), 1);
    }
    // The window had no entity before the call; the store fills it in from its argument.
    EXPECT_EQ(window->entityUUID(), QStringLiteral("l1"));
    // One claim is left on the record after the insert. A second one would show here as 2.
    EXPECT_EQ(window->userCount(), 1);
    ASSERT_TRUE(window->setToDate(QStringLiteral("05/04/2025")));
    // This store saves a changed end date on an existing row. The entity argument is not applied,
    // so passing another entity cannot move the window.
    ASSERT_TRUE(kestrin::storeEntityAvailabilityDate(production, window, QStringLiteral("other")));
    EXPECT_EQ(window->entityUUID(), QStringLiteral("l1"));  // a stored window keeps its record
    {
        SignalRecorder spy(production.changes<kestrin::CalendarChanges>(),
                           &kestrin::CalendarChanges::availabilityChanged);
        ASSERT_TRUE(kestrin::deleteEntityAvailabilityDate(production, window));
        EXPECT_EQ(spy.count(), 1);
    }
    kestrin::RecordList<kestrin::EntityAvailabilityDate> live;
    // The search uses the entity the window kept, so the window would turn up here if its row were
    // still live.
    kestrin::retainEntityAvailabilityDatesForEntityUUID(production, live, QStringLiteral("l1"));
    EXPECT_TRUE(live.empty());

    f.file().execute("PRAGMA query_only = ON");
    LogCapture log;
    SignalRecorder spy(production.changes<kestrin::CalendarChanges>(),
                       &kestrin::CalendarChanges::availabilityChanged);
    auto refused = std::make_shared<kestrin::EntityAvailabilityDate>();
    EXPECT_FALSE(kestrin::storeEntityAvailabilityDate(production, refused, QStringLiteral("l1")));
    // A key left on the record would make it look stored although no row exists.
    EXPECT_TRUE(refused->entityAvailabilityDateUUID().isEmpty());
    // The signal tells listeners of a change on file, so a refused write must send none.
    EXPECT_EQ(spy.count(), 0);
    // Writing is turned back on before the fixture is torn down.
    f.file().execute("PRAGMA query_only = OFF");
}

}  // namespace
}  // namespace tarvo::test
