// The one meaning of a call-sheet version's CallSheetStatus, decided from its approvals: 0 until
// every call-sheet approver of the version's unit has approved it (a unit without approvers
// approves at once), then 1, and 2 once the approved version was distributed. Printed and
// exported call sheets say "PRELIMINARY" for 0 and "APPROVED" for any other value; the version
// list and the version sheet write the column through these functions alone.
//
// A production report version's ProductionReportStatus has the same meaning over the units of its
// report's live days (a report is never distributed, so it stays at 0 or 1).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"

#include <QString>

namespace kestrin {

inline constexpr qint64 kCallSheetStatusPreliminary = 0;
inline constexpr qint64 kCallSheetStatusApproved = 1;
inline constexpr qint64 kCallSheetStatusDistributed = 2;

// Every participant who holds a live call-sheet approver role through a live membership of the
// version's unit has a live approval row of the version with ApprovedByUUID set; a pending row
// (ApprovedByUUID empty) approves nothing. No for a version whose unit can't be found and when
// the database can't answer.
bool isCallSheetApprovedForCallSheetUUID(Production& production, const QString& callSheetUUID);

// Brings the version's status in line with its approvals (0 when not approved; 1, or 2 when it
// was distributed already, when approved) and saves it; gives whether the row holds the status.
bool refreshCallSheetStatus(Production& production, CallSheet& callSheet);
// After a distribution: 2 for an approved version; an unapproved one keeps 0. Saves it; gives
// whether the row holds the status.
bool markCallSheetDistributed(Production& production, CallSheet& callSheet);

// Every approver (as for call sheets) of every unit of the report's live days has a live approval
// of the version with ApprovedByUUID set; each approver counts once. No for an unknown version and
// when the database can't answer.
bool isProductionReportVersionApprovedForVersionUUID(Production& production,
                                                     const QString& productionReportVersionUUID);
// Brings the version's status in line with its approvals (0 or 1) and saves it; gives whether the
// row holds the status.
bool refreshProductionReportVersionStatus(Production& production, ProductionReportVersion& version);

}  // namespace kestrin
