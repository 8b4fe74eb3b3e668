/*
 * Judges drags and drops from the schedule's rows and writes nothing. When a drag starts,
 * dragStrings gathers the text of each row that may go and dragRecord notes the range it came
 * from. A drop is then split by origin: validateWithinTable decides on moves, acceptsFromOutside
 * on copies, both by the parsed item's kind and board key. A target row is a place to insert
 * above, so it may equal the number of rows, meaning the end of the list.
 */
#include "app/stripboard/schedule_drag_rules.h"

#include "app/stripboard/strip_board_schedule.h"

namespace tarvo {

using Operation = ScheduleDragOperation;

ScheduleRowDrag ScheduleDragRules::dragForRow(int row) {
    const ScheduledEntities& rows = m_schedule.entities();
    ScheduleRowDrag drag;
    if (const auto day = rows.dayAt(row)) {
        // Hidden non-working days would be skipped by the renumbering the move ends with; a board
        // without a calendar has no such days (nor the button that shows them).
        if (m_schedule.hasCalendar() && !m_schedule.showingNonWorkingDays()) {
            drag.showMoveDayAlert = true;
            return drag;
        }
        // A day is dragged only with a strip directly below it; this also refuses a day on the
        // last row.
        if (!m_schedule.permissions().mayManageDays() || !rows.isStrip(row + 1)) {
            return drag;
        }
        drag.string = StripboardPasteboard::scheduledDay(m_schedule.stripBoardUUID(),
                                                         day->stripBoardDayUUID(), row);
        return drag;
    }
    if (const auto strip = rows.stripAt(row)) {
        if (m_schedule.permissions().mayWorkOnStrip(*strip)) {
            drag.string = StripboardPasteboard::scheduledStrip(
                m_schedule.stripBoardUUID(), strip->stripUUID(), strip->stripType(), row);
        }
    }
    return drag;
}

QStringList ScheduleDragRules::dragStrings(const QList<int>& rows) {
    QStringList strings;
    if (rows.isEmpty()) {
        return strings;
    }
    // The first row decides: rows 4 (a day), 5 and 6 give one string, the day's. A day further
    // down in the selection is skipped by the loop below.
    if (m_schedule.entities().isDay(rows.front())) {
        const ScheduleRowDrag drag = dragForRow(rows.front());
        if (!drag.string.isEmpty()) {
            strings.append(drag.string);
        }
        return strings;
    }
    for (int row : rows) {
        if (!m_schedule.entities().isStrip(row)) {
            continue;
        }
        const ScheduleRowDrag drag = dragForRow(row);
        if (!drag.string.isEmpty()) {
            strings.append(drag.string);
        }
    }
    return strings;
}

ScheduleDragRecord ScheduleDragRules::dragRecord(const QList<int>& rows) const {
    const ScheduledEntities& list = m_schedule.entities();
    ScheduleDragRecord record;
    if (rows.isEmpty() || !list.contains(rows.front())) {
        return record;
    }
    // A day's record covers the strips under it, not the day's row: a day at 4 with strips at 5 to
    // 7 gives location 5 and length 3. The walk ends at the first row that isn't a strip.
    if (list.isDay(rows.front())) {
        record.location = rows.front() + 1;
        for (int row = record.location; list.isStrip(row); ++row) {
            record.entities.push_back(list.at(row));
        }
        record.length = static_cast<int>(record.entities.size());
        return record;
    }
    record.location = rows.front();
    // The length spans the gaps as well: rows 3, 4 and 7 give length 5 but three entities. This
    // relies on the rows being ascending.
    record.length = rows.back() - rows.front() + 1;
    for (int row : rows) {
        if (list.contains(row)) {
            record.entities.push_back(list.at(row));
        }
    }
    return record;
}

bool ScheduleDragRules::endOfDayRowBetweenDayAndRow(int row) const {
    const ScheduledEntities& list = m_schedule.entities();
    // Starts at the row before the target, clamped for a target beyond the end, and the nearest
    // day or end-of-day row decides. With a day at 0 and an end-of-day row at 4, target 5 answers
    // true and target 4 false.
    for (int i = std::min(row, list.size()) - 1; i >= 1; --i) {
        if (list.isDay(i)) {
            return false;
        }
        if (list.isEndOfDay(i)) {
            return true;
        }
    }
    return false;
}

Operation ScheduleDragRules::validateWithinTable(const StripboardItem& item, int row) {
    const ScheduledEntities& list = m_schedule.entities();
    if (item.stripBoardUUID() != m_schedule.stripBoardUUID() || !item.isComplete()) {
        return Operation::None;
    }
    if (item.kind() == StripboardItem::Kind::ScheduledDay) {
        // Past the last row a day can land without a target day to check.
        if (row >= list.size()) {
            return Operation::Move;
        }
        // Elsewhere a day lands only directly above another day, and that day's phase number must
        // be at least 1.
        const auto target = list.dayAt(row);
        if (!target || target->stripBoardDayUUID() == item.recordUUID() ||
            target->phaseDayNumber() < 1) {
            return Operation::None;
        }
        // Dropping a day above the one that follows it would change nothing: with A at row 0 and B
        // at row 4, A is refused at 4.
        const auto above = list.dayAt(list.nearestDayRowAbove(row));
        if (above && above->stripBoardDayUUID() == item.recordUUID()) {
            return Operation::None;
        }
        return Operation::Move;
    }
    if (item.kind() == StripboardItem::Kind::ScheduledStrip) {
        // A scheduled strip has to stay under a day, and with end-of-day rows on, above that day's
        // closing row.
        if (list.nearestDayRowAbove(row) < 0) {
            return Operation::None;
        }
        if (m_schedule.endOfDayRowsOn() && endOfDayRowBetweenDayAndRow(row)) {
            return Operation::None;
        }
    }
    // Banners may stand above the first day and below an end-of-day row.
    return Operation::Move;
}

bool ScheduleDragRules::acceptsFromOutside(const StripboardItem& item, int row) {
    const ScheduledEntities& list = m_schedule.entities();
    if (!item.isComplete()) {
        return false;
    }
    const bool endOfDay = m_schedule.endOfDayRowsOn();
    const int dayAbove = list.nearestDayRowAbove(row);
    if (item.stripBoardUUID() == m_schedule.stripBoardUUID()) {
        if (item.kind() == StripboardItem::Kind::UnscheduledStrip) {
            // A strip from the boneyard follows the same two limits as a scheduled strip moved
            // within the table.
            return dayAbove >= 0 && !(endOfDay && endOfDayRowBetweenDayAndRow(row));
        }
        if (item.kind() == StripboardItem::Kind::NewDay) {
            if (dayAbove < 0) {
                // With no day above, a new day goes only above the first day, or at the end of a
                // board that has none.
                return row >= list.size() || list.isDay(row);
            }
            // Above an end-of-day row the new day would come between the strips and the row that
            // closes their day.
            return !list.isEndOfDay(row);
        }
        return true;
    }
    // From another board only strips are taken; its days and banners are refused.
    if (item.kind() != StripboardItem::Kind::ScheduledStrip &&
        item.kind() != StripboardItem::Kind::UnscheduledStrip) {
        return false;
    }
    // A strip this board already holds, on any day, shown or hidden, is not taken twice.
    if (m_schedule.links().containsStrip(item.recordUUID()) ||
        list.firstStripRow(item.recordUUID()) >= 0) {
        return false;
    }
    // Unlike a boneyard strip of this board, a strip from another board needs no day above it.
    return !(endOfDay && endOfDayRowBetweenDayAndRow(row));
}

Operation ScheduleDragRules::validateDrop(const QStringList& items, int row, bool fromThisTable,
                                          const ScheduleDragRecord& record) {
    if (!m_schedule.stripBoard() || row < 0 || row > m_schedule.entities().size()) {
        return Operation::None;
    }
    if (fromThisTable) {
        // Both edges of the carried range are refused, as landing there moves nothing: location 5
        // and length 3 rule out 5 to 8. For a dragged day its own row, 4 here, is caught later by
        // the comparison with the target day.
        if (row >= record.location && row <= record.location + record.length) {
            return Operation::None;
        }
        for (const QString& text : items) {
            if (StripboardItem::isItem(text)) {
                // The first item alone decides.
                return validateWithinTable(StripboardItem::parse(text), row);
            }
        }
        return Operation::Move;
    }
    if (items.isEmpty()) {
        return Operation::None;
    }
    // One refused item refuses the whole drop; texts that aren't stripboard items have no say.
    for (const QString& text : items) {
        if (StripboardItem::isItem(text) && !acceptsFromOutside(StripboardItem::parse(text), row)) {
            return Operation::None;
        }
    }
    return Operation::Copy;
}

Operation ScheduleDragRules::validateHandBack(const QStringList& items, bool fromThisTable,
                                              bool sourceAllowsMove) const {
    if (!fromThisTable || !sourceAllowsMove || items.isEmpty()) {
        return Operation::None;
    }
    for (const QString& text : items) {
        if (!StripboardItem::isItem(text)) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(text);
        // Days and items of other boards can't be handed back, and a single one among the items
        // refuses them all.
        if ((item.kind() != StripboardItem::Kind::ScheduledStrip &&
             item.kind() != StripboardItem::Kind::ScheduledBanner) ||
            item.stripBoardUUID() != m_schedule.stripBoardUUID() || !item.isComplete()) {
            return Operation::None;
        }
    }
    return Operation::Move;
}

}  // namespace tarvo
