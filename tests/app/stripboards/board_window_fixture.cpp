/*
 * Builds a production file with one active board, two days and three placed strips, and opens that
 * board in a window for tests. The constructor opens the document and fills the database, keeping
 * the keys that the later methods use. Strips and placements go in through the record classes,
 * while the query methods read the rows back from the database, so a test can compare what is
 * stored with what the window did.
 */
#include "board_window_fixture.h"

#include "app/calendar_views/calendar_routes.h"
#include "app/shell/document_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "support/app/document_windows.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace tarvo::test {

using namespace kestrin;

namespace {

// Each row is the day number and the place joined by a colon, so a strip second on day 1 reads
// "1:2". Deleted placements, deleted days and days of other boards are left out. The strip key
// binds first, then the board key.
const FinderText kPlacements(
    "SELECT d.PhaseDayNumber || ':' || l.SortOrder FROM tblStripBoardDayStrip l "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = l.StripBoardDayUUID "
    "WHERE l.StripUUID = ? AND l.DeletedFlag = 0 AND d.DeletedFlag = 0 AND d.StripBoardUUID = ? "
    "ORDER BY d.PhaseDayNumber");
const FinderText kLiveStrips("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 0");
const FinderText kProductionPhase(
    "SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1 AND DeletedFlag = 0");

}  // namespace

BoardWindowFixture::BoardWindowFixture() {
    const QString path = m_shell.makeProductionFile(QStringLiteral("Board Window.tarvo"));
    m_document = m_shell.documents().openDocumentWithPath(path);
    EXPECT_TRUE(m_document && m_document->currentProduction());
    // EXPECT_TRUE records a failure but carries on, and a constructor can't use ASSERT_TRUE, so
    // this return keeps the code below from using a null production.
    if (!m_document || !m_document->currentProduction()) {
        return;
    }
    Production& file = production();
    // Read before any strip is made, because addStrip copies this key into each strip. It is empty
    // if the query finds no phase.
    m_phaseUUID = textForQuery(file, kProductionPhase).value_or(QString());
    StripBoard made;
    made.setTitle(QStringLiteral("Main"));
    made.setUnitUUID(mainUnitUUID(file));
    made.setPhaseUUID(m_phaseUUID);
    made.setActiveFlag(1);
    made.setProductionUUID(file.productionUUID());
    EXPECT_TRUE(made.insertIntoDatabase(file, true));
    board = made.key();
    // Phase day and accounting day get the same number, and the conditional below picks which
    // member receives the new key.
    for (qint64 number : {1, 2}) {
        StripBoardDay day;
        day.setStripBoardUUID(board);
        day.setPhaseDayNumber(number);
        day.setAccountingDayNumber(number);
        EXPECT_TRUE(day.insertIntoDatabase(file, true));
        (number == 1 ? day1 : day2) = day.key();
    }
    first = addStrip(QStringLiteral("Harbour"));
    second = addStrip(QStringLiteral("Lighthouse"));
    third = addStrip(QStringLiteral("Ferry"));
    // Day 1 holds two strips and day 2 holds one, so placementsOf gives "1:1" for the first, "1:2"
    // for the second and "2:1" for the third.
    place(first, day1, 1);
    place(second, day1, 2);
    place(third, day2, 1);
}

StripPtr BoardWindowFixture::addStrip(const QString& title, qint64 stripType) {
    auto strip = std::make_shared<Strip>();
    strip->setTitle(title);
    strip->setStripType(stripType);
    strip->setPhaseUUID(m_phaseUUID);
    strip->setProductionUUID(production().productionUUID());
    // The owner is left unset when the production has no current user.
    if (production().currentUser()) {
        strip->setStripOwnerUUID(production().currentUser()->key());
    }
    EXPECT_TRUE(strip->insertIntoDatabase(production(), true));
    return strip;
}

void BoardWindowFixture::place(const StripPtr& strip, const QString& dayUUID, qint64 sortOrder) {
    StripBoardDayStrip placement;
    placement.setStripUUID(strip->stripUUID());
    placement.setStripBoardDayUUID(dayUUID);
    placement.setSortOrder(sortOrder);
    EXPECT_TRUE(placement.insertIntoDatabase(production(), true));
}

void BoardWindowFixture::giveBoardACalendar() {
    Calendar calendar;
    calendar.setTitle(QStringLiteral("Shooting"));
    calendar.setActiveFlag(1);
    EXPECT_TRUE(calendar.insertIntoDatabase(production(), true));
    CalendarPhase phase;
    phase.setCalendarUUID(calendar.key());
    phase.setPhaseUUID(m_phaseUUID);
    // The setter reports whether it took the text as a date, so a rejected date fails here.
    EXPECT_TRUE(phase.setStartDate(QStringLiteral("03/03/2025")));
    phase.setDurationDays(20);
    EXPECT_TRUE(phase.insertIntoDatabase(production(), true));
    // The constructor's board record was local to it, so the board is fetched again by key before
    // it is linked to the calendar and saved.
    const auto made = getRecordForUUID<StripBoard>(production(), board);
    ASSERT_TRUE(made);
    made->setCalendarUUID(calendar.key());
    EXPECT_TRUE(made->save());
}

StripBoardViewController* BoardWindowFixture::openBoard() {
    m_document->openWindow(stripBoardRoute(board));
    const auto windows = openWindowsOf<StripBoardViewController>(*m_document);
    // Null when no board window is open; otherwise the first one in the list.
    return windows.empty() ? nullptr : windows.front();
}

StripBoardViewController* BoardWindowFixture::openActiveBoard() {
    StripBoardViewController* window = openBoard();
    if (window) {
        window->show();
        window->activateWindow();
        // Activation goes through the window system and may come later than the call, hence the
        // wait. If it never comes, the failure is recorded and the window is still returned.
        EXPECT_TRUE(waitFor([window] { return QApplication::activeWindow() == window; }));
    }
    return window;
}

QStringList BoardWindowFixture::placementsOf(const QString& stripUUID) {
    return textsForQuery(production(), kPlacements, {stripUUID, board}).value_or(QStringList());
}

qint64 BoardWindowFixture::liveStripCount() {
    // A count can't be negative, so -1 marks a query without a result and stays distinct from zero
    // live strips.
    return integerForQuery(production(), kLiveStrips).value_or(-1);
}

}  // namespace tarvo::test
