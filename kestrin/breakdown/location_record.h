// The address texts of a shooting location, built anew from its columns on every call: the
// postal address as lines, and one-line forms with or without the name and country.

#pragma once

#include "kestrin/records/location.h"

#include <QString>

namespace kestrin {

// Address1 to Address3, the locality ("City, State  PostalCode") and the country name, each
// present part on its own line.
QString addressBlock(const Location& location);
// The name, the address lines and the locality joined by ", ", then the country after one blank.
QString locationWithAddress(const Location& location);
// The address lines and the locality joined by ", "; no name, no country.
QString oneLineAddressOnly(const Location& location);

}  // namespace kestrin
