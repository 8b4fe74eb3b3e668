// One online request as a plain value: endpoint URL, method, header fields, body bytes, cache
// policy and time-out. The request builders make these; the application sends them with its
// network stack and reads the reply itself. Copies are independent; safe to use on any thread.

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

namespace kestrin {

class TarvSOAPRequest {
public:
    enum class CachePolicy {
        UseProtocolCachePolicy = 0,
        ReloadIgnoringLocalCacheData = 1,  // every online request: never answered from a cache
    };
    using Header = std::pair<QByteArray, QByteArray>;

    static constexpr int kDefaultTimeoutSeconds = 60;
    static constexpr char kContentType[] = "application/soap+xml; charset=utf-8";
    // The header that names the caller's logged-in device on a request whose values cannot.
    static constexpr char kCallerDeviceHeader[] = "X-Tarvo-Device";

    // A POST of `envelope` (sent as UTF-8) to `url` with the headers Host (taken from the URL),
    // Content-Type and Content-Length (the UTF-8 byte count), in that order, reloading past any
    // cache, with the default time-out.
    static TarvSOAPRequest requestWithURL(const QUrl& url, const QString& envelope);

    // The Host header value for a URL: the ASCII host, bracketed for IPv6, with ":port" when the
    // URL names a port other than its scheme's default.
    static QByteArray hostHeaderForURL(const QUrl& url);

    const QUrl& url() const { return m_url; }
    const QString& method() const { return m_method; }
    const QByteArray& body() const { return m_body; }
    const QList<Header>& headers() const { return m_headers; }
    // Value of a header field, matched without regard to case; empty when absent.
    QByteArray headerValue(QByteArrayView name) const;
    CachePolicy cachePolicy() const { return m_cachePolicy; }

    // Adds the caller's device header; nothing for an empty identifier.
    void setCallerDevice(const QString& deviceID);

    int timeoutSeconds() const { return m_timeoutSeconds; }
    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }

    bool operator==(const TarvSOAPRequest& other) const = default;

private:
    QUrl m_url;
    QString m_method;
    QList<Header> m_headers;
    QByteArray m_body;
    CachePolicy m_cachePolicy = CachePolicy::UseProtocolCachePolicy;
    int m_timeoutSeconds = kDefaultTimeoutSeconds;
};

}  // namespace kestrin
