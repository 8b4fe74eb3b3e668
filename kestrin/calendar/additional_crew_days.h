// Requests for additional crew on a shoot day (tblAdditionalCrew): so many people of one
// participant title on one day. The finders by day and by board, and the copy that the stripboard
// copy uses; the call sheet orders them (callsheet/additional_crew_repository.h).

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

// Soft-deletes the live request of the key in one unit of work; it leaves the cache. No when
// there is none or the write failed.
bool deleteAdditionalCrewUUID(Production& production, const QString& additionalCrewUUID);

// Takes the other request's day, title and quantity (marked dirty where they differ).
void copyAdditionalCrew(AdditionalCrew& target, const AdditionalCrew& source);

}  // namespace kestrin
