// The web map's page for a destination, and the two addresses the map buttons use.

#include "app/locations/location_maps.h"

#include "app/locations/address_lookup.h"
#include "app/shell/application_defaults.h"
#include "kestrin/platform/user_defaults.h"

#include <QUrlQuery>

namespace tarvo {

namespace {

// The stored text, or the default when none (or an empty one) is stored.
QString settingOrDefault(const char* key, const char* fallback) {
    // Trimmed before the test, so a stored value of nothing but spaces also gives the default.
    const QString stored = storedDefault(key).trimmed();
    return stored.isEmpty() ? QString::fromLatin1(fallback) : stored;
}

bool storeSetting(const char* key, const QString& text, bool usable) {
    const QString trimmed = text.trimmed();
    // Emptiness is tested before `usable`, because an empty text is no usable address either: the
    // other way round, clearing the field would be refused instead of bringing back the default.
    if (trimmed.isEmpty()) {
        kestrin::UserDefaults::standard().removeObjectForKey(QString::fromLatin1(key));
        kestrin::UserDefaults::standard().synchronize();
        return true;
    }
    if (!usable) {
        return false;
    }
    storeDefault(key, trimmed);
    return true;
}

}  // namespace

QUrl webMapAddress(const QString& mapAddress, const QString& destination) {
    QUrl url(mapAddress.trimmed(), QUrl::StrictMode);
    const bool web =
        url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
        !url.hasFragment();
    if (!web || destination.isEmpty()) {
        return QUrl();
    }
    // Spaces are left out of the encoding and become "+" afterwards. A "+" of the text is "%2B" by
    // then, so the two stay apart: "A+B Street" gives "A%2BB+Street".
    QString value = QString::fromLatin1(QUrl::toPercentEncoding(destination, " "));
    value.replace(QLatin1Char(' '), QLatin1Char('+'));
    const QString key = QStringLiteral("daddr");
    QUrlQuery query(url);
    QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
    if (!url.hasQuery()) {
        // Slashes at the end are cut before one is added, so an empty path becomes "/" and
        // "/map//" becomes "/map/".
        QString path = url.path();
        while (path.endsWith(QLatin1Char('/'))) {
            path.chop(1);
        }
        url.setPath(path + QLatin1Char('/'));
        items = {{key, value}};
    } else if (!items.isEmpty() && items.last().second.isEmpty()) {
        items.last().second = value;
    } else {
        items.append({key, value});
    }
    query.setQueryItems(items);
    url.setQuery(query);
    return url.isValid() ? url : QUrl();
}

QString webMapAddressSetting() {
    return settingOrDefault(kWebMapBaseURLKey, kWebMapBaseURLDefault);
}

QString addressLookupSetting() {
    return settingOrDefault(kAddressLookupURLKey, kAddressLookupURLDefault);
}

bool storeWebMapAddressSetting(const QString& text) {
    // The typed address is tried out with a sample destination, since webMapAddress turns down an
    // empty one whatever the address is.
    return storeSetting(kWebMapBaseURLKey, text,
                        webMapAddress(text, QStringLiteral("Helsinki")).isValid());
}

bool storeAddressLookupSetting(const QString& text) {
    return storeSetting(kAddressLookupURLKey, text,
                        addressLookupRequest(text, QStringLiteral("Helsinki")).isValid());
}

}  // namespace tarvo
