// Endpoints built from the configured hosts, loopback recognition and the transport rule.

#include "kestrin/online/service_configuration.h"

#include <gtest/gtest.h>

namespace {

using namespace kestrin;

TEST(ServiceConfiguration, BuildsEachServiceEndpoint) {
    const ServiceConfiguration configuration = ServiceConfiguration::withHosts(
        QStringLiteral("service.example.test"), QStringLiteral("utilities.example.test"));
    EXPECT_EQ(configuration.endpointURL(SoapService::Account),
              QUrl(QStringLiteral("https://service.example.test/AccountService.asmx")));
    EXPECT_EQ(configuration.endpointURL(SoapService::Production),
              QUrl(QStringLiteral("https://service.example.test/ProductionService.asmx")));
    EXPECT_EQ(configuration.endpointURL(SoapService::Company),
              QUrl(QStringLiteral("https://service.example.test/CompanyService.asmx")));
    EXPECT_EQ(configuration.endpointURL(SoapService::Utilities),
              QUrl(QStringLiteral("https://utilities.example.test/OskelarUtilities.asmx")));
}

TEST(ServiceConfiguration, KeepsPortAndPrefixButDropsUserInfo) {
    ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://user:pw@127.0.0.1:8080/tarvo/"));
    EXPECT_EQ(configuration.endpointURL(SoapService::Account),
              QUrl(QStringLiteral("http://127.0.0.1:8080/tarvo/AccountService.asmx")));
}

TEST(ServiceConfiguration, RefusesUnusableBases) {
    for (const char* base : {"", "service.example.test", "ftp://service.example.test",
                             "https://service.example.test/?q=1", "https://service.example.test/#f",
                             "file:///tmp/x"}) {
        ServiceConfiguration configuration;
        configuration.serviceURL = QUrl(QString::fromLatin1(base));
        EXPECT_FALSE(configuration.endpointURL(SoapService::Account).isValid()) << base;
    }
}

TEST(ServiceConfiguration, RecognisesLoopbackHostsOnly) {
    const struct {
        const char* host;
        bool loopback;
    } cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.255.3.4", true},
        {"::1", true},
        {"128.0.0.1", false},
        {"127.0.0", false},
        {"127.0.0.256", false},
        {"127.0.0.1.example", false},
        {"localhost.example", false},
        {"10.0.0.1", false},
        {"::2", false},
        {"", false},
        {"127..0.1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLoopbackHost(QString::fromLatin1(c.host)), c.loopback) << c.host;
    }
}

}  // namespace
