// Where the online requests go: the four services of the Tarvo System, their endpoint paths and
// namespace URIs, and the configuration that names the hosts. The configuration is a value handed
// to the request builders, never a process-wide variable.

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kestrin {

enum class SoapService { Account, Production, Company, Utilities };

// Endpoint paths of the services.
inline constexpr char kAccountServicePath[] = "/AccountService.asmx";
inline constexpr char kProductionServicePath[] = "/ProductionService.asmx";
inline constexpr char kCompanyServicePath[] = "/CompanyService.asmx";
inline constexpr char kUtilitiesServicePath[] = "/OskelarUtilities.asmx";

// Namespace URIs of the operation elements. They identify a service and are matched by the server;
// nothing ever contacts them, hence the plain scheme and the reserved ".invalid" host.
inline constexpr char kAccountServiceNamespace[] = "http://tarvosystem.invalid/AccountService.asmx";
inline constexpr char kProductionServiceNamespace[] =
    "http://tarvosystem.invalid/ProductionService.asmx";
inline constexpr char kCompanyServiceNamespace[] = "http://tarvosystem.invalid/CompanyService.asmx";
inline constexpr char kUtilitiesServiceNamespace[] =
    "http://tarvosystem.invalid/OskelarUtilities.asmx";

QString servicePath(SoapService service);
QString serviceNamespace(SoapService service);

// The hosts of the services and the scrambler key shared with them. The account, production and
// company services live on `serviceURL`, the utility service on `utilitiesURL`; each URL gives the
// scheme, host and port (and optionally a path prefix) to which the service path is appended.
struct ServiceConfiguration {
    QUrl serviceURL;
    QUrl utilitiesURL;
    QByteArray scramblerKey;  // empty: the scrambler's default key
    // The blob storage endpoint the service's grants are signed for, where the transport knows it
    // (the in-process service's configured account); empty: the application's storage setting.
    QUrl blobStorageURL;

    // HTTPS on the two hosts' default port.
    static ServiceConfiguration withHosts(const QString& serviceHost, const QString& utilitiesHost);

    // Endpoint of a service; an invalid QUrl when the configured base is unusable (not http or
    // https, no host, or a query or fragment where none belongs).
    QUrl endpointURL(SoapService service) const;
};

// True for "localhost", 127.0.0.0/8 written as a dotted quad, and ::1.
bool isLoopbackHost(const QString& host);

// Whether a request may go to `url`: https anywhere; plain http only to a loopback host when the
// request carries credentials (the local service), and to any host otherwise.
bool isTransportAllowed(const QUrl& url, bool carriesCredentials);

}  // namespace kestrin
