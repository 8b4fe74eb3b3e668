// The texts of an availability window's row (an actor's or a location's): "Available:" or
// "Unavailable:" with its dates and times.

#pragma once

#include "kestrin/records/entity_availability_date.h"

#include <QString>

namespace tarvo {

struct AvailabilityWindowText {
    QString type;  // "Available:", "Unavailable:" or empty for another type
    QString dates;
    bool unavailable = false;  // both labels in red
};

AvailabilityWindowText availabilityWindowText(const kestrin::EntityAvailabilityDate& window);

}  // namespace tarvo
