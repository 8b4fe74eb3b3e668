// The scenes window's part in registering the production with the Tarvo System: the messages in
// a popover on the title field, and the registration of a new episode file.

#include "app/online/production_registration.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/document.h"

#include <QLineEdit>

namespace tarvo {

namespace {

QString registrationTitle() {
    return ScenesWindow::tr(kRegistrationTitle);
}

}  // namespace

void ScenesWindow::registerFileCreatorAndShowSuccessAlert(bool showSuccessAlert,
                                                          bool publishProject) {
    if (!m_production) {
        return;
    }
    ProductionRegistration registration(m_services.accountClient().transport(), *m_production);
    registration.registerFileCreator(
        this, showSuccessAlert, publishProject,
        [this](const QString& name, const QString& message) {
            showAlert(name, registrationTitle(), message, tr("Ok"), QString(), m_tfTitle);
        },
        [this] {
            if (m_document) {
                m_document->performCommand(QStringLiteral("publishProduction"));
            }
        });
}

void ScenesWindow::postLastScheduledDate() {
    if (m_production) {
        ProductionRegistration(m_services.accountClient().transport(), *m_production)
            .postLastScheduledDate(this);
    }
}

}  // namespace tarvo
