// The flat row list of a stripboard's schedule (its scheduled entities): the strips at the head of
// the board, then each shown day with its strips, its end-of-day row and the strips after that row.
// Every schedule command reads it by row index; every change of it is told to the observer, so the
// table follows row by row.

#pragma once

#include "app/stripboard/schedule_observer.h"
#include "app/stripboard/scheduled_entity.h"
#include "kestrin/core/production.h"

#include <QString>
#include <vector>

namespace tarvo {

// Main thread only; the production outlives the list. Each strip and day row counts one use of
// its record in the production's cache while it is listed; end-of-day rows count none.
class ScheduledEntities {
public:
    explicit ScheduledEntities(kestrin::Production& production);
    ~ScheduledEntities();
    ScheduledEntities(const ScheduledEntities&) = delete;
    ScheduledEntities& operator=(const ScheduledEntities&) = delete;

    void setObserver(ScheduleObserver* observer) { m_observer = observer; }
    ScheduleObserver* observer() const { return m_observer; }

    int size() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    bool contains(int row) const { return row >= 0 && row < size(); }
    const ScheduledEntity& at(int row) const { return m_rows[static_cast<size_t>(row)]; }
    const std::vector<ScheduledEntity>& rows() const { return m_rows; }

    // False (or null) for a row outside the list.
    bool isDay(int row) const { return contains(row) && at(row).isDay(); }
    bool isStrip(int row) const { return contains(row) && at(row).isStrip(); }
    bool isEndOfDay(int row) const { return contains(row) && at(row).isEndOfDay(); }
    kestrin::StripBoardDayPtr dayAt(int row) const;
    kestrin::StripPtr stripAt(int row) const;
    EndOfStripBoardDayPtr endOfDayAt(int row) const;

    // The nearest day row above `row`, walking up from the row before it; -1 when none.
    int nearestDayRowAbove(int row) const;
    // The first strip row showing the strip / the first day row of the day; -1 when none.
    int firstStripRow(const QString& stripUUID) const;
    int firstDayRow(const QString& stripBoardDayUUID) const;
    // The row whose record is that object; -1 when none.
    int rowOfIdentity(const void* identity) const;
    int dayCount() const;

    // A rebuild: everything between the two calls is one reset of the table.
    void beginReset();
    void endReset();
    // How a row comes by the use of its record: counted now, or taken over from the caller (a
    // record the caller has just inserted and cached with one use).
    enum class Use { Count, Adopt };
    // Inside a reset: appends a row without telling the observer.
    void append(ScheduledEntity entity, Use use = Use::Count);
    // Inserts a row at `row` (0 to size()).
    void insert(int row, ScheduledEntity entity, Use use = Use::Count);
    // Removes a row, giving its record's use back (dropping it from the cache when alsoDeleting).
    void remove(int row, bool alsoDeleting = false);
    // Moves `count` rows starting at `first` so that the first of them ends at `newFirst`
    // (counted after the move). Uses are untouched.
    void moveRows(int first, int count, int newFirst);
    void move(int from, int to) { moveRows(from, 1, to); }
    // An end-of-day row now closes another day.
    void setEndOfDayDay(int row, kestrin::StripBoardDayPtr day);
    // The row's record changed in place.
    void rowChanged(int row);
    // Empties the list, giving every use back; tells the observer unless inside a reset.
    void clear();

private:
    void countUse(const ScheduledEntity& entity);
    void releaseUse(const ScheduledEntity& entity, bool alsoDeleting);

    kestrin::Production& m_production;
    std::vector<ScheduledEntity> m_rows;
    ScheduleObserver* m_observer = nullptr;
    bool m_resetting = false;
};

}  // namespace tarvo
