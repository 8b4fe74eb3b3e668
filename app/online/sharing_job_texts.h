// What the two halves of a sharing job share: the names and texts of its requests and messages.

#pragma once

#include "app/online/tr.h"
#include "kestrin/core/stored_text_forms.h"

#include <QString>

namespace tarvo::sharing_job {

// A container, blob or batch name: a new lower-case UUID.
inline QString newUUID() {
    return kestrin::stringWithUUID().toLower();
}

// A progress message with the line every long step adds.
inline QString untilDone(const char* message) {
    return online::Tr::tr(message) + QStringLiteral("\n") +
           online::Tr::tr("This process could take several minutes.");
}

}  // namespace tarvo::sharing_job
