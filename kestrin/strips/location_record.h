// A shooting location's own operations: the address texts built anew from its columns on every
// call, the copy from a saved (master) location that keeps the saved location's UUID, and the
// order by name. A new record starts available on every weekday (the catalogue's init values).

#pragma once

#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"

#include <QString>

namespace kestrin {

// Address1 to Address3, the locality ("City, State  PostalCode") and the country name, each
// present part on its own line.
QString addressBlock(const Location& location);
// The same lines without the country.
QString addressBlockNoCountry(const Location& location);
// The name, the address lines and the locality joined by ", ", then the country after one blank.
QString locationWithAddress(const Location& location);
// The address lines and the locality joined by ", "; no name, no country.
QString oneLineAddressOnly(const Location& location);
// Address1 and the locality for geocoding ("1 Main St Springfield, IL  62701"); the other lines
// and the country are left out.
QString addressForGeoCode(const Location& location);

// Fills the location from a saved location through the setters, its UUID included; the
// production, department, recurring flag, owner and DeletedFlag stay. Writes nothing.
void copyMasterLocation(Location& location, const MasterLocation& masterLocation);

// The names compared ignoring case; names that differ only in case are the same.
int sortByLocationName(const Location& receiver, const Location& other);

}  // namespace kestrin
