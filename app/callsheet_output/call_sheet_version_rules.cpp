// The approvers, the offer of Distribute and the row heights of the call-sheet version sheet.

#include "app/callsheet_output/call_sheet_version_rules.h"

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/production_report_version_approval.h"

#include <QFont>
#include <QSet>

namespace tarvo {

namespace {

// The standard height plus that of the notes of the participant's first approval among
// `approvals`; the standard height alone when the participant has none.
template <typename Approval>
qreal heightWithNotes(const kestrin::RecordList<Approval>& approvals,
                      const QString& participantUUID, qreal standardHeight) {
    for (const auto& approval : approvals) {
        if (approval->participantUUID() == participantUUID) {
            QFont font;
            font.setPointSizeF(CallSheetVersionRules::kNoteFontSize);
            // The notes are measured wrapped to kNoteWidth in the font set above, so longer notes
            // make a taller row: a standard height of 20 and notes measuring 34 give 54.
            return standardHeight + kestrin::heightInWidth(approval->notes(),
                                                           float(CallSheetVersionRules::kNoteWidth),
                                                           font);
        }
    }
    return standardHeight;
}

}  // namespace

// Approvers and reviewers are gathered into one list and sorted together, so the final order does
// not group them by role. The rows stay retained, and releasing them is up to the caller.
void CallSheetVersionRules::retainApprovalRows(kestrin::Production& production,
                                               kestrin::RecordList<kestrin::UnitParticipant>& rows,
                                               const QString& unitUUID) {
    kestrin::retainUnitParticipantsForUnitUUIDWithUnitRoleType(production, rows, unitUUID,
                                                               kApproverRole);
    // Relies on the call adding to the list: the approvers found above have to stay in it.
    kestrin::retainUnitParticipantsForUnitUUIDWithUnitRoleType(production, rows, unitUUID,
                                                               kReviewerRole);
    kestrin::sortUnitParticipantsByTitleParticipantName(rows);
}

// Merges the approvers of several units into one row per person. The first unit listed that has
// the person supplies the row: with P approving in units A and B, the row is A's and B's is
// released.
void CallSheetVersionRules::retainApproverRowsForUnitUUIDs(
    kestrin::Production& production, kestrin::RecordList<kestrin::UnitParticipant>& rows,
    const QStringList& unitUUIDs) {
    // Starts empty, so a person already in `rows` when the method is called is not recognised as a
    // duplicate.
    QSet<QString> people;
    for (const QString& unitUUID : unitUUIDs) {
        // A plain list, so each retained record has to be accounted for by hand: it is either
        // passed on to `rows`, still retained for the caller, or released below.
        kestrin::RecordList<kestrin::UnitParticipant> approvers;
        kestrin::retainUnitParticipantsForUnitUUIDWithUnitRoleType(production, approvers, unitUUID,
                                                                   kApproverRole);
        for (const auto& approver : approvers) {
            if (people.contains(approver->participantUUID())) {
                // The duplicate reaches no list the caller sees, so its retain has to be given
                // back here.
                kestrin::releaseRecords(
                    production, kestrin::RecordList<kestrin::UnitParticipant>{approver}, false);
                continue;
            }
            people.insert(approver->participantUUID());
            rows.push_back(approver);
        }
    }
    // Sorted once after the last unit; sorting unit by unit would leave the rows grouped by unit.
    kestrin::sortUnitParticipantsByTitleParticipantName(rows);
}

bool CallSheetVersionRules::offersDistribute(kestrin::Production& production,
                                             const kestrin::CallSheet& callSheet) {
    // The attachment is tested first, so the approvals are not looked up for a version without
    // one. An approved version without an attachment is not offered.
    return !callSheet.attachmentUUID().isEmpty() &&
           kestrin::isCallSheetApprovedForCallSheetUUID(production, callSheet.callSheetUUID());
}

qreal CallSheetVersionRules::rowHeight(kestrin::Production& production,
                                       const kestrin::CallSheet& callSheet,
                                       const kestrin::UnitParticipant& row, qreal standardHeight) {
    // Read again for each row asked about and held just for this call, so a height follows the
    // approvals as they are now.
    kestrin::RetainedRecords<kestrin::CallSheetApproval> approvals(production);
    kestrin::retainCallSheetApprovalsForCallSheetUUID(production, approvals.list(),
                                                      callSheet.callSheetUUID());
    return heightWithNotes(approvals.list(), row.participantUUID(), standardHeight);
}

// Same rule as for a call sheet; just the approval records differ, which is why both overloads end
// in the same template.
qreal CallSheetVersionRules::rowHeight(kestrin::Production& production,
                                       const kestrin::ProductionReportVersion& version,
                                       const kestrin::UnitParticipant& row, qreal standardHeight) {
    kestrin::RetainedRecords<kestrin::ProductionReportVersionApproval> approvals(production);
    kestrin::retainProductionReportVersionApprovalsForProductionReportVersionUUID(
        production, approvals.list(), version.productionReportVersionUUID());
    return heightWithNotes(approvals.list(), row.participantUUID(), standardHeight);
}

// One key for each kind and list number: true with 2 gives "TRProductionReportVersionColor2",
// false with 2 "TRCallSheetVersionColor2". A changed text would no longer find colours saved under
// the old key.
QString CallSheetVersionRules::colorDefaultsKey(bool productionReport, qint64 numberInList) {
    return (productionReport ? QStringLiteral("TRProductionReportVersionColor%1")
                             : QStringLiteral("TRCallSheetVersionColor%1"))
        .arg(numberInList);
}

}  // namespace tarvo
