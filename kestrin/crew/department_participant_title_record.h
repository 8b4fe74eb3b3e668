// Participant titles (a job title inside a department) of the production and of the master list:
// their orders and the copy of a master title into a production title under the same key.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department_participant_title.h"

namespace kestrin {

// The titles' texts without regard to case: -1, 0 or 1.
int sortByTitle(const DepartmentParticipantTitle& receiver,
                const DepartmentParticipantTitle& other);
// Ascending SortOrder; equal sort orders answer 0.
int sortBySortOrder(const DepartmentParticipantTitle& receiver,
                    const DepartmentParticipantTitle& other);
int sortBySortOrder(const MasterDepartmentParticipantTitle& receiver,
                    const MasterDepartmentParticipantTitle& other);
// SortOrder first; on a tie the departments' SortOrder (looked up through the receiver's
// production): 0 when the receiver's department is missing, a missing other department counts 0.
int sortBySortOrderDepartmentSortOrder(const DepartmentParticipantTitle& receiver,
                                       const DepartmentParticipantTitle& other);

void sortDepartmentParticipantTitlesBySortOrder(RecordList<DepartmentParticipantTitle>& titles);
void sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(
    RecordList<DepartmentParticipantTitle>& titles);

// Takes the master's key, department key, title, header, footer, line, sort order, sides,
// call-time, header and footer order and wrap-time values through the setters. DeletedFlag and
// OskelarIncludeInReportHeaderFlag keep the record's own values; nothing is saved.
void copyFromMasterDepartmentParticipantTitle(DepartmentParticipantTitle& title,
                                              const MasterDepartmentParticipantTitle& master);

}  // namespace kestrin
