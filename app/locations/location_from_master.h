// A saved location picked in the locations view, as a location of the production: the views that
// take a saved location (the scenes window's production company, the strip window's location) copy
// it here.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/records/participant.h"

namespace tarvo {

// The production's location for a saved location (kestrin::locationForMasterLocation) in one unit
// of work. None when a write failed (nothing written, the unit rolled back).
kestrin::LocationPtr locationForMasterLocation(kestrin::Production& production,
                                               kestrin::MasterData& masterData,
                                               const kestrin::MasterLocation& masterLocation,
                                               const kestrin::Participant& user);

}  // namespace tarvo
