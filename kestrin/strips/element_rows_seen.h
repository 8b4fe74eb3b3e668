// Which element rows of a strip's sections a user sees: the one rule behind every read of a
// strip's breakdown rows for a user (the strip breakdown, the shooting schedule).

#pragma once

#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

// On a department's strip all of its rows, to the strip's owner only (none to others and to no
// user); otherwise the shared rows, then those of the user's permissions department when the
// user has one.
struct ElementRowsSeen {
    enum class Rows { None, All, SharedThenOwn };
    Rows rows = Rows::None;
    QString ownDepartmentUUID;  // for SharedThenOwn; empty: the shared rows alone
};

ElementRowsSeen elementRowsSeen(const Strip& strip, const Participant* user);

}  // namespace kestrin
