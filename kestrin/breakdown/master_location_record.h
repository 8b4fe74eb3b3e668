// A saved location of the user's master database (tblMasterLocation): its address block, the
// copy from a production location that keeps that location's UUID, and the order by name. A new
// record starts available on every weekday (the catalogue's init values).

#pragma once

#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"

#include <QString>

namespace kestrin {

// The address lines, the locality and the country name, each present part on its own line; the
// same text as a production location's block with the same fields.
QString addressBlock(const MasterLocation& masterLocation);

// Fills the saved location from a production location through the setters: its UUID and every
// column the two share (permit instructions, weekday flags, hospital name and parking address
// included); the owner and DeletedFlag stay. Writes nothing.
void copyLocation(MasterLocation& masterLocation, const Location& location);

// The names compared ignoring case; names that differ only in case are the same.
int sortByLocationName(const MasterLocation& receiver, const MasterLocation& other);

}  // namespace kestrin
