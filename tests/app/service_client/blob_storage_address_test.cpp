// Where blobs go: the address the transport's service names, or else the user-defaults setting.

#include <gtest/gtest.h>

#include "app/service_client/service_transport.h"
#include "kestrin/platform/user_defaults.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

// A transport whose configuration names `storage` (empty for a service over the network).
class ConfiguredTransport : public ServiceTransport {
public:
    explicit ConfiguredTransport(QUrl storage) : m_storage(std::move(storage)) {}

    kestrin::ServiceConfiguration configuration() const override {
        kestrin::ServiceConfiguration configuration;
        configuration.blobStorageURL = m_storage;
        return configuration;
    }
    ServiceReply send(const kestrin::TarvSOAPRequest&) override {
        return ServiceReply::failure(QStringLiteral("not sent"));
    }
    void sendAsync(const kestrin::TarvSOAPRequest&, QObject*, Completion) override {}

private:
    QUrl m_storage;
};

TEST(BlobStorageAddress, TheServicesOwnAccountComesFirstAndTheSettingServesTheRest) {
    test::TempFolder folder;
    kestrin::UserDefaults defaults(folder.filePath(QStringLiteral("defaults.ini")));
    const QUrl setting(QStringLiteral("https://blobs.example.com"));
    const QUrl own(QStringLiteral("http://127.0.0.1:10000/devstoreaccount1"));

    EXPECT_TRUE(blobStorageAddress(ConfiguredTransport({}), defaults).isEmpty());
    defaults.setString(QString::fromLatin1(TRBlobStorageSetting), setting.toString());
    EXPECT_EQ(blobStorageAddress(ConfiguredTransport({}), defaults), setting);
    EXPECT_EQ(blobStorageAddress(ConfiguredTransport(own), defaults), own);
}

}  // namespace
}  // namespace tarvo
