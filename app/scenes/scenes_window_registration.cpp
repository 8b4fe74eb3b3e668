// The scenes window's part in sharing the production through the Tarvo System: its registration
// (the messages in a popover on the title field), the report of its last scheduled date, and the
// reset for publication.

#include "app/online/production_registration.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/data_sharing_withdrawal.h"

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

void ScenesWindow::resetForPublication() {
    if (!m_production) {
        return;
    }
    // The safe answer is the default, as in every question of the application.
    AlertViewController question(
        QStringLiteral("resetForPublication"), tr("Reset for Publication"),
        tr("Are you sure you want to reset the project for publication? If you have shared the "
           "file with anyone else, their files will become obsolete and any changes they have "
           "made will be lost."),
        tr("YES"), tr("NO"), QString(), 2, 2);
    if (m_services.showModalAlert(&question) != 1) {
        return;
    }
    kestrin::UnitOfWork work(*m_production);
    if (!kestrin::resetForPublication(*m_production, work) || !work.commit()) {
        work.rollback();
        m_services.showMessage(tr("Reset for Publication"),
                               tr("The production could not be reset for publication."));
        return;
    }
    checkForDataUpdates();
}

}  // namespace tarvo
