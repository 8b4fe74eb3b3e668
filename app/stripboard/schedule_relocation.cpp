#include "app/stripboard/schedule_relocation.h"

#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <algorithm>
#include <limits>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;

QStringList ScheduleRelocation::relocationList(QList<int> selectedRows) const {
    const ScheduledEntities& rows = m_schedule.entities();
    const QString board = m_schedule.stripBoardUUID();
    std::sort(selectedRows.begin(), selectedRows.end());
    QStringList entries;
    const auto addStrip = [&](int row) {
        const kestrin::StripPtr strip = rows.stripAt(row);
        entries.append(StripboardPasteboard::scheduledStrip(board, strip->stripUUID(),
                                                            strip->stripType(), row));
    };
    for (int row : selectedRows) {
        if (const StripBoardDayPtr day = rows.dayAt(row)) {
            entries.append(
                StripboardPasteboard::scheduledDay(board, day->stripBoardDayUUID(), row));
            for (int below = row + 1; rows.isStrip(below); ++below) {
                addStrip(below);
            }
        } else if (rows.isStrip(row)) {
            addStrip(row);
        }
    }
    return entries;
}

bool ScheduleRelocation::refusesStrips(const QStringList& entries, int selectedRow) const {
    if (!m_schedule.endOfDayRowsOn()) {
        return false;
    }
    const bool holdsStrip = std::any_of(entries.begin(), entries.end(), [](const QString& entry) {
        return StripboardItem::isItem(entry) &&
               StripboardItem::parse(entry).kind() == StripboardItem::Kind::ScheduledStrip;
    });
    if (!holdsStrip) {
        return false;
    }
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = std::min(selectedRow, rows.size() - 1); row >= 0; --row) {
        if (rows.isEndOfDay(row)) {
            return true;
        }
        if (rows.isDay(row)) {
            return false;
        }
    }
    return true;
}

bool ScheduleRelocation::insertSelectedItems(const QStringList& entries, int selected) {
    if (!m_schedule.stripBoard()) {
        return false;
    }
    const ScheduledEntities& rows = m_schedule.entities();
    kestrin::Production& production = m_schedule.production();
    const QString board = m_schedule.stripBoardUUID();
    // A day comes with the strips under it: they ride with it and are not moved one by one.
    QString dayUUID;
    QStringList strips;
    for (const QString& entry : entries) {
        if (!StripboardItem::isItem(entry)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(entry);
        if (!item.isComplete()) {
            continue;
        }
        if (item.kind() == StripboardItem::Kind::ScheduledDay) {
            if (dayUUID.isEmpty()) {
                dayUUID = item.recordUUID();
            }
        } else if ((item.kind() == StripboardItem::Kind::ScheduledStrip ||
                    item.kind() == StripboardItem::Kind::ScheduledBanner) &&
                   rows.firstStripRow(item.recordUUID()) >= 0) {
            strips.append(item.recordUUID());
        }
    }
    kestrin::UnitOfWork work(production);
    m_schedule.restoreOnRollback(work);
    RecordList<StripBoardDay> changedDays;
    bool moved = true;
    if (!dayUUID.isEmpty()) {
        moved = moveDayBlock(dayUUID, selected, work);
    } else if (!strips.isEmpty()) {
        // Below the selected row, in the order cut.
        const kestrin::DayPosition to = m_schedule.positionAbove(selected + 1, strips);
        const StripBoardDayPtr landing =
            kestrin::getRecordForUUID<StripBoardDay>(production, to.dayUUID);
        for (const QString& strip : std::as_const(strips)) {
            const StripBoardDayPtr source =
                rows.dayAt(rows.nearestDayRowAbove(rows.firstStripRow(strip)));
            if (source && source != landing) {
                addAffectedDay(changedDays, source);
                addAffectedDay(changedDays, landing);
            }
        }
        moved = kestrin::moveStrips(production, board, strips, to, work);
    }
    if (!moved || !work.commit()) {
        work.rollback();
        return false;
    }
    if (!changedDays.empty() && m_schedule.host()) {
        m_schedule.host()->refreshDayBreaksLater(changedDays, 500);
    }
    return true;
}

bool ScheduleRelocation::moveDayBlock(const QString& dayUUID, int selected,
                                      kestrin::UnitOfWork& work) {
    const ScheduledEntities& rows = m_schedule.entities();
    const int first = rows.firstDayRow(dayUUID);
    if (first < 0 || selected < 0 || selected >= rows.size()) {
        return work.ok();
    }
    int size = 1;
    while (first + size < rows.size() && !rows.isDay(first + size)) {
        ++size;
    }
    const auto inBlock = [&](int row) { return row >= first && row < first + size; };
    if (inBlock(selected)) {
        return work.ok();  // inside its own block: the day stays where it is
    }
    // The block lands just above the selected row: among the days, before the next day from that
    // row on (its own block passed over).
    int next = selected;
    while (next < rows.size() && (!rows.isDay(next) || inBlock(next))) {
        ++next;
    }
    const StripBoardDayPtr before = rows.dayAt(next);
    kestrin::Production& production = m_schedule.production();
    const QString board = m_schedule.stripBoardUUID();
    if (!kestrin::moveDay(
            production, board, dayUUID, before ? before->stripBoardDayUUID() : QString(),
            [this](const StripBoardDay& day) { return m_schedule.dayIsShown(day); }, work)) {
        return false;
    }
    // Landing above a strip, the block stands before the rest of that day's rows (or of the head
    // of the board): those strips now follow the moved day's own, and become its strips.
    QStringList following;
    for (int row = selected; row < rows.size() && !rows.isDay(row); ++row) {
        if (const kestrin::StripPtr strip = rows.stripAt(row)) {
            following.append(strip->stripUUID());
        }
    }
    if (following.isEmpty()) {
        return work.ok();
    }
    return kestrin::moveStrips(production, board, following,
                               kestrin::DayPosition{dayUUID, std::numeric_limits<int>::max(), true},
                               work);
}

}  // namespace tarvo
