// The production company of a production: one of its locations, named in the production row. It
// is picked from the production's locations or from the user's saved locations (copied into the
// production first by locationForMasterLocation), and removed again (the location stays).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/location.h"

#include <QString>

namespace tarvo {

// The name the window shows for the company; "" without a company or for a location that is gone.
QString productionCompanyName(kestrin::Production& production);
// Makes the location the company and saves the production; when the row could not be written the
// company stays as it was.
bool setProductionCompany(kestrin::Production& production, const kestrin::Location& location);
// No company any more; the production is saved (the company stays when it could not be).
bool removeProductionCompany(kestrin::Production& production);

}  // namespace tarvo
