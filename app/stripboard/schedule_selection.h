// The selection rules of a stripboard's schedule table: a marked day stands alone in the
// selection, strips the user may not work on leave it, which rows carry the selection marker, and
// whether the delete and copy buttons show; and finding a scene strip by its whole title. Plain
// answers over the rows, so tests judge them without clicking.

#pragma once

#include <QList>
#include <QString>

namespace tarvo {

class StripBoardSchedule;

struct ScheduleSelection {
    QList<int> selected;  // the rows that stay selected, ascending
    QList<int> marked;    // the rows that show the selection marker
    bool deleteHidden = true;
    bool copyShown = false;
};

// Main thread only.
class ScheduleSelectionRules {
public:
    explicit ScheduleSelectionRules(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // The selection that the rules leave of the selected rows (ascending).
    ScheduleSelection apply(const QList<int>& selectedRows);
    // The row of the first scene strip whose whole title equals the text, ignoring case; -1 for
    // none or an empty text.
    int findSceneStrip(const QString& text) const;

private:
    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
