// The schedule of one stripboard, apart from its table: the board, its flat row list and the
// board's links, the two day filters and the sort levels, the rebuild of the rows from the file
// with the per-user visibility rule, and the renumbering every change ends with. The commands of
// the schedule (drops, inserts, removals, day breaks) work on it; a table follows it through its
// observer.

#pragma once

#include "app/stripboard/schedule_host.h"
#include "app/stripboard/schedule_links.h"
#include "app/stripboard/schedule_permissions.h"
#include "app/stripboard/scheduled_entities.h"
#include "app/stripboard/strip_sort.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace tarvo {

// Main thread only; the production outlives the schedule.
class StripBoardSchedule {
public:
    explicit StripBoardSchedule(kestrin::Production& production);
    ~StripBoardSchedule();
    StripBoardSchedule(const StripBoardSchedule&) = delete;
    StripBoardSchedule& operator=(const StripBoardSchedule&) = delete;

    kestrin::Production& production() const { return m_production; }
    const kestrin::StripBoardPtr& stripBoard() const { return m_board; }
    QString stripBoardUUID() const { return m_board ? m_board->stripBoardUUID() : QString(); }
    bool hasCalendar() const { return m_board && !m_board->calendarUUID().isEmpty(); }
    // Stores the board, soft-deletes its placements whose strip is gone and rebuilds its rows;
    // null empties the rows.
    void setStripBoard(const kestrin::StripBoardPtr& board);

    ScheduledEntities& entities() { return m_entities; }
    const ScheduledEntities& entities() const { return m_entities; }
    ScheduleLinks& links() { return m_links; }
    const ScheduleLinks& links() const { return m_links; }
    // Whether the strip is a cover set of the day, as the last rebuild (or the last announced
    // change of the board's cover sets) read them: a drag asks nothing of the file.
    bool isCoverSetOfDay(const QString& stripBoardDayUUID, const QString& stripUUID) const;
    SchedulePermissions& permissions() { return m_permissions; }
    ScheduleHost* host() const { return m_host; }
    void setHost(ScheduleHost* host) { m_host = host; }

    const StripSortLevels& sortLevels() const { return m_sortLevels; }
    void setSortLevels(const StripSortLevels& levels) { m_sortLevels = levels; }

    // The board's two day filters, kept per board in the user defaults (both off at first).
    bool showingFutureDays() const;
    void setShowingFutureDays(bool showing);
    bool showingNonWorkingDays() const;
    void setShowingNonWorkingDays(bool showing);
    static QString futureDaysKey(const QString& stripBoardUUID);
    static QString nonWorkingDaysKey(const QString& stripBoardUUID);
    // The day the future filter compares with; the current date unless a test sets one.
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }
    void setToday(const QDate& date) { m_today = date; }

    // Whether the rows show an end-of-day row after each day: the production's setting ("Y") as
    // the last rebuild read it, so a drag asks nothing of the file.
    bool endOfDayRowsOn() const { return m_endOfDayRows; }
    // The calendar phase of the board's calendar and phase; null without one.
    kestrin::CalendarPhasePtr calendarPhase() const;

    // Rebuilds the rows from the file: the head of the board, then every shown day with its
    // visible strips, end-of-day row and the strips after it. Links whose strip is gone show no
    // row. With a sort on, every day part is sorted, the strips the user does not see among them,
    // and that order stored as their sort orders, each part of a day around its end-of-day row
    // numbered from 1, in one unit of work (placements already in place are not written);
    // otherwise it writes nothing.
    void refreshScheduledItems();
    // Gives back every record of the rows and empties them.
    void cleanHouseSchedule();
    // Whether the day filters show the day.
    bool dayIsShown(const kestrin::StripBoardDay& day);
    // Whether the current user sees the strip on the day (not used for the head of the board).
    bool stripIsVisible(const kestrin::Strip& strip, const kestrin::StripBoardDay& day);

    // The link of the strip in `row`: on the nearest day above it, else at the head of the board.
    kestrin::StripBoardDayStripPtr linkForRow(int row) const;
    // The day the strip of `row` sits on for its end-of-day side: the day of the nearest end-of-day
    // row or day row above, whichever comes first; null at the head.
    kestrin::StripBoardDayPtr daySidedAbove(int row, bool* afterEndOfDay = nullptr) const;

    // The place in data terms of a drop above `row`: the day of the nearest day row above (the
    // board's own key at the head), the side of its end-of-day row and the index among the strips
    // shown on that side, the `moving` strips not counted.
    kestrin::DayPosition positionAbove(int row, const QStringList& moving) const;

    // The place of a strip put at `row` on the nearest day row above, end-of-day rows passed
    // over: before the day's end-of-day row, where the row stands, or first on the day when the
    // row is past it; first at the head of the board when no day stands above.
    kestrin::DayPosition placeOnDayAbove(int row) const;
    // Puts a new day break at `row` among the days shown (kestrin::insertDayBreak); null when a
    // write failed.
    kestrin::StripBoardDayPtr insertDayBreakAtRow(int row, kestrin::UnitOfWork& unitOfWork);

    // Makes a failed command's rollback read the held records again and rebuild the rows.
    void restoreOnRollback(kestrin::UnitOfWork& unitOfWork);

    // Renumbering. Each saves through the command's unit of work and answers whether all was
    // written.
    // The strips under each day row, through its end-of-day row, get 1, 2, 3 ... on that day; the
    // head keeps its order.
    bool resetSortOrders(kestrin::UnitOfWork& write);
    // The strips of each listed day in row order, in data terms.
    QList<kestrin::DayStrips> shownStripOrder() const;
    // Every day of the board gets its place from 1, shown or not: hidden days keep their place
    // among the listed ones (days with a number below 1 keep it and are not counted).
    bool renumberPhaseDays(kestrin::UnitOfWork& write);
    // Counts the working days of the board again. The count may append days to give the phase its
    // planned length; the shown ones join the end of the rows (with their end-of-day rows).
    bool recountAccountingDays(kestrin::UnitOfWork& write);
    // Adds the rows of the shown days past the last listed one (days the count appended).
    void appendCountedDays();
    // Once a day move the rows followed has committed: the rows are shown again as one reset, so
    // every view works out the looks of the renumbered and redated days (and of their strips)
    // anew, with the shown days the count appended at the end. When the rows no longer list the
    // board's shown days in the file's order (a day shown or hidden by its new date or count) or
    // the board is sorted, they are rebuilt from the file instead.
    void showMovedDays();
    // While on, the moves this schedule makes bring no rebuild: its command moves the rows
    // itself, as the file will list them.
    void setRowsFollow(bool on) { m_rowsFollow = on; }
    // Redraws the rows of the days and of their end-of-day rows.
    void refreshDayBreaks(const kestrin::RecordList<kestrin::StripBoardDay>& days);

    // After a command's writes were rolled back: reads the held records again from the file
    // (dropping those that never got there) and rebuilds the rows.
    void restoreAfterFailedWrite();

private:
    // Appends the rows of one part of the day; when sorted, also its links' strips in sorted order.
    void appendDayPart(const kestrin::StripBoardDayPtr& day, bool afterEndOfDay, bool sortedOrder,
                       bool endOfDayRows, QList<kestrin::DayStrips>* sortedParts);
    bool storeSortedOrder(const QList<kestrin::DayStrips>& parts);
    // Appends the row of a day without strips, with its end-of-day row.
    void appendEmptyDayRows(const kestrin::StripBoardDayPtr& day);
    // Whether the day rows are, in order, the shown days of the file (read again); the shown
    // days without strips past the last listed one go into `appended`, to join the end.
    bool listShownDaysInFileOrder(std::vector<kestrin::StripBoardDayPtr>& appended);

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    ScheduledEntities m_entities;
    ScheduleLinks m_links;
    SchedulePermissions m_permissions;
    ScheduleHost* m_host = nullptr;
    StripSortLevels m_sortLevels;
    QDate m_today;
    kestrin::ChangeConnections m_changes;
    bool m_rowsFollow = false;
    // Whether the last rebuild held a live placement of a strip gone from the file.
    bool m_placesGoneStrip = false;
    bool m_endOfDayRows = false;                // the setting as the last rebuild read it
    QHash<QString, QSet<QString>> m_coverSets;  // the strips of each day's cover sets
};

}  // namespace tarvo
