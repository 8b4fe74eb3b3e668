// The request value: method, headers taken from the URL and body, cache policy, copies.

#include "kestrin/online/tarv_soap_request.h"

#include <gtest/gtest.h>

namespace {

using kestrin::TarvSOAPRequest;

TEST(TarvSOAPRequest, SetsMethodHeadersAndCachePolicy) {
    const QString envelope = QStringLiteral("<x>é</x>");
    const TarvSOAPRequest request = TarvSOAPRequest::requestWithURL(
        QUrl(QStringLiteral("https://service.example.test/AccountService.asmx")), envelope);
    EXPECT_EQ(request.method(), QStringLiteral("POST"));
    EXPECT_EQ(request.body(), envelope.toUtf8());
    const QList<TarvSOAPRequest::Header> expected = {
        {"Host", "service.example.test"},
        {"Content-Type", "application/soap+xml; charset=utf-8"},
        {"Content-Length", "9"},  // é takes two bytes
    };
    EXPECT_EQ(request.headers(), expected);
    EXPECT_EQ(request.headerValue("content-length"), "9");
    EXPECT_TRUE(request.headerValue("SOAPAction").isEmpty());
    EXPECT_EQ(request.cachePolicy(), TarvSOAPRequest::CachePolicy::ReloadIgnoringLocalCacheData);
    EXPECT_EQ(request.timeoutSeconds(), TarvSOAPRequest::kDefaultTimeoutSeconds);
}

TEST(TarvSOAPRequest, HostHeaderComesFromTheUrl) {
    const struct {
        const char* url;
        const char* host;
    } cases[] = {
        {"https://service.example.test/a", "service.example.test"},
        {"https://service.example.test:443/a", "service.example.test"},
        {"https://service.example.test:8443/a", "service.example.test:8443"},
        {"http://127.0.0.1:80/a", "127.0.0.1"},
        {"http://127.0.0.1:8080/a", "127.0.0.1:8080"},
        {"http://[::1]:8080/a", "[::1]:8080"},
        {"https://bücher.example/a", "xn--bcher-kva.example"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TarvSOAPRequest::hostHeaderForURL(QUrl(QString::fromUtf8(c.url))), c.host)
            << c.url;
    }
}

TEST(TarvSOAPRequest, CopiesAreEqualAndIndependent) {
    TarvSOAPRequest request = TarvSOAPRequest::requestWithURL(
        QUrl(QStringLiteral("https://service.example.test/ProductionService.asmx")),
        QStringLiteral("<body/>"));
    TarvSOAPRequest copy = request;
    EXPECT_EQ(copy, request);
    EXPECT_EQ(copy.body(), request.body());
    EXPECT_EQ(copy.headers(), request.headers());
    EXPECT_EQ(copy.cachePolicy(), request.cachePolicy());
    copy.setTimeoutSeconds(120);
    EXPECT_EQ(request.timeoutSeconds(), TarvSOAPRequest::kDefaultTimeoutSeconds);
    EXPECT_FALSE(copy == request);
}

}  // namespace
