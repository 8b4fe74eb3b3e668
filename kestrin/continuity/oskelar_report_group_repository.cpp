/*
 * Finds, orders, copies and deletes report groups and their links, in a production and in the
 * master file. The finders bind their arguments to the fixed SELECT texts and fill the caller's
 * list through retainRecords. The two deletes build on these finders: they gather the group and
 * its live links first, then hand the whole set to deleteAsOneAction, so that it is deleted as a
 * whole or not at all.
 */
#include "kestrin/continuity/oskelar_report_group_repository.h"

#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/sort_orders.h"

#include <vector>

namespace kestrin {

namespace {

// Soft-deleted rows are dropped by the retain.
const FinderText kGroupsOfTypeAndSection(
    "SELECT OskelarReportGroupUUID FROM tblOskelarReportGroup WHERE ReportGroupType = ? AND "
    "ReportSection = ?");
const FinderText kReportLinksOfGroup(
    "SELECT OskelarReportGroupReportUUID FROM tblOskelarReportGroupReport WHERE "
    "OskelarReportGroupUUID = ? AND DeletedFlag = 0");
const FinderText kParticipantLinksOfGroup(
    "SELECT OskelarReportGroupParticipantUUID FROM tblOskelarReportGroupParticipant WHERE "
    "OskelarReportGroupUUID = ? AND DeletedFlag = 0");
const FinderText kParticipantLinksOfParticipant(
    "SELECT OskelarReportGroupParticipantUUID FROM tblOskelarReportGroupParticipant WHERE "
    "ParticipantUUID = ? AND DeletedFlag = 0");
// Goes from the report over its links to the groups and on to their participant links; all three
// rows must be live, so deleting a group alone already cuts its recipients off. There is no
// DISTINCT: a participant in two groups of the report comes back as two links, so a caller who
// wants each person once must drop the repeats.
const FinderText kParticipantLinksOfReport(
    "SELECT p.OskelarReportGroupParticipantUUID FROM tblOskelarReportGroupReport r JOIN "
    "tblOskelarReportGroup g ON g.OskelarReportGroupUUID = r.OskelarReportGroupUUID JOIN "
    "tblOskelarReportGroupParticipant p ON p.OskelarReportGroupUUID = g.OskelarReportGroupUUID "
    "WHERE r.OskelarReportUUID = ? AND r.DeletedFlag = 0 AND g.DeletedFlag = 0 AND "
    "p.DeletedFlag = 0");
// DatabaseKind::Master marks a text that is run on the master file; the texts without it are run
// on a production.
const FinderText kLiveMasterGroupCount(
    "SELECT COUNT(MasterOskelarReportGroupUUID) FROM tblMasterOskelarReportGroup WHERE "
    "DeletedFlag = 0",
    DatabaseKind::Master);
// In SQL a NULL is not "<> 1" either, so a group without a stored type is not found.
const FinderText kNonNotificationMasterGroups(
    "SELECT MasterOskelarReportGroupUUID FROM tblMasterOskelarReportGroup WHERE ReportGroupType "
    "<> 1 AND DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kReportLinksOfMasterGroup(
    "SELECT MasterOskelarReportGroupReportUUID FROM tblMasterOskelarReportGroupReport WHERE "
    "MasterOskelarReportGroupUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);

// Turns typed records into RecordPtr, so that one vector can hold a group and its different kinds
// of links in the order of deletion.
template <class R>
void appendAll(std::vector<RecordPtr>& records, const RetainedRecords<R>& list) {
    records.insert(records.end(), list.begin(), list.end());
}

}  // namespace

// Equal titles answer 0, so groups of the same title keep their earlier order only under a stable
// sort.
int sortByTitle(const OskelarReportGroup& first, const OskelarReportGroup& second) {
    return compareTitlesIgnoringCase(first, second);
}

int sortByTitle(const MasterOskelarReportGroup& first, const MasterOskelarReportGroup& second) {
    return compareTitlesIgnoringCase(first, second);
}

void copyFromMasterOskelarReportGroup(OskelarReportGroup& group,
                                      const MasterOskelarReportGroup& master) {
    group.copyFromTwinIntoFields(master);
}

// The link brings the master's group key, and a copied group has that same key, so the two match
// in the production without any translation of keys.
void copyFromMasterOskelarReportGroupReport(OskelarReportGroupReport& link,
                                            const MasterOskelarReportGroupReport& master) {
    link.copyFromTwinIntoFields(master);
}

void retainOskelarReportGroupsForReportGroupTypeForReportSection(
    Production& production, RecordList<OskelarReportGroup>& list, qint64 reportGroupType,
    qint64 reportSection) {
    // The values must stand in the order of the placeholders, type before section. Both are
    // qint64, so a swap would compile and find the wrong groups.
    retainRecords(production, list,
                  Query(kGroupsOfTypeAndSection, {reportGroupType, reportSection}));
}

void retainOskelarReportGroupReportsForOskelarReportGroupUUID(
    Production& production, RecordList<OskelarReportGroupReport>& list,
    const QString& oskelarReportGroupUUID) {
    retainRecords(production, list, Query(kReportLinksOfGroup, {oskelarReportGroupUUID}));
}

void retainOskelarReportGroupParticipantsForOskelarReportGroupUUID(
    Production& production, RecordList<OskelarReportGroupParticipant>& list,
    const QString& oskelarReportGroupUUID) {
    retainRecords(production, list, Query(kParticipantLinksOfGroup, {oskelarReportGroupUUID}));
}

// Tests the link's own flag only, so links of a deleted group can be among them, unlike in the
// finder by report.
void retainOskelarReportGroupParticipantsForParticipantUUID(
    Production& production, RecordList<OskelarReportGroupParticipant>& list,
    const QString& participantUUID) {
    retainRecords(production, list, Query(kParticipantLinksOfParticipant, {participantUUID}));
}

void retainOskelarReportGroupParticipantsForOskelarReportUUID(
    Production& production, RecordList<OskelarReportGroupParticipant>& list,
    const QString& oskelarReportUUID) {
    retainRecords(production, list, Query(kParticipantLinksOfReport, {oskelarReportUUID}));
}

bool deleteOskelarReportGroupUUID(Production& production, const QString& oskelarReportGroupUUID,
                                  const QString& deleteGroupUUID) {
    // The links are gathered before anything is deleted, because the finders pass over deleted
    // ones.
    RetainedRecords<OskelarReportGroupReport> reports(production);
    retainOskelarReportGroupReportsForOskelarReportGroupUUID(production, reports.list(),
                                                             oskelarReportGroupUUID);
    RetainedRecords<OskelarReportGroupParticipant> participants(production);
    retainOskelarReportGroupParticipantsForOskelarReportGroupUUID(production, participants.list(),
                                                                  oskelarReportGroupUUID);
    // The group stands first because the records are deleted in list order. If no group is found,
    // the empty pointer is passed over and links still naming the key are deleted all the same.
    std::vector<RecordPtr> records{
        getRecordForUUID<OskelarReportGroup>(production, oskelarReportGroupUUID)};
    appendAll(records, reports);
    appendAll(records, participants);
    // Each call commits its own unit of work: two calls given the same delete group share that
    // group, yet one can be kept while the other is rolled back.
    return deleteAsOneAction(production, records, "report group", deleteGroupUUID);
}

bool anyMasterOskelarReportGroups(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterOskelarReportGroup::tableDef(),
                                    kLiveMasterGroupCount, {});
}

void retainNonNotificationMasterOskelarReportGroups(MasterData& masterData,
                                                    RecordList<MasterOskelarReportGroup>& list) {
    retainRecords(masterData, list, Query(kNonNotificationMasterGroups));
}

void retainMasterOskelarReportGroupReportsForMasterOskelarReportGroupUUID(
    MasterData& masterData, RecordList<MasterOskelarReportGroupReport>& list,
    const QString& masterOskelarReportGroupUUID) {
    retainRecords(masterData, list,
                  Query(kReportLinksOfMasterGroup, {masterOskelarReportGroupUUID}));
}

bool deleteMasterOskelarReportGroupUUID(MasterData& masterData,
                                        const QString& masterOskelarReportGroupUUID,
                                        const QString& deleteGroupUUID) {
    RetainedRecords<MasterOskelarReportGroupReport> reports(masterData);
    retainMasterOskelarReportGroupReportsForMasterOskelarReportGroupUUID(
        masterData, reports.list(), masterOskelarReportGroupUUID);
    // Only the master file is touched; copies made into a production earlier stay.
    std::vector<RecordPtr> records{
        getRecordForUUID<MasterOskelarReportGroup>(masterData, masterOskelarReportGroupUUID)};
    appendAll(records, reports);
    return deleteAsOneAction(masterData, records, "master report group", deleteGroupUUID);
}

}  // namespace kestrin
