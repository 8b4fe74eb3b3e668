/*
 * Stores the answer as a flag of 1 or 0 through the shared record-change helper, in the caller's
 * unit.
 */
#include "kestrin/callsheet/sides_log_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool setSidesReturned(UnitOfWork& work, const SidesLogPtr& log, bool returned) {
    return writeRecordChange(work, log,
                             [&](SidesLog& record) { record.setReturnedFlag(returned ? 1 : 0); });
}

}  // namespace kestrin
