// The call-sheet window on real production files: who may manage the call sheet, the headings,
// the default and typed call times, the tab switches through the pane contract, the refresh
// question and the versions list.

#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_version_cell_view.h"
#include "app/callsheet_editor/call_sheet_versions.h"
#include "app/callsheet_editor/call_sheet_versions_model.h"
#include "app/callsheet_editor/panes/call_sheet_departmental_items_pane.h"
#include "app/callsheet_editor/panes/call_sheet_header_footer_pane.h"
#include "app/callsheet_editor/panes/call_sheet_note_list_view.h"
#include "app/callsheet_editor/panes/call_sheet_notes_pane.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/cast_crew_view_controller.h"
#include "app/callsheet_panels/copy_call_sheet_day_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board.h"
#include "support/app/model_checking.h"
#include "support/app/widget_waiting.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <utility>

namespace tarvo {
namespace {

using test::CallSheetEditorFixture;

// Answers the alert shown in the window's popover slot.
void answer(CallSheetViewController& window, qint64 button) {
    // A failed ASSERT in a helper returns from the helper and not from the test. The checks here
    // keep a missing popover from being dereferenced, while the calling test goes on with the
    // failure recorded.
    ASSERT_NE(window.popover(), nullptr);
    auto* alert = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
    ASSERT_NE(alert, nullptr);
    // Buttons are numbered from 1. In the yes and no questions 1 is "No" and 2 is "Yes"; the tests
    // close a plain alert with 1.
    alert->alertPanelButtonClicked(button);
}

// Answers the open "Refresh Call Sheet" question, shown in the window's popover slot beside the
// refresh button.
void answerRefresh(CallSheetViewController& window, qint64 button) {
    ASSERT_NE(window.popover(), nullptr);
    auto* question = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->alertName(), QStringLiteral("refreshCallsheet"));
    EXPECT_EQ(question->title(), QStringLiteral("Refresh Call Sheet"));
    EXPECT_EQ(question->buttonCaption(1), QStringLiteral("No"));
    EXPECT_EQ(question->buttonCaption(2), QStringLiteral("Yes"));
    question->alertPanelButtonClicked(button);
    // The answer must empty the popover slot at once, so that a later question in the same test is
    // not mistaken for this one.
    EXPECT_EQ(window.popover(), nullptr);
}

// Shows the window at a size that shows its panes, on the day.
void showOn(CallSheetViewController& window, const kestrin::StripBoardDayPtr& day) {
    // The size and the day are set before the window is shown, so its first layout already has
    // both. Tests that compare positions or send real mouse events start from here.
    window.resize(1100, 800);
    window.setStripBoardDay(day);
    window.show();
}

// Chooses the tab as the user does, with a click on its tab.
void clickTab(CallSheetViewController& window, int segment) {
    // Sends a real press and release to the tab bar, so the bar's own signal has to reach the
    // window. Tests that call tabSegmentChanged() directly skip that part.
    QTest::mouseClick(window.segTab(), Qt::LeftButton, {},
                      window.segTab()->tabRect(segment).center());
}

bool shown(const CallSheetViewController& window, const char* name) {
    // isVisibleTo() tells whether the button would show if the window were shown. Many tests never
    // show the window, and there isVisible() would be false for each button.
    return window.button(QLatin1String(name))->isVisibleTo(&window);
}

TEST(CallSheetWindowTest, OnlyTheOwnerAndTheBoardUnitsScheduleOwnerAndPaperworkPAManage) {
    struct Case {
        const char* who;
        qint64 role;  // -1: the file owner
        bool otherUnit;
        bool manages;
    };
    // The roles are tried on the board's own unit except in the eighth case, where the schedule
    // owner's role 1 belongs to another unit and so gives no right here.
    const Case cases[] = {{"file owner", -1, false, true},
                          {"schedule owner", 1, false, true},
                          {"paperwork PA", 4, false, true},
                          {"approver", 3, false, false},
                          {"stripboard approver", 2, false, false},
                          {"department head", 5, false, false},
                          {"reviewer", 6, false, false},
                          {"other unit's owner", 1, true, false},
                          {"no role", 0, false, false}};
    for (const Case& c : cases) {
        // Each case has a production of its own, because becoming a participant changes who the
        // user is and would carry over into the next case.
        CallSheetEditorFixture fixture;
        const kestrin::StripBoardDayPtr day = fixture.addDay(2, 0);
        // With -1 the user stays the file owner, as the fixture made it. Role 0 does go through
        // this branch, so "no role" means a participant without a right and not an owner.
        if (c.role >= 0) {
            fixture.becomeParticipantWithRole(
                c.role, c.otherUnit ? fixture.addUnit(QStringLiteral("Second")) : QString());
        }
        CallSheetViewController window(fixture.production(), nullptr);
        window.setStripBoardDay(day);
        EXPECT_EQ(window.canManageCallSheet(), c.manages) << c.who;
        // The four buttons are checked against the same right as canManageCallSheet(), so that a
        // button cannot drift away from it unnoticed.
        EXPECT_EQ(shown(window, "cmdRefreshCallSheet"), c.manages) << c.who;
        EXPECT_EQ(shown(window, "cmdSelectCrewCallTime"), c.manages) << c.who;
        EXPECT_EQ(shown(window, "cmdAddVersion"), c.manages) << c.who;
        EXPECT_EQ(shown(window, "cmdCopyCallSheet"), c.manages) << c.who;
    }
}

TEST(CallSheetWindowTest, AccountingDayOneOffersNoCopy) {
    CallSheetEditorFixture fixture;
    CallSheetViewController window(fixture.production(), nullptr);
    // The copy button goes by the accounting number. The day with number 1 has no copy, while the
    // next one, with number 0, does. The same window is given both days, so the button must be
    // worked out again whenever the day changes.
    window.setStripBoardDay(fixture.addDay(1, 1));
    EXPECT_FALSE(shown(window, "cmdCopyCallSheet"));
    window.setStripBoardDay(fixture.addDay(2, 0));
    EXPECT_TRUE(shown(window, "cmdCopyCallSheet"));
}

TEST(CallSheetWindowTest, HeadingsNameTheDayByTitleAccountingNumberOrNonShootingPhase) {
    CallSheetEditorFixture fixture;
    struct Case {
        qint64 accounting;
        const char* title;
        const char* heading;
    };
    // The order of choice shows in the first case: the day has the number 3, but its title "Prep"
    // wins. Without a title, 12 gives the phase's name and "Day 12", and 0 gives the "Non-" form
    // of the phase's name.
    const Case cases[] = {{3, "Prep", "Call Sheet - Main Unit Prep"},
                          {12, "", "Call Sheet - Main Unit Principal Day 12"},
                          {0, "", "Call Sheet - Main Unit Non-Principal Day"}};
    qint64 phaseDay = 1;
    for (const Case& c : cases) {
        // The days share one production, so each takes the next phase day: 1, 2 and 3. The heading
        // must not depend on that number, which differs from the accounting number in each case.
        const kestrin::StripBoardDayPtr day =
            fixture.addDay(phaseDay++, c.accounting, QLatin1String(c.title));
        CallSheetViewController window(fixture.production(), nullptr);
        window.setStripBoardDay(day);
        EXPECT_EQ(window.lblHeading()->text(), QLatin1String(c.heading));
        QString title;
        // The same heading is built without a window, with the production's name put in front. The
        // last output is not wanted here, so null is passed for it.
        CallSheetDayState::headingFor(QStringLiteral("Film"), QStringLiteral("Main Unit"),
                                      QStringLiteral("Principal"), *day, &title, nullptr);
        EXPECT_EQ(title, QStringLiteral("Film - ") + QLatin1String(c.heading));
    }
}

TEST(CallSheetWindowTest, LabelsShowTheDaysDateAndPlaceAndStayEmptyWithoutACalendarPhase) {
    // The weekday is compared with its English name, so the locale is fixed for the length of the
    // test.
    test::LocaleGuard locale("en_US");
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(3, 3);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    EXPECT_EQ(window.label(QStringLiteral("lblStripBoard"))->text(), QStringLiteral("Main Unit"));
    EXPECT_EQ(window.label(QStringLiteral("lblUnit"))->text(), QStringLiteral("Main"));
    EXPECT_EQ(window.label(QStringLiteral("lblPhase"))->text(), QStringLiteral("Principal"));
    EXPECT_EQ(window.label(QStringLiteral("lblCalendar"))->text(), QStringLiteral("Shooting"));
    EXPECT_EQ(window.label(QStringLiteral("lblWeekday"))->text(), QStringLiteral("Wednesday"));
    // The label counts the day within its phase: phase day 3 of a phase of 20 days.
    EXPECT_EQ(window.label(QStringLiteral("lblPhaseDay"))->text(), QStringLiteral("3 of 20"));
    EXPECT_FALSE(window.label(QStringLiteral("lblDate"))->text().isEmpty());

    const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(fixture.production(),
                                                                      fixture.stripBoardUUID);
    // The board now names a phase that does not exist. Date, weekday and phase day are derived
    // through the phase, so they have nothing to show.
    board->setPhaseUUID(QStringLiteral("no-such-phase"));
    ASSERT_TRUE(board->save());
    // A second window is made after the save, so its labels are filled for the first time from the
    // changed board and cannot be left over from the first window.
    CallSheetViewController bare(fixture.production(), nullptr);
    bare.setStripBoardDay(day);
    EXPECT_EQ(bare.label(QStringLiteral("lblDate"))->text(), QString());
    EXPECT_EQ(bare.label(QStringLiteral("lblWeekday"))->text(), QString());
    EXPECT_EQ(bare.label(QStringLiteral("lblPhaseDay"))->text(), QString());
}

// The crew, shooting and rehearsal times as the file holds them.
QString storedTimes(CallSheetEditorFixture& fixture, const QString& dayUUID) {
    // The record is loaded from the file again, so a value set on the day held in memory but not
    // stored does not show. The times are joined with bars in a fixed order, and a missing one
    // leaves its place empty: "08:00:00|08:00:00|" has no rehearsal.
    const auto day = kestrin::loadRecord<kestrin::StripBoardDay>(fixture.production(), dayUUID);
    return QStringList({day->crewCallTime(), day->shootCallTime(), day->rehearsalTime()})
        .join(QLatin1Char('|'));
}

TEST(CallSheetWindowTest, DefaultCallTimesComeFromTheDayBeforeOrEightOClock) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr first = fixture.addDay(1, 1);
    {
        // Giving the window a day without call times is enough to have them filled in and stored.
        // The block ends this window's life before the later days are made.
        CallSheetViewController window(fixture.production(), nullptr);
        window.setStripBoardDay(first);
    }
    // There is no day before the first, so crew and shooting call both fall back to eight o'clock.
    // The rehearsal has no such default and stays empty.
    EXPECT_EQ(storedTimes(fixture, first->key()), QStringLiteral("08:00:00|08:00:00|"));

    const kestrin::StripBoardDayPtr fourth = fixture.addDay(4, 4);
    // The four times differ from one another, so the result on the fifth day tells which of them
    // each value was taken from.
    fourth->setNextDayCrewCallTime(QStringLiteral("06:30:00"));
    fourth->setCrewCallTime(QStringLiteral("07:00:00"));
    fourth->setShootCallTime(QStringLiteral("07:30:00"));
    fourth->setRehearsalTime(QStringLiteral("07:15:00"));
    ASSERT_TRUE(fourth->save());
    const kestrin::StripBoardDayPtr fifth = fixture.addDay(5, 5);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(fifth);
    // Both calls of the fifth day come from the next-day call of 06:30 and not from the fourth
    // day's own 07:00 and 07:30. The rehearsal time of 07:15 is carried over as it stands.
    EXPECT_EQ(storedTimes(fixture, fifth->key()), QStringLiteral("06:30:00|06:30:00|07:15:00"));
    // The next-day call is used up by the day it was meant for and is not copied on as that day's
    // own.
    EXPECT_EQ(fifth->nextDayCrewCallTime(), QString());
}

// The parameter is a locale name. Times are typed and shown in the locale's form but stored as
// "HH:mm:ss", so the tests built on this class run under more than one locale.
class CallSheetTypedTimeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CallSheetTypedTimeTest, ATypedCrewCallStoresAndPostsOnceAndAgainNothing) {
    test::LocaleGuard locale(GetParam());
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    // The recorder starts after the day is set, so the default times stored on opening are not
    // counted among the signals.
    test::SignalRecorder calls(fixture.production().changes<kestrin::CallSheetChanges>(),
                               &kestrin::CallSheetChanges::stripBoardDayCallTimesChanged);
    window.tfCrewCallTime()->setText(QStringLiteral("19:30"));
    // Setting the text stores nothing by itself; the time is read and saved when the editing of
    // the field ends.
    window.timeFieldEditingEnded(window.tfCrewCallTime());
    EXPECT_EQ(day->crewCallTime(), QStringLiteral("19:30:00"));
    // The field is written again in the locale's own form of the stored time, so the check goes
    // through shownTime() and not through the text typed.
    EXPECT_EQ(window.tfCrewCallTime()->text(),
              CallSheetTimeField::shownTime(QStringLiteral("19:30:00")));
    EXPECT_EQ(calls.count(), 1);
    // Leaving the field once more without a change must not post again, or each pass through the
    // fields would set off the work that follows a new call time.
    window.timeFieldEditingEnded(window.tfCrewCallTime());
    EXPECT_EQ(calls.count(), 1);
    EXPECT_EQ(storedTimes(fixture, day->key()).section(QLatin1Char('|'), 0, 0),
              QStringLiteral("19:30:00"));
}

TEST_P(CallSheetTypedTimeTest, TheCastFollowsATypedCrewCallWhileTheirTabIsClosed) {
    test::LocaleGuard locale(GetParam());
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    // Both actors are ready 15 minutes before a call: type 2 counts from the crew call and type 1
    // from the shooting call. Neither has a ready time yet, so the values read below were worked
    // out by the window.
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, ReadyTimeType, ReadyTimePlusMinusMinutes, DeletedFlag) VALUES "
        "('crew', ?, 'a1', 1, 2, -15, 0), ('shoot', ?, 'a2', 1, 1, -15, 0)",
        {day->key(), day->key()});
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    // Reads the actor from the file on each call. No cast tab is open in this test, so there is no
    // pane that could have done the update.
    const auto readyOf = [&](const char* key) {
        return kestrin::loadRecord<kestrin::ScheduledActor>(fixture.production(),
                                                            QLatin1String(key))
            ->readyTime();
    };
    window.tfCrewCallTime()->setText(QStringLiteral("07:00"));
    window.timeFieldEditingEnded(window.tfCrewCallTime());
    // 07:00 less 15 minutes is 06:45. The second edit, to 07:30, has to move the time again to
    // 07:15, which shows that it follows each change and is not filled in just once.
    EXPECT_EQ(readyOf("crew"), QStringLiteral("06:45:00"));
    window.tfCrewCallTime()->setText(QStringLiteral("07:30"));
    window.timeFieldEditingEnded(window.tfCrewCallTime());
    EXPECT_EQ(readyOf("crew"), QStringLiteral("07:15:00"));
    // Timed from the shooting call (08:00 by default): it follows that call, not the crew's.
    EXPECT_EQ(readyOf("shoot"), QStringLiteral("07:45:00"));
}

TEST_P(CallSheetTypedTimeTest, EmptiedAndNonsenseFieldsFollowTheirOwnRules) {
    test::LocaleGuard locale(GetParam());
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    // The rehearsal time has a signal of its own, so two recorders are needed to see which of them
    // an edit sets off.
    test::SignalRecorder calls(fixture.production().changes<kestrin::CallSheetChanges>(),
                               &kestrin::CallSheetChanges::stripBoardDayCallTimesChanged);
    test::SignalRecorder rehearsals(fixture.production().changes<kestrin::CallSheetChanges>(),
                                    &kestrin::CallSheetChanges::stripBoardDayRehearsalTimeChanged);

    window.tfCrewCallTime()->setText(QString());
    window.timeFieldEditingEnded(window.tfCrewCallTime());
    // Emptying a field that had a time is a real change: the default 08:00 is taken off the day,
    // and that is posted.
    EXPECT_EQ(day->crewCallTime(), QString());
    EXPECT_EQ(calls.count(), 1);
    // Empty again while the day has none: no time, so nothing is said, stored or posted.
    window.timeFieldEditingEnded(window.tfCrewCallTime());
    EXPECT_EQ(calls.count(), 1);
    EXPECT_EQ(window.popover(), nullptr);

    window.tfShootingCallTime()->setText(QStringLiteral("later"));
    window.timeFieldEditingEnded(window.tfShootingCallTime());
    // An unreadable text leaves the day's time as it was, and the text stays in the field for the
    // user to correct. An alert tells of it, and it is closed below before the next field is
    // tried.
    EXPECT_EQ(day->shootCallTime(), QStringLiteral("08:00:00"));
    EXPECT_EQ(window.tfShootingCallTime()->text(), QStringLiteral("later"));
    answer(window, 1);

    window.tfRehearsalTime()->setText(QString());
    window.timeFieldEditingEnded(window.tfRehearsalTime());
    // The rehearsal goes by another rule than the crew call: ending its editing while empty posts
    // its signal even though this first day had no rehearsal time.
    EXPECT_EQ(rehearsals.count(), 1);
    window.tf2ndCallTime()->setText(QStringLiteral("06:00"));
    window.timeFieldEditingEnded(window.tf2ndCallTime());
    window.tf2ndCallTime()->setText(QString());
    window.timeFieldEditingEnded(window.tf2ndCallTime());
    EXPECT_EQ(day->nextDayCrewCallTime(), QString());
    // The next-day call was stored and then taken off again, yet the count is still the 1 from the
    // crew call: this field does not post the day's call-times signal.
    EXPECT_EQ(calls.count(), 1);
}

TEST_P(CallSheetTypedTimeTest, APickedTimeStoresLikeATypedOne) {
    test::LocaleGuard locale(GetParam());
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    test::SignalRecorder calls(fixture.production().changes<kestrin::CallSheetChanges>(),
                               &kestrin::CallSheetChanges::stripBoardDayCallTimesChanged);
    // The text is set in the form the field shows, as if the picker had written it there. The call
    // below then has to read it back to 06:45:00 in either locale.
    window.tfCrewCallTime()->setText(CallSheetTimeField::shownTime(QStringLiteral("06:45:00")));
    // The time is taken from the field and not from the picker, so the test can pass null for the
    // picker.
    window.selectTimeViewSelectedTimeForTextField(nullptr, window.tfCrewCallTime());
    EXPECT_EQ(day->crewCallTime(), QStringLiteral("06:45:00"));
    EXPECT_EQ(calls.count(), 1);
    // Picking the time that the day already has is no change and posts nothing, just as with a
    // typed one.
    window.selectTimeViewSelectedTimeForTextField(nullptr, window.tfCrewCallTime());
    EXPECT_EQ(calls.count(), 1);
    window.tfCrewCallTime()->setText(QString());
    window.selectTimeViewSelectedTimeForTextField(nullptr, window.tfCrewCallTime());
    EXPECT_EQ(day->crewCallTime(), QString());
    // Taking the time off through the picker counts as the second change, after the pick of 06:45.
    EXPECT_EQ(calls.count(), 2);
}

// The two locales write times differently, with AM and PM in one and on a 24-hour clock in the
// other, so both reading and showing are covered.
INSTANTIATE_TEST_SUITE_P(Locales, CallSheetTypedTimeTest, ::testing::Values("en_US", "de_DE"));

// A call time the file refuses is told beside its field, which shows the stored time again, the
// day holds what the file holds, and nothing is announced.
TEST(CallSheetRefusedTimeTest, ARefusedCallTimeShowsTheStoredTimeAndIsNotAnnounced) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    // The default times must be in the file before updates are refused below, as they are the
    // values the fields have to return to.
    ASSERT_EQ(storedTimes(fixture, day->key()), QStringLiteral("08:00:00|08:00:00|"));
    const QString eight = CallSheetTimeField::shownTime(QStringLiteral("08:00:00"));
    // The picked flag chooses the entry point, so that the refusal is tried through the picker as
    // well as through typing.
    const struct {
        const char* edit;
        QLineEdit* field;
        bool picked;
    } edits[] = {
        {"crew call typed", window.tfCrewCallTime(), false},
        {"shooting call picked", window.tfShootingCallTime(), true},
        {"rehearsal typed", window.tfRehearsalTime(), false},
        {"next day's call typed", window.tf2ndCallTime(), false},
    };
    // From here on SQLite aborts each update of the day's row. The trigger is made after the
    // window has stored the default times, which it would otherwise refuse as well.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripBoardDay BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    test::SignalRecorder calls(fixture.production().changes<kestrin::CallSheetChanges>(),
                               &kestrin::CallSheetChanges::stripBoardDayCallTimesChanged);
    test::SignalRecorder rehearsals(fixture.production().changes<kestrin::CallSheetChanges>(),
                                    &kestrin::CallSheetChanges::stripBoardDayRehearsalTimeChanged);
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        // The text before the edit is kept for each field, since two of them hold a time and two
        // are empty; the refusal has to bring back either.
        const QString before = edit.field->text();
        // 06:15 is different from what any of the fields holds, so each edit does try to write and
        // is not passed over as unchanged.
        edit.field->setText(CallSheetTimeField::shownTime(QStringLiteral("06:15:00")));
        if (edit.picked) {
            window.selectTimeViewSelectedTimeForTextField(nullptr, edit.field);
        } else {
            window.timeFieldEditingEnded(edit.field);
        }
        EXPECT_EQ(edit.field->text(), before);
        // The helper asserts that an alert is open, so this is also the check that each refusal is
        // told to the user.
        answer(window, 1);
    }
    // The refused values must leave the record as well as the fields. A day still marked as
    // changed would write them with its next save.
    EXPECT_FALSE(day->isDirty());
    EXPECT_EQ(window.tfCrewCallTime()->text(), eight);
    EXPECT_EQ(day->crewCallTime(), QStringLiteral("08:00:00"));
    EXPECT_EQ(day->rehearsalTime(), QString());
    EXPECT_EQ(day->nextDayCrewCallTime(), QString());
    // Two counts that are not negative add up to zero only if both are zero.
    EXPECT_EQ(calls.count() + rehearsals.count(), 0);
}

// A pane that logs what the window asks of it.
class LoggingPane : public CallSheetPane {
public:
    // The log belongs to the caller and must outlive the pane, which may still write to it when
    // the window is cleaned up.
    explicit LoggingPane(QString name, QStringList* log) : m_name(std::move(name)), m_log(log) {}
    void setStripBoardDay(const kestrin::StripBoardDayPtr& day) override {
        // The base class keeps the day, which the tests read back through stripBoardDay(). Without
        // this call the log would be right but the pane would hold no day.
        CallSheetPane::setStripBoardDay(day);
        m_log->append(m_name + QStringLiteral(" day"));
    }
    void cleanHouse() override { m_log->append(m_name + QStringLiteral(" clean")); }

private:
    QString m_name;
    QStringList* m_log;
};

// Puts logging panes in place of three registered ones for the length of a test. The window asks
// the registry for its panes as usual, so log shows the order of its calls and made the number of
// panes it created. Panes that are not in kPanes come from whatever is registered for them.
class CallSheetTabsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kPanes) {
            // The factory is saved before it is replaced, because registering under the same name
            // overwrites it. A name without a registration yields an empty factory, which is kept
            // too.
            m_registered.insert(QLatin1String(name),
                                CallSheetPaneRegistry::factory(QLatin1String(name)));
            // The factory captures this fixture and writes to its members, so it must not stay
            // registered after the test; TearDown() replaces or removes it.
            CallSheetPaneRegistry::registerPane(QLatin1String(name), [this, name] {
                ++made[QLatin1String(name)];
                return new LoggingPane(QLatin1String(name), &log);
            });
        }
    }
    // The panes the program registered come back for the tests that follow.
    void TearDown() override {
        for (const char* name : kPanes) {
            // An empty std::function tests as false. That name had no pane before the test, so it
            // is unregistered again and not given an empty factory.
            if (const CallSheetPaneFactory factory = m_registered.value(QLatin1String(name))) {
                CallSheetPaneRegistry::registerPane(QLatin1String(name), factory);
            } else {
                CallSheetPaneRegistry::unregisterPane(QLatin1String(name));
            }
        }
    }
    static constexpr const char* kPanes[] = {"callSheetCastViewController",
                                             "callSheetParticipantsViewController",
                                             "callSheetExtrasViewController"};
    QStringList log;
    QMap<QString, int> made;  // panes made, by identifier

private:
    QHash<QString, CallSheetPaneFactory> m_registered;
};

TEST_F(CallSheetTabsWindowTest, LeavingCastCrewCleansCrewThenCastAndLoadsExtrasWithTheDay) {
    CallSheetEditorFixture fixture;
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(fixture.addDay(1, 1));
    // Segment 2 is "Cast/Crew", the tab whose two panes sit in a container.
    window.tabSegmentChanged(2);
    ASSERT_NE(window.container(), nullptr);
    EXPECT_EQ(window.container()->topSectionTitle(), QStringLiteral("Cast"));
    // The crew's pane is given the day before the cast's, following the tab's dayOrder and not the
    // order in which the panes stand.
    EXPECT_EQ(log, QStringList({"callSheetParticipantsViewController day",
                                "callSheetCastViewController day"}));
    log.clear();
    window.tabSegmentChanged(3);
    EXPECT_EQ(window.container(), nullptr);
    // The old panes are cleaned, crew first, before the new pane is given its day. This keeps two
    // tabs from holding the day's records at the same time.
    EXPECT_EQ(log, QStringList({"callSheetParticipantsViewController clean",
                                "callSheetCastViewController clean",
                                "callSheetExtrasViewController day"}));
    ASSERT_EQ(window.shownPanes().size(), 1u);
    EXPECT_EQ(window.shownPanes()[0]->stripBoardDay(), window.stripBoardDay());
    // The new pane must know both its day and its window, as it asks the window for what lies
    // outside the pane.
    EXPECT_EQ(window.shownPanes()[0]->callSheetViewController(), &window);
    log.clear();
    window.cleanHouse();
    // Cleaning the window reaches the pane shown and no other; the cast and crew panes were
    // cleaned when their tab was left and must not be cleaned twice.
    EXPECT_EQ(log, QStringList({"callSheetExtrasViewController clean"}));
    EXPECT_TRUE(window.shownPanes().empty());
}

// Leaving a tab tears its panes (and container) down; coming back loads them anew with the day.
TEST_F(CallSheetTabsWindowTest, EachTabLoadsItsPanesAnewEachTimeItShows) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr first = fixture.addDay(1, 1);
    const kestrin::StripBoardDayPtr second = fixture.addDay(2, 2);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(first);
    // A tab not chosen makes no pane and loads nothing.
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(log.isEmpty());
    window.tabSegmentChanged(3);
    ASSERT_EQ(window.shownPanes().size(), 1u);
    // A QPointer turns null when its object is destroyed, which lets the test see the end of a
    // pane without touching freed memory.
    const QPointer<CallSheetPane> extras = window.shownPanes()[0];
    window.tabSegmentChanged(2);
    const QPointer<CastCrewViewController> container = window.container();
    ASSERT_NE(container, nullptr);
    // The pane left is hidden at once but still exists, since its deletion has been posted and not
    // yet carried out.
    EXPECT_FALSE(extras->isVisibleTo(&window));
    // No event loop runs in the test, so the posted deletions are delivered by hand. Until then
    // the QPointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(extras.isNull());
    // Going to Extras and straight back makes a second container. The QPointer still refers to the
    // first one, so it turns null below while the window has a container again.
    window.tabSegmentChanged(3);
    window.tabSegmentChanged(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(container.isNull());
    EXPECT_NE(window.container(), nullptr);
    // The day changes while Cast/Crew is shown. In the log its panes get no second day line from
    // this; they are cleaned, and then Extras loads with the second day.
    window.setStripBoardDay(second);
    window.tabSegmentChanged(3);
    // Extras was shown three times and Cast/Crew twice, and each showing made its panes once; none
    // was kept for later use.
    EXPECT_EQ(made, (QMap<QString, int>{{"callSheetCastViewController", 2},
                                        {"callSheetParticipantsViewController", 2},
                                        {"callSheetExtrasViewController", 3}}));
    ASSERT_EQ(window.shownPanes().size(), 1u);
    EXPECT_EQ(window.shownPanes()[0]->stripBoardDay(), second);
    EXPECT_TRUE(window.shownPanes()[0]->isVisibleTo(&window));
    // Each showing loads the new panes and each leaving gives their records back first.
    EXPECT_EQ(log,
              QStringList(
                  {"callSheetExtrasViewController day", "callSheetExtrasViewController clean",
                   "callSheetParticipantsViewController day", "callSheetCastViewController day",
                   "callSheetParticipantsViewController clean", "callSheetCastViewController clean",
                   "callSheetExtrasViewController day", "callSheetExtrasViewController clean",
                   "callSheetParticipantsViewController day", "callSheetCastViewController day",
                   "callSheetParticipantsViewController clean", "callSheetCastViewController clean",
                   "callSheetExtrasViewController day"}));
}

TEST_F(CallSheetTabsWindowTest, UnbuiltPanesShowPlaceholdersAndProductionOpensOnTimes) {
    CallSheetEditorFixture fixture;
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(fixture.addDay(1, 1));
    window.tabSegmentChanged(4);
    ASSERT_EQ(window.shownPanes().size(), 1u);
    // The object name carries the identifier from the tab table, so the test can tell which pane
    // was asked for, whatever class it has.
    EXPECT_EQ(window.shownPanes()[0]->objectName(),
              QStringLiteral("callSheetElementsViewController"));
    window.selectProductionTab();
    EXPECT_EQ(window.selectedSegment(), kCallSheetProductionSegment);
    // Choosing "Production" starts at its first notes segment, the production times, and makes
    // that pane alone.
    EXPECT_EQ(window.selectedNotesSegment(), 0);
    ASSERT_EQ(window.shownPanes().size(), 1u);
    EXPECT_EQ(window.shownPanes()[0]->objectName(),
              QStringLiteral("productionTimesViewController"));
    // Notes segment 3 uses view 3, while segment 1 uses view 2; the number comes from the segment
    // table and is not the segment's own index.
    window.notesTabChanged(3);
    ASSERT_EQ(window.shownPanes().size(), 1u);
    EXPECT_EQ(window.shownPanes()[0]->usingViewFor(), 3);
}

TEST_F(CallSheetTabsWindowTest, OpeningNeverRegeneratesAndYesDoesAndReturnsToTheTab) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title) VALUES ('dept-grip', 'Grip')");
    // The day has no strips, so nothing on it calls for this department. A regeneration takes the
    // row away, which makes it a marker for whether one has run.
    fixture.file().execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
        "DepartmentUUID) VALUES ('stale', ?, 'dept-grip')",
        {day->key()});
    // Counts the marker while it is not flagged as deleted: 1 means that the call sheet was left
    // alone, 0 that it was built again.
    const char* live =
        "SELECT COUNT(*) FROM tblScheduledDepartment WHERE "
        "ScheduledDepartmentUUID = 'stale' AND DeletedFlag = 0";
    CallSheetViewController window(fixture.production(), nullptr);
    showOn(window, day);
    window.tabSegmentChanged(3);
    window.refreshCallSheet();
    // The question stands beside the refresh button (to its right, or to its left where the
    // window has no room on the right).
    QPushButton* refresh = window.button(QStringLiteral("cmdRefreshCallSheet"));
    ASSERT_NE(window.popover(), nullptr);
    // The popover's geometry is in screen coordinates, so the button's corner is mapped to them
    // before the two are compared.
    const QRect button(refresh->mapToGlobal(QPoint(0, 0)), refresh->size());
    const QRect question = window.popover()->geometry();
    // The two rectangles must not overlap sideways. The next check has the question's height span
    // the middle of the button, so the two together mean that it stands beside the button and not
    // above or below it.
    EXPECT_TRUE(question.left() > button.right() || question.right() < button.left());
    EXPECT_TRUE(question.top() <= button.center().y() && question.bottom() >= button.center().y());
    answerRefresh(window, 1);
    EXPECT_EQ(fixture.file().queryInteger(live), 1);
    // Closed without an answer, it changes nothing either.
    window.refreshCallSheet();
    ASSERT_NE(window.popover(), nullptr);
    // Closing the popover gives no button number, and the marker must still be there as after
    // "No".
    window.popover()->close();
    EXPECT_EQ(fixture.file().queryInteger(live), 1);
    window.refreshCallSheet();
    answerRefresh(window, 2);
    EXPECT_EQ(fixture.file().queryInteger(live), 0);
    // The refresh comes back to the tab it was asked from. The last log line shows that its pane
    // was loaded with the day again and so shows the new contents.
    EXPECT_EQ(window.selectedSegment(), 3);
    EXPECT_EQ(log.last(), QStringLiteral("callSheetExtrasViewController day"));
}

// A strip's tab changed from the keyboard or with the mouse wheel, as with a click, shows the tab
// the strip names and loads its panes once; the notes strip of "Production" likewise.
TEST_F(CallSheetTabsWindowTest, ATabChosenByKeyOrWheelLoadsItsPanesOnce) {
    // Each of these moves a tab bar one tab to the right through a real input event. The bar has
    // to have the focus before the arrow key is sent.
    const auto pressRight = [](QTabBar* bar) {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
    };
    const auto wheelDown = [](QTabBar* bar) {
        const QPointF at(bar->tabRect(bar->currentIndex()).center());
        // An angle of -120 is one notch of a common mouse wheel turned towards the user, which
        // moves the bar on by one tab.
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    };
    // Aims at the tab after the current one, so the bar must not already be on its last tab.
    const auto clickNext = [](QTabBar* bar) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->currentIndex() + 1).center());
    };
    const std::pair<const char*, std::function<void(QTabBar*)>> ways[] = {
        {"Right key", pressRight}, {"wheel", wheelDown}, {"click", clickNext}};
    for (const auto& [way, choose] : ways) {
        SCOPED_TRACE(way);
        CallSheetEditorFixture fixture;
        CallSheetViewController window(fixture.production(), nullptr);
        showOn(window, fixture.addDay(1, 1));
        // Starts on segment 2, so that one step to the right ends on Extras. The log is cleared
        // after it, leaving just the lines caused by the input.
        window.tabSegmentChanged(2);
        log.clear();
        choose(window.segTab());
        EXPECT_EQ(window.segTab()->currentIndex(), 3);
        EXPECT_EQ(window.selectedSegment(), 3);
        // One line for each pane: a change handled twice, once by the bar's signal and once by the
        // input, would show as repeated lines here.
        EXPECT_EQ(log, QStringList({"callSheetParticipantsViewController clean",
                                    "callSheetCastViewController clean",
                                    "callSheetExtrasViewController day"}));

        window.selectProductionTab();
        // The notes strip starts at segment 0, so one step leads to segment 1, whose pane uses
        // view 2.
        choose(window.segNotesTab());
        EXPECT_EQ(window.segNotesTab()->currentIndex(), 1);
        EXPECT_EQ(window.selectedNotesSegment(), 1);
        ASSERT_EQ(window.shownPanes().size(), 1u);
        EXPECT_EQ(window.shownPanes()[0]->usingViewFor(), 2);
    }
}

// A time field left empty on a day without that time holds no time, not an unreadable one: its
// editing ends without a word, and Refresh Call Sheet asks its question, where the invalid-time
// alert came up at the optional Next Day Call and took the click meant for Refresh.
TEST_F(CallSheetTabsWindowTest, AnEmptyTimeOfADayWithoutItIsNoTimeAndTheRefreshAsks) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    ASSERT_TRUE(day->nextDayCrewCallTime().isEmpty());
    // The next-day call and the rehearsal are empty from the start, while crew and shooting call
    // hold the default 08:00. Both kinds of empty field are therefore covered.
    for (QLineEdit* field : {window.tf2ndCallTime(), window.tfCrewCallTime(),
                             window.tfShootingCallTime(), window.tfRehearsalTime()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Emptied (a time the day had is taken off), then left empty once more.
        for (int pass = 0; pass < 2; ++pass) {
            field->setText(QString());
            window.timeFieldEditingEnded(field);
            EXPECT_EQ(window.popover(), nullptr);
            EXPECT_EQ(field->text(), QString());
        }
    }
    // Two bars with nothing around them mean that crew, shooting and rehearsal times are all empty
    // in the file.
    EXPECT_EQ(storedTimes(fixture, day->key()), QStringLiteral("||"));
    EXPECT_TRUE(day->nextDayCrewCallTime().isEmpty());
    window.refreshCallSheet();
    // The helper checks the title and the buttons, so an invalid-time alert in the popover slot
    // would fail here.
    answerRefresh(window, 2);
}

// A call time refused as typed is not put back under the stored one by a refresh (the typed time
// would be lost): the refresh points at the field again and waits until the field holds a time
// or nothing.
TEST_F(CallSheetTabsWindowTest, ARefreshWaitsWhileACallTimeHoldsAnUnreadableText) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(day);
    // The four fields are tried one at a time. Each is put right again at the end of its turn, so
    // the refresh has a single unreadable field to stop at.
    for (QLineEdit* field : {window.tfCrewCallTime(), window.tfShootingCallTime(),
                             window.tfRehearsalTime(), window.tf2ndCallTime()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString stored = field->text();
        // "25:99" has the look of a time but lies outside the hours and minutes of a day, so it
        // must be refused just like plain words.
        field->setText(QStringLiteral("25:99"));
        window.timeFieldEditingEnded(field);
        // Closes the alert from leaving the field. The one checked below is therefore a new one,
        // opened by the refresh.
        answer(window, 1);
        window.refreshCallSheet();
        ASSERT_NE(window.popover(), nullptr);
        auto* alert = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), QStringLiteral("You have entered an invalid time."));
        // The refresh must leave the typed text alone, so the user can still correct it.
        EXPECT_EQ(field->text(), QStringLiteral("25:99"));
        answer(window, 1);
        // The stored text is put back and its editing ended, which clears the refusal before the
        // next field is tried.
        field->setText(stored);
        window.timeFieldEditingEnded(field);
    }
    // An emptied time is no time, not an unreadable one: the question comes at once.
    window.tfRehearsalTime()->setText(QStringLiteral("  "));
    // The rehearsal field's editing is not ended here, so the refresh itself has to read the field
    // and take the blanks as empty.
    window.refreshCallSheet();
    ASSERT_NE(window.popover(), nullptr);
    auto* question = qobject_cast<AlertViewController*>(window.popover()->contentWidget());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), QStringLiteral("Refresh Call Sheet"));
    answerRefresh(window, 1);
}

// The department "Grip" scheduled on `day` with one special equipment item of `equipment`.
void addEquipmentItem(CallSheetEditorFixture& fixture, const kestrin::StripBoardDay& day,
                      const QString& item, const QString& equipment) {
    // The departments, equipment and scheduled department are inserted with OR IGNORE, so the
    // helper can be called several times in one test. The item itself is inserted plainly, so its
    // key must be new on each call.
    fixture.file().execute(
        "INSERT OR IGNORE INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) "
        "VALUES ('grip', 'Grip', 1, 0)");
    fixture.file().execute(
        "INSERT OR IGNORE INTO tblSpecialEquipment (SpecialEquipmentUUID, Title, "
        "OwnerDepartmentUUID, DeletedFlag) VALUES ('crane', 'Crane', '', 0), ('dolly', 'Dolly', "
        "'', 0), ('jib', 'Jib', '', 0)");
    // The key is made from the day's, so a day has one scheduled "Grip" however many items it
    // gets, while two days have one each.
    fixture.file().execute(
        "INSERT OR IGNORE INTO tblScheduledDepartment (ScheduledDepartmentUUID, "
        "StripBoardDayUUID, DepartmentUUID, DeletedFlag) VALUES (?, ?, 'grip', 0)",
        {QStringLiteral("grip-") + day.key(), day.key()});
    fixture.file().execute(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID, SortOrder, SpecialEquipmentUUID, Quantity, Source, LineItem, "
        "DeletedFlag) VALUES (?, ?, 1, ?, 1, 1, '', 0)",
        {item, QStringLiteral("grip-") + day.key(), equipment});
}

// These are positions in the tab table, where "Special Equipment" is the sixth label and
// "Header/Footer" the tenth. They have to change with the table's order.
constexpr int kSpecialEquipmentSegment = 5;
constexpr int kHeaderFooterSegment = 9;

// The equipment titles the special equipment pane shows, in row order.
QStringList shownEquipment(CallSheetViewController& window) {
    const std::vector<CallSheetPane*> panes = window.shownPanes();
    EXPECT_EQ(panes.size(), 1u);
    // With no pane, or one of another class, the result is null and the caller gets an empty list,
    // so a comparison fails and nothing is dereferenced.
    auto* pane = panes.empty() ? nullptr : qobject_cast<CallSheetDepartmentalItemsPane*>(panes[0]);
    QStringList titles;
    if (!pane) {
        return titles;
    }
    for (int row = 0; row < pane->rows()->count(); ++row) {
        // The rows mix department headings with items; the headings are passed over so that the
        // titles alone are compared.
        if (!pane->rows()->isDepartment(row)) {
            titles << pane->model()->data(pane->model()->index(row), Qt::DisplayRole).toString();
        }
    }
    return titles;
}

TEST(CallSheetTabPanesTest, APaneLoadedAgainShowsTheDayChosenWhileItsTabWasAway) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr first = fixture.addDay(1, 1);
    const kestrin::StripBoardDayPtr second = fixture.addDay(2, 2);
    addEquipmentItem(fixture, *first, QStringLiteral("crane-1"), QStringLiteral("crane"));
    addEquipmentItem(fixture, *second, QStringLiteral("dolly-2"), QStringLiteral("dolly"));
    CallSheetViewController window(fixture.production(), nullptr);
    showOn(window, first);
    clickTab(window, kSpecialEquipmentSegment);
    ASSERT_EQ(shownEquipment(window), QStringList({"Crane"}));
    // The pane is watched through a QPointer, since it must live until the posted deletion and be
    // gone after it.
    const QPointer<CallSheetPane> pane = window.shownPanes()[0];

    clickTab(window, kHeaderFooterSegment);
    // The pane left gives its rows back and goes.
    auto* left = qobject_cast<CallSheetDepartmentalItemsPane*>(pane.data());
    ASSERT_NE(left, nullptr);
    // The rows are given back when the tab is left, before the pane is destroyed, so the pane
    // holds no records while it waits to be deleted.
    EXPECT_EQ(left->rows()->count(), 0);
    EXPECT_FALSE(left->isVisibleTo(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pane.isNull());
    // The day changes while the equipment pane does not exist. When the tab is chosen again, its
    // new pane has to take the window's present day and not the one it was last shown with.
    window.setStripBoardDay(second);
    clickTab(window, kSpecialEquipmentSegment);
    EXPECT_EQ(shownEquipment(window), QStringList({"Dolly"}));
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("callsheet_editor/pane_loaded_again"));
    // The picture is read for its text, so a row of the old day still painted in the window would
    // be found even if the model were right.
    EXPECT_TRUE(shot.shows(QStringLiteral("Dolly")));
    EXPECT_FALSE(shot.shows(QStringLiteral("Crane")));
}

// The header note field of the shown header and footer pane.
QLineEdit* headerNoteField(CallSheetViewController& window) {
    const std::vector<CallSheetPane*> panes = window.shownPanes();
    auto* pane = panes.empty() ? nullptr : qobject_cast<CallSheetHeaderFooterPane*>(panes[0]);
    // Takes the first line edit among the pane's children as the header note, and null if there is
    // none. A line edit placed before it in the pane would be picked up instead.
    return pane ? pane->findChildren<QLineEdit*>().value(0) : nullptr;
}

TEST(CallSheetTabPanesTest, EditsMadeOnOtherTabsShowWhenATabComesBack) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    addEquipmentItem(fixture, *day, QStringLiteral("crane-1"), QStringLiteral("crane"));
    CallSheetViewController window(fixture.production(), nullptr);
    showOn(window, day);

    // On the header and footer tab the user types the header note.
    window.tabSegmentChanged(kHeaderFooterSegment);
    QLineEdit* headerNote = headerNoteField(window);
    ASSERT_NE(headerNote, nullptr);
    headerNote->setText(QStringLiteral("Quiet on set"));
    // setText() does not emit editingFinished, so the signal is sent by hand to have the note
    // stored as when the user leaves the field.
    Q_EMIT headerNote->editingFinished();

    // On the special equipment tab an item is deleted through the pane.
    window.tabSegmentChanged(kSpecialEquipmentSegment);
    auto* equipment = qobject_cast<CallSheetDepartmentalItemsPane*>(window.shownPanes()[0]);
    ASSERT_EQ(shownEquipment(window), QStringList({"Crane"}));
    // Row 0 is the "Grip" heading, so the crane is on row 1.
    equipment->table()->setCurrentIndex(equipment->model()->index(1));
    equipment->deleteSelected();
    ASSERT_NE(equipment->popover(), nullptr);
    auto* question = qobject_cast<AlertViewController*>(equipment->popover()->contentWidget());
    ASSERT_NE(question, nullptr);
    // The deletion waits for the answer "Yes", button 2; deleteSelected() alone just asks.
    question->alertPanelButtonClicked(2);
    EXPECT_TRUE(shownEquipment(window).isEmpty());

    // While that tab is away, the day gets another item from elsewhere.
    window.tabSegmentChanged(kHeaderFooterSegment);
    // Leaving and coming back made a new pane, so the field is looked up again. The pointer taken
    // at the start belongs to a pane that has been torn down.
    ASSERT_NE(headerNoteField(window), nullptr);
    EXPECT_EQ(headerNoteField(window)->text(), QStringLiteral("Quiet on set"));
    // The item is written straight to the file with nothing announced, so it can show below only
    // because the tab reads its rows again.
    addEquipmentItem(fixture, *day, QStringLiteral("jib-1"), QStringLiteral("jib"));
    window.tabSegmentChanged(kSpecialEquipmentSegment);
    EXPECT_EQ(shownEquipment(window), QStringList({"Jib"}));
    window.tabSegmentChanged(kHeaderFooterSegment);
    EXPECT_EQ(headerNoteField(window)->text(), QStringLiteral("Quiet on set"));
    // The note is also read from the file, since the field alone could show a text that was not
    // stored.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT CallSheetHeaderNote FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                  {day->key()}),
              QStringLiteral("Quiet on set"));
}

TEST(CallSheetTabPanesTest, ACopyFromTheDayBeforeShowsInThePaneShown) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr first = fixture.addDay(1, 1);
    const kestrin::StripBoardDayPtr second = fixture.addDay(2, 2);
    // The values are stored on the first day. The second has none of them, which the empty weather
    // field below confirms before the copy.
    EXPECT_TRUE(first->setWeatherNotes(QStringLiteral("Rain")));
    first->setTemperatureHigh(12);
    ASSERT_TRUE(first->save());
    CallSheetViewController window(fixture.production(), nullptr);
    showOn(window, second);
    clickTab(window, kHeaderFooterSegment);
    auto* pane = qobject_cast<CallSheetHeaderFooterPane*>(window.shownPanes()[0]);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->tfWeatherNote()->text(), QString());

    // The sheet is given the window as its parent and is not shown; its ticks are set by the test
    // and the window is told to proceed, as the sheet's button would have it do.
    auto* sheet = new CopyFromCallSheetDayViewController(&window);
    CallSheetCopyChoice ticks;
    ticks.headerInformation = true;
    sheet->tick(ticks);
    window.copyFromCallSheetDayViewWantsToProceed(sheet);
    // The pane shown again shows the copied value, so leaving its field later writes that value,
    // not the old one.
    pane = qobject_cast<CallSheetHeaderFooterPane*>(window.shownPanes()[0]);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->tfWeatherNote()->text(), QStringLiteral("Rain"));
    EXPECT_EQ(pane->tfHighTemperature()->text(), QStringLiteral("12"));
    // Ending the editing writes the field's text to the day. A pane still showing the empty note
    // would wipe out the copied "Rain" at this point.
    Q_EMIT pane->tfWeatherNote()->editingFinished();
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT WeatherNotes FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                  {second->key()}),
              QStringLiteral("Rain"));
}

// A note of `type` on the day, its text "Note <key>".
void addDayNote(CallSheetEditorFixture& fixture, const kestrin::StripBoardDay& day,
                const QString& key, int type) {
    // A note takes two rows: one places it on the day with its type, the other holds its text.
    // They are joined by the key "n-" and the note's key, so "scene" has its text under "n-scene".
    fixture.file().execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, CallSheetNoteType, "
        "EntityUUID, SortOrder, NoteUUID, DeletedFlag, IncludeOnCallSheetFlag) VALUES (?, ?, ?, "
        "'', 1, ?, 0, 1)",
        {key, day.key(), QString::number(type), QStringLiteral("n-") + key});
    fixture.file().execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, DeletedFlag, BackgroundColor, "
        "TextColor) VALUES (?, ?, ?, 0, '255|255|200|255', '0|0|128|255')",
        {QStringLiteral("n-") + key, day.key(), QStringLiteral("Note ") + key});
}

// The notes the shown notes pane lists.
QStringList shownNoteKeys(CallSheetViewController& window) {
    QStringList keys;
    const std::vector<CallSheetPane*> panes = window.shownPanes();
    // A pane of another class, or more than one pane, gives an empty list. The list inside the
    // pane is checked as well, before its notes are read.
    auto* pane = panes.size() == 1 ? dynamic_cast<CallSheetNotesPane*>(panes[0]) : nullptr;
    if (pane && pane->noteList()) {
        for (const auto& note : pane->noteList()->list().notes()) {
            keys << note->callSheetNoteUUID();
        }
    }
    return keys;
}

// Two notes segments share an area: choosing one tears the other's pane down and shows a new
// pane of the chosen one.
TEST(CallSheetTabPanesTest, NotesSegmentsSharingAnAreaShowOnlyTheChosenOnesPane) {
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    // Type 5 belongs to notes segment 1 and type 6 to segment 3. One note of each is added, so a
    // pane that did not filter by type would list both.
    addDayNote(fixture, *day, QStringLiteral("production"), 5);
    addDayNote(fixture, *day, QStringLiteral("scene"), 6);
    CallSheetViewController window(fixture.production(), nullptr);
    showOn(window, day);
    window.selectProductionTab();
    window.notesTabChanged(1);
    ASSERT_EQ(shownNoteKeys(window), QStringList({"production"}));
    const QPointer<CallSheetPane> production = window.shownPanes()[0];
    window.notesTabChanged(3);
    ASSERT_EQ(shownNoteKeys(window), QStringList({"scene"}));
    const QPointer<CallSheetPane> script = window.shownPanes()[0];
    // Both panes still exist here, as the posted deletion has not run. Their addresses therefore
    // differ only if a second pane was really made.
    EXPECT_NE(script, production);
    EXPECT_TRUE(script->isVisibleTo(&window));
    ASSERT_TRUE(production);
    EXPECT_FALSE(production->isVisibleTo(&window));
    // The pane left holds none of its notes, and goes.
    EXPECT_TRUE(
        dynamic_cast<CallSheetNotesPane*>(production.data())->noteList()->list().notes().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(production.isNull());
    // Leaves "Production" as a whole and comes back to its first segment before choosing segment
    // 1, so the notes pane is made anew by another path than a switch between segments.
    window.tabSegmentChanged(kHeaderFooterSegment);
    window.selectProductionTab();
    window.notesTabChanged(1);
    EXPECT_EQ(shownNoteKeys(window), QStringList({"production"}));
    EXPECT_TRUE(window.shownPanes()[0]->isVisibleTo(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(script.isNull());
}

TEST(CallSheetVersionsWindowTest, VersionsListOldestFirstAndTheDeleteQuestionKeepsItsVersion) {
    test::TempFolder folder;
    // The settings are sent to a file in the temporary folder, so the test neither reads nor
    // changes those of the user. The override is taken off at the end, while the folder still
    // exists.
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    // The later version is added first, so the list shows the right order only if it sorts by time
    // and not by insertion.
    const QString nine = fixture.addVersion(day->key(), QStringLiteral("03/04/2025 09:00:00"));
    const QString half = fixture.addVersion(day->key(), QStringLiteral("03/04/2025 07:30:00"));
    // The 09:00 version has an approval and a PDF; the file is published, so deletes are logged.
    fixture.file().execute(
        "INSERT INTO tblAttachment (AttachmentUUID, FileName) VALUES ('pdf', "
        "'Day 1.pdf')");
    fixture.file().execute("UPDATE tblCallSheet SET AttachmentUUID = 'pdf' WHERE CallSheetUUID = ?",
                           {nine});
    fixture.file().execute(
        "INSERT INTO tblCallSheetApproval (CallSheetApprovalUUID, "
        "CallSheetUUID, ParticipantUUID) VALUES ('approval', ?, 'someone')",
        {nine});
    fixture.production().setPublishedDate(QStringLiteral("01/09/2020"));
    {
        CallSheetViewController window(fixture.production(), nullptr);
        window.setStripBoardDay(day);
        ASSERT_EQ(window.versionsModel().rowCount(), 2);
        EXPECT_EQ(window.versionsModel().callSheetAt(0)->key(), half);
        // Without a selected row there is no version to delete, so the button is hidden until one
        // is chosen.
        EXPECT_FALSE(shown(window, "cmdDeleteVersion"));
        window.tvVersions()->setCurrentIndex(window.versionsModel().index(1));
        EXPECT_TRUE(shown(window, "cmdDeleteVersion"));
        window.deleteVersion();
        // The selection moves before the answer: the version asked about goes.
        window.tvVersions()->setCurrentIndex(window.versionsModel().index(0));
        answer(window, 2);
        ASSERT_EQ(window.versionsModel().rowCount(), 1);
        EXPECT_EQ(window.versionsModel().callSheetAt(0)->key(), half);
        // The row stays in the file with its flag set, which is why the counts of versions in
        // these tests filter on DeletedFlag = 0.
        EXPECT_EQ(fixture.file().queryInteger(
                      "SELECT DeletedFlag FROM tblCallSheet WHERE CallSheetUUID = ?", {nine}),
                  1);
        // Each table has a single row here, so the two flags add up to 2 only if both the PDF and
        // the approval went with their version.
        EXPECT_EQ(fixture.file().queryInteger("SELECT (SELECT DeletedFlag FROM tblAttachment) + "
                                              "(SELECT DeletedFlag FROM tblCallSheetApproval)"),
                  2);
        // One group key across the logged deletions ties the version, its attachment and its
        // approval together as one deletion.
        EXPECT_EQ(fixture.file().queryInteger(
                      "SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
                  1);
        // Without the application or hooks for the version sheet, add inserts nothing.
        window.addVersion();
        EXPECT_EQ(window.versionsModel().rowCount(), 1);
    }
    EXPECT_EQ(
        fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheet WHERE DeletedFlag = 0"), 1);
    kestrin::UserDefaults::setPathOverride(QString());
}

TEST(CallSheetVersionsWindowTest, ANewVersionTakesTheColourOfItsPlaceAndCancelTakesItBack) {
    test::TempFolder folder;
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    // The list is kept by the test and handed to each call, as the place of a new version is
    // counted from it.
    kestrin::RecordList<kestrin::CallSheet> list;
    ASSERT_TRUE(CallSheetVersions::addVersion(fixture.production(), list, day->key()));
    ASSERT_TRUE(CallSheetVersions::addVersion(fixture.production(), list, day->key()));
    const kestrin::CallSheetPtr third =
        CallSheetVersions::addVersion(fixture.production(), list, day->key());
    ASSERT_TRUE(third);
    // No colour has been remembered for the third place yet, so the version takes white, and that
    // white is remembered under the place's own key.
    EXPECT_EQ(third->versionColor(), QStringLiteral("255|255|255|255"));
    EXPECT_EQ(
        kestrin::UserDefaults::standard().stringForKey(QStringLiteral("TRCallSheetVersionColor3")),
        QStringLiteral("255|255|255|255"));
    // Changes the remembered colour by hand. The version added at the third place after the cancel
    // must take it, which shows that the setting is read each time.
    kestrin::UserDefaults::standard().setString(QStringLiteral("TRCallSheetVersionColor3"),
                                                QStringLiteral("255|0|0|255"));
    // The third version is taken out of the list, so the next one added stands at place 3 again
    // and not at 4.
    EXPECT_EQ(CallSheetVersions::cancelNewVersion(fixture.production(), list, third), 2);
    EXPECT_EQ(list.size(), 2u);
    const kestrin::CallSheetPtr red =
        CallSheetVersions::addVersion(fixture.production(), list, day->key());
    EXPECT_EQ(red->versionColor(), QStringLiteral("255|0|0|255"));
    // The cancelled version does not count: of the four that were added, three are live.
    EXPECT_EQ(
        fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheet WHERE DeletedFlag = 0"), 3);
    // The list was filled outside a window, so the test gives its records back itself before the
    // production goes.
    kestrin::releaseRecords(fixture.production(), list, false);
    kestrin::UserDefaults::setPathOverride(QString());
}

TEST(CallSheetVersionsWindowTest, AddOpensTheVersionSheetAndCancelTakesTheNewVersionBack) {
    test::TempFolder folder;
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    const QString kept = fixture.addVersion(day->key(), QStringLiteral("03/04/2025 07:30:00"));
    {
        CallSheetViewController window(fixture.production(), nullptr);
        // A set of hooks, even an empty one, is enough for the version sheet to open without the
        // application. Without it addVersion() inserts nothing.
        window.setVersionSheetHooks({});
        window.setStripBoardDay(day);
        window.addVersion();
        ASSERT_EQ(window.versionsModel().rowCount(), 2);
        ASSERT_NE(window.versionSheet(), nullptr);
        EXPECT_TRUE(window.versionSheet()->cancelButton()->isVisibleTo(window.versionSheet()));
        // The new version is in the file as soon as the sheet opens and not when it closes, which
        // is why cancelling has to take it out again.
        EXPECT_EQ(
            fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheet WHERE DeletedFlag = 0"),
            2);
        window.versionSheet()->cancelButton()->click();
        ASSERT_EQ(window.versionsModel().rowCount(), 1);
        // The version left must be the one that was there before, so the cancel removed the new
        // one and not merely the last or first row.
        EXPECT_EQ(window.versionsModel().callSheetAt(0)->key(), kept);
        EXPECT_EQ(
            fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheet WHERE DeletedFlag = 0"),
            1);
        // Editing an existing version opens the sheet without a cancel that deletes it.
        window.editVersion(0);
        ASSERT_NE(window.versionSheet(), nullptr);
        EXPECT_FALSE(window.versionSheet()->cancelButton()->isVisibleTo(window.versionSheet()));
    }
    EXPECT_EQ(
        fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheet WHERE DeletedFlag = 0"), 1);
    kestrin::UserDefaults::setPathOverride(QString());
}

// A colour picked in a version opened from its row colours that version alone: the colour
// remembered for its place, which the next version added there takes, stays as it was.
TEST(CallSheetVersionsWindowTest, AColourPickedInAReopenedVersionIsRememberedForNoPlace) {
    test::TempFolder folder;
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.addVersion(day->key(), QStringLiteral("03/04/2025 07:30:00"));
    fixture.addVersion(day->key(), QStringLiteral("03/04/2025 08:30:00"));
    // The colour is set after the two versions are there, so what the test later compares is this
    // blue and not a value left by adding them.
    defaults.setString(QStringLiteral("TRCallSheetVersionColor2"), QStringLiteral("0|0|255|255"));
    {
        CallSheetViewController window(fixture.production(), nullptr);
        window.setVersionSheetHooks({});
        window.setStripBoardDay(day);
        // Row 1 is the second version, whose place has the key ending in 2; a colour remembered by
        // mistake would overwrite the blue set above.
        window.editVersion(1);
        ASSERT_NE(window.versionSheet(), nullptr);
        window.versionSheet()->setVersionColor(QColor(255, 0, 0));
        // The colour is written as red, green, blue and alpha with bars between them, so pure red
        // becomes "255|0|0|255".
        EXPECT_EQ(window.versionsModel().callSheetAt(1)->versionColor(),
                  QStringLiteral("255|0|0|255"));
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("TRCallSheetVersionColor2")),
                  QStringLiteral("0|0|255|255"));
    }
    kestrin::UserDefaults::setPathOverride(QString());
}

TEST(CallSheetVersionsWindowTest, ANewVersionIsNamedInTheListAsSoonAsItsSheetSavesTheName) {
    test::TempFolder folder;
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    {
        CallSheetViewController window(fixture.production(), nullptr);
        window.setVersionSheetHooks({});
        window.setStripBoardDay(day);
        window.addVersion();
        ASSERT_NE(window.versionSheet(), nullptr);
        QLineEdit* name = window.versionSheet()->versionField();
        name->setText(QStringLiteral("WHITE"));
        // The name is stored when the field's editing ends; setText() alone does not emit the
        // signal.
        Q_EMIT name->editingFinished();
        // The sheet is still open; the row names its version.
        auto* cell = dynamic_cast<CallSheetVersionCellView*>(
            window.tvVersions()->indexWidget(window.versionsModel().index(0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lblVersion()->text(), QStringLiteral("WHITE"));
    }
    kestrin::UserDefaults::setPathOverride(QString());
}

TEST(CallSheetVersionsWindowTest, TheVersionsModelHoldsThroughADeleteAndAnotherDay) {
    test::TempFolder folder;
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    const kestrin::StripBoardDayPtr other = fixture.addDay(2, 2);
    fixture.addVersion(day->key(), QStringLiteral("03/04/2025 09:00:00"));
    fixture.addVersion(day->key(), QStringLiteral("03/04/2025 07:30:00"));
    fixture.addVersion(other->key(), QStringLiteral("03/05/2025 07:30:00"));
    {
        CallSheetViewController window(fixture.production(), nullptr);
        window.setStripBoardDay(day);
        ASSERT_EQ(window.versionsModel().rowCount(), 2);
        // The model is watched through both a single removal and a change to another day's list,
        // two ways in which its rows can go out of step with its announcements.
        test::checkModelThrough(&window.versionsModel(), [&] {
            window.tvVersions()->setCurrentIndex(window.versionsModel().index(1));
            window.deleteVersion();
            answer(window, 2);
            EXPECT_EQ(window.versionsModel().rowCount(), 1);
            // The other day also has one version, so the row count is 1 before and after this call
            // though the rows belong to different days.
            window.setStripBoardDay(other);
        });
        EXPECT_EQ(window.versionsModel().rowCount(), 1);
    }
    kestrin::UserDefaults::setPathOverride(QString());
}

// Each version row shows one text, its cell's label (the version's label, empty for a version
// without one), over the version's colour, and is as high as its cell's buttons.
TEST(CallSheetVersionsWindowTest, EachVersionRowShowsOneLabelOverItsColour) {
    test::TempFolder folder;
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    const QString labelled = fixture.addVersion(day->key(), QStringLiteral("12/17/2026 18:47:00"));
    fixture.addVersion(day->key(), QStringLiteral("12/18/2026 07:05:00"));
    // Just one version is given a label and a colour. The other keeps an empty label and white, so
    // both cases are seen side by side.
    fixture.file().execute(
        "UPDATE tblCallSheet SET Version = 'V1 WHITE 12/17/26, 18:47', VersionColor = "
        "'255|230|240|255' WHERE CallSheetUUID = ?",
        {labelled});
    {
        CallSheetViewController window(fixture.production(), nullptr);
        window.resize(1100, 800);
        window.setStripBoardDay(day);
        window.show();
        QListView* list = window.tvVersions();
        ASSERT_TRUE(test::waitFor([&] { return list->isVisible(); }));
        ASSERT_EQ(window.versionsModel().rowCount(), 2);
        const QStringList labels{QStringLiteral("V1 WHITE 12/17/26, 18:47"), QString()};
        for (int row = 0; row < 2; ++row) {
            CallSheetVersionCellView* cell = window.versionCell(row);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->lblVersion()->text(), labels[row]);
            const QRect rect = list->visualRect(window.versionsModel().index(row));
            // A row lower than its cell would cut off the cell's buttons, so the row's rectangle
            // is measured against the cell's size hint.
            EXPECT_GE(rect.height(), cell->sizeHint().height()) << row;
        }
        const test::Screenshot shot =
            test::saveScreenshot(list, QStringLiteral("callsheet_editor/versions_list"));
        EXPECT_TRUE(shot.shows(labels[0]));

        // Without its cells, the list paints each row in its version's colour alone: no text
        // lies under the cells' labels.
        for (int row = 0; row < 2; ++row) {
            // The cells cover the rows, so they are hidden to bring what the list itself paints
            // into the picture.
            window.versionCell(row)->hide();
        }
        const QImage rows = list->viewport()->grab().toImage();
        const QColor colours[] = {QColor(255, 230, 240), QColor(Qt::white)};
        for (int row = 0; row < 2; ++row) {
            const QRect rect = list->visualRect(window.versionsModel().index(row));
            int other = 0;
            // Both ends are included because QRect::bottom() and right() are the last pixels
            // inside the rectangle.
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    // Counts the pixels that differ from the version's colour. A single one, such
                    // as from a text or a selection frame, makes the check for 0 fail.
                    other += QColor(rows.pixel(x, y)) != colours[row] ? 1 : 0;
                }
            }
            EXPECT_EQ(other, 0) << row;
        }
    }
    kestrin::UserDefaults::setPathOverride(QString());
}

}  // namespace
}  // namespace tarvo
