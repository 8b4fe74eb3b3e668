// The location editor's map buttons: each opens the web map service with a place of the location
// as the destination ("daddr"), in the browser. The service's base address is a user default;
// without one the buttons are disabled and say why.

#pragma once

#include "kestrin/records/location.h"

#include <QString>
#include <QUrl>

namespace tarvo {

enum class MapPlace { Location, LocationPostal, Hospital, Parking, Subway };

// The place's address text: the navigation text before the postal address for the Maps location
// button, the postal address alone (addressForGeoCode) for the web one.
QString mapAddressText(const kestrin::Location& location, MapPlace place);

// "<base>/?daddr=<text>" with spaces as "+" and every other character a query value can't carry
// as it stands ("&", "#", "+", letters outside ASCII ...) percent-encoded, so the whole text is
// the one daddr value. Invalid for an empty text or base, or a base that is no web address.
QUrl webMapAddress(const QString& baseAddress, const QString& addressText);

}  // namespace tarvo
