// The call-sheet window's additional crew: the crew picker opened for a department's title on
// the day, whose Save puts the picked people under the title and brings the first into view in
// the crew pane.

#include "app/callsheet_editor/call_sheet_view_controller.h"

#include "app/callsheet_editor/call_sheet_additional_crew.h"
#include "app/callsheet_panels/call_sheet_participants_view_controller.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

#include <vector>

namespace tarvo {

namespace {

// Where saved participants come from: the one set, or the application's.
kestrin::MasterData* masterDataOf(kestrin::MasterData* set, Document* document) {
    // A master data source given through setMasterData wins, so a window without a document can
    // still open and save the picker. With neither, null is handed on to the picker and to
    // addPicked.
    return set ? set : (document ? document->services().masterData() : nullptr);
}

}  // namespace

void CallSheetViewController::callSheetParticipantsWantsToAddParticipants(
    const QString& departmentParticipantTitleUUID, const QString& scheduledDepartmentUUID) {
    const kestrin::StripBoardDayPtr day = m_state.day();
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        m_production, departmentParticipantTitleUUID);
    // A picker that was dismissed but not yet deleted still has its pointer set. Testing
    // visibility as well lets the next one open at once, while an open picker is not replaced.
    if (!day || !title || (m_additionalCrewPicker && m_additionalCrewPicker->isVisible())) {
        return;
    }
    // Only the title is required. If its department cannot be found, the window title is built
    // with an empty department name and the picker opens all the same.
    const auto department =
        kestrin::getRecordForUUID<kestrin::Department>(m_production, title->departmentUUID());
    kestrin::MasterData* masterData = masterDataOf(m_masterData, m_document);
    auto* picker = new UnitSelectParticipantsViewController(
        m_production, masterData, unitUUID(), title->departmentUUID(), nullptr, title);
    picker->setWindowTitle(CallSheetAdditionalCrew::unitTitle(
        department ? department->title() : QString(), title->title()));
    picker->setScheduledDepartmentUUID(scheduledDepartmentUUID);
    picker->setDelegate(this);
    // Save writes to the day remembered here and not to the day the window shows by then, so the
    // picked people stay with the day the picker was opened for.
    m_additionalCrewDay = day;
    m_additionalCrewPicker = picker;
    SheetHost::presentAsSheet(picker, this);
}

void CallSheetViewController::unitSelectParticipantsDidSave(
    UnitSelectParticipantsViewController* sheet) {
    const auto& title = sheet->selection().additionalCrewTitle();
    // A sheet without an additional-crew title, or a Save with no remembered day, writes nothing
    // and leaves the sheet open.
    if (!m_additionalCrewDay || !title) {
        return;
    }
    kestrin::MasterData* masterData = masterDataOf(m_masterData, m_document);
    const CallSheetAdditionalCrewWrites writes = CallSheetAdditionalCrew::addPicked(
        m_production, masterData, *m_additionalCrewDay, sheet->scheduledDepartmentUUID(),
        title->departmentParticipantTitleUUID(), sheet->participants());
    // After a failed write the sheet stays open and shows the failure itself. The rows of the
    // previous successful Save stay in m_addedAdditionalCrew, because it is replaced only below.
    if (!writes.written) {
        sheet->showWriteFailure();
        return;
    }
    m_addedAdditionalCrew = writes.created;
    SheetHost::dismissSheet(sheet);
    // A write can succeed without making a row, and front() on an empty vector is undefined, so
    // the crew pane is left alone then.
    if (!writes.created.empty()) {
        showCrewMember(writes.created.front()->scheduledDepartmentParticipantUUID());
    }
}

void CallSheetViewController::showCrewMember(const QString& scheduledDepartmentParticipantUUID) {
    for (CallSheetPane* pane : shownPanes()) {
        // Panes are picked by type, so on a tab without a crew pane the loop finds nothing and the
        // call does nothing.
        if (auto* crew = qobject_cast<CallSheetParticipantsViewController*>(pane)) {
            crew->refreshParticipantsForScheduledDepartmentParticipant(
                scheduledDepartmentParticipantUUID);
        }
    }
}

}  // namespace tarvo
