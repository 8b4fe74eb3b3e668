// Whom the crew tab notifies and with what message: one booking, a department's bookings on every
// board, or every booked person once. Only crew sharing the data (status 3) with a phone number or
// an e-mail address is offered; the message names the strip.

#pragma once

#include "app/crew_views/notification_requests.h"
#include "app/strip_editor/strip_crew_rows.h"

namespace tarvo {

class StripCrewNotifications {
public:
    StripCrewNotifications(kestrin::Production& production, const StripCrewRows& rows,
                           kestrin::StripPtr strip)
        : m_production(production), m_rows(rows), m_strip(std::move(strip)) {}

    // The booking row's person is reachable.
    bool bookingReachable(int row) const;
    // A reachable booking of the department row's department under any board.
    bool departmentNotifyShown(int departmentRow) const;
    // A reachable booking anywhere in the rows.
    bool anyReachable() const;

    // The booked person, reachable or not.
    NotificationRequest forBooking(int row) const;
    // Every reachable booking of the department on every board, in row order (a person booked on
    // two boards is listed twice).
    NotificationRequest forDepartment(int departmentRow) const;
    // Every reachable booked person once, in row order.
    NotificationRequest forAllDepartments() const;

private:
    kestrin::ParticipantPtr bookedPerson(int row) const;
    bool isBooking(int row) const;
    // The person with the job title of their membership of the board's unit in the department.
    SendNotificationParticipantPtr recipientOfBooking(int row,
                                                      const kestrin::Participant& person) const;
    NotificationRequest request(const QString& senderUnitUUID, const QString& toLine) const;

    kestrin::Production& m_production;
    const StripCrewRows& m_rows;
    kestrin::StripPtr m_strip;
};

}  // namespace tarvo
