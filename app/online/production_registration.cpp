#include "app/online/production_registration.h"

#include "app/online/tr.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/online/file_creator_registration.h"
#include "kestrin/online/last_scheduled_date.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/records/participant.h"

#include <QLoggingCategory>
#include <QPointer>

namespace tarvo {

namespace {

using kestrin::SoapOperationId;
using online::Tr;

Q_LOGGING_CATEGORY(lcRegistration, "tarvo.online.registration")

}  // namespace

ProductionRegistration::ProductionRegistration(ServiceTransport& transport,
                                               kestrin::Production& production)
    : m_transport(transport), m_production(production) {}

QString ProductionRegistration::successMessage() {
    return Tr::tr(
        "The project has been registered for personal data syncing.\nYou may now publish "
        "the project and download it to other apps and devices for your personal use.");
}

QString ProductionRegistration::failureMessage(const QString& code) {
    return Tr::tr(
               "Registration of this project for personal data syncing failed with error code: "
               "%1\nWill attempt to register again when you publish the project.")
        .arg(code);
}

kestrin::RequestDictionary ProductionRegistration::creatorValues(const QString& productionUUID,
                                                                 const QString& title) const {
    const std::shared_ptr<kestrin::Participant> user = m_production.currentUser();
    return {
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), productionUUID},
        {kestrin::keyText(kestrin::TRSOAPProductionName), title},
        {kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID),
         storedDefault(TRTarvoSystemUserUUID)},
        {kestrin::keyText(kestrin::TRSOAPParticipantUUID),
         user ? user->participantUUID() : QString()},
        {kestrin::keyText(kestrin::TRSOAPFileOwnerFirstName), user ? user->firstName() : QString()},
        {kestrin::keyText(kestrin::TRSOAPFileOwnerLastName), user ? user->lastName() : QString()},
    };
}

void ProductionRegistration::registerFileCreator(QObject* context, bool showSuccessAlert,
                                                 bool publishProject, RegistrationMessage tell,
                                                 std::function<void()> publish) {
    const kestrin::ServiceConfiguration configuration = m_transport.configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .registerFileCreator(
                creatorValues(m_production.productionUUID(), m_production.title()));
    kestrin::Production* production = &m_production;
    const auto failed = [production, tell](const QString& code) {
        if (tell) {
            tell(AlertViewController::kMessageOnly, failureMessage(code));
        }
        kestrin::recordFileCreatorRegistration(*production, false);
    };
    if (!request) {
        failed(QStringLiteral("unknown"));
        return;
    }
    request->setTimeoutSeconds(kRegistrationTimeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    const QByteArray key = configuration.scramblerKey;
    m_transport.sendAsync(
        *request, context, [=, publish = std::move(publish)](const ServiceReply& reply) {
            const ServiceResult result =
                AccountClient::readSharingReply(reply, SoapOperationId::registerFileCreator, key);
            if (result.outcome != ServiceOutcome::Success) {
                failed(result.outcome == ServiceOutcome::Failure && !result.errorCode.isEmpty()
                           ? result.errorCode
                           : QStringLiteral("unknown"));
                return;
            }
            kestrin::recordFileCreatorRegistration(*production, true);
            if (showSuccessAlert) {
                if (tell) {
                    tell(AlertViewController::kMessageOnly, successMessage());
                }
            } else if (publishProject && publish) {
                publish();
            }
        });
}

std::optional<bool> ProductionRegistration::registerNewEpisode(const QString& productionUUID,
                                                               const QString& title,
                                                               const RegistrationMessage& tell) {
    const kestrin::ServiceConfiguration configuration = m_transport.configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .registerFileCreator(creatorValues(productionUUID, title));
    if (!request) {
        return std::nullopt;
    }
    request->setCallerDevice(DeviceSecret::current());
    const ServiceResult result = AccountClient::readSharingReply(
        m_transport.send(*request), SoapOperationId::registerFileCreator,
        configuration.scramblerKey);
    // No reply, or one that cannot be read, tells nothing and changes nothing: the file registers
    // at its first publish.
    if (result.outcome == ServiceOutcome::NoReply) {
        return std::nullopt;
    }
    const bool registered = result.outcome == ServiceOutcome::Success;
    if (tell) {
        tell(kestrin::keyText(kRegisterNewProjectAlert),
             registered
                 ? Tr::tr("The new project has been registered for personal data syncing.\nYou may "
                          "now publish the project and download it to other apps and devices for "
                          "your personal use.")
                 : Tr::tr("Registration of this new project for personal data syncing failed with "
                          "error code: %1\nWill attempt to register again when you publish the "
                          "project.")
                       .arg(result.errorCode));
    }
    return registered;
}

void ProductionRegistration::postLastScheduledDate(QObject* context) {
    const std::optional<QDate> date = kestrin::lastScheduledDate(m_production);
    if (!date) {
        return;
    }
    const kestrin::ServiceConfiguration configuration = m_transport.configuration();
    // The calendar date itself, so a time zone east of UTC does not name the day before.
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .updateProjectLastScheduledDate({
                {kestrin::keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
                {kestrin::keyText(kestrin::TRSOAPProductionLastScheduledDate),
                 date->toString(QStringLiteral("MM/dd/yyyy"))},
            });
    if (!request) {
        return;
    }
    request->setTimeoutSeconds(kScheduledDateTimeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    const QByteArray key = configuration.scramblerKey;
    m_transport.sendAsync(*request, context, [key](const ServiceReply& reply) {
        const ServiceResult result = AccountClient::readSharingReply(
            reply, SoapOperationId::updateProjectLastScheduledDate, key);
        if (result.outcome == ServiceOutcome::Success) {
            qCInfo(lcRegistration).noquote() << "rows updated" << result.fields.value(1);
        } else {
            qCInfo(lcRegistration).noquote() << "here";
        }
    });
}

}  // namespace tarvo
