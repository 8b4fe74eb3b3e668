// Tests of the calendar editor on real files: what each user may do, deleting periods and blocked
// dates (with the renumbering of the stripboards that use the calendar), what the phase and
// blocked-date sheets hand back, and copying another unit's settings.

#include "app/calendar_views/calendar_editor.h"
#include "app/calendar_views/blocked_date_form.h"
#include "calendar_views_fixture.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

class CalendarEditorTest : public ::testing::Test {
protected:
    // The second unit gives the tests something to compare the main unit with. Listening starts
    // here, so f.posted counts every calendarChanged from the start of a test.
    CalendarEditorTest() {
        second = f.addUnit(QStringLiteral("Second Unit"), 99);
        f.listen(&kestrin::CalendarChanges::calendarChanged);
    }

    // The editor on a calendar, its first phase selected and the unit chosen.
    std::unique_ptr<CalendarEditor> open(const QString& calendarUUID, const QString& unitUUID) {
        auto editor = std::make_unique<CalendarEditor>(f.production());
        editor->setCalendar(
            kestrin::getRecordForUUID<kestrin::Calendar>(f.production(), calendarUUID));
        // The periods and blocked dates shown belong to one phase and one unit, so both have to be
        // chosen before a test reads those lists or the rights.
        editor->selectPhaseRow(0);
        editor->chooseUnit(editor->indexOfUnitUUID(unitUUID));
        return editor;
    }

    // Reads the file and not the editor's records, so a change that was never saved would show.
    // The first ten characters are the date as stored, 2025-03-16, whereas the records take and
    // give 03/16/2025.
    QString toDate(const QString& unitCalendarUUID) {
        return f.text(
            "SELECT substr(ToDate, 1, 10) FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
            {unitCalendarUUID});
    }
    QString fromDate(const QString& unitCalendarUUID) {
        return f.text(
            "SELECT substr(FromDate, 1, 10) FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
            {unitCalendarUUID});
    }

    CalendarViewsFixture f;
    QString second;
};

TEST_F(CalendarEditorTest, DeletingAPeriodHandsItsDaysToThePeriodBeforeIt) {
    // The four periods follow each other without a gap, and the main one is the second. The editor
    // lists them by date, so the main period is row 1 and not row 0.
    const QString phase = f.fixturePhaseUUID();
    const QString early = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("02/24/2025"),
                                      QStringLiteral("03/02/2025"), false);
    const QString first = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/03/2025"),
                                      QStringLiteral("03/09/2025"), true);
    const QString middle = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/10/2025"),
                                       QStringLiteral("03/16/2025"), false);
    f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/17/2025"), QStringLiteral("03/31/2025"),
                false);
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    ASSERT_EQ(editor->unitCalendars().size(), 4U);

    // The main period is never deleted.
    editor->setSelectedPeriodRow(1);
    EXPECT_FALSE(editor->configureForCurrentUser().deletePeriod);
    // The refusal does not rest on the right alone: deleteUnitCalendar itself answers false for
    // the main period.
    EXPECT_FALSE(editor->deleteUnitCalendar());

    editor->setSelectedPeriodRow(2);
    EXPECT_TRUE(editor->configureForCurrentUser().deletePeriod);
    ASSERT_TRUE(editor->deleteUnitCalendar());
    // The deleted period ran from 03/10 to 03/16. The period before it ended on 03/09 and now ends
    // on 03/16, so the days stay covered.
    EXPECT_EQ(toDate(first), QStringLiteral("2025-03-16"));
    // A deleted period keeps its row in the table and is only marked.
    EXPECT_EQ(
        f.integer("SELECT DeletedFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {middle}),
        1);

    // A period with none before it extends nothing.
    editor->setSelectedPeriodRow(0);
    // Row 0 is the period from 02/24 to 03/02. The main period after it does not take over those
    // days and still starts on 03/03.
    ASSERT_TRUE(editor->deleteUnitCalendar());
    EXPECT_EQ(toDate(first), QStringLiteral("2025-03-16"));
    EXPECT_EQ(fromDate(first), QStringLiteral("2025-03-03"));
    EXPECT_EQ(editor->unitCalendars().size(), 2U);
    EXPECT_EQ(
        f.integer("SELECT DeletedFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {early}),
        1);
}

TEST_F(CalendarEditorTest, DeletingABlockedDateRenumbersTheBoardsOfTheUnitAndPhase) {
    const QString phase = f.fixturePhaseUUID();
    const QString main = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/03/2025"),
                                     QStringLiteral("03/31/2025"), true);
    const QString secondMain = f.addPeriod(phase, second, QStringLiteral("03/03/2025"),
                                           QStringLiteral("03/31/2025"), true);
    f.block(main, QStringLiteral("03/05/2025"));
    f.block(secondMain, QStringLiteral("03/06/2025"));
    QStringList days;
    // The five days start on Monday 03/03, so the third one is the blocked 03/05. It has the
    // number 0 and the count goes on after it: 1, 2, 0, 3, 4.
    const qint64 numbers[] = {1, 2, 0, 3, 4};
    for (qint64 number = 1; number <= 5; ++number) {
        days.append(f.day(f.boardA, number, numbers[number - 1]));
    }

    // The second unit has no board in the calendar: nothing is renumbered or posted.
    {
        auto editor = open(f.calendarUUID, second);
        ASSERT_EQ(editor->blockedDates().size(), 1U);
        editor->setSelectedBlockedDateRow(0);
        ASSERT_TRUE(editor->deleteBlockedDate());
        // This zero is also the starting point for the count of 2 below, as posted counts over the
        // whole test.
        EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarChanged), 0);
    }
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    ASSERT_EQ(editor->blockedDates().size(), 1U);
    editor->setSelectedBlockedDateRow(0);
    ASSERT_TRUE(editor->deleteBlockedDate());
    EXPECT_TRUE(editor->blockedDates().empty());
    // The recount and its announcements are one unit of work: the recount announces the change
    // and the follow-up announces it once more, after commit.
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarChanged), 2);
    // With 03/05 free again the third day gets 3, and the two after it move from 3 and 4 to 4 and
    // 5.
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(f.integer("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE "
                            "StripBoardDayUUID = ?",
                            {days[index]}),
                  index + 1);
    }
}

TEST_F(CalendarEditorTest, MovingAPhaseMovesOnlyTheShownUnitsPeriods) {
    // A calendar of its own keeps the periods and boards of the fixture's calendar out of this
    // test.
    kestrin::Calendar calendar;
    calendar.setTitle(QStringLiteral("Moves"));
    calendar.setActiveFlag(1);
    calendar.setProductionUUID(f.production().productionUUID());
    ASSERT_TRUE(calendar.insertIntoDatabase(f.production(), true));
    const QString phase =
        f.addCalendarPhase(calendar.key(), f.productionPhaseUUID, QStringLiteral("03/02/2026"), 10);
    const QString main = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/02/2026"),
                                     QStringLiteral("03/06/2026"), true);
    const QString later = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/07/2026"),
                                      QStringLiteral("03/13/2026"), false);
    const QString other = f.addPeriod(phase, second, QStringLiteral("03/02/2026"),
                                      QStringLiteral("03/13/2026"), true);
    auto editor = open(calendar.key(), f.mainUnitUUID);
    const kestrin::CalendarPhasePtr edited = editor->selectedCalendarPhase();
    ASSERT_TRUE(edited);
    ASSERT_TRUE(edited->setStartDate(QStringLiteral("03/09/2026")));
    // The new start is set on the record first, and savePhase then gets the length in calendar
    // days: 12 days from 03/09 end on 03/20, both ends counted.
    ASSERT_TRUE(editor->savePhase(edited, 12));

    // The start moves by seven days, and so does each end of both periods. The main one goes from
    // 03/02-03/06 to 03/09-03/13 and the later one from 03/07-03/13 to 03/14-03/20, so they keep
    // their lengths and still touch.
    EXPECT_EQ(fromDate(main), QStringLiteral("2026-03-09"));
    EXPECT_EQ(toDate(main), QStringLiteral("2026-03-13"));
    EXPECT_EQ(fromDate(later), QStringLiteral("2026-03-14"));
    EXPECT_EQ(toDate(later), QStringLiteral("2026-03-20"));
    // The second unit's period is in the same phase but is not the unit shown, so it keeps its
    // dates.
    EXPECT_EQ(fromDate(other), QStringLiteral("2026-03-02"));
    EXPECT_EQ(toDate(other), QStringLiteral("2026-03-13"));
    EXPECT_GE(f.posted(&kestrin::CalendarChanges::calendarChanged), 1);

    // Shortened so the later period would start after the phase's last day: it merges away.
    ASSERT_TRUE(edited->setStartDate(QStringLiteral("03/09/2026")));
    // Three days from 03/09 end on 03/11. The later period would start on 03/14, so it is marked
    // deleted, and the main period is cut from 03/13 to 03/11.
    ASSERT_TRUE(editor->savePhase(edited, 3));
    EXPECT_EQ(
        f.integer("SELECT DeletedFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {later}),
        1);
    EXPECT_EQ(toDate(main), QStringLiteral("2026-03-11"));
}

TEST_F(CalendarEditorTest, ANewPhaseGetsAMainPeriodForEveryUnitOverItsDays) {
    // A production phase that the calendar has no calendar phase for yet; this is what gives the
    // right to add one.
    const QString prep = f.addPhase(QStringLiteral("Prep"), 0);
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    EXPECT_TRUE(editor->rights().addPhase);
    auto phase = std::make_shared<kestrin::CalendarPhase>();
    phase->setPhaseUUID(prep);
    ASSERT_TRUE(phase->setStartDate(QStringLiteral("03/02/2026")));
    phase->setDurationDays(8);
    // The 10 calendar days passed here set the end of the periods, 03/02 to 03/11. The duration of
    // 8 on the record does not.
    ASSERT_TRUE(editor->savePhase(phase, 10));
    // The record had no UUID before. Saving fills it in on the same object, so phase->key() can be
    // used in the query below.
    ASSERT_FALSE(phase->calendarPhaseUUID().isEmpty());
    // Counting main periods with exactly these dates against the live units shows that none was
    // left out and none was given two.
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblUnitCalendar WHERE CalendarPhaseUUID = ? AND "
                        "MainUnitCalendarFlag = 1 AND substr(FromDate, 1, 10) = '2026-03-02' AND "
                        "substr(ToDate, 1, 10) = '2026-03-11'",
                        {phase->key()}),
              f.integer("SELECT COUNT(*) FROM tblUnit WHERE DeletedFlag = 0"));
    // Every production phase now has its calendar phase: no add button any more.
    bool listed = false;
    for (const auto& shown : editor->calendarPhases()) {
        // The pointers are compared, so the editor's list must hold the very record that was
        // saved.
        listed = listed || shown == phase;
    }
    EXPECT_TRUE(listed);
    // The right to add goes away only when no production phase is left over. That is certain when
    // the fixture's phase and Prep are the only two, so the check depends on the count.
    if (f.integer("SELECT COUNT(*) FROM tblPhase WHERE DeletedFlag = 0") == 2) {
        EXPECT_FALSE(editor->configureForCurrentUser().addPhase);
    }
}

TEST_F(CalendarEditorTest, SavedBlockedDatesJoinTheListInDateOrderAndRenumberOnce) {
    // The main period covers both dates to be blocked, and the board has a day, so there is
    // something to renumber.
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                QStringLiteral("03/31/2025"), true);
    f.day(f.boardA, 1, 1);
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    BlockedDateForm form(nullptr, QDate(2025, 3, 12));
    form.setDescription(QStringLiteral("Holidays"));
    form.setRange(QDate(2025, 3, 12), QDate(2025, 3, 13));
    const auto dates = form.save();
    ASSERT_TRUE(dates);
    ASSERT_TRUE(editor->saveBlockedDates(*dates));
    ASSERT_EQ(editor->blockedDates().size(), 2U);
    EXPECT_EQ(editor->blockedDates()[0]->blockedDate(), QStringLiteral("03/12/2025"));
    EXPECT_EQ(editor->blockedDates()[1]->blockedDate(), QStringLiteral("03/13/2025"));
    // Renumbered once for the list, and announced twice: by the recount and by the follow-up.
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarChanged), 2);

    // An edited phase: the follow-up's two announcements and the phase's own.
    ASSERT_TRUE(editor->savePhase(editor->selectedCalendarPhase(), 29));
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarChanged), 2 + 3);
}

// The recount of the board after a new blocked date is refused: the date and the recount are one
// unit of work, so the editor answers false (the window tells it), neither the date nor a number
// is kept and nothing is announced.
TEST_F(CalendarEditorTest, ARefusedRecountIsToldAndLeavesTheBoardAsItWas) {
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                QStringLiteral("03/31/2025"), true);
    // This day is 03/03, the date blocked below. Blocking it takes away its number, so the recount
    // has to write to this row and meets the trigger.
    const QString first = f.day(f.boardA, 1, 1);
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    // The trigger is added after the day and the editor are set up, so it stops only the recount.
    // The abort makes the recount's update fail inside the unit of work that also inserts the
    // date.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF AccountingDayNumber ON tblStripBoardDay "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    BlockedDateForm form(nullptr, QDate(2025, 3, 3));
    form.setDescription(QStringLiteral("Holiday"));
    form.setRange(QDate(2025, 3, 3), QDate(2025, 3, 3));
    const auto dates = form.save();
    ASSERT_TRUE(dates);
    {
        test::LogCapture log;
        EXPECT_FALSE(editor->saveBlockedDates(*dates));
    }
    EXPECT_TRUE(editor->blockedDates().empty());
    // The editor's list and the file are both checked: the date must neither show in the window
    // nor stay behind in the table.
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendarDateBlocked WHERE DeletedFlag = 0"), 0);
    EXPECT_EQ(f.integer("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE "
                        "StripBoardDayUUID = ?",
                        {first}),
              1);
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarChanged), 0);
}

TEST_F(CalendarEditorTest, RightsFollowTheFileOwnerAndTheScheduleOwnerOfTheUnit) {
    const QString phase = f.fixturePhaseUUID();
    // Both units get a main period, so any difference in the rights below comes from the user and
    // not from a unit without periods.
    f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/03/2025"), QStringLiteral("03/31/2025"),
                true);
    f.addPeriod(phase, second, QStringLiteral("03/03/2025"), QStringLiteral("03/31/2025"), true);
    {
        auto editor = open(f.calendarUUID, f.mainUnitUUID);
        const CalendarEditorRights& owner = editor->rights();
        EXPECT_TRUE(owner.calendarFieldsEditable);
        EXPECT_TRUE(owner.editUnitSettings);
        EXPECT_TRUE(owner.addPeriod);
        EXPECT_TRUE(owner.addBlockedDate);
        EXPECT_TRUE(owner.copyUnit);
        // The production phase is used by the boards: it cannot be deleted.
        EXPECT_FALSE(owner.deletePhase);
    }
    const QString crew = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine"));
    // The membership makes the user schedule owner of the main unit only. They may edit that
    // unit's periods and blocked dates, but not the calendar's own fields or its phases.
    f.addMembership(crew, f.mainUnitUUID, QString(), 1);
    f.signInAs(crew);
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    EXPECT_FALSE(editor->rights().calendarFieldsEditable);
    EXPECT_FALSE(editor->rights().addPhase);
    EXPECT_TRUE(editor->rights().addPeriod);
    EXPECT_TRUE(editor->rights().addBlockedDate);
    // The active box may be changed only while a unit it owns the schedule of is chosen: the box
    // answers the state it must show.
    editor->chooseUnit(editor->indexOfUnitUUID(second));
    EXPECT_FALSE(editor->rights().addPeriod);
    EXPECT_FALSE(editor->rights().copyUnit);
    // The user cleared the box, and the answer true tells it to show the tick again. The stored
    // flag stays 1.
    EXPECT_TRUE(editor->activeChanged(false));
    EXPECT_EQ(
        f.integer("SELECT ActiveFlag FROM tblCalendar WHERE CalendarUUID = ?", {f.calendarUUID}),
        1);
    editor->chooseUnit(editor->indexOfUnitUUID(f.mainUnitUUID));
    // With the unit they own the schedule of, the same call is carried out: the box stays cleared
    // and 0 is stored.
    EXPECT_FALSE(editor->activeChanged(false));
    EXPECT_EQ(
        f.integer("SELECT ActiveFlag FROM tblCalendar WHERE CalendarUUID = ?", {f.calendarUUID}),
        0);
}

TEST_F(CalendarEditorTest, AWeekdayBoxSavesAtOnceAndNeverLeavesAPeriodWithoutWork) {
    // In the weekday mask bit 0 is Sunday, so 0x08 is bit 3, Wednesday, the only working day of
    // this period.
    const QString wednesdays =
        f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("03/03/2025"),
                    QStringLiteral("03/31/2025"), true, 0x08);
    f.day(f.boardA, 1, 1);
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    // Row 0, weekday 3, turned off. No working day would be left, so Monday is turned on in the
    // same change, and mondayTurnedOn lets the caller show it.
    const WeekdayChange change = editor->changeWeekday(0, 3, false);
    EXPECT_TRUE(change.saved);
    EXPECT_TRUE(change.mondayTurnedOn);
    EXPECT_EQ(f.integer("SELECT MondayFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
                        {wednesdays}),
              1);
    EXPECT_EQ(f.integer("SELECT WednesdayFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
                        {wednesdays}),
              0);
    // The boards of the unit and phase are renumbered in the change's unit of work; after it
    // commits the change is announced, and again by the recount.
    EXPECT_EQ(f.posted(&kestrin::CalendarChanges::calendarChanged), 2);

    // A user who is neither the file owner nor the unit's schedule owner changes nothing.
    f.signInAs(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine")));
    // A new editor is opened after signing in, so its rights are those of the new user. The
    // refusal leaves Friday, weekday 5, at 0.
    auto other = open(f.calendarUUID, f.mainUnitUUID);
    EXPECT_TRUE(other->changeWeekday(0, 5, true).refused);
    EXPECT_EQ(f.integer("SELECT FridayFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
                        {wednesdays}),
              0);
}

TEST_F(CalendarEditorTest, CopyingAUnitReplacesTheMainPeriodAndBlockedDates) {
    const QString phase = f.fixturePhaseUUID();
    // The two main periods differ in everything that is copied: the end (03/09 against 03/20), the
    // weekdays (0x7E is bits 1 to 6, Monday to Saturday) and the blocked date (03/04 against
    // 03/08).
    const QString mainA = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/03/2025"),
                                      QStringLiteral("03/09/2025"), true);
    const QString extraA = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/10/2025"),
                                       QStringLiteral("03/31/2025"), false);
    f.block(mainA, QStringLiteral("03/04/2025"));
    const QString mainB = f.addPeriod(phase, second, QStringLiteral("03/03/2025"),
                                      QStringLiteral("03/20/2025"), true, 0x7E);
    f.block(mainB, QStringLiteral("03/08/2025"));
    auto editor = open(f.calendarUUID, f.mainUnitUUID);
    ASSERT_TRUE(
        editor->copyUnitSettings(kestrin::getRecordForUUID<kestrin::Unit>(f.production(), second)));
    // The main unit's period is filled from the second unit's but stays the same row: its UUID and
    // its unit are kept, while the end date and the weekdays change.
    EXPECT_EQ(toDate(mainA), QStringLiteral("2025-03-20"));
    EXPECT_EQ(
        f.integer("SELECT SaturdayFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {mainA}),
        1);
    EXPECT_EQ(f.text("SELECT UnitUUID FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {mainA}),
              f.mainUnitUUID);
    // Only the main period is replaced; the extra period keeps its end.
    EXPECT_EQ(toDate(extraA), QStringLiteral("2025-03-31"));
    // The blocked dates are replaced and not merged: 03/04 is gone and only the copied 03/08 is
    // listed.
    ASSERT_EQ(editor->blockedDates().size(), 1U);
    EXPECT_EQ(editor->blockedDates()[0]->blockedDate(), QStringLiteral("03/08/2025"));
}

}  // namespace
}  // namespace tarvo
