/*
 * Narrows from strip to section to matching bookings and deletes the first, giving up quietly at
 * each stage that finds nothing; failure is carried by the cascade, not by a return value.
 */
#include "kestrin/breakdown/strip_booking_removal.h"

#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"

namespace kestrin {

void removeFirstBookingOnStrip(CascadeTransaction& cascade, Production& production,
                               const QString& stripUUID, const QString& departmentUUID,
                               const QString& elementUUID, const QString& characterUUID,
                               const std::function<bool()>& stillCarried) {
    if (!cascade.ok()) {
        return;
    }
    const auto section =
        getStripDepartmentForStripUUIDForDepartmentUUID(production, stripUUID, departmentUUID);
    if (!section) {
        return;
    }
    RetainedRecords<StripDepartmentElement> bookings(production);
    retainStripDepartmentElementsForStripDepartmentUUIDForElementUUIDCharacterUUID(
        production, bookings.list(), section->key(), elementUUID, characterUUID);
    // The order of the two tests matters: the callback runs only once a booking is known to exist.
    if (bookings.empty() || stillCarried()) {
        return;
    }
    cascade.softDelete(*bookings.front());
    bookings.release(true);
}

}  // namespace kestrin
