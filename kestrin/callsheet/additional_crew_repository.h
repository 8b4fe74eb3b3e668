// The order of a day's requests for additional crew (tblAdditionalCrew) by department and title.
// Their finders by day and by board and their copy are the calendar's (additional_crew_days.h).

#pragma once

#include "kestrin/calendar/additional_crew_days.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/additional_crew.h"

namespace kestrin {

// By the SortOrder of the titles' departments, then of the titles (-1, 0, 1), looked up in the
// receiver's production. A title or department that is not found counts SortOrder 0, and a
// receiver whose title is not found is the same as any request of a department of its order: no
// ordering, so lists sort with sortAdditionalCrewByDepartmentTitleSortOrder.
int sortByDepartmentTitleSortOrder(const AdditionalCrew& receiver, const AdditionalCrew& other);
// A list in that order, each title and department looked up once.
void sortAdditionalCrewByDepartmentTitleSortOrder(RecordList<AdditionalCrew>& requests);

}  // namespace kestrin
