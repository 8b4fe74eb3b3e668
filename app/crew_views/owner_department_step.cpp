// The owner sheet's step after a new production was made.

#include "app/crew_views/owner_department_step.h"

#include "app/crew_views/owner_department_update.h"
#include "app/shell/dialogs/sheet_host.h"

namespace tarvo {

OwnerDepartmentStep::OwnerDepartmentStep(kestrin::Production& production,
                                         kestrin::MasterData* masterData,
                                         MessageHandler showMessage,
                                         std::function<void()> afterSaved, QObject* parent)
    : QObject(parent),
      m_production(production),
      m_masterData(masterData),
      m_showMessage(std::move(showMessage)),
      m_afterSaved(std::move(afterSaved)) {}

OwnerDepartmentSheet* OwnerDepartmentStep::makeSheet(kestrin::Production& production,
                                                     kestrin::MasterData* masterData,
                                                     MessageHandler showMessage,
                                                     std::function<void()> afterSaved) {
    // The sheet has no parent here, so the caller has to present it or delete it.
    auto* sheet = new OwnerDepartmentSheet(production);
    // The sheet becomes the step's QObject parent, so the step is deleted with it and the sheet's
    // delegate pointer stays valid as long as the sheet lives.
    sheet->setDelegate(new OwnerDepartmentStep(production, masterData, std::move(showMessage),
                                               std::move(afterSaved), sheet));
    return sheet;
}

void OwnerDepartmentStep::updateUserDepartmentAndTitle(OwnerDepartmentSheet* sheet) {
    // The tarvo:: prefix picks the free function; the bare name would find this method instead.
    if (!tarvo::updateUserDepartmentAndTitle(m_production, m_masterData, sheet->firstName(),
                                             sheet->lastName(), sheet->selectedDepartmentUUID(),
                                             sheet->selectedTitleUUID())) {
        // Nothing has been dismissed yet, so the typed entries are still in the fields and another
        // Done runs the whole write again.
        if (m_showMessage) {
            m_showMessage(tr("Save Department and Title"),
                          tr("Your name, department and title could not be saved."));
        }
        return;
    }
    // The step belongs to the sheet, which may go with the dismissal: keep what runs after it.
    const std::function<void()> afterSaved = m_afterSaved;
    // A sheet that is not shown through SheetHost is closed as a plain widget.
    if (SheetHost::sheetOf(sheet)) {
        sheet->dismiss();
    } else {
        sheet->close();
    }
    // Only locals may be used from here on, as this object can already be deleted.
    if (afterSaved) {
        afterSaved();
    }
}

}  // namespace tarvo
