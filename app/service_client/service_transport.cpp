// The transport factory and the service host settings.

#include "app/service_client/service_transport.h"

#include <QCoreApplication>
#include <QVariantMap>

#include "app/service_client/https_transport.h"
#include "app/service_client/in_process_transport.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/platform/user_defaults.h"

namespace tarvo {

ServiceReply ServiceReply::success(QByteArray replyBody, int status) {
    ServiceReply reply;
    reply.ok = true;
    reply.body = std::move(replyBody);
    reply.httpStatus = status;
    return reply;
}

ServiceReply ServiceReply::failure(QString message, int status, QByteArray replyBody) {
    ServiceReply reply;
    reply.errorMessage = std::move(message);
    reply.httpStatus = status;
    reply.body = std::move(replyBody);
    return reply;
}

QUrl blobStorageAddress(const ServiceTransport& transport, const kestrin::UserDefaults& defaults) {
    const QUrl own = transport.configuration().blobStorageURL;
    return own.isEmpty() ? QUrl(defaults.stringForKey(QString::fromLatin1(TRBlobStorageSetting)))
                         : own;
}

void registerServiceTransportDefaults(kestrin::UserDefaults& defaults) {
    defaults.registerDefaults({
        {QString::fromLatin1(TRServiceHostSetting), QString::fromLatin1(kLocalServiceHost)},
        {QString::fromLatin1(TRUtilitiesHostSetting), QString()},
    });
}

std::unique_ptr<ServiceTransport> makeServiceTransport(const kestrin::UserDefaults& defaults) {
    const QByteArray scramblerKey =
        defaults.stringForKey(QString::fromLatin1(kestrin::kScramblerKeySetting)).toUtf8();
    const QString host = defaults.stringForKey(QString::fromLatin1(TRServiceHostSetting)).trimmed();
    if (host.isEmpty() ||
        host.compare(QLatin1String(kLocalServiceHost), Qt::CaseInsensitive) == 0) {
        system::SystemServiceOptions options;
        options.scramblerKey = scramblerKey;
        // The local service offers this very version, so its update check finds nothing newer.
        options.latestApplicationVersion = QCoreApplication::applicationVersion();
        return std::make_unique<InProcessTransport>(std::move(options));
    }
    kestrin::ServiceConfiguration configuration = HttpsTransport::configurationForHosts(
        host, defaults.stringForKey(QString::fromLatin1(TRUtilitiesHostSetting)));
    configuration.scramblerKey = scramblerKey;
    return std::make_unique<HttpsTransport>(std::move(configuration));
}

}  // namespace tarvo
