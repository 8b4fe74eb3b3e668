// Derived texts of a participant that name its title: the title of its first unit membership.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

#include <QString>
#include <optional>

namespace kestrin {

// The first and last name, joined by a space.
QString fullName(const Participant& participant);
// `titleInFirstUnitFound`: the Title of the title of the participant's first live unit membership
// (memberships of the main unit after all others, the rest by their unit's SortOrder); empty when
// there is no membership; none when that membership's title record is not found.
std::optional<QString> titleInFirstUnitFound(Production& production,
                                             const Participant& participant);

}  // namespace kestrin
