/*
 * Turns an availability window into the label and the single line of dates and times that its row
 * shows. The type picks the label and the red flag, the dates then fill the line, and the times
 * are appended last. A window of type 2 for one day with only a start time gives "Unavailable:"
 * and "<day> After <time>".
 */
#include "app/common/availability_window_text.h"

#include "app/common/tr.h"
#include "kestrin/core/date_display_texts.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using common::Tr;

}  // namespace

AvailabilityWindowText availabilityWindowText(const kestrin::EntityAvailabilityDate& window) {
    AvailabilityWindowText text;
    if (window.availabilityType() == 2) {
        text.type = Tr::tr("Unavailable:");
        text.unavailable = true;
    } else if (window.availabilityType() == 1) {
        text.type = Tr::tr("Available:");
    }
    const auto shortDate = [](const QString& date) {
        return date.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, date);
    };
    const QString from = window.fromDate();
    const QString to = window.toDate();
    if (!from.isEmpty() && !to.isEmpty()) {
        // Equal stored dates are shown as one day; different ones become "<from> - <to>".
        text.dates = from == to ? shortDate(from)
                                : QStringLiteral("%1 - %2").arg(shortDate(from), shortDate(to));
    } else if (!from.isEmpty()) {
        text.dates = Tr::tr("From %1").arg(shortDate(from));
    } else {
        text.dates = Tr::tr("Through %1").arg(shortDate(to));
    }
    const QString fromTime = window.fromTime();
    const QString toTime = window.toTime();
    QString times;
    if (!fromTime.isEmpty() && !toTime.isEmpty()) {
        times = Tr::tr("%1 to %2")
                    .arg(kestrin::localizedTimeFromDate(fromTime),
                         kestrin::localizedTimeFromDate(toTime));
    } else if (!fromTime.isEmpty()) {
        times = Tr::tr("After %1").arg(kestrin::localizedTimeFromDate(fromTime));
    } else if (!toTime.isEmpty()) {
        times = Tr::tr("Before %1").arg(kestrin::localizedTimeFromDate(toTime));
    }
    // Without times the dates stay as they are, with no trailing space.
    if (!times.isEmpty()) {
        text.dates += QLatin1Char(' ') + times;
    }
    return text;
}

}  // namespace tarvo
