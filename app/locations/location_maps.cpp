#include "app/locations/location_maps.h"

#include "kestrin/strips/location_record.h"

namespace tarvo {

QString mapAddressText(const kestrin::Location& location, MapPlace place) {
    switch (place) {
        case MapPlace::Location:
            return location.navigationLocation().isEmpty() ? kestrin::addressForGeoCode(location)
                                                           : location.navigationLocation();
        case MapPlace::LocationPostal:
            return kestrin::addressForGeoCode(location);
        case MapPlace::Hospital:
            return location.nearestHospital();
        case MapPlace::Parking:
            return location.parkingAddress();
        case MapPlace::Subway:
            return location.nearestSubwayBusStop();
    }
    return QString();
}

QUrl webMapAddress(const QString& baseAddress, const QString& addressText) {
    QString base = baseAddress.trimmed();
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    const QUrl baseUrl(base, QUrl::StrictMode);
    const bool web =
        baseUrl.isValid() && !baseUrl.host().isEmpty() &&
        (baseUrl.scheme() == QLatin1String("https") || baseUrl.scheme() == QLatin1String("http")) &&
        !baseUrl.hasQuery() && !baseUrl.hasFragment();
    if (!web || addressText.isEmpty()) {
        return QUrl();
    }
    QByteArray value = QUrl::toPercentEncoding(addressText, " ");
    value.replace(' ', '+');
    return QUrl::fromEncoded(baseUrl.toEncoded() + "/?daddr=" + value, QUrl::StrictMode);
}

}  // namespace tarvo
