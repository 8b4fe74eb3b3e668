#include "app/stripboard/schedule_relocation.h"

#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/unit_of_work.h"

#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStripPtr;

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
               StripboardItem::parse(entry).kind() == StripboardItem::kScheduledStrip;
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
    ScheduledEntities& rows = m_schedule.entities();
    ScheduleLinks& links = m_schedule.links();
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    RecordList<StripBoardDay> changedDays;
    for (int k = 0; k < entries.size(); ++k) {
        if (!StripboardItem::isItem(entries[k])) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(entries[k]);
        if (!item.isComplete()) {
            continue;
        }
        if (item.kind() == StripboardItem::kScheduledStrip ||
            item.kind() == StripboardItem::kScheduledBanner) {
            const int n = rows.firstStripRow(item.recordUUID());
            if (n >= 0) {
                const StripBoardDayPtr sourceDay = rows.dayAt(rows.nearestDayRowAbove(n));
                // A strip at the head of the board is placed on the board itself.
                const StripBoardDayStripPtr link = links.find(
                    sourceDay ? sourceDay->stripBoardDayUUID() : m_schedule.stripBoardUUID(),
                    item.recordUUID());
                int target = selected + 1 + k;
                if (n < target) {
                    target = selected;
                }
                target = std::clamp(target, 0, rows.size() - 1);
                StripBoardDayPtr landing;
                bool passedEndOfDay = false;
                for (int i = n < target ? target : target - 1; i >= 0; --i) {
                    if (rows.isEndOfDay(i)) {
                        passedEndOfDay = true;
                    } else if (rows.isDay(i)) {
                        landing = rows.dayAt(i);
                        break;
                    }
                }
                if (link) {
                    const QString former = link->stripBoardDayUUID();
                    link->setStripBoardDayUUID(landing ? landing->stripBoardDayUUID()
                                                       : m_schedule.stripBoardUUID());
                    link->setAfterEndOfDayBannerFlag(landing && passedEndOfDay ? 1 : 0);
                    static_cast<void>(write.save(link));
                    links.refile(link, former);
                }
                if (sourceDay && sourceDay != landing) {
                    addAffectedDay(changedDays, sourceDay);
                    addAffectedDay(changedDays, landing);
                }
                rows.move(n, target);
            }
            m_schedule.resetSortOrders(write);
        } else if (item.kind() == StripboardItem::kStripboardDay) {
            const int first = rows.firstDayRow(item.recordUUID());
            if (first < 0 || selected < 0) {
                continue;
            }
            int size = 1;
            while (first + size < rows.size() && !rows.isDay(first + size)) {
                ++size;
            }
            // Blocks change places whole: above a strip the day lands at the next day below (or
            // at the end), so no strip shows under a day that does not hold it.
            int landing = selected;
            while (landing < rows.size() && !rows.isDay(landing)) {
                ++landing;
            }
            if (landing >= first && landing <= first + size) {
                continue;  // at or inside its own block: the day stays where it is
            }
            rows.moveRows(first, size, landing < first ? landing : landing - size);
            m_schedule.renumberPhaseDays(write);
            m_schedule.recountAccountingDays(write);
            for (int i = 0; i < rows.size(); ++i) {
                if (!rows.isStrip(i)) {
                    rows.rowChanged(i);
                }
            }
        }
    }
    const bool kept = write.commit();
    if (kept && !changedDays.empty() && m_schedule.host()) {
        m_schedule.host()->refreshDayBreaksLater(changedDays, 500);
    }
    return kept;
}

}  // namespace tarvo
