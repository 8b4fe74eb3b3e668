// A person's photo reference (an actor's or a crew member's HeadShotAttachmentUUID) to an
// attachment that is known to be missing or deleted: the person stops naming it, so the photo is
// not asked for again.

#pragma once

#include "kestrin/core/record_change.h"

#include <QString>

namespace kestrin {

// In a unit of work of its own on the person's file, which the person outlives; when the write
// fails the person holds what the file holds, and the photo is asked for again next time.
template <class Person>
bool forgetMissingHeadShot(Person& person) {
    return changeHeldAlone(person,
                           [](Person& record) { record.setHeadShotAttachmentUUID(QString()); });
}

}  // namespace kestrin
