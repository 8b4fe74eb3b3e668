// Continuity report groups and their links, in a production and in the master file: the reports
// a group bundles, the participants it reaches, the copies of master groups and links into a
// production, the finders, and the delete of a group together with its links.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_oskelar_report_group.h"
#include "kestrin/records/master_oskelar_report_group_report.h"
#include "kestrin/records/oskelar_report_group.h"
#include "kestrin/records/oskelar_report_group_participant.h"
#include "kestrin/records/oskelar_report_group_report.h"

#include <QString>

namespace kestrin {

// The titles compared ignoring case: -1, 0 or 1.
int sortByTitle(const OskelarReportGroup& first, const OskelarReportGroup& second);
int sortByTitle(const MasterOskelarReportGroup& first, const MasterOskelarReportGroup& second);

// The master's key, title, description, type and section, and a link's key, group and report,
// stored straight into the fields: no dirty flag changes (the insert that follows writes every
// column); DeletedFlag and ProductionUUID stay.
void copyFromMasterOskelarReportGroup(OskelarReportGroup& group,
                                      const MasterOskelarReportGroup& master);
void copyFromMasterOskelarReportGroupReport(OskelarReportGroupReport& link,
                                            const MasterOskelarReportGroupReport& master);

// The groups of the type and report section: rows read live, and cached groups as they stand in
// memory.
void retainOskelarReportGroupsForReportGroupTypeForReportSection(
    Production& production, RecordList<OskelarReportGroup>& list, qint64 reportGroupType,
    qint64 reportSection);
// The live report links of the group.
void retainOskelarReportGroupReportsForOskelarReportGroupUUID(
    Production& production, RecordList<OskelarReportGroupReport>& list,
    const QString& oskelarReportGroupUUID);
// The live participant links of the group, of the participant, and those through which the
// report reaches its recipients (of the live groups that have a live link to it).
void retainOskelarReportGroupParticipantsForOskelarReportGroupUUID(
    Production& production, RecordList<OskelarReportGroupParticipant>& list,
    const QString& oskelarReportGroupUUID);
void retainOskelarReportGroupParticipantsForParticipantUUID(
    Production& production, RecordList<OskelarReportGroupParticipant>& list,
    const QString& participantUUID);
void retainOskelarReportGroupParticipantsForOskelarReportUUID(
    Production& production, RecordList<OskelarReportGroupParticipant>& list,
    const QString& oskelarReportUUID);

// Soft-deletes the group (when it is live), then the live report and participant links naming its
// key, under the delete group in one unit of work; the reports and participants they name stay.
// Answers whether that was kept; a failure changes nothing, in the file or the caches (logged).
bool deleteOskelarReportGroupUUID(Production& production, const QString& oskelarReportGroupUUID,
                                  const QString& deleteGroupUUID);

// Whether the master groups have a live row; no when it can't be read (logged).
bool anyMasterOskelarReportGroups(MasterData& masterData);
// The live master groups of every type but notification groups (type 1).
void retainNonNotificationMasterOskelarReportGroups(MasterData& masterData,
                                                    RecordList<MasterOskelarReportGroup>& list);
void retainMasterOskelarReportGroupReportsForMasterOskelarReportGroupUUID(
    MasterData& masterData, RecordList<MasterOskelarReportGroupReport>& list,
    const QString& masterOskelarReportGroupUUID);
// The master twin of the group delete: the group and its report links (the master file has no
// participant links).
bool deleteMasterOskelarReportGroupUUID(MasterData& masterData,
                                        const QString& masterOskelarReportGroupUUID,
                                        const QString& deleteGroupUUID);

}  // namespace kestrin
