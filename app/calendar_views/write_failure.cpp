#include "app/calendar_views/write_failure.h"

#include <QCoreApplication>
#include "app/calendar_views/tr.h"

namespace tarvo {

QString writeFailureTitle() {
    return calendar_views::Tr::tr("Calendar");
}

QString writeFailureMessage() {
    return calendar_views::Tr::tr(
        "The change could not be saved in the production file, so nothing was changed.");
}

}  // namespace tarvo
