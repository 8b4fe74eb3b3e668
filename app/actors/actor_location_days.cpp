// Day counts of an actor's locations list.

#include "app/actors/actor_location_days.h"

#include <QCoreApplication>
#include "app/actors/tr.h"

namespace tarvo {

// Compares each day with the one before it. Days 3, 4, 6 give a count of 3 and a gap, because 6 is
// not 4 + 1. The loop starts at the second day, so an empty list or a single day has no gap.
ActorLocationDays ActorLocationDays::forDays(Row row, const QList<qint64>& phaseDayNumbers) {
    ActorLocationDays days;
    days.count = phaseDayNumbers.size();
    for (qsizetype at = 1; at < phaseDayNumbers.size(); ++at) {
        if (phaseDayNumbers.at(at) != phaseDayNumbers.at(at - 1) + 1) {
            days.hasGap = true;
        }
    }
    // Location and NoLocation rows share the other branch and warn only about a gap.
    if (row == Row::Set) {
        // A set without a location is always worth a warning.
        days.showsCaution = true;
        days.caution = days.hasGap ? actors::Tr::tr(
                                         "Set has no location and there is a gap between "
                                         "scheduled dates.")
                                   : actors::Tr::tr("Set has no location.");
    } else if (days.hasGap) {
        days.showsCaution = true;
        days.caution = actors::Tr::tr("Has a gap between scheduled dates.");
    }
    return days;
}

}  // namespace tarvo
