// A call-sheet version's CallSheetStatus: 0 until every call-sheet approver of the version's unit
// has approved it (a unit without approvers approves at once), then 1, and 2 once the version is
// distributed. Printed and exported call sheets say "PRELIMINARY" for 0 and "APPROVED" for any
// other value. The status follows the approvals whenever it is stored anew: a distributed version
// stays 2 while it is approved, and any version whose approvals no longer approve it goes back to
// 0. Generating a version's PDF stores 0 or 1, which a later distribution raises to 2 again.
//
// A production report version's ProductionReportStatus is 0 or 1 in the same way, over the units
// of its report's live days.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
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

// The status the version's approvals give: kCallSheetStatusApproved or
// kCallSheetStatusPreliminary.
qint64 callSheetStatusForCallSheetUUID(Production& production, const QString& callSheetUUID);
// Stores the status the approvals give on the version when it holds another (a distributed
// version that is still approved keeps 2); the unit is still whole.
bool refreshCallSheetStatus(Production& production, const CallSheetPtr& callSheet,
                            UnitOfWork& unitOfWork);

// Stores kCallSheetStatusDistributed on the version; the unit is still whole.
bool markCallSheetDistributed(const CallSheetPtr& callSheet, UnitOfWork& unitOfWork);

// Every approver (as for call sheets) of every unit of the report's live days has a live approval
// of the version with ApprovedByUUID set; each approver counts once. No for an unknown version and
// when the database can't answer.
bool isProductionReportVersionApprovedForVersionUUID(Production& production,
                                                     const QString& productionReportVersionUUID);
// The same two for a production report version.
qint64 productionReportVersionStatusForVersionUUID(Production& production,
                                                   const QString& productionReportVersionUUID);
bool refreshProductionReportVersionStatus(Production& production,
                                          const ProductionReportVersionPtr& version,
                                          UnitOfWork& unitOfWork);

}  // namespace kestrin
