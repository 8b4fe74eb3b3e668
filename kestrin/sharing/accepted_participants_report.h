// The report of accepted invitations: which participants and actors who accepted (status 99) now
// have a copy of the shared production, sent to the service after a first publish or a new copy,
// and, once the service took it, each of them marked sharing (status 3) by a save of its record,
// so the change is logged for the others and the records that windows hold show it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// The UUIDs to report, each followed by "|": the accepted participants, then "|" and the accepted
// actors when both lists hold UUIDs; "" when there is no one to report (nothing is sent then).
QString acceptedUUIDsToReport(Production& production);
// The service took the report: each participant or actor of `reportedUUIDs` (the text sent) that
// still stands at 99 is saved at 3, in the unit; one that changed meanwhile is left as it is.
bool markReportedAsSharing(Production& production, UnitOfWork& unit, const QString& reportedUUIDs);

}  // namespace kestrin
