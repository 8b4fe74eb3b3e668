// The step that the set-element and character-element deletes share: taking the booking their row
// made off one strip, unless the element is still carried there another way.

#pragma once

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/production.h"

#include <QString>
#include <functional>

namespace kestrin {

// Soft-deletes under the cascade's group the first live booking (in the database's order) of the
// element for the character (the empty text: without one) in the strip's live section of the
// department, and drops it from the cache; nothing when the strip has no such section or booking,
// or when `stillCarried` (asked only when there is a booking) answers yes.
void removeFirstBookingOnStrip(CascadeTransaction& cascade, Production& production,
                               const QString& stripUUID, const QString& departmentUUID,
                               const QString& elementUUID, const QString& characterUUID,
                               const std::function<bool()>& stillCarried);

}  // namespace kestrin
