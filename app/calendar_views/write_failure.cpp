/*
 * Supplies the title and message for a failed calendar write, with the message passed through
 * withWriteFailureCause() before it is returned.
 */
#include "app/calendar_views/write_failure.h"

#include "app/calendar_views/tr.h"
#include "app/shell/dialogs/change_not_saved.h"

#include <QCoreApplication>

namespace tarvo {

QString writeFailureTitle() {
    return calendar_views::Tr::tr("Calendar");
}

QString writeFailureMessage() {
    return withWriteFailureCause(calendar_views::Tr::tr(
        "The change could not be saved in the production file, so nothing was changed."));
}

}  // namespace tarvo
