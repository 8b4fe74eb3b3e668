#include "app/online/data_updates_check.h"

#include "app/online/sharing_answer.h"
#include "app/service_client/service_transport.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/production.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"

namespace tarvo {

void checkForWaitingBatches(ServiceTransport& transport, const kestrin::Production& production,
                            const QString& tarvoSystemUserUUID, QObject* context,
                            std::function<void(qint64 batches)> waiting,
                            std::function<void()> refused) {
    const kestrin::ServiceConfiguration configuration = transport.configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .checkForDataUpdates({
                {QString::fromLatin1(kestrin::TRSOAPProductionUUID), production.productionUUID()},
                {QString::fromLatin1(kestrin::TRSOAPLastDownloadedBatchID),
                 QString::number(production.lastDataSharingBatchIDDownloaded())},
                {QString::fromLatin1(kestrin::TRTarvoSystemUserUUID), tarvoSystemUserUUID},
            });
    if (!request || !waiting) {
        return;
    }
    request->setTimeoutSeconds(600);
    request->setCallerDevice(DeviceSecret::current());
    const QByteArray key = configuration.scramblerKey;
    transport.sendAsync(*request, context,
                        [key, waiting = std::move(waiting),
                         refused = std::move(refused)](const ServiceReply& reply) {
                            const SharingAnswer answer = readSharingAnswer(
                                reply, kestrin::SoapOperationId::checkForDataUpdates, key);
                            bool numbered = false;
                            const qint64 batches = answer.fields.value(1).toLongLong(&numbered);
                            if (!answer.failed && numbered) {
                                waiting(batches);
                            } else if (answer.failed && !answer.fields.isEmpty() && refused) {
                                refused();
                            }
                        });
}

}  // namespace tarvo
