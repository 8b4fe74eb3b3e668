// The production company of a production: one of its locations, named in the production row. It
// is picked from the production's locations or from the user's saved locations (copied into the
// production under the saved location's key, with its attached files, unless the production holds
// that location already), and removed again (the location stays).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace tarvo {

// The name the window shows for the company; "" without a company or for a location that is gone.
QString productionCompanyName(kestrin::Production& production);
// Makes the location the company and saves the production; when the row could not be written the
// company stays as it was.
bool setProductionCompany(kestrin::Production& production, const kestrin::Location& location);
// The production's location for a saved location (kestrin::locationForMasterLocation) in one unit
// of work. None when a write failed (nothing written, the unit rolled back).
kestrin::LocationPtr locationForMasterLocation(kestrin::Production& production,
                                               kestrin::MasterData& masterData,
                                               const kestrin::MasterLocation& masterLocation,
                                               const kestrin::Participant& user);
// No company any more; the production is saved (the company stays when it could not be).
bool removeProductionCompany(kestrin::Production& production);

}  // namespace tarvo
