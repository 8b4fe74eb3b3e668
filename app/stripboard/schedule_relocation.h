// Relocation, the keyboard and menu way of moving rows: the selected rows are marked (Cut), one
// row is selected, and they are inserted there (Paste): strips and banners below the selected row,
// a day with everything under it above it. The marked rows are kept as the drag strings of the
// schedule, one entry per item.

#pragma once

#include <QList>
#include <QStringList>

namespace tarvo {

class StripBoardSchedule;

// Main thread only.
class ScheduleRelocation {
public:
    explicit ScheduleRelocation(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // The entries of the selected rows: a day adds itself and then every strip row under it up
    // to the next day or its end-of-day row; a strip adds itself.
    QStringList relocationList(QList<int> selectedRows) const;
    // Whether inserting the entries at `selectedRow` (-1 for none) is refused because a strip
    // would land outside a day: with end-of-day rows on, an end-of-day row (or nothing) is met
    // walking up before a day.
    bool refusesStrips(const QStringList& entries, int selectedRow) const;
    // Moves the entries to the selected row, in list order, in one unit of work: each day (its
    // strips riding with it) just above the row, after the days put there before it; each strip
    // entry just below the row, after the strips put there before it (at the top without a
    // selected row). The strip entries a day's relocation added for the strips under it are not
    // moved on their own while the strip is still in the day's block: a day keeps its strips. A
    // day put above a strip takes the strips shown from that row to the next day after its own
    // (on its last side). A day whose block would not move (no row selected, or the row inside
    // the day's own block) stays. After a day moved every day's rows are refreshed (the host's
    // refreshDayBreaks), the days a strip left or joined half a second later. A failed write is
    // rolled back and the rows read again; answers whether it was kept.
    bool insertSelectedItems(const QStringList& entries, int selectedRow);

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
