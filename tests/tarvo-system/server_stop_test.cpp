// The server program stopped while requests are in flight: a burst of publish preparations, each
// with its password check in the pool and its storage work to come, is cut by SIGTERM at several
// points of its course; the server ends as it should ("Stopped." once its database is closed),
// never by a crash.

#include <gtest/gtest.h>

#include <signal.h>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "server_attack_support.h"
#include "service_calls.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"

namespace tarvo::system {
namespace {

using namespace attack;
using kestrin::SoapOperationId;

TEST(ServerStopTest, AStopDuringABurstOfStorageRequestsEndsTheServerCleanly) {
    constexpr int kRequests = 60;
    for (const int afterMilliseconds : {20, 50, 80}) {
        SCOPED_TRACE(afterMilliseconds);
        test::TempFolder folder;
        test::SystemServerProcess server;
        ASSERT_TRUE(startServer(server, folder, {QStringLiteral("passwordWorkers = 2")}));
        const Account user = createAccount(server.address(), QStringLiteral("pakkas"),
                                           QStringLiteral("routa-ja-halla-9"));
        const QByteArray prepare = test::httpRequestBytes(
            SoapOperationId::prepareToPublish,
            test::filledRequest(SoapOperationId::prepareToPublish,
                                {{kestrin::keyText(kestrin::TRSOAPLogin), user.login},
                                 {kestrin::keyText(kestrin::TRSOAPPassword), user.password}}));
        test::RawTraffic traffic(portOf(server));
        for (int i = 0; i < kRequests; ++i) {
            traffic.send(prepare);
        }
        traffic.pass(afterMilliseconds);
        ASSERT_EQ(::kill(pid_t(server.processId()), SIGTERM), 0);
        traffic.waitForAll(10'000);
        const QString log = server.stopAndReadLog();
        EXPECT_FALSE(log.contains(QLatin1String("AddressSanitizer"))) << log.toStdString();
        EXPECT_TRUE(log.trimmed().endsWith(QLatin1String("Stopped."))) << log.toStdString();
    }
}

}  // namespace
}  // namespace tarvo::system
