/*
 * Follows a drag of schedule rows from start to end and sends each drop to the code that performs
 * it. A successful begin stores the record and sets the dragging flag, the drop calls read both,
 * and end clears them. A drop therefore counts as a move within the table only between begin and
 * end; otherwise it is judged and performed as an insertion.
 */
#include "app/stripboard/schedule_drag_session.h"

#include "app/stripboard/schedule_receiving.h"
#include "app/stripboard/schedule_reorder.h"
#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/stripboards/strip_board_changes.h"

namespace tarvo {

ScheduleDragStart ScheduleDragSession::begin(const QList<int>& rows) {
    ScheduleDragStart start;
    if (rows.isEmpty()) {
        return start;
    }
    ScheduleDragRules rules(m_schedule);
    // Asked here first because dragStrings passes on only the strings and would lose the alert.
    if (m_schedule.entities().isDay(rows.front())) {
        const ScheduleRowDrag drag = rules.dragForRow(rows.front());
        if (drag.showMoveDayAlert) {
            start.showMoveDayAlert = true;
            return start;
        }
    }
    start.strings = rules.dragStrings(rows);
    // When no row may be dragged the session's state isn't touched, so no drag is under way.
    if (!start.strings.isEmpty()) {
        m_record = rules.dragRecord(rows);
        m_dragging = true;
    }
    return start;
}

void ScheduleDragSession::end() {
    // Without a begun drag there is nothing to clear and no change is announced.
    if (!m_dragging) {
        return;
    }
    m_record = ScheduleDragRecord();
    m_dragging = false;
    // The drag is cleared before the signal, so observers reacting to it already find it over.
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    Q_EMIT m_schedule.production().changes<kestrin::StripBoardChanges>().stripBoardsChanged(
        board ? board->stripBoardUUID() : QString());
}

ScheduleDragOperation ScheduleDragSession::validateDrop(const QStringList& items, int row,
                                                        bool fromThisTable) {
    // A caller's claim that the drag is the table's own counts only while one is under way here.
    return ScheduleDragRules(m_schedule)
        .validateDrop(items, row, fromThisTable && m_dragging, m_record);
}

bool ScheduleDragSession::acceptDrop(const QStringList& items, int row, bool fromThisTable) {
    // Judged again at the moment of the drop, so callers needn't have validated first.
    if (validateDrop(items, row, fromThisTable) == ScheduleDragOperation::None) {
        return false;
    }
    // The same condition as in validateDrop, so a drop is performed by the rules it was judged by.
    if (fromThisTable && m_dragging) {
        return ScheduleReorder(m_schedule).performDragReorder(items, row);
    }
    return ScheduleReceiving(m_schedule).performInsert(items, row);
}

ScheduleDragOperation ScheduleDragSession::validateHandBack(const QStringList& items,
                                                            bool fromThisTable,
                                                            bool sourceAllowsMove) const {
    return ScheduleDragRules(m_schedule).validateHandBack(items, fromThisTable, sourceAllowsMove);
}

bool ScheduleDragSession::handBack(const QStringList& items) {
    bool kept = true;
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        if ((item.kind() == StripboardItem::Kind::ScheduledStrip ||
             item.kind() == StripboardItem::Kind::ScheduledBanner) &&
            item.stripBoardUUID() == m_schedule.stripBoardUUID()) {
            // The call stands left of the &&, so the remaining items are still handed back after
            // one has failed; the answer is then false.
            kept = ScheduleReceiving(m_schedule)
                       .unscheduledViewFinishedReceivingStripUUID(item.recordUUID(), item.word()) &&
                   kept;
        }
    }
    return kept;
}

}  // namespace tarvo
