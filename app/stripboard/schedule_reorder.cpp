#include "app/stripboard/schedule_reorder.h"

#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <QScopeGuard>
#include <utility>
#include <vector>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;

bool ScheduleReorder::performDragReorder(const QStringList& items, int row) {
    if (!m_schedule.stripBoard()) {
        return false;
    }
    kestrin::Production& production = m_schedule.production();
    const ScheduledEntities& rows = m_schedule.entities();
    QStringList strips;
    QString dayUUID;
    bool trim = false;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        if (!item.isComplete()) {
            continue;
        }
        if (item.kind() == StripboardItem::Kind::ScheduledStrip ||
            item.kind() == StripboardItem::Kind::ScheduledBanner) {
            if (rows.firstStripRow(item.recordUUID()) >= 0) {
                strips.append(item.recordUUID());
            }
            trim = true;
        } else if (item.kind() == StripboardItem::Kind::ScheduledDay) {
            // One day per drag: a second day would move the block the first one left behind.
            if (dayUUID.isEmpty()) {
                dayUUID = item.recordUUID();
            }
        } else {
            trim = true;
        }
    }

    // The sheet covers the moves and the renumbering, whatever comes of them.
    ScheduleHost* host = m_schedule.host();
    if (host) {
        host->stripboardUpdateStarted();
    }
    const auto finished = qScopeGuard([host] {
        if (host) {
            host->stripboardUpdateFinished();
        }
    });
    kestrin::UnitOfWork write(production);
    if (!write.ok()) {
        // The file's write lock could not be had: nothing was read or changed, and the rows
        // still show the stored order.
        return false;
    }
    m_schedule.restoreOnRollback(write);
    ScheduledEntities& shown = m_schedule.entities();
    ScheduleLinks& links = m_schedule.links();
    RecordList<StripBoardDay> changedDays;
    if (!strips.isEmpty()) {
        const kestrin::DayPosition to = m_schedule.positionAbove(row, strips);
        const StripBoardDayPtr newDay =
            kestrin::getRecordForUUID<StripBoardDay>(production, to.dayUUID);
        std::vector<std::pair<kestrin::StripBoardDayStripPtr, QString>> moved;
        for (const QString& strip : std::as_const(strips)) {
            const StripBoardDayPtr oldDay =
                rows.dayAt(rows.nearestDayRowAbove(rows.firstStripRow(strip)));
            const QString formerDay =
                oldDay ? oldDay->stripBoardDayUUID() : m_schedule.stripBoardUUID();
            auto link = links.find(formerDay, strip);
            if (!link && oldDay) {
                link = links.find(m_schedule.stripBoardUUID(), strip);
            }
            moved.emplace_back(link, link ? link->stripBoardDayUUID() : QString());
            if (oldDay && newDay != oldDay) {
                addAffectedDay(changedDays, oldDay);
                addAffectedDay(changedDays, newDay);
            }
        }
        if (kestrin::moveStrips(production, m_schedule.stripBoardUUID(), strips, to, write)) {
            // The rows follow: items moving down land just above the drop point, items moving
            // up at it and below it; either way in the dragged order.
            for (int index = 0; index < strips.size(); ++index) {
                const int old = shown.firstStripRow(strips[index]);
                shown.move(old, old < row + index ? row - 1 : row + index);
                if (moved[static_cast<size_t>(index)].first) {
                    links.refile(moved[static_cast<size_t>(index)].first,
                                 moved[static_cast<size_t>(index)].second);
                }
            }
        }
    }
    const int first = dayUUID.isEmpty() ? -1 : rows.firstDayRow(dayUUID);
    bool dayMoved = false;
    if (first >= 0) {
        // The block is the day with everything under it up to the next day; a drop inside it
        // moves nothing. Elsewhere the day lands above the next day at or below the drop.
        int count = 1;
        while (first + count < rows.size() && !rows.isDay(first + count)) {
            ++count;
        }
        if (row <= first || row > first + count) {
            int landing = row;
            while (landing < rows.size() && !rows.isDay(landing)) {
                ++landing;
            }
            const StripBoardDayPtr before = rows.dayAt(landing);
            // The block's rows follow the day; the move renumbers and redates the days between
            // and the count may append days, which the rows show once the move commits.
            dayMoved = kestrin::moveDay(
                production, m_schedule.stripBoardUUID(), dayUUID,
                before ? before->stripBoardDayUUID() : QString(),
                [this](const StripBoardDay& day) { return m_schedule.dayIsShown(day); }, write);
            if (dayMoved) {
                shown.moveRows(first, count, first < landing ? landing - count : landing);
            }
            trim = true;
        }
    }
    if (trim) {
        DayBreakInsertion(m_schedule).removeUnusedDaysAtEndOfStripBoard(write);
    }
    m_schedule.setRowsFollow(true);
    const bool kept = write.commit();
    m_schedule.setRowsFollow(false);
    if (kept && dayMoved) {
        m_schedule.showMovedDays();
    }
    if (kept && !changedDays.empty() && host) {
        host->refreshDayBreaksLater(changedDays, 500);
    }
    return kept;
}

}  // namespace tarvo
