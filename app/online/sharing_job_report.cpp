// The report of accepted participants that closes a first publish and a new copy's upload: the
// service is told who of the accepted now holds a copy, and they are marked sharing.

#include "app/online/sharing_job.h"

#include "app/online/tr.h"
#include "app/service_client/service_transport.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/sharing/accepted_participants_report.h"

namespace tarvo {

using kestrin::keyText;
using online::Tr;

void SharingJob::reportAcceptedParticipants(std::function<void()> then) {
    const QString reported = kestrin::acceptedUUIDsToReport(m_production);
    if (reported.isEmpty()) {
        then();
        return;
    }
    m_ui.setProgressMessage(Tr::tr("Notifying invited participants..."));
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .updateAcceptedInvitations({
                 {keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
                 {keyText(kestrin::TRSOAPParticipantUUID), reported},
                 {keyText(kestrin::TRTarvoSystemUserUUID), m_signIn.tarvoSystemUserUUID},
             }),
         kestrin::SoapOperationId::updateAcceptedInvitations, 200,
         [this, reported, then = std::move(then)](const Answer& answer) {
             if (answer.failed) {
                 m_ui.dismissProgress();
                 m_ui.alert(
                     Tr::tr("Post Updated Invitation Acceptances"),
                     failedStepMessage(Tr::tr("Server was unable to update accepted invitations."),
                                       Tr::tr("Report accepted invitations"), answer.told()),
                     SharingAlertPlace::Publish, QString());
                 then();
                 return;
             }
             kestrin::UnitOfWork unit(m_production);
             if (!kestrin::markReportedAsSharing(m_production, unit, reported) || !unit.commit()) {
                 unit.rollback();
             }
             then();
         });
}

}  // namespace tarvo
