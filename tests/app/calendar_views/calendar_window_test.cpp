// Tests of the calendar window offscreen on a real file: a phase selected shows the first unit's
// periods and blocked dates, a weekday box writes its period at once, deleting a period through
// the confirmation, another user's hidden controls, a saved phase leaving the later phases where
// they are, units made or retitled elsewhere, the stripboard window's requests, and a
// screenshot with a unit shown.

#include "app/calendar_views/calendar_window.h"
#include "app/calendar_views/blocked_date_sheet.h"
#include "app/calendar_views/calendar_phase_sheet.h"
#include "app/calendar_views/calendar_requests.h"
#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/calendars_window.h"
#include "app/calendar_views/working_days_period_sheet.h"
#include "app/crew_views/select_unit_view_controller.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "calendar_views_fixture.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/unit_addition.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"
#include "support/event_waiting.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

// Clicks the edit button of the table's row, in the table's last column.
void clickEditButton(QTableView* table, int row) {
    const QModelIndex cell = table->model()->index(row, table->model()->columnCount() - 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      RowButtonDelegate::buttonRect(table->visualRect(cell)).center());
}

// The sheet of type S shown over the application's windows; null for none.
template <class S>
S* shownSheet() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            if (auto* sheet = window->findChild<S*>()) {
                return sheet;
            }
        }
    }
    return nullptr;
}

// The alert of that name shown anywhere in the application; null for none.
AlertViewController* shownAlert(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* alert = qobject_cast<AlertViewController*>(widget);
        if (alert && alert->alertName() == name && alert->isVisible()) {
            return alert;
        }
    }
    return nullptr;
}

class CalendarWindowTest : public ::testing::Test {
protected:
    CalendarWindowTest() {
        const QString phase = f.fixturePhaseUUID();
        main = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/03/2025"),
                           QStringLiteral("03/16/2025"), true);
        later = f.addPeriod(phase, f.mainUnitUUID, QStringLiteral("03/17/2025"),
                            QStringLiteral("03/31/2025"), false, 0x7E);
        f.block(main, QStringLiteral("03/12/2025"));
    }

    std::unique_ptr<CalendarWindow> open() {
        auto window = std::make_unique<CalendarWindow>(f.production(), nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setRouteArguments({{QString::fromLatin1(kCalendarUUIDArgument), f.calendarUUID}});
        window->show();
        window->refreshView();
        QApplication::processEvents();
        return window;
    }

    CalendarViewsFixture f;
    QString main;
    QString later;
};

TEST_F(CalendarWindowTest, ASelectedPhaseShowsTheFirstUnitsSettings) {
    auto window = open();
    EXPECT_EQ(window->tfTitle()->text(), QStringLiteral("Shooting"));
    EXPECT_FALSE(window->bxUnit()->isVisible());
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    EXPECT_TRUE(window->bxUnit()->isVisible());
    EXPECT_TRUE(window->bxUnitCalendar()->isVisible());
    EXPECT_EQ(window->tvWorkingDays()->model()->rowCount(), 2);
    EXPECT_EQ(window->tvBlockedDays()->model()->rowCount(), 1);
    EXPECT_TRUE(window->cmdAddUnitCalendar()->isVisible());
    EXPECT_FALSE(window->cmdDeleteUnitCalendar()->isVisible());

    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("calendar_views/calendar_editor_unit"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Shooting")));

    // Friday off in the main period: written at once.
    auto* periods = qobject_cast<QStandardItemModel*>(window->tvWorkingDays()->model());
    ASSERT_TRUE(periods);
    periods->item(0, 2 + 5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(
        f.integer("SELECT FridayFlag FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {main}), 0);

    // The later period can be deleted: its days go to the main period.
    const QString laterEnd = f.text(
        "SELECT substr(ToDate, 1, 10) FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {later});
    window->tvWorkingDays()->selectRow(1);
    QApplication::processEvents();
    EXPECT_TRUE(window->cmdDeleteUnitCalendar()->isVisible());
    window->cmdDeleteUnitCalendar()->click();
    auto* alert = window->findChild<AlertViewController*>();
    if (!alert) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            alert = alert ? alert : top->findChild<AlertViewController*>();
        }
    }
    ASSERT_TRUE(alert);
    alert->button(2)->click();
    EXPECT_EQ(window->tvWorkingDays()->model()->rowCount(), 1);
    // The boards of the calendar are renumbered after the delete, which may stretch the last
    // period further; never shorter than the deleted period's end.
    EXPECT_GE(f.text("SELECT substr(ToDate, 1, 10) FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
                     {main})
                  .toStdString(),
              laterEnd.toStdString());
}

// The phase, period and blocked-date rows each open their editor on the row's record from their
// edit button.
TEST_F(CalendarWindowTest, EachRowsEditButtonOpensItsEditor) {
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    for (QTableView* table :
         {window->tvPhases(), window->tvWorkingDays(), window->tvBlockedDays()}) {
        EXPECT_FALSE(table->isColumnHidden(table->model()->columnCount() - 1));
    }
    clickEditButton(window->tvPhases(), 0);
    auto* phase = shownSheet<CalendarPhaseSheet>();
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->form().duration(), window->editor().calendarPhases().front()->durationDays());
    SheetHost::dismissSheet(phase);
    QApplication::processEvents();

    clickEditButton(window->tvWorkingDays(), 1);
    auto* period = shownSheet<WorkingDaysPeriodSheet>();
    ASSERT_TRUE(period);
    EXPECT_EQ(period->dpFrom()->date(), QDate(2025, 3, 17));
    SheetHost::dismissSheet(period);
    QApplication::processEvents();

    clickEditButton(window->tvBlockedDays(), 0);
    auto* blocked = shownSheet<BlockedDateSheet>();
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->dpFirstDay()->date(), QDate(2025, 3, 12));
    SheetHost::dismissSheet(blocked);
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("calendar_views/calendar_edit_buttons"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Shooting")));
}

TEST_F(CalendarWindowTest, AnotherUserCannotEditTheCalendarOrItsUnits) {
    f.signInAs(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine")));
    auto window = open();
    // Neither field can be edited or selected: no click reaches them (the window's child under
    // the pointer is not the field) and no key, as neither takes the focus. Their text reads as
    // the owner's does, not greyed out.
    for (QLineEdit* field : {window->tfTitle(), window->tfDescription()}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_TRUE(field->isEnabled());
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        const QPoint inside = field->mapTo(window.get(), QPoint(12, field->height() / 2));
        EXPECT_NE(window->childAt(inside), field);
    }
    EXPECT_EQ(window->tfTitle()->text(), QStringLiteral("Shooting"));
    const test::Screenshot shot = test::saveScreenshot(
        window.get(), QStringLiteral("calendar_views/calendar_editor_other_user"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Shooting")));
    EXPECT_FALSE(window->cmdAddPhase()->isVisible());
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    EXPECT_FALSE(window->cmdAddUnitCalendar()->isVisible());
    EXPECT_FALSE(window->cmdAddBlockedDay()->isVisible());
    EXPECT_FALSE(window->cmdCopyUnit()->isVisible());
    // No row offers its edit button, and a click where it would stand opens nothing.
    for (QTableView* table :
         {window->tvPhases(), window->tvWorkingDays(), window->tvBlockedDays()}) {
        EXPECT_TRUE(table->isColumnHidden(table->model()->columnCount() - 1));
    }
    const QRect row = window->tvPhases()->visualRect(window->tvPhases()->model()->index(0, 0));
    QTest::mouseClick(window->tvPhases()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(window->tvPhases()->viewport()->width() - 20, row.center().y()));
    EXPECT_EQ(shownSheet<CalendarPhaseSheet>(), nullptr);
    // The active box flips back.
    window->chkActive()->click();
    EXPECT_TRUE(window->chkActive()->isChecked());
    EXPECT_EQ(
        f.integer("SELECT ActiveFlag FROM tblCalendar WHERE CalendarUUID = ?", {f.calendarUUID}),
        1);
}

TEST_F(CalendarWindowTest, TheSheetsHandBackWhatTheEditorWrites) {
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();

    // Three days blocked at once, listed in date order after the one there.
    auto* blocked = qobject_cast<BlockedDateSheet*>(window->openBlockedDateSheet(nullptr));
    ASSERT_TRUE(blocked);
    blocked->tfDescription()->setText(QStringLiteral("Holidays"));
    blocked->dpFirstDay()->setDate(QDate(2025, 3, 24));
    blocked->dpLastDay()->setDate(QDate(2025, 3, 26));
    blocked->save();
    EXPECT_EQ(window->tvBlockedDays()->model()->rowCount(), 4);
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblCalendarDateBlocked WHERE UnitCalendarUUID = ? "
                        "AND Description = 'Holidays' AND DeletedFlag = 0",
                        {main}),
              3);

    // The phase sheet counts again a quarter of a second after a new start date.
    auto* phase = qobject_cast<CalendarPhaseSheet*>(
        window->openPhaseSheet(window->editor().calendarPhases().front()));
    ASSERT_TRUE(phase);
    phase->dpStartDate()->setDate(QDate(2025, 3, 10));
    EXPECT_TRUE(phase->recalculation().isActive());
    test::waitFor([phase] { return !phase->recalculation().isActive(); });
    EXPECT_EQ(phase->form().startDate(), QDate(2025, 3, 10));
    EXPECT_EQ(phase->form().duration(), 20);
    EXPECT_GE(phase->form().totalDays(), 20);
    const QDate end = phase->form().endDate();
    phase->save();
    EXPECT_EQ(f.text("SELECT substr(StartDate, 1, 10) FROM tblCalendarPhase WHERE "
                     "CalendarPhaseUUID = ?",
                     {f.fixturePhaseUUID()}),
              QStringLiteral("2025-03-10"));
    // The shown unit's periods moved with the start and the last one ends on the phase's last day.
    EXPECT_EQ(f.text("SELECT substr(FromDate, 1, 10) FROM tblUnitCalendar WHERE "
                     "UnitCalendarUUID = ?",
                     {main}),
              QStringLiteral("2025-03-10"));
    EXPECT_EQ(f.text("SELECT substr(ToDate, 1, 10) FROM tblUnitCalendar WHERE "
                     "UnitCalendarUUID = ?",
                     {later}),
              end.toString(QStringLiteral("yyyy-MM-dd")));
}

TEST(BlockedDateSheetTest, TheEntireDayBoxRulesTheTimesAndTheirPickers) {
    auto edited = std::make_shared<kestrin::CalendarDateBlocked>();
    edited->setCalendarDateBlockedUUID(QStringLiteral("blocked-1"));
    ASSERT_TRUE(edited->setBlockedDate(QStringLiteral("03/05/2026")));
    edited->setDescription(QStringLiteral("Meeting"));
    BlockedDateSheet sheet(edited);
    // Both times empty: the box is on and the pickers are off.
    EXPECT_TRUE(sheet.chkEntireDay()->isChecked());
    EXPECT_FALSE(sheet.cmdSelectFromTime()->isEnabled());
    sheet.chkEntireDay()->click();
    EXPECT_TRUE(sheet.cmdSelectFromTime()->isEnabled());
    EXPECT_TRUE(sheet.tfFromTime()->text().isEmpty());

    kestrin::RecordList<kestrin::CalendarDateBlocked> handed;
    sheet.saved = [&handed](const kestrin::RecordList<kestrin::CalendarDateBlocked>& dates) {
        handed = dates;
    };
    sheet.tfFromTime()->setText(SelectTimeViewController::shortTimeString(QTime(9, 0)));
    sheet.save();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed.front()->fromTime(), QStringLiteral("09:00:00"));
    EXPECT_TRUE(handed.front()->toTime().isEmpty());
    EXPECT_EQ(BlockedDateForm::timeText(*handed.front()),
              QStringLiteral("From %1 to end of day")
                  .arg(SelectTimeViewController::shortTimeString(QTime(9, 0))));
}

// A phase saved shorter shows its unit's working days ending on its new last day at once, without
// the window being opened again.
TEST_F(CalendarWindowTest, AShortenedPhasesWorkingDaysEndOnItsNewLastDayAtOnce) {
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    auto* sheet = qobject_cast<CalendarPhaseSheet*>(window->openPhaseSheet(
        kestrin::getRecordForUUID<kestrin::CalendarPhase>(f.production(), f.fixturePhaseUUID())));
    ASSERT_TRUE(sheet);
    // Five working days from Monday 03/03: to Friday 03/07.
    sheet->tfDuration()->setText(QStringLiteral("5"));
    Q_EMIT sheet->tfDuration()->editingFinished();
    sheet->save();
    QApplication::processEvents();
    const QString phaseEnd = window->tvPhases()->model()->index(0, 3).data().toString();
    EXPECT_TRUE(phaseEnd.startsWith(QStringLiteral("3/7/25"))) << phaseEnd.toStdString();
    QAbstractItemModel* periods = window->tvWorkingDays()->model();
    ASSERT_GT(periods->rowCount(), 0);
    const QString lastTo = periods->index(periods->rowCount() - 1, 1).data().toString();
    EXPECT_TRUE(lastTo.contains(QStringLiteral("3/7/25"))) << lastTo.toStdString();
}

// A phase saved over the next one's start asks nothing and moves nothing: the phases may overlap.
TEST_F(CalendarWindowTest, APhaseSavedOverTheNextOneAsksNothingAndMovesNothing) {
    const QString wrap = f.addCalendarPhase(f.calendarUUID, f.addPhase(QStringLiteral("Wrap"), 99),
                                            QStringLiteral("03/05/2025"), 2);
    auto window = open();
    auto* sheet = qobject_cast<CalendarPhaseSheet*>(window->openPhaseSheet(
        kestrin::getRecordForUUID<kestrin::CalendarPhase>(f.production(), f.fixturePhaseUUID())));
    ASSERT_TRUE(sheet);
    window->show();
    sheet->save();
    QApplication::processEvents();
    EXPECT_EQ(window->popoverAlert(), nullptr);
    test::saveScreenshot(window.get(), QStringLiteral("calendar_views/phase_saved_over_the_next"));
    EXPECT_EQ(f.text("SELECT substr(StartDate, 1, 10) FROM tblCalendarPhase WHERE "
                     "CalendarPhaseUUID = ?",
                     {wrap}),
              QStringLiteral("2025-03-05"));
}

// A phase row ends the day before its start plus its days: a phase of no days ends the day before
// it starts, so it reads as holding no day.
TEST_F(CalendarWindowTest, APhaseOfNoDaysEndsTheDayBeforeItStarts) {
    f.addCalendarPhase(f.calendarUUID, f.addPhase(QStringLiteral("Wrap"), 99),
                       QStringLiteral("04/02/2025"), 0);
    auto window = open();
    QAbstractItemModel* rows = window->tvPhases()->model();
    int wrapRow = -1;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data().toString() == QStringLiteral("Wrap")) {
            wrapRow = row;
        }
    }
    ASSERT_GE(wrapRow, 0);
    const QString start = rows->index(wrapRow, 2).data().toString();
    const QString end = rows->index(wrapRow, 3).data().toString();
    EXPECT_TRUE(start.startsWith(QStringLiteral("4/2/25"))) << start.toStdString();
    EXPECT_TRUE(end.startsWith(QStringLiteral("4/1/25"))) << end.toStdString();
}

// A blocked date inside the phase moves its last day, which the phase row shows at once; the
// phase it now runs into stays where it is and nothing is asked. A blocked date on a day off
// moves nothing.
TEST_F(CalendarWindowTest, ABlockedDateMovesThePhasesEndAndLeavesTheNextPhase) {
    // Working days to 03/28 (the fixture's 20), the next phase from the day after.
    const QString wrap = f.addCalendarPhase(f.calendarUUID, f.addPhase(QStringLiteral("Wrap"), 99),
                                            QStringLiteral("03/29/2025"), 1);
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    const auto shownEnd = [&] {
        return window->tvPhases()->model()->index(0, 3).data().toString();
    };
    EXPECT_TRUE(shownEnd().startsWith(QStringLiteral("3/28/25"))) << shownEnd().toStdString();
    const auto blockDay = [&](const QDate& day) {
        auto* blocked = qobject_cast<BlockedDateSheet*>(window->openBlockedDateSheet(nullptr));
        ASSERT_TRUE(blocked);
        blocked->tfDescription()->setText(QStringLiteral("Holiday"));
        blocked->dpFirstDay()->setDate(day);
        blocked->dpLastDay()->setDate(day);
        blocked->save();
        QApplication::processEvents();
    };
    blockDay(QDate(2025, 3, 9));  // a Sunday: no working day goes
    EXPECT_TRUE(shownEnd().startsWith(QStringLiteral("3/28/25"))) << shownEnd().toStdString();
    EXPECT_EQ(window->popoverAlert(), nullptr);

    blockDay(QDate(2025, 3, 5));  // a Wednesday: the twentieth day is the Saturday after
    EXPECT_TRUE(shownEnd().startsWith(QStringLiteral("3/29/25"))) << shownEnd().toStdString();
    EXPECT_EQ(window->popoverAlert(), nullptr);
    EXPECT_EQ(f.text("SELECT substr(StartDate, 1, 10) FROM tblCalendarPhase WHERE "
                     "CalendarPhaseUUID = ?",
                     {wrap}),
              QStringLiteral("2025-03-29"));
}

// A unit made or retitled elsewhere shows in the unit box once its unit of work commits (never on
// rollback), and the stripboard window's requests select the phase and the unit.
TEST_F(CalendarWindowTest, ItFollowsTheUnitsAndAnswersTheStripboardsRequests) {
    auto window = open();
    QComboBox* units = window->cmbUnit();
    const int before = units->count();
    QString added;
    {
        kestrin::UnitOfWork work(f.production());
        const kestrin::UnitPtr unit = kestrin::addUnit(f.production(), work);
        ASSERT_TRUE(unit);
        added = unit->unitUUID();
        EXPECT_EQ(units->count(), before);
        ASSERT_TRUE(work.commit());
    }
    ASSERT_EQ(units->count(), before + 1);
    const auto unit = kestrin::getRecordForUUID<kestrin::Unit>(f.production(), added);
    ASSERT_TRUE(unit);
    const QString title = units->itemText(before);
    for (const bool kept : {false, true}) {
        kestrin::UnitOfWork work(f.production());
        ASSERT_TRUE(kestrin::renameUnit(work, unit, QStringLiteral("SPLINTER UNIT")));
        if (kept) {
            ASSERT_TRUE(work.commit());
        } else {
            work.rollback();
        }
        EXPECT_EQ(units->itemText(before), kept ? QStringLiteral("SPLINTER UNIT") : title);
    }

    auto& requests = f.production().changes<CalendarRequests>();
    const QString phase =
        f.text("SELECT PhaseUUID FROM tblCalendarPhase WHERE CalendarPhaseUUID = ?",
               {f.fixturePhaseUUID()});
    Q_EMIT requests.openCalendarToPhase(phase);
    QApplication::processEvents();
    EXPECT_TRUE(window->tvPhases()->selectionModel()->isRowSelected(0));
    Q_EMIT requests.openCalendarForUnit(added);
    EXPECT_EQ(units->currentIndex(), before);
    Q_EMIT requests.openCalendarForUnit(f.mainUnitUUID);
    EXPECT_EQ(units->currentIndex(), 0);
}

// Copy Unit Settings opens the unit picker without the shown unit; the unit saved in it gives the
// shown unit's main period its dates and weekdays and its blocked dates, and the shown unit's
// other period stays.
TEST_F(CalendarWindowTest, CopyUnitSettingsTakesTheUnitChosenInTheUnitPicker) {
    const QString second = f.addUnit(QStringLiteral("Second Unit"), 2);
    const QString secondMain =
        f.addPeriod(f.fixturePhaseUUID(), second, QStringLiteral("03/10/2025"),
                    QStringLiteral("03/20/2025"), true, 0x7F);
    f.block(secondMain, QStringLiteral("03/14/2025"));
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    ASSERT_TRUE(window->cmdCopyUnit()->isVisible());
    window->cmdCopyUnit()->click();
    QApplication::processEvents();
    auto* picker = shownSheet<SelectUnitViewController>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->units().size(), 1U);
    EXPECT_EQ(picker->units().front()->unitUUID(), second);
    EXPECT_FALSE(picker->cmdSave()->isEnabled());
    picker->tvUnits()->setCurrentIndex(picker->tvUnits()->model()->index(0, 0));
    ASSERT_TRUE(picker->cmdSave()->isEnabled());
    picker->cmdSave()->click();
    QApplication::processEvents();
    EXPECT_EQ(shownSheet<SelectUnitViewController>(), nullptr);

    EXPECT_EQ(f.text("SELECT substr(FromDate, 1, 10) || ' ' || substr(ToDate, 1, 10) || ' ' || "
                     "SundayFlag || UnitUUID FROM tblUnitCalendar WHERE UnitCalendarUUID = ?",
                     {main}),
              QStringLiteral("2025-03-10 2025-03-20 1") + f.mainUnitUUID);
    EXPECT_EQ(f.text("SELECT group_concat(substr(BlockedDate, 1, 10)) FROM tblCalendarDateBlocked "
                     "WHERE UnitCalendarUUID = ? AND DeletedFlag = 0",
                     {main}),
              QStringLiteral("2025-03-14"));
    EXPECT_EQ(f.text("SELECT substr(FromDate, 1, 10) FROM tblUnitCalendar WHERE "
                     "UnitCalendarUUID = ?",
                     {later}),
              QStringLiteral("2025-03-17"));
    EXPECT_EQ(window->tvBlockedDays()->model()->rowCount(), 1);
}

// A message's button closes it and puts the focus where the message points: the phase sheet's
// Save without a phase chosen.
TEST_F(CalendarWindowTest, AMessageClosesOnItsButtonAndHandsTheFocusBack) {
    auto window = open();
    auto* sheet = qobject_cast<CalendarPhaseSheet*>(window->openPhaseSheet(nullptr));
    ASSERT_TRUE(sheet);
    QApplication::processEvents();
    sheet->save();
    auto* alert = window->findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("selectPhase"));
    EXPECT_EQ(alert->message(), QStringLiteral("Please select the phase."));
    ASSERT_TRUE(alert->parentPopover());
    QPointer<Popover> popover = alert->parentPopover();
    // The sheet took the focus to end its fields' editing.
    EXPECT_NE(sheet->window()->focusWidget(), sheet->cmbPhase());
    alert->button(1)->click();
    QApplication::processEvents();
    EXPECT_TRUE(!popover || !popover->isVisible());
    EXPECT_EQ(sheet->window()->focusWidget(), sheet->cmbPhase());
}

// An edited period keeps hours outside 2 to 23 that the user did not touch; the rule holds for
// hours typed in the sheet.
TEST_F(CalendarWindowTest, APeriodSavedFromTheSheetKeepsHoursNotEdited) {
    const auto period = kestrin::getRecordForUUID<kestrin::UnitCalendar>(f.production(), later);
    ASSERT_TRUE(period);
    period->setHoursPerDay(1);
    ASSERT_TRUE(period->save());
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    auto* sheet = qobject_cast<WorkingDaysPeriodSheet*>(window->openPeriodSheet(period));
    ASSERT_TRUE(sheet);
    sheet->save();
    EXPECT_EQ(
        f.integer("SELECT HoursPerDay FROM tblUnitCalendar WHERE UnitCalendarUUID = ?", {later}),
        1);
}

// The refusals of the calendar views: each names its alert, says why, has one button "Ok" that is
// the default, and sends the focus back to the field it names once clicked.
TEST_F(CalendarWindowTest, EachRefusalHasOneOkButtonAndHandsTheFocusBack) {
    // A third period working on Wednesdays only.
    f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("04/01/2025"),
                QStringLiteral("04/05/2025"), false, 0x08);
    CalendarsWindow calendars(f.production(), nullptr);
    calendars.show();
    calendars.refreshView();
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    struct Case {
        const char* name;
        const char* message;
        // Brings the refusal up; answers the field the focus goes back to (null for none).
        std::function<QWidget*()> refuse;
    };
    const Case cases[] = {
        {"selectTitle", "The calendar title cannot be blank.",
         [&]() -> QWidget* {
             calendars.cmdAdd()->click();
             QApplication::processEvents();
             auto* sheet = calendars.findChild<QDialog*>();
             if (!sheet) {
                 return nullptr;
             }
             for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
                 if (button->text() == QStringLiteral("Save")) {
                     button->click();
                 }
             }
             return sheet->findChildren<QLineEdit*>().value(0);
         }},
        {"selectPhase", "Please select the phase.",
         [&]() -> QWidget* {
             auto* sheet = qobject_cast<CalendarPhaseSheet*>(window->openPhaseSheet(nullptr));
             sheet->save();
             return sheet->cmbPhase();
         }},
        {"messageOnly", "At least one working day must be selected.",
         [&]() -> QWidget* {
             auto* periods = qobject_cast<QStandardItemModel*>(window->tvWorkingDays()->model());
             periods->item(2, 2 + 3)->setCheckState(Qt::Unchecked);
             return nullptr;
         }},
        {"selectDescription", "The description cannot be blank.",
         [&]() -> QWidget* {
             auto* sheet = qobject_cast<BlockedDateSheet*>(window->openBlockedDateSheet(nullptr));
             sheet->save();
             return sheet->tfDescription();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* field = c.refuse();
        QApplication::processEvents();
        AlertViewController* alert = shownAlert(QString::fromLatin1(c.name));
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), QString::fromLatin1(c.message));
        EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
        EXPECT_FALSE(alert->isButtonShown(2));
        EXPECT_FALSE(alert->isButtonShown(3));
        EXPECT_EQ(alert->defaultButton(), 1);
        EXPECT_TRUE(alert->isButtonHighlighted(1));
        QPointer<Popover> popover = alert->parentPopover();
        alert->alertViewReceivedReturn();
        QApplication::processEvents();
        EXPECT_TRUE(!popover || !popover->isVisible());
        if (field) {
            EXPECT_EQ(field->window()->focusWidget(), field);
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* sheet = top->findChild<QDialog*>(); sheet && sheet->isVisible()) {
                sheet->reject();
            }
        }
        QApplication::processEvents();
    }
}

// Turning off the only working day of a period shows the "Work Days" alert beside that row's
// Saturday box, turns Monday on and keeps the other day off.
TEST_F(CalendarWindowTest, TheLastWorkingDayTurnedOffIsAnsweredAtTheRowsSaturdayBox) {
    const QString wednesdays =
        f.addPeriod(f.fixturePhaseUUID(), f.mainUnitUUID, QStringLiteral("04/01/2025"),
                    QStringLiteral("04/05/2025"), false, 0x08);
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    auto* periods = qobject_cast<QStandardItemModel*>(window->tvWorkingDays()->model());
    ASSERT_TRUE(periods);
    ASSERT_EQ(periods->rowCount(), 3);
    periods->item(2, 2 + 3)->setCheckState(Qt::Unchecked);
    QApplication::processEvents();
    AlertViewController* alert = shownAlert(AlertViewController::kMessageOnly);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Work Days"));
    ASSERT_TRUE(alert->parentPopover());
    QTableView* table = window->tvWorkingDays();
    const QRect saturday = table->visualRect(table->model()->index(2, 8));
    EXPECT_EQ(alert->parentPopover()->anchorRect(),
              QRect(table->viewport()->mapToGlobal(saturday.topLeft()), saturday.size()));
    EXPECT_EQ(f.text("SELECT MondayFlag || WednesdayFlag || SaturdayFlag FROM tblUnitCalendar "
                     "WHERE UnitCalendarUUID = ?",
                     {wednesdays}),
              QStringLiteral("100"));
    EXPECT_EQ(periods->item(2, 2 + 1)->checkState(), Qt::Checked);
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("calendar_views/work_days_alert"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Shooting")));
}

// The unit box takes a typed title: the first unit with exactly that title is chosen and its
// settings shown; a title no unit has leaves the unit chosen before.
TEST_F(CalendarWindowTest, ATypedUnitTitleChoosesThatUnit) {
    const QString second = f.addUnit(QStringLiteral("Second Unit"), 2);
    f.addPeriod(f.fixturePhaseUUID(), second, QStringLiteral("03/10/2025"),
                QStringLiteral("03/20/2025"), true, 0x7F);
    auto window = open();
    window->tvPhases()->selectRow(0);
    QApplication::processEvents();
    QComboBox* units = window->cmbUnit();
    ASSERT_TRUE(units->lineEdit());
    const int secondIndex = window->editor().indexOfUnitUUID(second);
    ASSERT_GT(secondIndex, 0);
    const auto type = [&](const QString& text) {
        units->lineEdit()->selectAll();
        QTest::keyClicks(units->lineEdit(), text);
        QTest::keyClick(units->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    };
    type(QStringLiteral("second unit"));  // not exactly a unit's title
    EXPECT_EQ(units->currentIndex(), 0);
    EXPECT_EQ(window->editor().selectedUnitIndex(), 0);
    EXPECT_EQ(units->currentText(), units->itemText(0));
    type(QStringLiteral("Second Unit"));
    EXPECT_EQ(units->currentIndex(), secondIndex);
    EXPECT_EQ(window->editor().selectedUnitIndex(), secondIndex);
    EXPECT_EQ(static_cast<size_t>(units->count()), window->editor().units().size());
    ASSERT_EQ(window->tvWorkingDays()->model()->rowCount(), 1);
    EXPECT_TRUE(window->tvWorkingDays()->model()->index(0, 0).data().toString().startsWith(
        QLocale().toString(QDate(2025, 3, 10), QLocale::ShortFormat)));
}

// The phase box of a new calendar phase takes a typed title: exactly a phase's title chooses it,
// any other text chooses none and Save waits for a phase.
TEST_F(CalendarWindowTest, ATypedPhaseTitleChoosesThatPhase) {
    auto window = open();
    auto* sheet = qobject_cast<CalendarPhaseSheet*>(window->openPhaseSheet(nullptr));
    ASSERT_TRUE(sheet);
    QComboBox* phases = sheet->cmbPhase();
    ASSERT_TRUE(phases->lineEdit());
    const auto type = [&](const QString& text) {
        phases->lineEdit()->setText(text);
        Q_EMIT phases->lineEdit()->editingFinished();
        QApplication::processEvents();
    };
    type(QStringLiteral("Delivery"));
    ASSERT_GE(sheet->form().chosenPhaseIndex(), 0);
    EXPECT_EQ(
        sheet->form().phases()[static_cast<size_t>(sheet->form().chosenPhaseIndex())]->title(),
        QStringLiteral("Delivery"));
    EXPECT_TRUE(sheet->cmdSave()->isEnabled());
    type(QStringLiteral("Deliver"));
    EXPECT_EQ(sheet->form().chosenPhaseIndex(), -1);
    EXPECT_FALSE(sheet->cmdSave()->isEnabled());
    EXPECT_EQ(phases->currentText(), QStringLiteral("Deliver"));
    SheetHost::dismissSheet(sheet);
}

// With "Entire Day" on only the picker buttons are off: the time fields still take typing, which
// the save leaves out.
TEST(BlockedDateSheetTest, TheTimeFieldsStayOpenWithEntireDayOn) {
    BlockedDateSheet sheet(nullptr);
    sheet.tfDescription()->setText(QStringLiteral("Holiday"));
    if (!sheet.chkEntireDay()->isChecked()) {
        sheet.chkEntireDay()->click();
    }
    EXPECT_FALSE(sheet.cmdSelectFromTime()->isEnabled());
    EXPECT_FALSE(sheet.cmdSelectToTime()->isEnabled());
    EXPECT_TRUE(sheet.tfFromTime()->isEnabled());
    EXPECT_TRUE(sheet.tfToTime()->isEnabled());
    sheet.tfFromTime()->setText(SelectTimeViewController::shortTimeString(QTime(9, 0)));
    kestrin::RecordList<kestrin::CalendarDateBlocked> handed;
    sheet.saved = [&handed](const kestrin::RecordList<kestrin::CalendarDateBlocked>& dates) {
        handed = dates;
    };
    sheet.save();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_TRUE(handed.front()->fromTime().isEmpty());
    EXPECT_TRUE(handed.front()->toTime().isEmpty());
}

}  // namespace
}  // namespace tarvo
