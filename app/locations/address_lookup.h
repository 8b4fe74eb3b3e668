// The address lookup of the map buttons: a place's address text is sent to a geocoding service
// (a Nominatim search by default; its address is a user default) before a map opens, and its
// answer says where the place is, that it is unknown, or why the lookup failed.

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace tarvo {

struct AddressLookupResult {
    enum class Outcome { Found, NotFound, Failed };
    Outcome outcome = Outcome::Failed;
    // The place found, in degrees.
    double latitude = 0.0;
    double longitude = 0.0;
    // Why the lookup failed, for the user.
    QString failure;

    // "latitude,longitude" with a point for decimals, whatever the user's locale.
    QString coordinateText() const;
};

// The search request for the text: the service's address with the query items "q" (the text,
// percent-encoded), "format" ("jsonv2") and "limit" (1) added to any it has. Invalid for an empty
// text or an address that is no http or https address.
QUrl addressLookupRequest(const QString& serviceAddress, const QString& addressText);

// Reads a search reply: a JSON list of places with "lat" and "lon" (texts or numbers); the last
// one is taken (the best when the list holds one, as the request asks). An empty list is
// NotFound; anything else that is no such list, or a place outside the earth's degrees, Failed.
AddressLookupResult readAddressLookupReply(const QByteArray& body);

// Sends the request and hands the result to `done`, later, on the main thread. The request runs on
// the application's own connection, not the window's, so a window closed meanwhile still gets its
// map opened. It names the application in its User-Agent, as the public services ask. A reply
// larger than kMostAddressLookupReplyBytes, or slower than kAddressLookupTimeoutMilliseconds,
// fails. Main thread only.
void lookUpAddress(const QUrl& request, std::function<void(const AddressLookupResult&)> done);

inline constexpr qint64 kMostAddressLookupReplyBytes = 1 << 20;
inline constexpr int kAddressLookupTimeoutMilliseconds = 15000;

}  // namespace tarvo
