// The titles a shoot day's crew pane names, read for the whole day at once.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/department_participant_title.h"

#include <QString>

namespace kestrin {

// The live titles of the day's live crew assignments and additional-crew lines, one use each;
// unordered.
void retainDepartmentParticipantTitlesForStripBoardDayUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& stripBoardDayUUID);

}  // namespace kestrin
