// The writes of a version's approval rows, for call-sheet versions and production report versions
// alike: the approval record of the person a row shows (made the first time the row is shown), an
// approval given once the user confirmed their log-in (its note is written by changeNotesText,
// call_sheet_text_note_writes.h). An approval stores
// the version's status (call_sheet_status.h) in the same unit of work.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/production_report_version_approval.h"

#include <QDateTime>
#include <QString>

namespace kestrin {

// How an approval was given: in the application, after the user confirmed their log-in.
inline constexpr qint64 kApprovalMethodDigital = 1;

// The person's approval of the version, one use for the caller (released with releaseRecords):
// of several (rows made on two machines) an approved one, else the first; with none, one is
// inserted in a unit of work of its own and joins the cache. Null when that insert failed or a
// key is empty.
CallSheetApprovalPtr callSheetApprovalForParticipant(Production& production,
                                                     const QString& callSheetUUID,
                                                     const QString& participantUUID);
ProductionReportVersionApprovalPtr productionReportVersionApprovalForParticipant(
    Production& production, const QString& productionReportVersionUUID,
    const QString& participantUUID);

// The approval given by `approvedByUUID` at `when` in the application (method 1), and the
// status of its version brought in line with its approvals.
bool approveCallSheetVersion(Production& production, const QString& callSheetApprovalUUID,
                             const QString& approvedByUUID, const QDateTime& when,
                             UnitOfWork& unitOfWork);
bool approveProductionReportVersion(Production& production,
                                    const QString& productionReportVersionApprovalUUID,
                                    const QString& approvedByUUID, const QDateTime& when,
                                    UnitOfWork& unitOfWork);

}  // namespace kestrin
