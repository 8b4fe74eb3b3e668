// Additional crew from the picker: the picked entries as kestrin's picks, added in one unit of
// work.

#include "app/callsheet_editor/call_sheet_additional_crew.h"

#include "kestrin/callsheet/additional_crew_picks.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"

namespace tarvo {

using namespace kestrin;

// Passing both titles in one arg call fills the places in a single pass, so a department title
// that itself contains "%2" is shown as it is.
QString CallSheetAdditionalCrew::unitTitle(const QString& departmentTitle,
                                           const QString& additionalCrewTitle) {
    return QStringLiteral("%1 - %2").arg(departmentTitle, additionalCrewTitle);
}

CallSheetAdditionalCrewWrites CallSheetAdditionalCrew::addPicked(
    Production& production, MasterData* masterData, const StripBoardDay& day,
    const QString& scheduledDepartmentUUID, const QString& departmentParticipantTitleUUID,
    const std::vector<SelectParticipantForUnitPtr>& entries) {
    std::vector<AdditionalCrewPick> picks;
    for (const SelectParticipantForUnitPtr& entry : entries) {
        if (!entry || !entry->selected) {
            continue;
        }
        // The master record is passed on only for a saved participant; for any other source it is
        // null, even if the entry carries one.
        const bool saved = entry->participantSource == SelectParticipantForUnit::kSavedParticipant;
        picks.push_back(
            AdditionalCrewPick{entry->participant, saved ? entry->masterParticipant : nullptr});
    }
    CallSheetAdditionalCrewWrites writes;
    UnitOfWork work(production);
    // The order of the && matters: commit runs only after every row was added.
    writes.written =
        addAdditionalCrew(production, masterData, day.stripBoardDayUUID(), scheduledDepartmentUUID,
                          departmentParticipantTitleUUID, picks, work, &writes.created) &&
        work.commit();
    // The rows may already be in the list when the commit fails, so it is emptied to keep callers
    // from showing rows that were not kept.
    if (!writes.written) {
        writes.created.clear();
    }
    return writes;
}

}  // namespace tarvo
