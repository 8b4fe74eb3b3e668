// Tests of the stripboard window's header and board commands on real files: who manages a board,
// the selector of an inactive board, the rename that ignores a change of letter case, the
// calendar taken off a board with its days renumbered, a calendar chosen (or its question left
// unanswered) with the days it dates, the text export's lines and quoting, and
// the background copy that makes an active "<title> Copy".

#include "app/stripboards/strip_board_header.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/scheduled_entity.h"
#include "app/stripboard_reports/reports_select_days_view_controller.h"
#include "app/stripboards/strip_board_reports_menu.h"
#include "app/stripboards/strip_board_text_export.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/app/temporary_home.h"
#include "support/app/typed_title.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cstdlib>

namespace tarvo {
namespace {

using namespace kestrin;

// Drives the stripboard window and the static header commands behind it against a production file
// that the fixture builds anew for each test. A test shapes the stored rows through f, calls
// StripBoardHeader or acts on a StripBoardViewController, and compares the widgets, the announced
// signals or the rows read back by SQL. Commands that ask first share one path: the action raises
// popoverAlert, a button answers it, and only then is the stored result checked. Alerts and
// background work can arrive through the event loop, which is why many steps wait before they
// look.
class StripBoardHeaderTest : public ::testing::Test {
protected:
    StripBoardPtr board(const QString& key) {
        return getRecordForUUID<StripBoard>(f.production(), key);
    }
    StripBoardDayPtr day(const QString& key) {
        return getRecordForUUID<StripBoardDay>(f.production(), key);
    }

    // Members are built in the order they are declared and destroyed in reverse, so home exists
    // before f is built and outlasts it.
    test::TemporaryHome home;
    test::StripsFixture f;
};

TEST_F(StripBoardHeaderTest, TheFileOwnerAndTheUnitsScheduleOwnerManageOthersDoNot) {
    const StripBoardPtr a = board(f.boardA);
    // No one has been signed in through the fixture yet, so this checks the user the file starts
    // with.
    EXPECT_TRUE(StripBoardHeader::mayManage(f.production(), *a));
    const QString crew = f.addParticipant(QStringLiteral("Mia"), QStringLiteral("Crew"));
    const QString scheduler = f.addParticipant(QStringLiteral("Sam"), QStringLiteral("Plan"));
    f.addMembership(scheduler, f.mainUnitUUID, QString(), kUnitRoleScheduleOwner);
    f.signInAs(crew);
    const StripBoardHeaderRights plain = StripBoardHeader::rights(f.production(), *a, true, crew);
    EXPECT_FALSE(plain.manage);
    EXPECT_FALSE(plain.copy);
    EXPECT_FALSE(plain.deleteApproval);
    EXPECT_TRUE(plain.deleteNote);
    f.signInAs(scheduler);
    // The last argument is still the crew member's key while the scheduler is signed in, and the
    // third is now false. Managing the board brings manage and addApproval but neither right to
    // delete, so the deletions have to be decided apart from manage.
    const StripBoardHeaderRights owner = StripBoardHeader::rights(f.production(), *a, false, crew);
    EXPECT_TRUE(owner.manage);
    EXPECT_TRUE(owner.addApproval);
    EXPECT_FALSE(owner.deleteApproval);
    EXPECT_FALSE(owner.deleteNote);
}

TEST_F(StripBoardHeaderTest, AnInactiveBoardIsOfferedLastWithTheSelectorDisabled) {
    // The flag is cleared in the table before the record is fetched on the next line.
    f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                     {f.boardB});
    const StripBoardPtr b = board(f.boardB);
    // Starts as true so that the false expected at the end can only have been set by
    // selectorBoards.
    bool enabled = true;
    const auto offered = StripBoardHeader::selectorBoards(f.production(), b, &enabled);
    // Board A is the active one and comes first; the inactive board is still added at the end
    // because it is the one being shown.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.front()->stripBoardUUID(), f.boardA);
    EXPECT_EQ(offered.back(), b);
    EXPECT_FALSE(enabled);
}

TEST_F(StripBoardHeaderTest, ARenameOfLetterCaseOnlyIsNotSavedAndARealOneIsAnnounced) {
    const StripBoardPtr a = board(f.boardA);
    // Listening starts before the first rename, so the count of 0 below covers it. The stored
    // title is "A" and the new one "a": equal but for case, which gives Unchanged, no write and no
    // signal.
    test::SignalRecorder posted(f.production().changes<StripBoardChanges>(),
                                &StripBoardChanges::stripBoardsChanged);
    EXPECT_EQ(StripBoardHeader::rename(f.production(), a, QStringLiteral("a")),
              StripBoardHeader::Rename::Unchanged);
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStripBoard WHERE StripBoardUUID = ?", {f.boardA}),
        QStringLiteral("A"));
    EXPECT_EQ(posted.count(), 0);
    EXPECT_EQ(StripBoardHeader::rename(f.production(), a, QStringLiteral("Main Board")),
              StripBoardHeader::Rename::Saved);
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStripBoard WHERE StripBoardUUID = ?", {f.boardA}),
        QStringLiteral("Main Board"));
    EXPECT_EQ(posted.countOf(a->stripBoardUUID()), 1);
}

TEST_F(StripBoardHeaderTest, TheWindowIsTitledByFileAndBoardAndFollowsARename) {
    StripBoardViewController window(f.production());
    window.setDocumentName(QStringLiteral("Film"));
    window.setStripBoard(board(f.boardA));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Film - A Stripboard"));
    EXPECT_EQ(window.lblHeading()->text(), QStringLiteral("A Stripboard"));
    window.tfTitle()->setText(QStringLiteral("Main Board"));
    // Setting the text from code does not end an edit as leaving the field would, so the handler
    // is called directly.
    window.titleEditingEnded();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Film - Main Board Stripboard"));
    EXPECT_EQ(window.lblHeading()->text(), QStringLiteral("Main Board Stripboard"));
    // The heading says the kind once after a title ending with it, the window's title as its
    // format gives it; a copy of a copy keeps its own words.
    for (const auto& [title, heading] :
         {std::pair<QString, QString>{"Main Stripboard", "Main Stripboard"},
          {"Main Stripboard Copy Copy", "Main Stripboard Copy Copy Stripboard"}}) {
        window.tfTitle()->setText(title);
        window.titleEditingEnded();
        EXPECT_EQ(window.lblHeading()->text(), heading);
        // The window's title adds the kind every time: "Main Stripboard" gives the heading "Main
        // Stripboard" but the window title "Film - Main Stripboard Stripboard".
        EXPECT_EQ(window.windowTitle(), "Film - " + title + " Stripboard");
    }
}

// The heading stands at the centre of the window's view, whatever the selector's and the copy
// button's widths; the copy button 40 points after it and 5 points lower.
TEST_F(StripBoardHeaderTest, TheHeadingIsCentredInTheViewWithTheCopyButtonAfterIt) {
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    window.show();
    for (const int width : {1189, 1600}) {
        SCOPED_TRACE(width);
        window.resize(width, 700);
        // The resize has to be laid out before any geometry is read, or the positions of the
        // previous width would be measured.
        QApplication::processEvents();
        const QRect heading = window.lblHeading()->geometry();
        // Twice the centre is compared with the full width to avoid halving an odd number: the
        // middle of 1189 is 594.5. A difference of 2 on this doubled scale is one pixel.
        EXPECT_LE(std::abs(heading.center().x() * 2 - window.width()), 2);
        EXPECT_EQ(heading.height(), 26);
        const QRect copy = window.cmdCopyStripboard()->geometry();
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A heading
        // ending at pixel 699 with the button starting at 740 gives 740 - 699 - 1 = 40.
        EXPECT_EQ(copy.left() - heading.right() - 1, 40);
        EXPECT_EQ(copy.top(), heading.top() + 5);
    }
}

TEST_F(StripBoardHeaderTest, TakingTheCalendarOffRenumbersTheDays) {
    f.addDay(f.boardA, 3);
    f.addDay(f.boardA, 7);
    const StripBoardPtr a = board(f.boardA);
    // The empty key stands for no calendar. With the calendar gone the day numbers close up, so 3
    // and 7 become 1 and 2.
    ASSERT_TRUE(StripBoardHeader::changeCalendar(f.production(), a, QString()));
    EXPECT_EQ(f.file().queryText("SELECT CalendarUUID FROM tblStripBoard WHERE StripBoardUUID = ?",
                                 {f.boardA}),
              QString());
    // A row counts only if its phase day is 1 or 2 and its accounting day is the same number, so a
    // day left at 3 or 7, or with the two numbers apart, brings the count below 2.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 0 AND PhaseDayNumber IN (1, 2) AND AccountingDayNumber = "
                      "PhaseDayNumber",
                      {f.boardA}),
              2);
}

TEST_F(StripBoardHeaderTest, TheExportLeadsWithTheDayQuotesCommasAndEndsOnlyScheduledStrips) {
    const auto phase = getRecordForUUID<Phase>(f.production(), f.productionPhaseUUID);
    ASSERT_TRUE(phase);
    phase->setTitle(QStringLiteral("Main"));
    const QString plain = f.addBoard(QStringLiteral("Plain: a/b"), f.mainUnitUUID, QString());
    // The new variable already hides the fixture's method of the same name inside its own
    // initializer, so this-> is needed to reach the method.
    const StripBoardPtr board = this->board(plain);
    const StripBoardDayPtr fifth = day(f.addDay(plain, 5));
    const StripPtr scene = f.addStrip(QStringLiteral("Kitchen, night"));
    const StripPtr toDo = f.addStrip(QStringLiteral("Move"), 3);
    toDo->setDurationMinutes(90);
    const StripPtr timed = f.addStrip(QStringLiteral("Timed"), 3);
    timed->setDurationMinutes(30);
    ASSERT_TRUE(timed->setScheduledTime(QStringLiteral("08:00:00")));
    // The day is passed as an entity of its own but gets no line; its title leads the line of the
    // strip that follows it. Three strips therefore give three lines.
    const QString text = StripBoardTextExport::text(
        f.production(), *board,
        {ScheduledEntity::forDay(fifth), ScheduledEntity::forStrip(scene),
         ScheduledEntity::forStrip(toDo), ScheduledEntity::forStrip(timed)});
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Main Day 5,Not Scheduled,\"Kitchen, night\",")))
        << lines[0].toStdString();
    // The title's own comma is split as well, although it stands inside quotes: 14 fields give 15
    // pieces here, while the line without such a comma below gives 14.
    EXPECT_EQ(lines[0].split(QLatin1Char(',')).size(), 15);
    // A to-do without a start time has no end time.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",,0:00,1:30,0:00,,,"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2].split(QLatin1Char(',')).size(), 14);
    // Sections count from 0, so 12 is the thirteenth field, the end time. It is filled here
    // because this strip has a start, 08:00, to which its 30 minutes can be added; in the to-do's
    // line the same field is empty.
    EXPECT_FALSE(lines[2].section(QLatin1Char(','), 12, 12).isEmpty()) << lines[2].toStdString();
    // The last line ends with a line break too, which leaves an empty fourth piece after the
    // split.
    EXPECT_EQ(lines[3], QString());
    // A colon becomes a hyphen and a slash is dropped, so "Plain: a/b" turns into "Plain- ab".
    EXPECT_EQ(StripBoardTextExport::suggestedFileName(board->title()),
              QStringLiteral("Plain- ab.txt"));

    test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("board.txt"));
    ASSERT_TRUE(StripBoardTextExport::write(path, text));
    QFile written(path);
    // Opened without the text flag, so Qt translates no line endings and the comparison covers
    // exactly what was written.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), text);
}

TEST_F(StripBoardHeaderTest, TheCopyOfAnInactiveBoardIsActiveTitledCopyAndHasTheDays) {
    f.addDay(f.boardA, 1);
    f.addDay(f.boardA, 2);
    f.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                     {f.boardA});
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    window.show();
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/stripboard_window"));
    EXPECT_TRUE(shot.shows(QStringLiteral("A Stripboard")));
    EXPECT_FALSE(window.cmbSelectedStripboard()->isEnabled());
    EXPECT_TRUE(window.cmdCopyStripboard()->isVisible());
    // Connected before the copy is started, so that no announcement can be missed.
    test::SignalRecorder<StripBoardChanges, const QString&> copied{
        f.production().changes<StripBoardChanges>(), &StripBoardChanges::stripboardCopied};
    window.copyStripBoard();
    ASSERT_NE(window.popoverAlert(), nullptr);
    EXPECT_EQ(window.popoverAlert()->alertName(), QStringLiteral("copyStripboard"));
    // Button 1 goes ahead in this alert. In the changeCalendar alert it is the refusal, and button
    // 2 accepts.
    window.popoverAlert()->button(1)->click();
    // The copy is made in the background, so the table is polled until the new row is there and
    // active, although its source is inactive.
    ASSERT_TRUE(test::waitFor([&] {
        return f.count(
                   "SELECT COUNT(*) FROM tblStripBoard WHERE Title = 'A Copy' AND "
                   "ActiveFlag = 1") == 1;
    }));
    const QString copy =
        f.file().queryText("SELECT StripBoardUUID FROM tblStripBoard WHERE Title = 'A Copy'");
    // The lists of boards hear of the copy once, with its key.
    ASSERT_TRUE(test::waitFor([&] { return copied.count() == 1; }));
    EXPECT_EQ(copied.countOf(copy), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ?", {copy}), 2);
    EXPECT_EQ(
        f.file().queryText("SELECT UnitUUID FROM tblStripBoard WHERE StripBoardUUID = ?", {copy}),
        f.mainUnitUUID);
    window.close();
}

TEST_F(StripBoardHeaderTest, AReportsDayRangeSheetStartsFromItsOwnZoom) {
    f.addDay(f.boardA, 1);
    // The two stored zooms differ so that a sheet reading the other report's key would show the
    // wrong number.
    setSettingValueForKey(f.production(), QStringLiteral("80"),
                          QString::fromLatin1(OSKELARDOODZoomPercentage));
    setSettingValueForKey(f.production(), QStringLiteral("60"),
                          QString::fromLatin1(OSKELARLocationsDOODZoomPercentage));
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    auto* cast = window.askDayRange(StripBoardReportsMenu::kCastDayOutOfDays);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->sliPercentage()->value(), 80);
    cast->close();
    auto* locations = window.askDayRange(StripBoardReportsMenu::kLocationsSetsDayOutOfDays);
    ASSERT_TRUE(locations);
    EXPECT_EQ(locations->sliPercentage()->value(), 60);
    locations->close();
    auto* schedule = window.askDayRange(StripBoardReportsMenu::kShootingSchedule);
    ASSERT_TRUE(schedule);
    // isHidden tells whether the widget itself was hidden. isVisible would also be false just
    // because a parent is not shown, and this test never shows the window.
    EXPECT_TRUE(schedule->vPercentage()->isHidden());
    schedule->close();
    // An unknown report number gives null. Null alone does not mean failure, though: the reports
    // that first ask through the pick list return it as well.
    EXPECT_EQ(window.startReport(99), nullptr);
    // The slash is dropped, the colon becomes a hyphen, and "DooD.pdf" follows the name without a
    // space.
    EXPECT_EQ(StripBoardReportsMenu::departmentFileName(QStringLiteral("Grip/Electric: A")),
              QStringLiteral("GripElectric- ADooD.pdf"));
}

TEST_F(StripBoardHeaderTest, TheDepartmentAndCharacterReportsAskThroughThePickListFirst) {
    const QString day = f.addDay(f.boardA, 1);
    const auto strip = f.addStrip(QStringLiteral("Kitchen"));
    // The strip must lie on a day of this board, since the pick list is drawn from what is on the
    // board.
    f.place(strip->stripUUID(), day, 1);
    const QString props = f.addDepartment(QStringLiteral("Props"), 1);
    const QString wardrobe = f.addDepartment(QStringLiteral("Wardrobe"), 2);
    const QString propsOnStrip = f.addStripDepartment(strip->stripUUID(), props);
    f.addStripDepartment(strip->stripUUID(), wardrobe);
    // Only Props gets an element. Wardrobe is on the strip without one, which is what keeps it out
    // of the list below.
    f.file().execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID, DeletedFlag) VALUES ('sde-1', ?, 'e-1', 0)",
        {propsOnStrip});
    f.file().execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, "
        "EpisodeUUID, DeletedFlag) VALUES ('ch-1', '1', 'ANNA', '', 0)");
    f.file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
        "DeletedFlag) VALUES ('sc-1', ?, 'ch-1', 0)",
        {strip->stripUUID()});
    setSettingValueForKey(f.production(), QStringLiteral("70"),
                          QString::fromLatin1(OSKELARDepartmentDOODZoomPercentage));
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));

    // Only the department with elements on the board is offered; Save asks for the days.
    EXPECT_EQ(window.startReport(StripBoardReportsMenu::kDepartmentDayOutOfDays), nullptr);
    StripPickListSheet* departments = window.reportPicker();
    ASSERT_TRUE(departments);
    EXPECT_EQ(departments->mode(), StripPickList::DoodDepartment);
    EXPECT_EQ(departments->lblHeading()->text(),
              QStringLiteral("Select the Department for the DOOD"));
    ASSERT_EQ(departments->list().items().size(), 1u);
    EXPECT_EQ(departments->tvParticipants()->model()->index(0, 0).data().toString(),
              QStringLiteral("Props"));
    departments->chooseRows({0});
    // Saving the pick list stores the chosen key in the window and then opens the day range sheet,
    // which takes the department zoom of 70 set above.
    departments->save();
    EXPECT_EQ(window.printingDepartmentUUID(), props);
    ASSERT_TRUE(window.dayRangeSheet());
    EXPECT_EQ(window.dayRangeSheet()->sliPercentage()->value(), 70);
    window.dayRangeSheet()->close();

    EXPECT_EQ(window.startReport(StripBoardReportsMenu::kCharactersDayOutOfDays), nullptr);
    StripPickListSheet* characters = window.reportPicker();
    ASSERT_TRUE(characters);
    EXPECT_EQ(characters->mode(), StripPickList::DoodCharacters);
    ASSERT_EQ(characters->list().items().size(), 1u);
    characters->chooseRows({0});
    characters->save();
    EXPECT_EQ(window.charactersForDOOD(), QStringList{QStringLiteral("ch-1")});
    // The characters report leaves the department chosen earlier in place, so this value alone
    // does not tell which report is being prepared.
    EXPECT_EQ(window.printingDepartmentUUID(), props);
    ASSERT_TRUE(window.dayRangeSheet());
    window.dayRangeSheet()->close();

    // Cancel asks for no days.
    window.startReport(StripBoardReportsMenu::kDepartmentDayOutOfDays);
    ASSERT_TRUE(window.reportPicker());
    // The sheet closed earlier may still exist or be gone already, and a QPointer turns null when
    // its object is destroyed. Comparing with it shows that cancel put no new sheet in place in
    // either case.
    QPointer<ReportsSelectDaysViewController> before = window.dayRangeSheet();
    window.reportPicker()->cancel();
    EXPECT_EQ(window.dayRangeSheet(), before);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The file is held by another writer for longer than the job waits, so the copy fails.
TEST_F(StripBoardHeaderTest, AFailedCopyTakesAwayTheBoardMadeForIt) {
    f.addDay(f.boardA, 1);
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    window.show();
    // SQLite lets no other connection write while this transaction is open. It has to begin before
    // the copy is confirmed, or the job could finish first.
    f.file().execute("BEGIN EXCLUSIVE");
    window.copyStripBoard();
    ASSERT_NE(window.popoverAlert(), nullptr);
    EXPECT_EQ(window.popoverAlert()->alertName(), QStringLiteral("copyStripboard"));
    window.popoverAlert()->button(1)->click();
    // The job gives up only after waiting for the lock, so the limit is a long one. Its end is
    // seen by the window having no operation in progress, whatever the outcome.
    ASSERT_TRUE(test::waitFor(
        [&] { return window.pendingOperations().operationsInProgress().isEmpty(); }, 15000));
    // Released only after the job has ended; an earlier release could let the copy succeed.
    f.file().execute("COMMIT");
    // The two remaining boards are the fixture's own. The one made for the copy stays in the table
    // as a third row with DeletedFlag set and is not erased.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoard WHERE DeletedFlag = 0"), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoard WHERE DeletedFlag = 1"), 1);
    window.close();
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripBoardHeaderTest, TheCalendarQuestionAnsweredNoPutsTheSelectorBackAndYesClearsIt) {
    f.addDay(f.boardA, 1);
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    window.show();
    const int shown = window.cmbCalendar()->currentIndex();
    // Row 0 is no calendar. The selector must start on another row, because setting a combo box to
    // the index it already has reports no change and would raise no question.
    ASSERT_GT(shown, 0);
    window.cmbCalendar()->setCurrentIndex(0);
    ASSERT_TRUE(test::waitFor([&] { return window.popoverAlert() != nullptr; }));
    EXPECT_EQ(window.popoverAlert()->alertName(), QStringLiteral("changeCalendar"));
    window.popoverAlert()->button(1)->click();
    EXPECT_EQ(window.cmbCalendar()->currentIndex(), shown);
    EXPECT_EQ(board(f.boardA)->calendarUUID(), f.calendarUUID);

    // A title no calendar has exactly keeps the board's calendar and asks nothing; the empty text
    // is the first row, no calendar.
    test::typeInto(window.cmbCalendar(), QStringLiteral("shooting"));
    // Gives a question the chance to appear before its absence is checked.
    QApplication::processEvents();
    EXPECT_EQ(window.popoverAlert(), nullptr);
    EXPECT_EQ(window.cmbCalendar()->currentIndex(), shown);
    // "shooting" differs from the calendar's title only in case and is still not taken as a match;
    // the selector puts the stored spelling back.
    EXPECT_EQ(window.cmbCalendar()->currentText(), QStringLiteral("Shooting"));
    test::typeInto(window.cmbCalendar(), QString());
    ASSERT_TRUE(test::waitFor([&] { return window.popoverAlert() != nullptr; }));
    // The selector already stands on the empty row while the question is open, so its index does
    // not show whether the change was accepted.
    EXPECT_EQ(window.cmbCalendar()->currentIndex(), 0);
    window.popoverAlert()->button(2)->click();
    EXPECT_EQ(f.file().queryText("SELECT CalendarUUID FROM tblStripBoard WHERE StripBoardUUID = ?",
                                 {f.boardA}),
              QString());
    EXPECT_FALSE(window.cmdViewCalendar()->isVisible());
    window.close();
}

TEST_F(StripBoardHeaderTest, TheCalendarIsAskedAboutOnceAndOnlyWhenAnotherIsChosen) {
    f.addDay(f.boardA, 1);
    // Taken off before the window is made, so that the selector starts on its empty first row.
    ASSERT_TRUE(StripBoardHeader::changeCalendar(f.production(), board(f.boardA), QString()));
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus check below depends
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Opening the list of a board without a calendar chooses nothing new: the empty first row is
    // the board's own no calendar.
    window.cmbCalendar()->setFocus();
    ASSERT_TRUE(window.cmbCalendar()->lineEdit()->hasFocus());
    window.cmbCalendar()->showPopup();
    QApplication::processEvents();
    // The second pass handles what the first one queued, so a late question would be noticed too.
    QApplication::processEvents();
    EXPECT_EQ(window.popoverAlert(), nullptr);
    // A calendar chosen from the list is asked about once.
    QAbstractItemView* list = window.cmbCalendar()->view();
    list->setCurrentIndex(list->model()->index(1, 0));
    // Setting the current index only highlights the row; the Return key chooses it, as a user
    // would.
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(test::waitFor([&] { return window.popoverAlert() != nullptr; }));
    const QPointer<AlertViewController> question = window.popoverAlert();
    QApplication::processEvents();
    // The same alert must still be there after the events have run. A second question in its place
    // would be another object, and a destroyed one would leave the pointer null.
    EXPECT_EQ(window.popoverAlert(), question);
    EXPECT_EQ(window.popoverAlert()->alertName(), QStringLiteral("changeCalendar"));
    window.popoverAlert()->button(2)->click();
    EXPECT_EQ(board(f.boardA)->calendarUUID(), f.calendarUUID);
    // Choosing the board's own calendar again asks nothing.
    window.cmbCalendar()->showPopup();
    // Row 1 is now the board's own calendar, so picking it changes nothing, unlike the same keys
    // above.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.popoverAlert(), nullptr);
    window.close();
}

TEST_F(StripBoardHeaderTest, AChosenCalendarIsStoredAndDatesTheDaysAndAnUnansweredQuestionNot) {
    // Working Monday to Friday through the phase, which starts on Monday 03/03/2025.
    test::insertRow<UnitCalendar>(f.production(), [&](UnitCalendar& period) {
        period.setUnitUUID(f.mainUnitUUID);
        period.setCalendarPhaseUUID(
            f.file().queryText("SELECT CalendarPhaseUUID FROM "
                               "tblCalendarPhase WHERE CalendarUUID = ?",
                               {f.calendarUUID}));
        period.setFromDate(QStringLiteral("03/03/2025"));
        period.setToDate(QStringLiteral("03/28/2025"));
        period.setMainUnitCalendarFlag(1);
        // Goes through pointers to the five setters to flag Monday to Friday. Saturday and Sunday
        // are left unset, which makes them the days off counted below.
        for (const auto weekday : {&UnitCalendar::setMondayFlag, &UnitCalendar::setTuesdayFlag,
                                   &UnitCalendar::setWednesdayFlag, &UnitCalendar::setThursdayFlag,
                                   &UnitCalendar::setFridayFlag}) {
            (period.*weekday)(1);
        }
    });
    const QString first = f.addDay(f.boardA, 1);
    ASSERT_TRUE(StripBoardHeader::changeCalendar(f.production(), board(f.boardA), QString()));
    // Queries the table on each call, so the checks see what is stored at that moment and not what
    // the selector shows.
    const auto storedCalendar = [&] {
        return f.file().queryText("SELECT CalendarUUID FROM tblStripBoard WHERE StripBoardUUID = ?",
                                  {f.boardA});
    };
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    window.show();
    ASSERT_EQ(window.cmbCalendar()->currentText(), QString());

    // Closed by a click elsewhere: the selector goes back and nothing is stored.
    window.cmbCalendar()->setCurrentIndex(1);
    ASSERT_TRUE(test::waitFor([&] { return window.popoverAlert() != nullptr; }));
    // Closes the popover without pressing a button, which has to count as a refusal.
    window.popoverAlert()->parentPopover()->close();
    EXPECT_EQ(window.cmbCalendar()->currentText(), QString());
    EXPECT_EQ(storedCalendar(), QString());
    EXPECT_FALSE(dateForStripBoardDayUUID(f.production(), first).isValid());

    // The same choice can raise the question again only because the selector went back to row 0;
    // had it stayed on row 1, setting 1 would be no change.
    window.cmbCalendar()->setCurrentIndex(1);
    ASSERT_TRUE(test::waitFor([&] { return window.popoverAlert() != nullptr; }));
    window.popoverAlert()->button(2)->click();
    EXPECT_EQ(storedCalendar(), f.calendarUUID);
    // Day 1 falls on the first day of the phase. From 3 to 28 March there are 20 weekdays and
    // three weekends, 20 + 6 = 26 days, so the board's single day grows to 26.
    EXPECT_EQ(dateForStripBoardDayUUID(f.production(), first), QDate(2025, 3, 3));
    // 20 working days from Monday to Friday span 26 days; the first Saturday is a day off.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE DeletedFlag = 0 AND "
                      "StripBoardUUID = ?",
                      {f.boardA}),
              26);
    // Here count reads one stored number and does not count rows. Phase day 6, counted from Monday
    // the 3rd, is Saturday the 8th, and a day off has accounting number 0.
    EXPECT_EQ(f.count("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE DeletedFlag = 0 "
                      "AND StripBoardUUID = ? AND PhaseDayNumber = 6",
                      {f.boardA}),
              0);
    EXPECT_TRUE(window.cmdViewCalendar()->isVisible());
    window.close();

    // The board is shown on its calendar when it is opened again.
    StripBoardViewController reopened(f.production());
    reopened.setStripBoard(board(f.boardA));
    EXPECT_EQ(reopened.cmbCalendar()->currentIndex(), 1);
}

TEST_F(StripBoardHeaderTest, NoButtonOutsideTheLayoutShowsOverTheHeader) {
    StripBoardViewController window(f.production());
    window.setStripBoard(board(f.boardA));
    // Without this no button would be visible and the loop would pass without testing anything.
    window.show();
    // findChildren goes through all levels below the window, so a button nested in another widget
    // is found as well.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isVisible() && button->text() == QStringLiteral("Add"))
            << "a stray \"Add\" button at " << button->mapTo(&window, QPoint()).y();
    }
}

}  // namespace
}  // namespace tarvo
