/*
 * Builds a six-week grid of day panes for one month and one stripboard choice, and carries out the
 * moves dropped on it. Stepping the month, choosing a board or a stripBoardsChanged signal leads
 * to configureForMonth, which makes the panes anew from records read once for the whole month and
 * then calls gridRebuilt. A drop passes a check, a unit of work and a commit before the cells
 * concerned are refreshed. Dates, panes and flags share one cell index, and a cell without shoot
 * days holds no pane. The constructor reads the boards but builds no grid, so a caller has to
 * start the first build.
 */
#include "app/calendar_views/stripboard_calendar.h"

#include "app/calendar_views/tr.h"
#include "kestrin/calendar/calendar_day_placements.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/strips/shoot_day_moves.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace tarvo {

using namespace kestrin;

StripboardCalendar::StripboardCalendar(Production& production)
    : m_production(production), m_currentlyShowingMonth(QDate::currentDate()) {
    loadStripBoards();
    m_changes.add(QObject::connect(&m_production.changes<StripBoardChanges>(),
                                   &StripBoardChanges::stripBoardsChanged,
                                   [this](const QString&) { configureForMonth(); }));
}

// The signal handler captures this, so it is disconnected before anything else goes. The owner's
// callbacks are cleared next, so that letting the panes go cannot call back into it. The panes
// were given a board from m_stripBoards, so they go before those records are released.
StripboardCalendar::~StripboardCalendar() {
    m_changes.clear();
    gridRebuilt = nullptr;
    cellChanged = nullptr;
    for (auto& pane : m_panes) {
        pane.reset();
    }
    m_retired.clear();
    releaseRecords(m_production, m_stripBoards, false);
    m_stripBoards.clear();
}

// An invalid day gives 42 invalid dates rather than a grid around some default month.
std::array<QDate, StripboardCalendar::kCellCount> StripboardCalendar::datesForMonth(
    const QDate& day) {
    std::array<QDate, kCellCount> dates{};
    if (!day.isValid()) {
        return dates;
    }
    // Calendar days throughout: no time zone or daylight-saving change can skip or repeat one.
    const QDate first(day.year(), day.month(), 1);
    // Qt numbers Monday 1 to Sunday 7, so the remainder by 7 is the number of days since Sunday,
    // and 0 for a Sunday. 1 December 2026 is a Tuesday: 2 % 7 = 2, the grid starts on 29 November
    // and its last cell is 9 January 2027.
    const QDate gridStart = first.addDays(-(first.dayOfWeek() % 7));
    for (int index = 0; index < kCellCount; ++index) {
        dates[static_cast<size_t>(index)] = gridStart.addDays(index);
    }
    return dates;
}

// Approved boards come first, then the others, each group sorted by itself before the two are
// joined. Sorting the joined list instead would mix the groups.
void StripboardCalendar::loadStripBoards() {
    RecordList<StripBoard> approved;
    retainActiveAndApprovedStripBoards(m_production, approved);
    sortStripBoardListBySortOrder(m_production, approved);
    RecordList<StripBoard> notApproved;
    retainActiveNotApprovedStripBoards(m_production, notApproved);
    sortStripBoardListBySortOrder(m_production, notApproved);
    m_stripBoards = approved;
    for (const auto& board : notApproved) {
        if (listContainsUUID(m_stripBoards, board->stripBoardUUID())) {
            // A board found in both lists keeps its place among the approved ones. The second
            // read's hold on it is given back here, because the destructor releases one hold for
            // each entry of m_stripBoards.
            releaseRecords(m_production, RecordList<StripBoard>{board}, false);
        } else {
            m_stripBoards.push_back(board);
        }
    }
    m_selectedIndex = 0;
}

QStringList StripboardCalendar::stripBoardTitles() const {
    QStringList titles{calendar_views::Tr::tr("All Stripboards")};
    for (const auto& board : m_stripBoards) {
        titles.append(board->title());
    }
    return titles;
}

// Positions are those of stripBoardTitles, so a board's place in m_stripBoards is shifted by one.
// The fixed entry is tested first and therefore wins over a board that has the same title.
int StripboardCalendar::indexOfStripBoardTitle(const QString& text) const {
    if (text == calendar_views::Tr::tr("All Stripboards")) {
        return 0;
    }
    for (size_t index = 0; index < m_stripBoards.size(); ++index) {
        if (m_stripBoards[index]->title() == text) {
            return static_cast<int>(index) + 1;
        }
    }
    return -1;
}

void StripboardCalendar::selectStripBoardIndex(int index) {
    // With three boards the valid choices are 0 to 3; a 4 or a -1 falls back to 0, "All
    // Stripboards". The grid is built again even if the choice stays the same.
    m_selectedIndex = index >= 0 && index <= static_cast<int>(m_stripBoards.size()) ? index : 0;
    configureForMonth();
}

// Null stands for "All Stripboards", not for an error. Choice 2 gives m_stripBoards[1].
StripBoardPtr StripboardCalendar::selectedStripboard() const {
    if (m_selectedIndex <= 0 || m_selectedIndex > static_cast<int>(m_stripBoards.size())) {
        return nullptr;
    }
    return m_stripBoards[static_cast<size_t>(m_selectedIndex - 1)];
}

void StripboardCalendar::configureForMonth() {
    // Frees the panes parked by earlier removals. Those that this build replaces are parked in
    // their turn and live until the next one, so this must not run from inside a pane's own
    // callback.
    m_retired.clear();
    const QDate shown =
        m_currentlyShowingMonth.isValid() ? m_currentlyShowingMonth : QDate::currentDate();
    m_currentlyShowingMonth = QDate(shown.year(), shown.month(), 1);
    m_actualDates = datesForMonth(m_currentlyShowingMonth);
    {
        // The month's panes and their placements, read under one lock; the rows' placements and
        // days in set reads for the whole month first. The rows' looks are read when first asked
        // for, but for the first rows of each pane, the pairs' looks shared by the month's panes.
        const kestrin::ReadSnapshot reading(m_production.database());
        const StripBoardPtr board = selectedStripboard();
        CalendarMonthRecords records = retainCalendarMonthRecords(
            m_production, std::vector<QDate>(m_actualDates.begin(), m_actualDates.end()),
            board ? board->stripBoardUUID() : QString());
        // This look points at records, and both are locals of this block. Nothing may hold on to
        // either after releaseCalendarMonthRecords below.
        CalendarMonthLook month;
        month.records = &records;
        month.pairs = std::make_shared<CalendarPairLooks>();
        // The whole grid is told once, after: a cell keeps its list for the pane that follows.
        m_buildingGrid = true;
        for (int index = 0; index < kCellCount; ++index) {
            installPane(index, &month);
        }
        m_buildingGrid = false;
        // What the cells show first (each list from its first row), read in one query.
        QStringList firstLooks;
        for (const auto& pane : m_panes) {
            if (pane) {
                firstLooks += pane->stripsOfFirstLooks();
            }
        }
        // The row identifiers of all panes are gathered first, so that one query serves the grid
        // instead of one for each cell.
        const auto looks = calendarDayStripLooks(m_production, firstLooks);
        for (const auto& pane : m_panes) {
            if (pane) {
                pane->takeFirstLooks(looks);
            }
        }
        releaseCalendarMonthRecords(m_production, records);
    }
    // Called after the block has closed, so the owner's code runs with the snapshot ended and the
    // month's records already released.
    if (gridRebuilt) {
        gridRebuilt();
    }
}

void StripboardCalendar::previousMonth() {
    // addMonths carries over the year: 1 January 2027 becomes 1 December 2026.
    m_currentlyShowingMonth = m_currentlyShowingMonth.addMonths(-1);
    configureForMonth();
}

void StripboardCalendar::nextMonth() {
    m_currentlyShowingMonth = m_currentlyShowingMonth.addMonths(1);
    configureForMonth();
}

// The standalone name is the form used without a day number, which differs in some languages. The
// year is padded to four digits and gets no group separator.
QString StripboardCalendar::monthTitle() const {
    const QLocale locale;
    return QStringLiteral("%1 %2")
        .arg(locale.standaloneMonthName(m_currentlyShowingMonth.month()))
        .arg(m_currentlyShowingMonth.year(), 4, 10, QLatin1Char('0'));
}

// Comparing month numbers without the year is enough, because 42 consecutive days cannot hold the
// same month of two years.
bool StripboardCalendar::isInShownMonth(int index) const {
    return isCellIndex(index) &&
           m_actualDates[static_cast<size_t>(index)].month() == m_currentlyShowingMonth.month();
}

int StripboardCalendar::indexOfDate(const QDate& date) const {
    // The array holds invalid dates until the first build, and an invalid date equals another.
    // Without this test the search would then answer cell 0.
    if (!date.isValid()) {
        return -1;
    }
    const auto found = std::find(m_actualDates.begin(), m_actualDates.end(), date);
    return found == m_actualDates.end() ? -1 : static_cast<int>(found - m_actualDates.begin());
}

// Null means either an index outside the grid or a cell without shoot days.
CalendarDayPane* StripboardCalendar::paneAt(int index) const {
    return isCellIndex(index) ? m_panes[static_cast<size_t>(index)].get() : nullptr;
}

// The flag is written by installPane alone; removePane leaves it as it was.
bool StripboardCalendar::hasStripboardDays(int index) const {
    return isCellIndex(index) && m_hasStripboardDays[static_cast<size_t>(index)];
}

// The new pane is made and asked for its days before it takes the slot. If it has none, it is
// destroyed on return and the slot stays empty. Its emptied callback is set last, once the pane is
// known to stay.
void StripboardCalendar::installPane(int index, CalendarMonthLook* month) {
    const auto slot = static_cast<size_t>(index);
    auto pane = std::make_unique<CalendarDayPane>(m_production, selectedStripboard(),
                                                  m_actualDates[slot], month);
    pane->setMonthView(this, index);
    if (m_panes[slot]) {
        removePane(index);
    }
    m_hasStripboardDays[slot] = !pane->stripboardDayUUIDs().isEmpty();
    if (m_hasStripboardDays[slot]) {
        pane->emptied = [this, index] { removePane(index); };
        m_panes[slot] = std::move(pane);
    }
}

// Takes the pane out of its slot before telling anyone, so that paneAt already answers null when
// cellChanged runs. The pane is parked instead of deleted because the call may come from its own
// emptied callback, and deleting it would destroy the object whose code is still running.
void StripboardCalendar::removePane(int index) {
    auto& slot = m_panes[static_cast<size_t>(index)];
    if (!slot) {
        return;
    }
    std::unique_ptr<CalendarDayPane> pane = std::move(slot);
    pane->stopObserving();
    // This destroys the closure that may have called this method, so nothing below may rely on its
    // captures; index is a copy of its own.
    pane->emptied = nullptr;
    pane->rowsReset = nullptr;
    pane->rowRedrawn = nullptr;
    pane->cleanHouse();
    m_retired.push_back(std::move(pane));
    // During a full build gridRebuilt covers all the cells at the end.
    if (cellChanged && !m_buildingGrid) {
        cellChanged(index);
    }
}

// Accepts any index and ignores those outside the grid, which lets callers pass the -1 of
// indexOfDate. An existing pane is reloaded in place and cellChanged is not called from here for
// it; a cell without one goes through installPane and is always reported.
void StripboardCalendar::refreshCellForIndex(int index) {
    if (!isCellIndex(index)) {
        return;
    }
    const auto slot = static_cast<size_t>(index);
    if (CalendarDayPane* pane = m_panes[slot].get()) {
        // Cleared while board and date are being set, so that a pane found empty halfway cannot be
        // removed under this code. The emptiness test below decides once, after both are set.
        pane->emptied = nullptr;
        pane->setSelectedStripBoard(selectedStripboard());
        pane->setDate(m_actualDates[slot]);
        if (pane->stripboardDayUUIDs().isEmpty()) {
            removePane(index);
        } else {
            pane->emptied = [this, index] { removePane(index); };
        }
        return;
    }
    installPane(index);
    if (cellChanged) {
        cellChanged(index);
    }
}

// One item that can move is enough to accept the whole text; dropOnCell then sorts out the items
// one by one. The cast is needed because the delegate's check methods are not const, though they
// change no member here.
bool StripboardCalendar::cellAcceptsDrop(int index, const QString& text) const {
    auto* self = const_cast<StripboardCalendar*>(this);
    for (const CalendarDragItem& item : CalendarDragItem::itemsOf(text)) {
        if (item.kind() == CalendarDragItem::Kind::Day) {
            if (item.cellIndex() != index &&
                self->draggingCustomViewCanMoveDayAtIndex(item.cellIndex(), index)) {
                return true;
            }
        } else if (item.isPlacement() && placementIsOnNamedBoard(item) &&
                   self->draggingCustomViewCanMoveStripBoardDayStripUUID(
                       item.stripBoardDayStripUUID(), index)) {
            return true;
        }
    }
    return false;
}

// Looks the placement and its day up again instead of relying on the dragged text: a row deleted
// since, or a day now on another board, makes the answer false.
bool StripboardCalendar::placementIsOnNamedBoard(const CalendarDragItem& item) const {
    const auto placement =
        getRecordForUUID<StripBoardDayStrip>(m_production, item.stripBoardDayStripUUID());
    if (!placement || placement->deletedFlag() != 0) {
        return false;
    }
    const StripBoardDayPtr day =
        getStripBoardDayForUUID(m_production, placement->stripBoardDayUUID());
    return day && day->deletedFlag() == 0 && day->stripBoardUUID() == item.stripBoardUUID();
}

// Each item is a move with its own check and commit, so an item that is refused or fails does not
// undo the ones before it.
void StripboardCalendar::dropOnCell(int index, const QString& text) {
    for (const CalendarDragItem& item : CalendarDragItem::itemsOf(text)) {
        if (item.kind() == CalendarDragItem::Kind::Day) {
            if (item.cellIndex() != index) {
                draggingCustomViewWantsToMoveDayAtIndex(item.cellIndex(), index);
            }
        } else if (item.isPlacement() && placementIsOnNamedBoard(item)) {
            draggingCustomViewWantsToMoveStripBoardDayStripUUID(item.stripBoardDayStripUUID(),
                                                                index);
        }
    }
}

bool StripboardCalendar::draggingCustomViewCanMoveDayAtIndex(qint64 fromIndex, qint64 toIndex) {
    if (!isCellIndex(fromIndex) || !isCellIndex(toIndex) || fromIndex == toIndex) {
        return false;
    }
    // A cell without a pane passes an empty list, and canMoveDays decides about that.
    const CalendarDayPane* pane = paneAt(static_cast<int>(fromIndex));
    return kestrin::canMoveDays(m_production, pane ? pane->stripboardDayUUIDs() : QStringList(),
                                m_actualDates[static_cast<size_t>(toIndex)]);
}

void StripboardCalendar::draggingCustomViewWantsToMoveDayAtIndex(qint64 fromIndex, qint64 toIndex) {
    if (!draggingCustomViewCanMoveDayAtIndex(fromIndex, toIndex)) {
        return;
    }
    const CalendarDayPane* pane = paneAt(static_cast<int>(fromIndex));
    kestrin::UnitOfWork work(m_production);
    const kestrin::ShootDayMoveResult result =
        kestrin::moveDays(m_production, pane ? pane->stripboardDayUUIDs() : QStringList(),
                          m_actualDates[static_cast<size_t>(fromIndex)],
                          m_actualDates[static_cast<size_t>(toIndex)], work);
    // On a failed commit the work is rolled back and the cells are left alone, since they still
    // show what is stored.
    if (!work.commit()) {
        work.rollback();
        if (writeFailed) {
            writeFailed();
        }
        return;
    }
    if (result.plainMove) {
        refreshCellForIndex(static_cast<int>(fromIndex));
        refreshCellForIndex(static_cast<int>(toIndex));
    }
    if (result.shift) {
        // A shift touches the days between the two cells as well. The drag may go either way: from
        // 10 to 7 refreshes cells 7, 8, 9 and 10.
        for (qint64 index = std::min(fromIndex, toIndex); index <= std::max(fromIndex, toIndex);
             ++index) {
            refreshCellForIndex(static_cast<int>(index));
        }
    }
}

bool StripboardCalendar::draggingCustomViewCanMoveStripBoardDayStripUUID(
    const QString& stripBoardDayStripUUID, qint64 toIndex) {
    // A cell that has a pane refuses the placement at this level, before the database is asked.
    if (!isCellIndex(toIndex) || paneAt(static_cast<int>(toIndex))) {
        return false;
    }
    return kestrin::canMoveStripBoardDayStripUUID(m_production, stripBoardDayStripUUID,
                                                  m_actualDates[static_cast<size_t>(toIndex)]);
}

void StripboardCalendar::draggingCustomViewWantsToMoveStripBoardDayStripUUID(
    const QString& stripBoardDayStripUUID, qint64 toIndex) {
    if (!draggingCustomViewCanMoveStripBoardDayStripUUID(stripBoardDayStripUUID, toIndex)) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    const kestrin::ShootDayMoveResult result = kestrin::moveStripBoardDayStripUUID(
        m_production, stripBoardDayStripUUID, m_actualDates[static_cast<size_t>(toIndex)], work);
    if (!work.commit()) {
        work.rollback();
        if (writeFailed) {
            writeFailed();
        }
        return;
    }
    // The source day may lie outside the six weeks shown; its index is then -1 and the refresh
    // does nothing.
    refreshCellForIndex(indexOfDate(result.sourceDate));
    refreshCellForIndex(static_cast<int>(toIndex));
}

}  // namespace tarvo
