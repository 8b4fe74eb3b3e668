/*
 * Keeps the schedule's rows in one vector and brackets each change with a will and a did call to
 * the observer, so a view can follow it. Between beginReset() and endReset() the single-row calls
 * fall silent and the pair stands for the whole rebuild. Day and strip rows also hold a use count
 * on their record, taken when a row is added and given back when it leaves.
 */
#include "app/stripboard/scheduled_entities.h"

#include "kestrin/core/repository.h"

#include <algorithm>

namespace tarvo {

using kestrin::StripBoardDayPtr;
using kestrin::StripPtr;

ScheduledEntities::ScheduledEntities(kestrin::Production& production) : m_production(production) {}

// Gives the uses back without telling the observer; the production is still needed here.
ScheduledEntities::~ScheduledEntities() {
    for (const ScheduledEntity& entity : m_rows) {
        releaseUse(entity, false);
    }
}

StripBoardDayPtr ScheduledEntities::dayAt(int row) const {
    return isDay(row) ? at(row).day() : nullptr;
}

StripPtr ScheduledEntities::stripAt(int row) const {
    return isStrip(row) ? at(row).strip() : nullptr;
}

EndOfStripBoardDayPtr ScheduledEntities::endOfDayAt(int row) const {
    return isEndOfDay(row) ? at(row).endOfDay() : nullptr;
}

// A row past the end starts the search at the last row: with 5 rows, row 9 starts at 4. Row 0
// gives -1.
int ScheduledEntities::nearestDayRowAbove(int row) const {
    for (int i = std::min(row, size()) - 1; i >= 0; --i) {
        if (at(i).isDay()) {
            return i;
        }
    }
    return -1;
}

int ScheduledEntities::firstStripRow(const QString& stripUUID) const {
    for (int i = 0; i < size(); ++i) {
        if (at(i).isStrip() && at(i).strip()->stripUUID() == stripUUID) {
            return i;
        }
    }
    return -1;
}

int ScheduledEntities::firstDayRow(const QString& stripBoardDayUUID) const {
    for (int i = 0; i < size(); ++i) {
        if (at(i).isDay() && at(i).day()->stripBoardDayUUID() == stripBoardDayUUID) {
            return i;
        }
    }
    return -1;
}

int ScheduledEntities::rowOfIdentity(const void* identity) const {
    for (int i = 0; i < size(); ++i) {
        if (at(i).identity() == identity) {
            return i;
        }
    }
    return -1;
}

int ScheduledEntities::dayCount() const {
    int count = 0;
    for (const ScheduledEntity& entity : m_rows) {
        count += entity.isDay() ? 1 : 0;
    }
    return count;
}

// The flag is set before the observer hears of it and cleared before scheduleDidReset(), so
// changes made from that last call are reported row by row again.
void ScheduledEntities::beginReset() {
    m_resetting = true;
    if (m_observer) {
        m_observer->scheduleWillReset();
    }
}

void ScheduledEntities::endReset() {
    m_resetting = false;
    if (m_observer) {
        m_observer->scheduleDidReset();
    }
}

// With Use::Adopt the count stays as it is, because the caller's use passes to the row; counting
// again would leave one use over after removal.
void ScheduledEntities::append(ScheduledEntity entity, Use use) {
    if (use == Use::Count) {
        countUse(entity);
    }
    m_rows.push_back(std::move(entity));
}

void ScheduledEntities::insert(int row, ScheduledEntity entity, Use use) {
    // Clamped before the observer is told, so the row it hears of is the one used: with 4 rows, 9
    // becomes 4 and appends.
    row = std::clamp(row, 0, size());
    if (m_observer && !m_resetting) {
        m_observer->scheduleWillInsertRows(row, row);
    }
    if (use == Use::Count) {
        countUse(entity);
    }
    m_rows.insert(m_rows.begin() + row, std::move(entity));
    if (m_observer && !m_resetting) {
        m_observer->scheduleDidInsertRows();
    }
}

void ScheduledEntities::remove(int row, bool alsoDeleting) {
    if (!contains(row)) {
        return;
    }
    if (m_observer && !m_resetting) {
        m_observer->scheduleWillRemoveRows(row, row);
    }
    // A copy, since the erase destroys the row's own pointer while releaseUse() still needs the
    // record.
    const ScheduledEntity entity = m_rows[static_cast<size_t>(row)];
    m_rows.erase(m_rows.begin() + row);
    releaseUse(entity, alsoDeleting);
    if (m_observer && !m_resetting) {
        m_observer->scheduleDidRemoveRows();
    }
}

void ScheduledEntities::moveRows(int first, int count, int newFirst) {
    if (count <= 0 || first < 0 || first + count > size() || newFirst < 0 ||
        newFirst + count > size() || newFirst == first) {
        return;
    }
    // The observer gets the destination as counted before the move, the way Qt's beginMoveRows()
    // does. With 8 rows, moving 2 rows from 2 to 5 gives 5 + 2 = 7: the block lands above old row
    // 7 and ends up at rows 5 and 6. Moving up needs no shift.
    const int destination = newFirst > first ? newFirst + count : newFirst;
    if (m_observer && !m_resetting) {
        m_observer->scheduleWillMoveRows(first, first + count - 1, destination);
    }
    std::vector<ScheduledEntity> block(m_rows.begin() + first, m_rows.begin() + first + count);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    m_rows.insert(m_rows.begin() + newFirst, block.begin(), block.end());
    if (m_observer && !m_resetting) {
        m_observer->scheduleDidMoveRows();
    }
}

// Changes the shared end-of-day object in place, so the row keeps its identity and only a row
// change is reported. Other rows are left alone.
void ScheduledEntities::setEndOfDayDay(int row, StripBoardDayPtr day) {
    if (const EndOfStripBoardDayPtr endOfDay = endOfDayAt(row)) {
        endOfDay->setStripBoardDay(std::move(day));
        rowChanged(row);
    }
}

void ScheduledEntities::rowChanged(int row) {
    if (contains(row) && m_observer && !m_resetting) {
        m_observer->scheduleRowsChanged(row, row);
    }
}

void ScheduledEntities::clear() {
    // Decided up front, because the list is empty by the time the did call is due, and an empty
    // list has no row range to report.
    const bool tell = m_observer && !m_resetting && !m_rows.empty();
    if (tell) {
        m_observer->scheduleWillRemoveRows(0, size() - 1);
    }
    std::vector<ScheduledEntity> rows;
    // The list is already empty while the records are released, so code reached from there finds
    // no half-released rows.
    rows.swap(m_rows);
    for (const ScheduledEntity& entity : rows) {
        releaseUse(entity, false);
    }
    if (tell) {
        m_observer->scheduleDidRemoveRows();
    }
}

// End-of-day rows and null records fall through both branches uncounted; releaseUse() tests the
// same conditions, which keeps the two in balance.
void ScheduledEntities::countUse(const ScheduledEntity& entity) {
    if (entity.isDay() && entity.day()) {
        entity.day()->setUserCount(entity.day()->userCount() + 1);
    } else if (entity.isStrip() && entity.strip()) {
        entity.strip()->setUserCount(entity.strip()->userCount() + 1);
    }
}

void ScheduledEntities::releaseUse(const ScheduledEntity& entity, bool alsoDeleting) {
    if (entity.isDay() && entity.day()) {
        kestrin::releaseRecords(
            m_production, kestrin::RecordList<kestrin::StripBoardDay>{entity.day()}, alsoDeleting);
    } else if (entity.isStrip() && entity.strip()) {
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Strip>{entity.strip()},
                                alsoDeleting);
    }
}

}  // namespace tarvo
