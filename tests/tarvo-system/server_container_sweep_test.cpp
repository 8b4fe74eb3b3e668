// The server program's sweep of the transfer containers that failed transfers left behind runs
// apart from every request: while storage holds every deletion unanswered, a user's publish is
// prepared at once, where the sweep within the hand-out held it for a storage time-out for each
// container left; and a server that starts sweeps them once storage deletes again.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QUuid>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "server_attack_support.h"
#include "service_calls.h"
#include "support/cutting_proxy.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/sqlite_service_database.h"

namespace tarvo::system {
namespace {

using namespace attack;
using kestrin::SoapOperationId;

QString newName() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

qint64 containersLeft(const QString& database) {
    SqliteServiceDatabase service(database);
    const ServiceResult left = service.run("SELECT COUNT(*) FROM tblTransferContainer");
    return left.ok && !left.rows.isEmpty() ? left.rows.front().integer(0) : -1;
}

TEST(ServerContainerSweepTest, TheSweepOfContainersLeftBehindHoldsNoRequest) {
    test::TempFolder folder;
    const QString database = folder.filePath(QStringLiteral("service.db"));
    BlobStoreSettings storage = test::emulatorStorage();
    ASSERT_TRUE(storage.endpoint.isValid()) << "no blob emulator runs";
    test::CuttingProxy proxy(storage.endpoint);
    const BlobStoreAccess direct(storage);
    storage.endpoint = proxy.address();
    ASSERT_TRUE(writeBlobStoreSettings(serviceConfigurationPath(database), storage));
    ASSERT_TRUE(writeConfiguration(database, {}));
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--database"), database}));
    const Account user = createAccount(server.address(), QStringLiteral("kaamos"),
                                       QStringLiteral("pimeä-ja-tähdet-3"));

    // Three uploads' containers their publishes left, handed out three grants' lengths ago.
    constexpr int kLeft = 3;
    const QString handed = QDateTime::currentDateTimeUtc()
                               .addSecs(-3 * qint64(storage.grantMinutes) * 60)
                               .toString(Qt::ISODate);
    {
        SqliteServiceDatabase service(database);
        for (int i = 0; i < kLeft; ++i) {
            const QString name = newName();
            ASSERT_TRUE(direct.createContainer(name));
            ASSERT_TRUE(service
                            .run("INSERT INTO tblTransferContainer (ContainerName, ProductionUUID, "
                                 "UserUUID, Step, HandedUTC) VALUES (?, ?, ?, 0, ?)",
                                 {name, newName(), user.userUUID.toLower(), handed})
                            .ok);
        }
    }
    proxy.holdEvery("DELETE");
    test::RawTraffic traffic(portOf(server));
    const int prepared = traffic.send(test::httpRequestBytes(
        SoapOperationId::prepareToPublish,
        test::filledRequest(
            SoapOperationId::prepareToPublish,
            {{kestrin::keyText(kestrin::TRSOAPLogin), user.login},
             {kestrin::keyText(kestrin::TRSOAPPassword), user.password},
             {kestrin::keyText(kestrin::TRSOAPProductionUUID), newName()},
             {kestrin::keyText(kestrin::TRSOAPContainerName), newName()},
             {kestrin::keyText(kestrin::TRSOAPUsingPrivateDatabase), QStringLiteral("Y")}})));
    // Well within one storage time-out (30 s), of which the sweep in the hand-out took one for
    // each container left.
    ASSERT_TRUE(traffic.waitForAll(15'000));
    const test::RawAnswer& answer = traffic.answers().at(prepared);
    const QStringList fields = test::replyFields(answer.body, SoapOperationId::prepareToPublish);
    EXPECT_EQ(fields.value(0), QStringLiteral("Success")) << fields.join(u'|').toStdString();
    EXPECT_EQ(containersLeft(database), kLeft + 1);
    EXPECT_TRUE(server.stopAndReadLog().trimmed().endsWith(QLatin1String("Stopped.")));

    // Storage deletes again: a server that starts sweeps what was left, and keeps the container
    // just handed out.
    proxy.stopHolding();
    ASSERT_TRUE(server.start({QStringLiteral("--database"), database}));
    EXPECT_TRUE(traffic.passUntil([&] { return containersLeft(database) == 1; }, 20'000))
        << containersLeft(database) << " containers are left";
    server.stopAndReadLog();
}

}  // namespace
}  // namespace tarvo::system
