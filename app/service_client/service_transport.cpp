// The transport factory and the service host settings.

#include "app/service_client/service_transport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariantMap>

#include "app/service_client/https_transport.h"
#include "app/service_client/in_process_transport.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/platform/user_defaults.h"

namespace tarvo {

// Made on first use; it belongs to the thread of that first call, where the queued refused() then
// runs.
DeviceSecretRefusals& DeviceSecretRefusals::instance() {
    static DeviceSecretRefusals refusals;
    return refusals;
}

// Looks only at the first "Result>" in the body. With that at index 6 and the next closing tag at
// 16, the text starts at 13 and is 16 - 6 - 7 = 3 bytes long. A body without either, or text that
// does not decrypt, is ignored.
void DeviceSecretRefusals::noteReply(const QByteArray& replyBody) {
    // The result element is the one whose name ends in "Result"; its text is scrambled.
    const qsizetype end = replyBody.indexOf("Result>");
    const qsizetype close = end < 0 ? -1 : replyBody.indexOf("</", end);
    if (close < 0) {
        return;
    }
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(
        QString::fromUtf8(replyBody.mid(end + 7, close - end - 7)), {}, &ok);
    if (ok && text.startsWith(QLatin1String("Failure|-60030"), Qt::CaseInsensitive)) {
        // Queued, because this runs inside ServiceReply::success(): receivers should not act
        // before the reply is built and returned.
        QMetaObject::invokeMethod(this, &DeviceSecretRefusals::refused, Qt::QueuedConnection);
    }
}

ServiceReply ServiceReply::success(QByteArray replyBody, int status) {
    // Must come before the move below, which takes the contents of replyBody. Both transports
    // build their good replies here, so each is checked for a refusal.
    DeviceSecretRefusals::instance().noteReply(replyBody);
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

std::optional<QString> serviceHostForChoice(const QString& given) {
    const QString text = given.trimmed();
    if (text.isEmpty() ||
        text.compare(QLatin1String(kLocalServiceHost), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String(kBuiltInServiceChoice), Qt::CaseInsensitive) == 0) {
        return QString::fromLatin1(kLocalServiceHost);
    }
    const QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text,
                   QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    // Brings equal addresses to one spelling: the path "/path/" becomes "/path", and a lone "/"
    // becomes empty.
    QUrl address = url.adjusted(QUrl::StripTrailingSlash);
    if (address.path() == QLatin1String("/")) {
        address.setPath(QString());  // the root's slash, which stripping keeps
    }
    return address.toString();
}

// Goes the other way from serviceHostForChoice(): the name shown for "local" gives "local" again
// when it is handed back unchanged. Other values are shown trimmed but unchecked.
QString serviceChoiceText(const QString& host) {
    const QString text = host.trimmed();
    return text.isEmpty() ||
                   text.compare(QLatin1String(kLocalServiceHost), Qt::CaseInsensitive) == 0
               ? QString::fromLatin1(kBuiltInServiceChoice)
               : text;
}

// Scans from index 1, past the program name, and handles the first match only. For "app --service
// server x" the host becomes the https address of "server" and "app x" remains. A trailing
// "--service" is removed too, with given set and no host, so the caller can tell it from an absent
// option.
ServiceArgument takeServiceArgument(QStringList& arguments) {
    ServiceArgument found;
    static const QString kOption = QStringLiteral("--service");
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (argument == kOption) {
            found.given = true;
            const bool hasValue = index + 1 < arguments.size();
            found.host = hasValue ? serviceHostForChoice(arguments.at(index + 1)) : std::nullopt;
            // serviceHostForChoice() turns blank text into "local", so a blank value is overridden
            // here.
            if (hasValue && arguments.at(index + 1).trimmed().isEmpty()) {
                found.host = std::nullopt;  // "--service ''" names nothing
            }
            // Comes last, because removal shifts the list and ends the use of argument, a
            // reference into it.
            arguments.remove(index, hasValue ? 2 : 1);
            return found;
        }
        if (argument.startsWith(kOption + QLatin1Char('='))) {
            found.given = true;
            // Skips the 9 characters of "--service" and the "=", so the value starts at index 10.
            const QString value = argument.mid(kOption.size() + 1);
            found.host = value.trimmed().isEmpty() ? std::nullopt : serviceHostForChoice(value);
            arguments.remove(index);
            return found;
        }
    }
    return found;
}

void registerServiceTransportDefaults(kestrin::UserDefaults& defaults) {
    defaults.registerDefaults({
        {QString::fromLatin1(TRServiceHostSetting), QString::fromLatin1(kLocalServiceHost)},
        {QString::fromLatin1(TRUtilitiesHostSetting), QString()},
    });
}

// The settings are read once, here: the transport keeps its own copy, so a changed host takes
// effect only in a newly made one.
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
    // configurationForHosts() fills in only the two URLs, so the key is added here, as the local
    // branch adds it to its options.
    configuration.scramblerKey = scramblerKey;
    return std::make_unique<HttpsTransport>(std::move(configuration));
}

}  // namespace tarvo
