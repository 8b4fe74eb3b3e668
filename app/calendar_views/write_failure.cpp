#include "app/calendar_views/write_failure.h"

#include <QCoreApplication>

namespace tarvo {

QString writeFailureTitle() {
    return QCoreApplication::translate("tarvo::CalendarWrite", "Calendar");
}

QString writeFailureMessage() {
    return QCoreApplication::translate(
        "tarvo::CalendarWrite",
        "The change could not be saved in the production file, so nothing was changed.");
}

}  // namespace tarvo
