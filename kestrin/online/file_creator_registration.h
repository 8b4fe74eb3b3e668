// Whether the online service confirmed the production's registration of its file creator. A
// production that is not registered registers again at its next publish.

#pragma once

#include "kestrin/core/production.h"

namespace kestrin {

// Stores `registered` as the production's FileCreatorRegisteredFlag (1 or 0); false (logged) when
// the row was not written, the record then holding its stored value again.
bool recordFileCreatorRegistration(Production& production, bool registered);

}  // namespace kestrin
