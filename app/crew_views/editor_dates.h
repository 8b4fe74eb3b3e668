// The dates of the crew editors: a picked day as the file stores it, and a stored date as the
// form shows it.

#pragma once

#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tarvo {

inline QString storedDate(const std::optional<QDate>& date) {
    return date ? kestrin::dateStringForTransportingFromDate(QDateTime(*date, QTime(0, 0)))
                : QString();
}

inline QString shownDate(const QString& stored) {
    return stored.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, stored);
}

}  // namespace tarvo
