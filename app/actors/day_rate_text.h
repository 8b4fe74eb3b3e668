// The actor editor's day rate as a text: how a stored rate is shown, and what a typed one is
// taken for. The rate is kept at float precision, which holds every whole amount of the range
// exactly; a typed amount outside it, or a text that is not a plain amount, is refused rather
// than stored as something else.

#pragma once

#include <QString>
#include <optional>

namespace tarvo {

class DayRateText {
public:
    // The largest day rate the field takes.
    static constexpr double kMaximum = 10000000.0;

    // "1500" for a whole amount, else with two decimals ("123.45").
    static QString shown(float rate);
    // The rate of a typed text: a plain amount from 0 to kMaximum, an empty text being 0; none
    // for anything else ("1e+20", "12abc", "-5").
    static std::optional<float> typed(const QString& text);
    // The message that refuses a typed text.
    static QString refusal();
};

}  // namespace tarvo
