// What the call-sheet version sheet decides, apart from its widgets: who approves a version,
// whether Distribute is offered, the approvals table's rows and their heights, the version text and
// the user-default key of a version's colour.

#pragma once

#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/unit_participant.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread (reads the production).
class CallSheetVersionRules {
public:
    static constexpr qint64 kApproverRole = 3;
    static constexpr qint64 kReviewerRole = 6;
    static constexpr qint64 kNotApproved = kestrin::kCallSheetStatusPreliminary;
    static constexpr qint64 kApproved = kestrin::kCallSheetStatusApproved;
    static constexpr qreal kNoteWidth = 400.0;
    static constexpr qreal kNoteFontSize = 13.0;

    // The approvals table: the unit's approvers, then its reviewers, by title and name.
    static void retainApprovalRows(kestrin::Production& production,
                                   kestrin::RecordList<kestrin::UnitParticipant>& rows,
                                   const QString& unitUUID);
    // The approvers of each of the units (the units of a production report's days), each person
    // once, by title and name.
    static void retainApproverRowsForUnitUUIDs(kestrin::Production& production,
                                               kestrin::RecordList<kestrin::UnitParticipant>& rows,
                                               const QStringList& unitUUIDs);
    // Distribute is offered for an approved version that has its PDF.
    static bool offersDistribute(kestrin::Production& production,
                                 const kestrin::CallSheet& callSheet);
    // A row's height: the standard height plus, when the row's approver has an approval of this
    // version, the height its notes need 400 points wide in the 13-point system font.
    static qreal rowHeight(kestrin::Production& production, const kestrin::CallSheet& callSheet,
                           const kestrin::UnitParticipant& row, qreal standardHeight);
    static qreal rowHeight(kestrin::Production& production,
                           const kestrin::ProductionReportVersion& version,
                           const kestrin::UnitParticipant& row, qreal standardHeight);
    // The version field shows what is typed in upper case.
    static QString versionText(const QString& typed) { return typed.toUpper(); }
    // The user-default key of the colour chosen for the version at a position of the list.
    static QString colorDefaultsKey(bool productionReport, qint64 numberInList);
};

}  // namespace tarvo
