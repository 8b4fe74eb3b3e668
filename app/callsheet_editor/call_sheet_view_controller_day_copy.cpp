// The call sheet copied from the day before: the choice sheet, the copy written in one unit of
// work, and the day shown again as the file holds it once copied.

#include "app/callsheet_editor/call_sheet_view_controller.h"

#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_panels/call_sheet_day_copy.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/callsheet/call_sheet_copy_from_day_before.h"
#include "kestrin/core/unit_of_work.h"

#include <QPushButton>

namespace tarvo {

void CallSheetViewController::copyCallSheet() {
    const kestrin::StripBoardDayPtr day = m_state.day();
    if (!day || !m_state.canCopyCallSheet()) {
        return;
    }
    const CallSheetCopyOffer offer = CallSheetDayCopy::offer(m_production, *day);
    if (!offer.sourceDay) {
        showMessage(tr("Copy Call Sheet"),
                    tr("There is no previous shoot day on this stripboard to copy the call sheet "
                       "from."),
                    button(QStringLiteral("cmdCopyCallSheet")));
        return;
    }
    m_copySheet = new CopyFromCallSheetDayViewController;
    m_copySheet->setDelegate(this);
    m_copySheet->setTitle(offer.title);
    m_copySheet->setInstructions(offer.instructions);
    m_copySheet->tick(offer.ticks);
    SheetHost::presentAsSheet(m_copySheet, this);
}

void CallSheetViewController::copyFromCallSheetDayViewWantsToCancel(
    CopyFromCallSheetDayViewController* sheet) {
    SheetHost::dismissSheet(sheet);
}

void CallSheetViewController::copyFromCallSheetDayViewWantsToProceed(
    CopyFromCallSheetDayViewController* sheet) {
    const CallSheetCopyChoice choice = sheet->choice();
    SheetHost::dismissSheet(sheet);
    const kestrin::StripBoardDayPtr day = m_state.day();
    if (!day) {
        return;
    }
    kestrin::UnitOfWork work(m_production);
    kestrin::CallSheetCopyResult result =
        kestrin::copyCallSheetFromDayBefore(m_production, day->stripBoardDayUUID(), choice, work);
    if (result == kestrin::CallSheetCopyResult::Copied && !work.commit()) {
        work.rollback();
        result = kestrin::CallSheetCopyResult::WriteFailed;
    }
    if (result != kestrin::CallSheetCopyResult::Copied) {
        work.rollback();
        showMessage(tr("Copy Call Sheet"), CallSheetDayCopy::failureMessage(result),
                    button(QStringLiteral("cmdCopyCallSheet")));
    }
}

void CallSheetViewController::reloadShownDay() {
    const int segment = m_shownSegment;
    const int notesSegment = m_shownNotesSegment;
    // The copy wrote the day through the production's own copy of it; the window's copy, which
    // its fields show and write back, reads the file again.
    if (const kestrin::StripBoardDayPtr day = m_state.day()) {
        day->loadFromPrimaryKey(day->stripBoardDayUUID(), m_production);
    }
    showDay();
    tabSegmentChanged(segment);
    if (segment == kCallSheetProductionSegment && notesSegment >= 0) {
        notesTabChanged(notesSegment);
    }
}

}  // namespace tarvo
