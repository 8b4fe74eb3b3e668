// The rule both Day-Out-of-Days calculators share for blocked dates.

#pragma once

#include <QString>

namespace kestrin {

// Whether a blocked working date inside an item's span turns the day's code into "/": every code
// without a "W" does, so a day with nothing on it, a hold, and a travel or fitting day, marked
// or not ("TRF", and "FT" with "F" appended), all read "/" there and count as blocked; a worked
// day ("SW", "W", "WF") keeps its code.
inline bool takesBlockedMark(const QString& code) {
    return !code.contains(QLatin1Char('W'));
}

}  // namespace kestrin
