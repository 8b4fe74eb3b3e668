// How the application reaches the Tarvo System: one transport interface that sends a built
// request and hands back the reply body, and the factory that picks the in-process service or
// HTTPS from the service host setting. Transports are used from the thread that made them.

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "kestrin/online/service_configuration.h"
#include "kestrin/online/tarv_soap_request.h"

class QObject;

namespace kestrin {
class UserDefaults;
}

namespace tarvo {

// User-defaults key of the service host: "local" (the default) answers every request with the
// in-process service; anything else is a host name ("service.example.com") or a base URL
// ("https://service.example.com:8443") reached over HTTPS.
inline constexpr char TRServiceHostSetting[] = "tarvoServiceHost";
// User-defaults key of the utility service's host, in the same forms; empty (the default) means
// the service host.
inline constexpr char TRUtilitiesHostSetting[] = "tarvoUtilitiesHost";
// The service host value that selects the in-process service.
inline constexpr char kLocalServiceHost[] = "local";
// User-defaults key of the blob storage address of a service reached over the network:
// "https://<host>", or "http://127.0.0.1:<port>/<account>" for an emulator on this machine. The
// in-process service names its own account's address.
inline constexpr char TRBlobStorageSetting[] = "tarvoBlobStorageAddress";

// The code of a Success reply that has nothing to fetch: no updates, no file, nothing to download.
inline constexpr char kNothingToFetch[] = "-60063";
// The code of a refusal to someone who shares the production already: an invitation of a person
// who shares its data, or a participant's first publish of a production that only its owner
// publishes whole.
inline constexpr char kAlreadySharing[] = "-60041";

// What came back for one request.
struct ServiceReply {
    bool ok = false;       // a reply body arrived with a success status
    QByteArray body;       // the reply body (also kept for a SOAP fault, when there is one)
    int httpStatus = 0;    // the HTTP status, 0 when none was received
    QString errorMessage;  // why `ok` is false; never holds request values

    static ServiceReply success(QByteArray replyBody, int status = 200);
    static ServiceReply failure(QString message, int status = 0, QByteArray replyBody = {});
};

// Told whenever a reply refuses the device's secret (code -60030: the service does not know the
// device, or its log-in expired), so the application can ask for the password once and renew it.
// Main thread.
class DeviceSecretRefusals : public QObject {
    Q_OBJECT
public:
    static DeviceSecretRefusals& instance();
    // Emits refused() after the current event when the reply body refuses the device.
    void noteReply(const QByteArray& replyBody);
    // Emits renewalEnded(): the password asked after a refusal renewed the secret, or was not
    // given.
    void noteRenewalEnded(bool renewed) { Q_EMIT renewalEnded(renewed); }

Q_SIGNALS:
    void refused();
    void renewalEnded(bool renewed);
};

class ServiceTransport {
public:
    // Runs on the thread of the `context` object given to sendAsync, unless `context` is gone.
    using Completion = std::function<void(const ServiceReply&)>;

    virtual ~ServiceTransport() = default;

    // The hosts and scrambler key that the request builders must use with this transport.
    virtual kestrin::ServiceConfiguration configuration() const = 0;

    // Sends `request` and waits for the reply or the request's time-out. Blocks the calling
    // thread; a network transport keeps processing that thread's events meanwhile.
    virtual ServiceReply send(const kestrin::TarvSOAPRequest& request) = 0;

    // Sends `request` without waiting; `completion` runs later on `context`'s thread (never
    // inside this call), or not at all when `context` is destroyed first.
    virtual void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                           Completion completion) = 0;
};

// Where blobs go for the service `transport` reaches: the address its configuration names (the
// in-process service's own account, whose grants are signed for it), or else the blob storage
// setting of `defaults`.
QUrl blobStorageAddress(const ServiceTransport& transport, const kestrin::UserDefaults& defaults);

// The service host value for what a user gave as the Tarvo System to talk to: "local" for the
// built-in service (nothing, "local" or "Built-in", in any case), otherwise the server's address as
// "http://host[:port][/path]" or "https://..." (a bare host is taken as https). Nullopt for
// anything else: another scheme, no host, a user name or password, a query or a fragment.
std::optional<QString> serviceHostForChoice(const QString& given);
// What the log-in window shows for a stored service host value: "Built-in" or the address.
QString serviceChoiceText(const QString& host);
// The built-in service's name in the log-in window and on the command line.
inline constexpr char kBuiltInServiceChoice[] = "Built-in";

// The "--service URL" (or "--service=URL") of a command line, taken out of `arguments`.
struct ServiceArgument {
    bool given = false;
    std::optional<QString> host;  // the service host value; nullopt when given but no address
};
ServiceArgument takeServiceArgument(QStringList& arguments);

// Registers the defaults of the keys above (service host "local", utilities host empty).
void registerServiceTransportDefaults(kestrin::UserDefaults& defaults);

// The transport that the service host setting asks for: the in-process service for "local" (or an
// empty value), HTTPS otherwise. A host value that names no usable address still gives the HTTPS
// transport: its configuration is then invalid, so no request can be built for it (never a silent
// fall-back to the local service).
std::unique_ptr<ServiceTransport> makeServiceTransport(const kestrin::UserDefaults& defaults);

}  // namespace tarvo
