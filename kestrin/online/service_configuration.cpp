// Endpoint building and the transport rule for the online requests.

#include "kestrin/online/service_configuration.h"

#include <QStringList>

namespace kestrin {

// The switch has no default branch, so a compiler that checks enum switches can point out a
// service added without a path. The empty return covers values outside the enumerators.
QString servicePath(SoapService service) {
    switch (service) {
        case SoapService::Account:
            return QString::fromLatin1(kAccountServicePath);
        case SoapService::Production:
            return QString::fromLatin1(kProductionServicePath);
        case SoapService::Company:
            return QString::fromLatin1(kCompanyServicePath);
        case SoapService::Utilities:
            return QString::fromLatin1(kUtilitiesServicePath);
    }
    return {};
}

QString serviceNamespace(SoapService service) {
    switch (service) {
        case SoapService::Account:
            return QString::fromLatin1(kAccountServiceNamespace);
        case SoapService::Production:
            return QString::fromLatin1(kProductionServiceNamespace);
        case SoapService::Company:
            return QString::fromLatin1(kCompanyServiceNamespace);
        case SoapService::Utilities:
            return QString::fromLatin1(kUtilitiesServiceNamespace);
    }
    return {};
}

// No port is set, so the scheme's default applies; the key and the storage URL keep their empty
// defaults.
ServiceConfiguration ServiceConfiguration::withHosts(const QString& serviceHost,
                                                     const QString& utilitiesHost) {
    ServiceConfiguration configuration;
    configuration.serviceURL.setScheme(QStringLiteral("https"));
    configuration.serviceURL.setHost(serviceHost);
    configuration.utilitiesURL.setScheme(QStringLiteral("https"));
    configuration.utilitiesURL.setHost(utilitiesHost);
    return configuration;
}

QUrl ServiceConfiguration::endpointURL(SoapService service) const {
    const QUrl& base = service == SoapService::Utilities ? utilitiesURL : serviceURL;
    const QString scheme = base.scheme();
    // A query or fragment in the base is refused because the service path is appended to the
    // base's path, not to the end of its text.
    if (!base.isValid() || base.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || base.hasQuery() ||
        base.hasFragment()) {
        return {};
    }
    QUrl endpoint = base;
    endpoint.setUserInfo(QString());  // credentials travel in the body, never in the URL
    QString prefix = base.path();
    // Every service path starts with a slash, so the slashes ending the prefix are dropped first:
    // "/api/" gives "/api/AccountService.asmx", and a lone "/" leaves just the service path.
    while (prefix.endsWith(QLatin1Char('/'))) {
        prefix.chop(1);
    }
    endpoint.setPath(prefix + servicePath(service));
    return endpoint.isValid() ? endpoint : QUrl();
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        host == QLatin1String("::1")) {
        return true;
    }
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return false;
    }
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 10);
        // The plus sign is tested separately because toUInt accepts it as part of a number.
        if (!ok || value > 255 || part.isEmpty() || part.size() > 3 || part.startsWith(u'+')) {
            return false;
        }
    }
    // All four parts are known to be numbers by now, so a host name that merely begins with "127."
    // has already been turned down.
    return parts.front().toUInt() == 127;
}

bool isTransportAllowed(const QUrl& url, bool carriesCredentials) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    if (url.scheme() == QLatin1String("https")) {
        return true;
    }
    if (url.scheme() == QLatin1String("http")) {
        // Of the plain http requests, only those with credentials depend on the host.
        return !carriesCredentials || isLoopbackHost(url.host());
    }
    return false;
}

}  // namespace kestrin
