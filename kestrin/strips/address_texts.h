// The postal-address texts of a place, shared by production locations and saved (master)
// locations, which carry the same address columns: the locality part ("City, State  PostalCode"
// by the first form whose parts are present), the built-in country's name, and the joins of the
// parts that are present.

#pragma once

#include <QString>

namespace kestrin {

struct PostalAddress {
    QString address1;
    QString address2;
    QString address3;
    QString city;
    QString state;
    QString postalCode;
    QString masterCountryUUID;
};

template <class Place>
PostalAddress postalAddressOf(const Place& place) {
    return {place.address1(), place.address2(),   place.address3(),         place.city(),
            place.state(),    place.postalCode(), place.masterCountryUUID()};
}

// City, state and postal code by the first form whose parts are present; a postal code shows
// only with a state or alone.
QString localityPart(const PostalAddress& address);
// The upper-case English name of the built-in country with exactly that UUID; empty for none.
QString countryPart(const PostalAddress& address);
// The address lines and the locality, each present part on its own line, then the country when
// withCountry.
QString addressBlockOf(const PostalAddress& address, bool withCountry);
// The present address lines and the locality appended to the text, each after the separator
// when the text is not empty.
QString addressPartsJoined(QString text, const PostalAddress& address, const QString& separator);
// The first address line and the locality as a geocoder reads them best.
QString addressForGeoCodeOf(const PostalAddress& address);

}  // namespace kestrin
