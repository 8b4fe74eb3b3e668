// The rows of one scheduled department on a call sheet, in call-sheet order: its department items,
// its crew (by department, title and the unit's call-sheet order), its additional-crew lines (by
// title) and its notes. The printed call sheet and the companion-app file read them alike.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QString>

namespace tarvo {

// Main thread; the rows are held while the object lives.
class CallSheetDepartmentRows {
public:
    CallSheetDepartmentRows(kestrin::Production& production, const QString& scheduledDepartmentUUID,
                            const QString& unitUUID);

    bool empty() const { return items.empty() && crew.empty() && lines.empty() && notes.empty(); }

    kestrin::RetainedRecords<kestrin::ScheduledDepartmentItem> items;
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentParticipant> crew;
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentAdditionalCrew> lines;
    kestrin::RetainedRecords<kestrin::Note> notes;
};

}  // namespace tarvo
