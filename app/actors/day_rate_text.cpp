/*
 * Converts a day rate between its stored float and its text. Both directions and the refusal
 * message use the limit kMaximum.
 */
#include "app/actors/day_rate_text.h"

#include "app/actors/tr.h"
#include "kestrin/core/string_utilities.h"

#include <QLocale>
#include <cmath>

namespace tarvo {

using actors::Tr;

QString DayRateText::shown(float rate) {
    const double value = rate;
    // The bound also keeps the cast to qint64 in range; 123.456 is not whole and gives "123.46".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= kMaximum) {
        return QLocale::c().toString(static_cast<qint64>(value));
    }
    return QLocale::c().toString(value, 'f', 2);
}

std::optional<float> DayRateText::typed(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return 0.0f;
    }
    const std::optional<double> amount = kestrin::decimalNumber(text);
    // Checked before narrowing: 10000000.4 is refused here, though as a float it would round to
    // the limit.
    if (!amount || *amount < 0.0 || *amount > kMaximum) {
        return std::nullopt;
    }
    return static_cast<float>(*amount);
}

QString DayRateText::refusal() {
    return Tr::tr("The day rate must be an amount from 0 to %1.")
        .arg(QLocale().toString(static_cast<qint64>(kMaximum)));
}

}  // namespace tarvo
