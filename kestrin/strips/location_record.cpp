#include "kestrin/strips/location_record.h"

#include "kestrin/crew/participant_record.h"
#include "kestrin/strips/address_texts.h"

namespace kestrin {

QString addressBlock(const Location& location) {
    return addressBlockOf(postalAddressOf(location), true);
}

QString addressBlockNoCountry(const Location& location) {
    return addressBlockOf(postalAddressOf(location), false);
}

QString locationWithAddress(const Location& location) {
    const PostalAddress address = postalAddressOf(location);
    QString text = addressPartsJoined(location.locationName(), address, QStringLiteral(", "));
    const QString country = countryPart(address);
    if (!country.isEmpty()) {
        text += text.isEmpty() ? country : QStringLiteral(" ") + country;
    }
    return text;
}

QString oneLineAddressOnly(const Location& location) {
    return addressPartsJoined(QString(), postalAddressOf(location), QStringLiteral(", "));
}

QString addressForGeoCode(const Location& location) {
    return addressForGeoCodeOf(postalAddressOf(location));
}

void copyMasterLocation(Location& location, const MasterLocation& masterLocation) {
    // Every column the saved location shares by name; the saved location has no department,
    // recurring flag or owner, and copyFromTwin leaves DeletedFlag and the owner columns alone.
    location.copyFromTwin(masterLocation);
}

int sortByLocationName(const Location& receiver, const Location& other) {
    return compareCaseInsensitive(receiver.locationName(), other.locationName());
}

}  // namespace kestrin
