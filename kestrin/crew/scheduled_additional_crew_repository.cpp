/*
 * Orders additional-crew lines by their titles, copies one line's values onto another, and fills
 * lists with the lines of a day or of one scheduled department. The two sorts share compareTitles,
 * so a pairwise comparison and a whole-list sort rank lines alike. The finders run fixed texts
 * that select keys, and retainRecordsFromRows turns those keys into records in the caller's list.
 * The copy changes the target in memory and leaves writing it to the caller.
 */
#include "kestrin/crew/scheduled_additional_crew_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/live_records.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kAdditionalCrewsOfDepartment(
    "SELECT ScheduledDepartmentAdditionalCrewUUID FROM tblScheduledDepartmentAdditionalCrew "
    "WHERE ScheduledDepartmentUUID = ? AND DeletedFlag = 0");
// The join is needed because a line holds its scheduled department's key but not its day. Both
// DeletedFlag tests count: a live line under a soft-deleted department is left out.
const FinderText kAdditionalCrewOfDay(
    "SELECT tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentAdditionalCrewUUID "
    "FROM tblScheduledDepartmentAdditionalCrew JOIN tblScheduledDepartment "
    "ON tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentUUID "
    "WHERE tblScheduledDepartment.StripBoardDayUUID = ? "
    "AND tblScheduledDepartment.DeletedFlag = 0 "
    "AND tblScheduledDepartmentAdditionalCrew.DeletedFlag = 0");

// Takes pointers because either title may not be found; compareFoundRecords settles those cases,
// and the lambda runs on two real titles.
int compareTitles(const DepartmentParticipantTitle* receiver,
                  const DepartmentParticipantTitle* other) {
    return compareFoundRecords(
        receiver, other,
        [](const DepartmentParticipantTitle& a, const DepartmentParticipantTitle& b) {
            return sortBySortOrder(a, b);
        });
}

}  // namespace

int sortScheduledDepartmentAdditionalCrewByTitle(Production& production,
                                                 const ScheduledDepartmentAdditionalCrew& receiver,
                                                 const ScheduledDepartmentAdditionalCrew& other) {
    // The pointers from get() stay valid through the comparison because the temporaries that own
    // them last until the end of the full expression. Storing such a raw pointer in a variable
    // first would lose that.
    return compareTitles(liveRecordForUUID<DepartmentParticipantTitle>(
                             production, receiver.departmentParticipantTitleUUID())
                             .get(),
                         liveRecordForUUID<DepartmentParticipantTitle>(
                             production, other.departmentParticipantTitleUUID())
                             .get());
}

void sortScheduledDepartmentAdditionalCrewsByTitle(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list) {
    QHash<QString, DepartmentParticipantTitlePtr> titles;
    for (const auto& line : list) {
        const QString& key = line->departmentParticipantTitleUUID();
        // A lookup that finds nothing is stored too, so contains() answers for it next time. Ten
        // lines sharing two titles cost two lookups.
        if (!titles.contains(key)) {
            titles.insert(key, liveRecordForUUID<DepartmentParticipantTitle>(production, key));
        }
    }
    // True only for a strictly smaller result, so lines that compare equal give false in both
    // directions.
    mergeSort(list, [&titles](const ScheduledDepartmentAdditionalCrewPtr& later,
                              const ScheduledDepartmentAdditionalCrewPtr& earlier) {
        return compareTitles(titles.value(later->departmentParticipantTitleUUID()).get(),
                             titles.value(earlier->departmentParticipantTitleUUID()).get()) < 0;
    });
}

void copyFromSchedledDepartmentAdditionalCrew(ScheduledDepartmentAdditionalCrew& target,
                                              const ScheduledDepartmentAdditionalCrew& source) {
    target.setDepartmentParticipantTitleUUID(source.departmentParticipantTitleUUID());
    target.setQuantity(source.quantity());
    target.setMaximumQuantity(source.maximumQuantity());
    target.setCallSheetOverrideFlag(source.callSheetOverrideFlag());
    target.setSource(source.source());
    // Takes the source's own key, not the key the source was itself copied from, so a chain of
    // copies points back one step at a time.
    target.setCopiedFromScheduledDepartmentAdditionalCrewUUID(
        source.scheduledDepartmentAdditionalCrewUUID());
}

void retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list,
    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kAdditionalCrewOfDay, {stripBoardDayUUID});
}

void retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecordsFromRows(production, list, kAdditionalCrewsOfDepartment,
                          {scheduledDepartmentUUID});
}

}  // namespace kestrin
