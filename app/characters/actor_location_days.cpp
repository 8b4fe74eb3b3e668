// Day counts of an actor's locations list.

#include "app/characters/actor_location_days.h"

#include <QCoreApplication>

namespace tarvo {

// Counts the scheduled days of a row, finds whether they are interrupted, and picks the caution
// from that and the kind of row.
ActorLocationDays ActorLocationDays::forDays(Row row, const QList<qint64>& phaseDayNumbers) {
    ActorLocationDays days;
    days.count = phaseDayNumbers.size();
    // Each number is compared with the one before it, so the list must be ascending and without
    // repeats: 3, 4, 6 has a gap because 6 is not 4 + 1. Fewer than two days have none.
    for (qsizetype at = 1; at < phaseDayNumbers.size(); ++at) {
        if (phaseDayNumbers.at(at) != phaseDayNumbers.at(at - 1) + 1) {
            days.hasGap = true;
        }
    }
    const auto translate = [](const char* text) {
        return QCoreApplication::translate("tarvo::ActorLocationDays", text);
    };
    if (row == Row::Set) {
        // A set without a location is always worth a warning.
        days.showsCaution = true;
        days.caution = days.hasGap ? translate(
                                         "Set has no location and there is a gap between "
                                         "scheduled dates.")
                                   : translate("Set has no location.");
    } else if (days.hasGap) {
        days.showsCaution = true;
        days.caution = translate("Has a gap between scheduled dates.");
    }
    return days;
}

}  // namespace tarvo
