// The rule both Day-Out-of-Days calculators share for blocked dates.

#pragma once

#include <QString>

namespace kestrin {

// Whether a blocked working date inside an item's span turns the day's code into "/": only a day
// with nothing on it or a hold does. Work, travel and fitting codes, marked or not, stay.
inline bool takesBlockedMark(const QString& code) {
    return code.isEmpty() || code == QLatin1String("H");
}

}  // namespace kestrin
