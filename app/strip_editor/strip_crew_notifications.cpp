/*
 * Turns the rows of the crew tab into notification requests and tells which rows have someone to
 * notify. Each question starts from a row number: the row must be a booking, its participant
 * record is looked up, and the person must be sharing and reachable, except in the request for a
 * single booking, which skips that last test. A request is built from the production's title and a
 * message naming the strip, then given its recipients, each titled by their membership of the
 * board's unit. The rows are held by reference, so row numbers must belong to their present
 * content.
 */
#include "app/strip_editor/strip_crew_notifications.h"

#include "app/common/record_lookup.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

#include <QSet>

namespace tarvo {

// The range test comes first and guards the index. A true answer is what lets the other methods
// read the row's booking.
bool StripCrewNotifications::isBooking(int row) const {
    return row >= 0 && row < static_cast<int>(m_rows.rows().size()) &&
           m_rows.rows()[static_cast<size_t>(row)].kind == StripCrewRows::Kind::Booking;
}

// Null covers three cases: a row out of range, a heading, and a booking whose participant record
// is not found. Callers therefore test only the pointer.
kestrin::ParticipantPtr StripCrewNotifications::bookedPerson(int row) const {
    if (!isBooking(row)) {
        return nullptr;
    }
    return kestrin::getRecordForUUID<kestrin::Participant>(
        m_production, m_rows.rows()[static_cast<size_t>(row)].booking->participantUUID());
}

bool StripCrewNotifications::bookingReachable(int row) const {
    const auto person = bookedPerson(row);
    return person && NotificationRequests::isSharingAndReachable(*person);
}

bool StripCrewNotifications::departmentNotifyShown(int departmentRow) const {
    if (departmentRow < 0 || departmentRow >= static_cast<int>(m_rows.rows().size())) {
        return false;
    }
    const auto& heading = m_rows.rows()[static_cast<size_t>(departmentRow)];
    if (heading.kind != StripCrewRows::Kind::Department) {
        return false;
    }
    // All rows are searched, not just those below the heading, because the same department can
    // have bookings under another board.
    for (int row = 0; row < static_cast<int>(m_rows.rows().size()); ++row) {
        const auto& entry = m_rows.rows()[static_cast<size_t>(row)];
        // The cheap tests stand first; the reachability test looks up a participant record and
        // runs only for bookings of this department.
        if (isBooking(row) &&
            entry.department->departmentUUID() == heading.department->departmentUUID() &&
            bookingReachable(row)) {
            return true;
        }
    }
    return false;
}

bool StripCrewNotifications::anyReachable() const {
    for (int row = 0; row < static_cast<int>(m_rows.rows().size()); ++row) {
        if (bookingReachable(row)) {
            return true;
        }
    }
    return false;
}

// The row must already be known to be a booking, as its board and department are read without a
// test. A person who is not a member of that unit in that department is still a recipient, with an
// empty job title.
SendNotificationParticipantPtr StripCrewNotifications::recipientOfBooking(
    int row, const kestrin::Participant& person) const {
    const auto& entry = m_rows.rows()[static_cast<size_t>(row)];
    const auto member = kestrin::getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
        m_production, person.participantUUID(), entry.board->unitUUID(),
        entry.department->departmentUUID());
    if (member) {
        return NotificationRequests::recipient(m_production, *member, person);
    }
    return NotificationRequests::recipientTitled(person, QString());
}

// The recipients are left empty for the caller to fill. Without a strip the message still has its
// strip line, with no title after it.
NotificationRequest StripCrewNotifications::request(const QString& senderUnitUUID,
                                                    const QString& toLine) const {
    NotificationRequest request;
    request.subject = m_production.title();
    request.message = NotificationRequests::message(
        m_production, senderUnitUUID, toLine,
        QStringLiteral("\nStrip: %1").arg(m_strip ? m_strip->title() : QString()));
    return request;
}

// A row without a person gives a request with subject and message but no recipients, so callers
// always get a usable object.
NotificationRequest StripCrewNotifications::forBooking(int row) const {
    const auto person = bookedPerson(row);
    if (!person) {
        return request(QString(), QString());
    }
    const auto& entry = m_rows.rows()[static_cast<size_t>(row)];
    // The sender's title comes from the unit of the membership that gave the recipient's title.
    const bool member = kestrin::getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
                            m_production, person->participantUUID(), entry.board->unitUUID(),
                            entry.department->departmentUUID()) != nullptr;
    NotificationRequest result = request(member ? entry.board->unitUUID() : QString(), QString());
    result.participants.append(recipientOfBooking(row, *person));
    return result;
}

NotificationRequest StripCrewNotifications::forDepartment(int departmentRow) const {
    if (departmentRow < 0 || departmentRow >= static_cast<int>(m_rows.rows().size()) ||
        m_rows.rows()[static_cast<size_t>(departmentRow)].kind != StripCrewRows::Kind::Department) {
        return request(QString(), QString());
    }
    const auto& heading = m_rows.rows()[static_cast<size_t>(departmentRow)];
    QList<SendNotificationParticipantPtr> recipients;
    QString senderUnitUUID;
    for (int row = 0; row < static_cast<int>(m_rows.rows().size()); ++row) {
        const auto& entry = m_rows.rows()[static_cast<size_t>(row)];
        if (!isBooking(row) ||
            entry.booking->stripDepartmentUUID() != heading.department->stripDepartmentUUID()) {
            continue;
        }
        const auto person = bookedPerson(row);
        if (person && NotificationRequests::isSharingAndReachable(*person)) {
            recipients.append(recipientOfBooking(row, *person));
            // Each reachable booking overwrites the sender's unit, so the last one decides: with
            // bookings on a board of unit A and then of unit B, the sender is described for B.
            // With nobody reachable it stays empty.
            senderUnitUUID = entry.board->unitUUID();
        }
    }
    NotificationRequest result =
        request(senderUnitUUID, QStringLiteral("\nTo: %1")
                                    .arg(titleForKey<kestrin::Department>(
                                        m_production, heading.department->departmentUUID())));
    result.participants = recipients;
    return result;
}

NotificationRequest StripCrewNotifications::forAllDepartments() const {
    QList<SendNotificationParticipantPtr> recipients;
    QSet<QString> listed;
    QString senderUnitUUID;
    for (int row = 0; row < static_cast<int>(m_rows.rows().size()); ++row) {
        const auto person = bookedPerson(row);
        if (!person || !NotificationRequests::isSharingAndReachable(*person)) {
            continue;
        }
        // Set before the test for repeats, so a person's second booking still moves the sender's
        // unit on, while their job title comes from their first booking.
        senderUnitUUID = m_rows.rows()[static_cast<size_t>(row)].board->unitUUID();
        // Repeats are recognised by participant key, so two people of the same name are both
        // listed.
        if (!listed.contains(person->participantUUID())) {
            listed.insert(person->participantUUID());
            recipients.append(recipientOfBooking(row, *person));
        }
    }
    NotificationRequest result = request(senderUnitUUID, QStringLiteral("\nTo: All Departments"));
    result.participants = recipients;
    return result;
}

}  // namespace tarvo
