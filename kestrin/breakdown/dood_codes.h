// The rule both Day-Out-of-Days calculators share for blocked dates.

#pragma once

#include <QString>

namespace kestrin {

// Whether a blocked working date inside an item's span turns the day's code into "/": only a day
// with nothing on it or a hold does. Work, travel and fitting codes, marked or not, stay: a strip
// of the item is placed on that date, so it works, travels or is fitted there whatever the
// calendar says, and a "/" would count a travel day as blocked and take a last day's finish mark.
inline bool takesBlockedMark(const QString& code) {
    return code.isEmpty() || code == QLatin1String("H");
}

}  // namespace kestrin
