// Requests for additional crew on a shoot day (tblAdditionalCrew): so many people of one
// participant title on one day. The finders by day and by board, the copy that the stripboard
// copy uses, and the order of a day's requests by department and title.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/additional_crew.h"

#include <QString>

namespace kestrin {

// The day's live requests, one use each, in no order.
void retainAdditionalCrewForStripBoardDayUUID(Production& production,
                                              RecordList<AdditionalCrew>& list,
                                              const QString& stripBoardDayUUID);
// The live requests of every day of the board, the days' own DeletedFlag untested (the board
// delete removes the days first).
void retainAdditionalCrewForStripBoardUUID(Production& production, RecordList<AdditionalCrew>& list,
                                           const QString& stripBoardUUID);

// Takes the other request's day, title and quantity (marked dirty where they differ).
void copyAdditionalCrew(AdditionalCrew& target, const AdditionalCrew& source);

// By the SortOrder of the titles' departments, then of the titles (-1, 0, 1), looked up in the
// receiver's production. A title or department that is not found counts SortOrder 0, and a
// receiver whose title is not found is the same as any request of a department of its order: no
// ordering, so lists sort with sortAdditionalCrewByDepartmentTitleSortOrder.
int sortByDepartmentTitleSortOrder(const AdditionalCrew& receiver, const AdditionalCrew& other);
// A list in that order, each title and department looked up once.
void sortAdditionalCrewByDepartmentTitleSortOrder(RecordList<AdditionalCrew>& requests);

}  // namespace kestrin
