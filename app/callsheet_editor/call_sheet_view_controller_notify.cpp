// The call-sheet window's notifications: the Notify button, shown while someone of the day shares
// data, and the requests for the whole crew, a department, a crew member or an actor.

#include "app/callsheet_editor/call_sheet_view_controller.h"

#include "app/callsheet_editor/call_sheet_notify.h"
#include "kestrin/calendar/strip_board_day_counts.h"

#include <QLatin1String>
#include <QPushButton>
#include <vector>

namespace tarvo {

void CallSheetViewController::refreshNotifyAll() {
    const kestrin::StripBoardDayPtr day = m_state.day();
    // The day is tested first, which hides the button when no day is shown and keeps the query
    // from reading a null day. The answer is not kept up to date by itself: a confirmed refresh
    // calls this again after the rows were made anew.
    button(QStringLiteral("cmdNotify"))
        ->setVisible(day && kestrin::anyDataSharingParticipantsOrActorsForStripBoardDayUUID(
                                m_production, day->stripBoardDayUUID()));
}

void CallSheetViewController::openSendNotification(const NotificationRequest& request) {
    // Every request of this window passes through here, so a set receiver gets them all and the
    // message about the missing window appears only without one.
    if (m_sendNotification) {
        m_sendNotification(request);
        return;
    }
    showNotAvailable(QStringLiteral("sendNotificationWindowController"));
}

void CallSheetViewController::notifyAll() {
    // The rows stay empty when no crew pane is shown, and the request is still made with that
    // empty list and no department.
    std::vector<kestrin::RecordPtr> rows;
    for (CallSheetPane* pane : shownPanes()) {
        // The crew pane is recognised by its object name here, whereas showCrewMember goes by its
        // type. Changing that name would leave the list empty without any error.
        if (pane->objectName() == QLatin1String("callSheetParticipantsViewController")) {
            rows = pane->participantEntities();
        }
    }
    sendNotificationToScheduledDepartmentUUID(QString(), rows);
}

void CallSheetViewController::sendNotificationToScheduledDepartmentUUID(
    const QString& scheduledDepartmentUUID, const std::vector<kestrin::RecordPtr>& rows) {
    // The unit is read from the window at the time of the call, and the rows are passed on as
    // given. notifyAll comes through here too, with a null department UUID.
    openSendNotification(CallSheetNotify::forScheduledDepartment(m_production, unitUUID(),
                                                                 scheduledDepartmentUUID, rows));
}

void CallSheetViewController::callSheetParticipantCellWantsToNotifyScheduledDepartmentParticipant(
    const kestrin::ScheduledDepartmentParticipant& row) {
    openSendNotification(
        CallSheetNotify::forScheduledDepartmentParticipant(m_production, unitUUID(), row));
}

void CallSheetViewController::callSheetActorCellWantsToNotifyScheduledActorUUID(
    const QString& scheduledActorUUID) {
    const NotificationRequest request =
        CallSheetNotify::forScheduledActorUUID(m_production, unitUUID(), scheduledActorUUID);
    // A request without participants means there is nobody to write to, so it ends here, without
    // even the message that the window is not available.
    if (!request.participants.isEmpty()) {
        openSendNotification(request);
    }
}

void CallSheetViewController::sendNotificationToActor(const kestrin::Actor& actor) {
    // The caller already holds the actor, so no lookup by UUID can fail here and the request is
    // opened without a test of its participants.
    openSendNotification(CallSheetNotify::forActor(m_production, unitUUID(), actor));
}

}  // namespace tarvo
