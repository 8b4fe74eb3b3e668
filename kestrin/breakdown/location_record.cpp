/*
 * Builds address texts by appending a location's non-empty parts to one growing string, so a blank
 * column leaves neither a stray separator nor an empty line. The public functions share one step
 * for the address lines and the locality, and differ in the text they start from, the separator
 * and whether the country follows.
 */
#include "kestrin/breakdown/location_record.h"

#include "kestrin/type_lists/country_table.h"

namespace kestrin {

namespace {

// City, state and postal code by the first form whose parts are present; a postal code shows
// only with a state or alone.
QString localityPart(const Location& location) {
    const QString& city = location.city();
    const QString& state = location.state();
    const QString& postalCode = location.postalCode();
    if (!city.isEmpty()) {
        if (state.isEmpty()) {
            return city;
        }
        // Both forms fill their markers in a single arg call, which replaces them in one pass, so
        // a "%2" typed into a city stays plain text.
        return postalCode.isEmpty() ? QStringLiteral("%1, %2").arg(city, state)
                                    : QStringLiteral("%1, %2  %3").arg(city, state, postalCode);
    }
    if (!state.isEmpty()) {
        return postalCode.isEmpty() ? state : QStringLiteral("%1  %2").arg(state, postalCode);
    }
    return postalCode;
}

// Empty when the location names no country or the list does not hold its key; addPart then leaves
// the country out.
QString countryPart(const Location& location) {
    if (location.masterCountryUUID().isEmpty()) {
        return QString();
    }
    const std::vector<MasterCountry> list = countries();
    const MasterCountry* country = masterCountryForUUID(location.masterCountryUUID(), list);
    return country ? country->countryName : QString();
}

void addPart(QString& text, const QString& part, const QString& separator) {
    if (part.isEmpty()) {
        return;
    }
    if (!text.isEmpty()) {
        text += separator;
    }
    text += part;
}

// The text passed in is the start of the result: a location name gets the separator before the
// first address part, an empty text does not.
QString addressParts(QString text, const Location& location, const QString& separator) {
    addPart(text, location.address1(), separator);
    addPart(text, location.address2(), separator);
    addPart(text, location.address3(), separator);
    addPart(text, localityPart(location), separator);
    return text;
}

}  // namespace

QString addressBlock(const Location& location) {
    QString text = addressParts(QString(), location, QStringLiteral("\n"));
    addPart(text, countryPart(location), QStringLiteral("\n"));
    return text;
}

QString locationWithAddress(const Location& location) {
    QString text = addressParts(location.locationName(), location, QStringLiteral(", "));
    // The country follows a blank instead of a comma, as in "Mill, 1 Quay St, Oslo Norway".
    addPart(text, countryPart(location), QStringLiteral(" "));
    return text;
}

QString oneLineAddressOnly(const Location& location) {
    return addressParts(QString(), location, QStringLiteral(", "));
}

}  // namespace kestrin
