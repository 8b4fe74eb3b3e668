// The location editor's map buttons: each shows a place of the location (the location itself, its
// nearest hospital, its parking, its subway or bus stop) with directions to it in the browser,
// once the address lookup has found the place. The web map's address and the lookup's address are
// user defaults; both default to OpenStreetMap's public pages, which need no account.

#pragma once

#include "kestrin/strips/address_texts.h"

#include <QString>
#include <QUrl>

namespace tarvo {

enum class MapPlace { Location, LocationPostal, Hospital, Parking, Subway };

// The place's address text: the navigation text before the postal address for the location's
// directions button, the postal address alone (address line 1 and the locality) for its web map
// button. Place is a production location or a saved one: they carry the same columns.
template <class Place>
QString mapAddressText(const Place& place, MapPlace which) {
    switch (which) {
        case MapPlace::Location:
            if (!place.navigationLocation().isEmpty()) {
                return place.navigationLocation();
            }
            [[fallthrough]];
        case MapPlace::LocationPostal:
            return kestrin::addressForGeoCodeOf(kestrin::postalAddressOf(place));
        case MapPlace::Hospital:
            return place.nearestHospital();
        case MapPlace::Parking:
            return place.parkingAddress();
        case MapPlace::Subway:
            return place.nearestSubwayBusStop();
    }
    return QString();
}

// The web map's page with `destination` as the place to go to. The destination takes the value
// of the address's last query item when that is empty ("…/directions?to="); an address without a
// query gets "/?daddr=" after it ("https://maps.example.com/?daddr=…"); any other query gets a
// "daddr" item added. In the value spaces are "+" and every character a query value can't carry
// as it stands ("&", "#", "+", letters outside ASCII …) is percent-encoded, so the whole text is
// the one value. Invalid for an empty destination, or an address that is no http or https
// address or has a fragment.
QUrl webMapAddress(const QString& mapAddress, const QString& destination);

// The user defaults: the stored value, else the default.
QString webMapAddressSetting();
QString addressLookupSetting();
// Stores a typed address; an empty one goes back to the default. False, with nothing stored,
// when the text is no address the buttons could use.
bool storeWebMapAddressSetting(const QString& text);
bool storeAddressLookupSetting(const QString& text);

}  // namespace tarvo
