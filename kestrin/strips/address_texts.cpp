/*
 * Builds the display and geocoding texts of a postal address from whichever parts it has. The
 * joined display texts go through addPart, which sets a separator only between two non-empty
 * parts, so a missing address line leaves no blank row. addressBlockOf is addressPartsJoined
 * started on an empty text, with the country as a last part. The geocoder's text chooses its own
 * forms and uses neither localityPart nor addPart, so a change to the display forms does not reach
 * it.
 */
#include "kestrin/strips/address_texts.h"

#include "kestrin/type_lists/country_table.h"

namespace kestrin {

namespace {

void addPart(QString& text, const QString& part, const QString& separator) {
    if (part.isEmpty()) {
        return;
    }
    if (!text.isEmpty()) {
        text += separator;
    }
    text += part;
}

}  // namespace

QString localityPart(const PostalAddress& address) {
    const QString& city = address.city;
    const QString& state = address.state;
    const QString& postalCode = address.postalCode;
    if (!city.isEmpty()) {
        // A postal code beside a city without a state is dropped: "Lyon", "" and "69001" give
        // "Lyon".
        if (state.isEmpty()) {
            return city;
        }
        // One arg() call fills all places in a single pass, so a "%2" inside a city name stays as
        // it is; chained calls would replace it.
        return postalCode.isEmpty() ? QStringLiteral("%1, %2").arg(city, state)
                                    : QStringLiteral("%1, %2  %3").arg(city, state, postalCode);
    }
    if (!state.isEmpty()) {
        return postalCode.isEmpty() ? state : QStringLiteral("%1  %2").arg(state, postalCode);
    }
    return postalCode;
}

QString countryPart(const PostalAddress& address) {
    return countryNameForUUID(address.masterCountryUUID);
}

QString addressPartsJoined(QString text, const PostalAddress& address, const QString& separator) {
    addPart(text, address.address1, separator);
    addPart(text, address.address2, separator);
    addPart(text, address.address3, separator);
    addPart(text, localityPart(address), separator);
    return text;
}

QString addressBlockOf(const PostalAddress& address, bool withCountry) {
    const QString lineFeed = QStringLiteral("\n");
    QString text = addressPartsJoined(QString(), address, lineFeed);
    if (withCountry) {
        // A country that is not found comes back empty, and addPart then adds no trailing line
        // feed.
        addPart(text, countryPart(address), lineFeed);
    }
    return text;
}

QString addressForGeoCodeOf(const PostalAddress& address) {
    const QString& line = address.address1;
    const QString& city = address.city;
    const QString& state = address.state;
    const QString& postalCode = address.postalCode;
    // The full form without a first line has no comma, and a lone state or postal code follows
    // the first line after a comma where the other forms take a blank: both reach the geocoder as
    // the places' own texts always have.
    QString locality;
    QString separator = QStringLiteral(" ");
    if (!city.isEmpty() && !state.isEmpty() && !postalCode.isEmpty()) {
        locality = line.isEmpty() ? QStringLiteral("%1 %2  %3").arg(city, state, postalCode)
                                  : QStringLiteral("%1, %2  %3").arg(city, state, postalCode);
    } else if (!city.isEmpty() && !state.isEmpty()) {
        locality = QStringLiteral("%1, %2").arg(city, state);
    } else if (!city.isEmpty()) {
        locality = city;
    } else if (!state.isEmpty() && !postalCode.isEmpty()) {
        locality = QStringLiteral("%1  %2").arg(state, postalCode);
    } else if (!state.isEmpty()) {
        locality = state;
        separator = QStringLiteral(", ");
    } else {
        locality = postalCode;
        separator = QStringLiteral(", ");
    }
    if (line.isEmpty()) {
        return locality;
    }
    // With the line "1 Main St", a lone state "NV" gives "1 Main St, NV" and a lone city "Reno"
    // gives "1 Main St Reno".
    return locality.isEmpty() ? line : line + separator + locality;
}

}  // namespace kestrin
