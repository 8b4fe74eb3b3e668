// The shared part of every call-sheet pane: the references the window hands it and the two
// questions every pane asks the window, and who edits times and drags rows.

#include "app/callsheet_panels/call_sheet_pane.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_day_edits.h"
#include "kestrin/core/production.h"
#include "kestrin/core/record_change.h"
#include "kestrin/records/participant.h"

namespace tarvo {

// Holds the host, board and day a pane works with, and answers its permission questions from them.
// Everything about the user or production goes through the host, so before one is set the answers
// are null or false. Day edits from saveDayText() and saveDayInteger() both run through
// keepEdit(), which reports success or restores the display.
CallSheetPane::CallSheetPane(QWidget* parent) : QWidget(parent) {}

CallSheetPane::~CallSheetPane() = default;

void CallSheetPane::setCallSheetViewController(CallSheetPaneHost* host) {
    m_host = host;
}

void CallSheetPane::setStripBoard(const kestrin::StripBoardPtr& stripBoard) {
    m_stripBoard = stripBoard;
}

void CallSheetPane::setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) {
    m_stripBoardDay = stripBoardDay;
}

kestrin::Production* CallSheetPane::currentProduction() const {
    return m_host ? m_host->production() : nullptr;
}

bool CallSheetPane::canManageCallSheet() const {
    return m_host && m_host->canManageCallSheet();
}

bool CallSheetPane::isFileOwnerOrScheduleOwner() const {
    kestrin::Production* production = currentProduction();
    // Without a production there is no user to ask, and without a user nobody counts as owner.
    const auto user = production ? production->currentUser() : nullptr;
    if (!user) {
        return false;
    }
    // The file owner needs no board; a schedule owner is judged by the board's unit, so without a
    // board that half is false.
    return user->fileOwnerFlag() == 1 ||
           (m_stripBoard && kestrin::participantUUIDIsScheduleOwnerForUnitUUID(
                                *production, user->participantUUID(), m_stripBoard->unitUUID()));
}

bool CallSheetPane::saveDayText(int column, const QString& value) {
    return keepEdit([&](kestrin::UnitOfWork& work) {
        return kestrin::setCallSheetDayText(work, stripBoardDay(), column, value);
    });
}

bool CallSheetPane::saveDayInteger(int column, qint64 value) {
    return keepEdit([&](kestrin::UnitOfWork& work) {
        return kestrin::setCallSheetDayInteger(work, stripBoardDay(), column, value);
    });
}

bool CallSheetPane::keepEdit(const std::function<bool(kestrin::UnitOfWork&)>& write) {
    const kestrin::StripBoardDayPtr day = stripBoardDay();
    // A missing day, or one without an owner, has nowhere to be written and is treated like a
    // failed write.
    if (day && day->owner() && kestrin::inUnitOfItsOwn(*day->owner(), write)) {
        return true;
    }
    // The setter is virtual, so a derived pane reloads here and the refused value leaves its
    // controls.
    setStripBoardDay(day);
    tellEditRefused();
    return false;
}

void CallSheetPane::tellEditRefused() {
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, tr("Call Sheet"),
                                              tr("The change could not be saved."), nullptr, this);
}

}  // namespace tarvo
