// Scheduled scene strips dropped on a shoot day's cover-sets button become cover sets of that day:
// strips kept ready in case the day's work can't be shot. Only scene strips (of this board or
// another) not placed on the day and not yet its cover sets are taken, judged while the drag
// hovers from what the schedules hold; the drop checks its items again against the file, so a
// strip is never recorded twice, and records them in one unit of work.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <QStringList>

namespace tarvo {

class StripBoardSchedule;

// Main thread only.
class CoverSetsDrop {
public:
    CoverSetsDrop(kestrin::Production& production, const QString& stripBoardDayUUID)
        : m_production(production), m_stripBoardDayUUID(stripBoardDayUUID) {}

    // Whether the dragged items may be dropped: every item (those without ":" passed over) is a
    // "ScheduledStrip" of a scene strip not placed on this day and not yet its cover set.
    bool accepts(const QStringList& items) const;
    // The same judged in memory while a drag hovers, asking nothing of the file: the strip found
    // among the rows of the day's schedule or of the schedule the drag comes from (another
    // board's; null for none), the day's placements and cover sets as the day's schedule holds
    // them.
    bool acceptsShown(const QStringList& items, const StripBoardSchedule& schedule,
                      const StripBoardSchedule* source) const;
    // Records each accepted item as the day's next cover set; nothing when any item is refused.
    // Answers whether the cover sets were written.
    bool record(const QStringList& items);

private:
    kestrin::Production& m_production;
    QString m_stripBoardDayUUID;
};

}  // namespace tarvo
