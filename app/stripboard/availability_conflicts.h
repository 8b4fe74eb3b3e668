// The scheduling-conflict check of a strip row: the strip's date on its board (and, for strips
// with a start time and a duration, its time window) against the weekdays and availability dates
// of its location and of the actors of its characters. Each clash is one line of the message,
// introduced by the name of its location or actor. The locations, actors and their windows are read
// through the caller's book, so checks of many strips read them once.

#pragma once

#include "kestrin/cast/availability_book.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace tarvo {

struct AvailabilityConflicts {
    bool found = false;
    QString message;

    // The checks of a scene strip row: the location's weekdays and dates (whole day), then each
    // actor's weekdays and dates (whole day). An empty date finds nothing.
    static AvailabilityConflicts forSceneStrip(kestrin::AvailabilityBook& book,
                                               const kestrin::Strip& strip, const QString& date);
    // The checks of a non-scene or styled strip row: as above, with the location and the actors
    // also checked within the strip's time window. A window that passes midnight ends on the next
    // day; without a window the whole-day check is not repeated.
    static AvailabilityConflicts forTimedStrip(kestrin::AvailabilityBook& book,
                                               const kestrin::Strip& strip, const QString& date);
    // The window of the strip on the date ("MM/dd/yyyy HH:mm:ss" texts): from its scheduled time
    // for its duration. Both empty without a scheduled time or a duration above 0.
    static std::pair<QString, QString> timeWindow(const kestrin::Strip& strip, const QString& date);
};

}  // namespace tarvo
