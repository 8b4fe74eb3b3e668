// The stripboard calendar's month, apart from its window: the stripboard choice ("All Stripboards"
// or one active board the user may see), the 42 dates of the month grid (six weeks from the Sunday
// on or before the 1st), the day pane of every date that shows shoot days, and the moves that the
// grid's cells and panes ask for, after which the cells concerned are brought up to date.

#pragma once

#include "app/calendar_views/calendar_day_pane.h"
#include "app/calendar_views/calendar_drag_item.h"
#include "app/calendar_views/dragging_custom_view_delegate.h"
#include "kestrin/calendar/calendar_day_placements.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo {

// Main thread only. The production outlives the month.
class StripboardCalendar : public DraggingCustomViewDelegate {
public:
    static constexpr int kCellCount = 42;

    // Reads the stripboard list; the month shown is the present one until set.
    explicit StripboardCalendar(kestrin::Production& production);
    ~StripboardCalendar() override;
    StripboardCalendar(const StripboardCalendar&) = delete;
    StripboardCalendar& operator=(const StripboardCalendar&) = delete;

    kestrin::Production& production() { return m_production; }

    // The grid's dates for the month of `day`: position 7 x (week - 1) + (weekday column - 1),
    // Sunday first.
    static std::array<QDate, kCellCount> datesForMonth(const QDate& day);

    // --- the stripboard choice ----------------------------------------------------------------
    // "All Stripboards", then the active approved boards, then the active boards not yet
    // approved that the user may see, each group by SortOrder.
    QStringList stripBoardTitles() const;
    const kestrin::RecordList<kestrin::StripBoard>& stripBoards() const { return m_stripBoards; }
    // The item of a typed text: 0 for "All Stripboards", else the first board of that title; -1.
    int indexOfStripBoardTitle(const QString& text) const;
    // Chooses an item and builds the grid again.
    void selectStripBoardIndex(int index);
    int selectedStripBoardIndex() const { return m_selectedIndex; }
    kestrin::StripBoardPtr selectedStripboard() const;

    // --- the month ------------------------------------------------------------------------------
    void setCurrentlyShowingMonth(const QDate& day) { m_currentlyShowingMonth = day; }
    QDate currentlyShowingMonth() const { return m_currentlyShowingMonth; }
    // Builds the grid for the month of currentlyShowingMonth (which becomes its 1st).
    void configureForMonth();
    void previousMonth();
    void nextMonth();
    // The full month name and the year ("December 2026").
    QString monthTitle() const;
    const std::array<QDate, kCellCount>& actualDates() const { return m_actualDates; }
    bool isInShownMonth(int index) const;
    int indexOfDate(const QDate& date) const;

    // --- the cells ----------------------------------------------------------------------------
    CalendarDayPane* paneAt(int index) const;
    // Whether the cell showed shoot days when its pane was last made (it can then be dragged).
    bool hasStripboardDays(int index) const;
    // Brings one cell up to date after a move: its pane is rebuilt, dropped when empty, or made.
    void refreshCellForIndex(int index);
    // A cell's own drop check and drop (strips and banners on a cell without a pane, dates).
    bool cellAcceptsDrop(int index, const QString& text) const;
    void dropOnCell(int index, const QString& text);

    // --- DraggingCustomViewDelegate -----------------------------------------------------------
    bool draggingCustomViewCanMoveDayAtIndex(qint64 fromIndex, qint64 toIndex) override;
    void draggingCustomViewWantsToMoveDayAtIndex(qint64 fromIndex, qint64 toIndex) override;
    bool draggingCustomViewCanMoveStripBoardDayStripUUID(const QString& stripBoardDayStripUUID,
                                                         qint64 toIndex) override;
    void draggingCustomViewWantsToMoveStripBoardDayStripUUID(const QString& stripBoardDayStripUUID,
                                                             qint64 toIndex) override;

    // Told after the whole grid was built, after one cell's pane was made, rebuilt or dropped,
    // and when a move could not be written (nothing was changed).
    std::function<void()> gridRebuilt;
    std::function<void(int index)> cellChanged;
    std::function<void()> writeFailed;

private:
    // A dragged placement's text names the board of the placement's live day.
    bool placementIsOnNamedBoard(const CalendarDragItem& item) const;
    void loadStripBoards();
    // The month's records and pairs' looks, when given, are what the new pane's rows look up
    // first.
    void installPane(int index, CalendarMonthLook* month = nullptr);
    void removePane(int index);
    bool isCellIndex(qint64 index) const { return index >= 0 && index < kCellCount; }

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::StripBoard> m_stripBoards;
    int m_selectedIndex = 0;
    QDate m_currentlyShowingMonth;
    std::array<QDate, kCellCount> m_actualDates{};
    std::array<std::unique_ptr<CalendarDayPane>, kCellCount> m_panes;
    std::array<bool, kCellCount> m_hasStripboardDays{};
    // Panes let go while one of them may still be running (a pane that emptied itself): they go
    // at the next build.
    std::vector<std::unique_ptr<CalendarDayPane>> m_retired;
    bool m_buildingGrid = false;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
