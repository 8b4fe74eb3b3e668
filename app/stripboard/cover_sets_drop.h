// Scheduled scene strips dropped on a shoot day's cover-sets button become cover sets of that day:
// strips kept ready in case the day's work can't be shot. Only scene strips of other days that are
// not yet cover sets of the day are taken; the drop checks its items again, so a strip is never
// recorded twice, and records them in one unit of work.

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
    // The same judged from the schedule's rows in memory while a drag hovers, asking nothing of
    // the file: every item is a "ScheduledStrip" of a scene strip the rows show, and not one of
    // this day's. Whether it is a cover set of the day already is asked at the drop.
    bool acceptsShown(const QStringList& items, const StripBoardSchedule& schedule) const;
    // Records each accepted item as the day's next cover set; nothing when any item is refused.
    // Answers whether the cover sets were written.
    bool record(const QStringList& items);

private:
    kestrin::Production& m_production;
    QString m_stripBoardDayUUID;
};

}  // namespace tarvo
