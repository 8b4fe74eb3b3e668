#include "app/stripboard/schedule_relocation.h"

#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <QSet>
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

namespace {

// The rows as the insertion moves them, row by row, as the table would: what each row holds.
struct Row {
    enum class Kind { Day, Strip, EndOfDay, Other };
    Kind kind = Kind::Other;
    QString uuid;      // the day's or the strip's key
    int shownAt = -1;  // the row it had when the insertion began
};

class Rows {
public:
    explicit Rows(const ScheduledEntities& entities) {
        for (int row = 0; row < entities.size(); ++row) {
            Row item;
            if (const StripBoardDayPtr day = entities.dayAt(row)) {
                item = {Row::Kind::Day, day->stripBoardDayUUID()};
            } else if (const kestrin::StripPtr strip = entities.stripAt(row)) {
                item = {Row::Kind::Strip, strip->stripUUID()};
            } else if (entities.isEndOfDay(row)) {
                item.kind = Row::Kind::EndOfDay;
            }
            item.shownAt = row;
            m_rows.append(item);
        }
    }
    int size() const { return static_cast<int>(m_rows.size()); }
    int find(Row::Kind kind, const QString& uuid) const {
        for (int row = 0; row < size(); ++row) {
            if (m_rows[row].kind == kind && m_rows[row].uuid == uuid) {
                return row;
            }
        }
        return -1;
    }
    // Where the row shown at `shownAt` when the insertion began stands now; -1 for none.
    int rowOf(int shownAt) const {
        for (int row = 0; row < size(); ++row) {
            if (m_rows[row].shownAt == shownAt) {
                return row;
            }
        }
        return -1;
    }
    int shownAt(int row) const { return m_rows[row].shownAt; }
    // The rows from `first` up to the next day.
    int blockSize(int first) const {
        int size = 1;
        while (first + size < this->size() && m_rows[first + size].kind != Row::Kind::Day) {
            ++size;
        }
        return size;
    }
    bool isDay(int row) const {
        return row >= 0 && row < size() && m_rows[row].kind == Row::Kind::Day;
    }
    const QString& uuid(int row) const { return m_rows[row].uuid; }
    // The key of the first day from `row` on, empty when none follows.
    QString dayFrom(int row) const {
        for (; row < size(); ++row) {
            if (isDay(row)) {
                return m_rows[row].uuid;
            }
        }
        return QString();
    }
    // The strips from `row` up to the next day.
    QStringList stripsFrom(int row) const {
        QStringList strips;
        for (; row < size() && !isDay(row); ++row) {
            if (m_rows[row].kind == Row::Kind::Strip) {
                strips.append(m_rows[row].uuid);
            }
        }
        return strips;
    }
    // Where the strip at `row` stands: the nearest day above (past its end-of-day row, on that
    // side) or the head of the board, and its place among that side's other strips.
    kestrin::DayPosition placeOf(int row, const QString& board) const {
        kestrin::DayPosition position{board, 0, false};
        bool pastEndOfDay = false;
        int index = 0;
        for (int above = row - 1; above >= 0; --above) {
            if (m_rows[above].kind == Row::Kind::Strip) {
                index += pastEndOfDay ? 0 : 1;
            } else if (m_rows[above].kind == Row::Kind::EndOfDay) {
                pastEndOfDay = true;
            } else if (m_rows[above].kind == Row::Kind::Day) {
                position.dayUUID = m_rows[above].uuid;
                position.afterEndOfDay = pastEndOfDay;
                break;
            }
        }
        position.index = index;
        return position;
    }
    void move(int from, int count, int to) {
        const QList<Row> block = m_rows.mid(from, count);
        m_rows.remove(from, count);
        for (int i = 0; i < count; ++i) {
            m_rows.insert(to + i, block[i]);
        }
    }

private:
    QList<Row> m_rows;
};

// An entry to carry out, in list order.
struct Entry {
    StripboardItem item;
};

// Moves the day's block to just above the row selected (shown at `selected` when the insertion
// began), in `rows` and in the file.
bool moveDayBlock(StripBoardSchedule& schedule, Rows& rows, const QString& dayUUID, int selected,
                  kestrin::UnitOfWork& work) {
    const int first = rows.find(Row::Kind::Day, dayUUID);
    const int at = selected >= 0 ? rows.rowOf(selected) : -1;
    if (first < 0 || at < 0) {
        return work.ok();
    }
    const int size = rows.blockSize(first);
    if (at >= first && at < first + size) {
        return work.ok();  // inside its own block: the day stays where it is
    }
    // The block lands just above the selected row, after the days of the list put there before.
    const int landed = at < first ? at : at - size;
    rows.move(first, size, landed);
    kestrin::Production& production = schedule.production();
    const QString board = schedule.stripBoardUUID();
    if (!kestrin::moveDay(
            production, board, dayUUID, rows.dayFrom(landed + size),
            [&schedule](const StripBoardDay& day) { return schedule.dayIsShown(day); }, work)) {
        return false;
    }
    // Landing above a strip, the block stands before the rest of that day's rows (or of the head
    // of the board): those strips now follow the moved day's own, and become its strips.
    const QStringList following = rows.stripsFrom(landed + size);
    if (following.isEmpty()) {
        return work.ok();
    }
    return kestrin::moveStrips(production, board, following,
                               kestrin::DayPosition{dayUUID, std::numeric_limits<int>::max(), true},
                               work);
}

}  // namespace

bool ScheduleRelocation::insertSelectedItems(const QStringList& entries, int selected) {
    if (!m_schedule.stripBoard()) {
        return false;
    }
    const ScheduledEntities& shown = m_schedule.entities();
    kestrin::Production& production = m_schedule.production();
    const QString board = m_schedule.stripBoardUUID();
    // Every entry in list order. A day comes with the strips under it: the strip entries its
    // relocation added for them (those right after its entry, on the rows after its row) ride
    // with the day's block and are not moved one by one, which would take them off their day.
    // Each rides that lies in the day's block now, whichever of them left the day since the list
    // was made; one that left is moved as its entry says, as is a strip listed on its own too.
    QList<Entry> work;
    QSet<QString> riding;  // the strips now in the block of the day last listed
    qint64 nextRow = -1;   // the row the day's next own entry was made with
    for (int k = 0; k < entries.size(); ++k) {
        if (!StripboardItem::isItem(entries[k])) {
            continue;
        }
        const StripboardItem item = StripboardItem::parse(entries[k]);
        if (!item.isComplete()) {
            continue;
        }
        if (item.kind() == StripboardItem::Kind::ScheduledDay) {
            riding.clear();
            const int first = shown.firstDayRow(item.recordUUID());
            for (int row = first + 1; first >= 0 && row < shown.size() && !shown.isDay(row);
                 ++row) {
                if (shown.isStrip(row)) {
                    riding.insert(shown.stripAt(row)->stripUUID());
                }
            }
            nextRow = item.row() + 1;
            work.append({item});
            continue;
        }
        if (item.kind() != StripboardItem::Kind::ScheduledStrip &&
            item.kind() != StripboardItem::Kind::ScheduledBanner) {
            riding.clear();
            continue;
        }
        const bool daysOwn = !riding.isEmpty() && item.row() == nextRow;
        if (daysOwn) {
            ++nextRow;
            if (riding.remove(item.recordUUID())) {
                continue;
            }
        } else {
            riding.clear();
        }
        work.append({item});
    }

    kestrin::UnitOfWork unit(production);
    m_schedule.restoreOnRollback(unit);
    RecordList<StripBoardDay> changedDays;
    Rows rows(shown);
    // The row the next strip goes after: the selected one, then the strip put there last.
    int anchor = selected >= 0 && selected < rows.size() ? selected : -1;
    int placedFirst = 0;
    bool moved = true;
    bool dayListed = false;
    for (const Entry& entry : std::as_const(work)) {
        if (!moved) {
            break;
        }
        const QString uuid = entry.item.recordUUID();
        if (entry.item.kind() == StripboardItem::Kind::ScheduledDay) {
            dayListed = true;
            moved = moveDayBlock(m_schedule, rows, uuid, selected, unit);
            continue;
        }
        const int from = rows.find(Row::Kind::Strip, uuid);
        if (from < 0) {
            continue;
        }
        // Below the selected row, after the strips of the list put there before it (at the top
        // without a selected row); a strip from above leaves a row free above its target. Not k
        // rows below it (k the entry's place in the list): the day entries and the strips riding
        // with their days count in k but put nothing there, so the strips after them would land
        // scattered among rows that are not the list's, on whatever day those lie in.
        int to = anchor >= 0 ? rows.rowOf(anchor) + 1 : placedFirst;
        if (from < to) {
            --to;
        }
        to = std::clamp(to, 0, rows.size() - 1);
        const StripBoardDayPtr source =
            kestrin::getRecordForUUID<StripBoardDay>(production, rows.placeOf(from, board).dayUUID);
        rows.move(from, 1, to);
        const kestrin::DayPosition place = rows.placeOf(to, board);
        const StripBoardDayPtr landing =
            kestrin::getRecordForUUID<StripBoardDay>(production, place.dayUUID);
        if (source && source != landing) {
            addAffectedDay(changedDays, source);
            addAffectedDay(changedDays, landing);
        }
        moved = kestrin::moveStrips(production, board, {uuid}, place, unit);
        anchor = rows.shownAt(to);
        placedFirst = to + 1;
    }
    if (!moved || !unit.commit()) {
        unit.rollback();
        return false;
    }
    if (!m_schedule.host()) {
        return true;
    }
    // A day relocated renumbers the days: every day's rows are refreshed from its day.
    if (dayListed) {
        RecordList<StripBoardDay> days;
        const ScheduledEntities& now = m_schedule.entities();
        for (int row = 0; row < now.size(); ++row) {
            if (const StripBoardDayPtr day = now.dayAt(row)) {
                days.push_back(day);
            }
        }
        m_schedule.host()->refreshDayBreaks(days);
    }
    if (!changedDays.empty()) {
        m_schedule.host()->refreshDayBreaksLater(changedDays, 500);
    }
    return true;
}

}  // namespace tarvo
