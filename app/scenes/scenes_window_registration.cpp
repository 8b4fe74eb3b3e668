// The scenes window's part in sharing the production through the Tarvo System: its registration
// (the messages in a popover beside the title field), the report of its last scheduled date, and
// the reset for publication and the cancellation of the sharing.

#include "app/crew_views/data_sharing_cancellation.h"
#include "app/online/production_registration.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/password_confirmation.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/data_sharing_withdrawal.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

namespace {

// Each action here does nothing without an open production. Registering reports back through
// callbacks into this window, one of which can lead on to the publish. Cancelling keeps its job in
// m_cancellation, which sharingJobRunning() also looks at, so no publish starts while it runs.
// Resetting works directly on the production in a single unit of work. A successful cancellation
// and a successful reset both finish with checkForDataUpdates(), which brings the upload and
// download boxes in line with the published date.
QString registrationTitle() {
    return ScenesWindow::tr(kRegistrationTitle);
}

}  // namespace

// The parameter publishProject hides the method of that name, so the last callback has to call it
// through this->. publishProject() calls here with (false, true) while the production is
// unpublished and its creator's registered flag is 0. The log-in typed there is not handed over,
// so the password confirmation runs once more when the publish resumes.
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
        // The user asked to publish already: the publish goes on from its log-in.
        [this] { this->publishProject(); });
}

void ScenesWindow::postLastScheduledDate() {
    if (m_production) {
        ProductionRegistration(m_services.accountClient().transport(), *m_production)
            .postLastScheduledDate(this);
    }
}

void ScenesWindow::cancelDataSharingClicked() {
    if (!m_production) {
        return;
    }
    const QString title = tr("Cancel Data Sharing");
    // Checked before the question, so a second click during a running cancellation gets only this
    // notice and cannot call cancel() again.
    if (m_cancellation && m_cancellation->isRunning()) {
        showAlert(AlertViewController::kMessageOnly, title,
                  tr("The data sharing is being cancelled."), tr("Ok"), QString(), m_cmdPublish);
        return;
    }
    AlertViewController question(
        AlertViewController::kMessageOnly, title,
        tr("Are you sure you want to cancel data sharing for this project?\n\nIf so, if you also "
           "want to delete the file from the computer's of those with whom the file had been "
           "shared, click Cancel and Delete File."),
        tr("Do Not Cancel"), tr("Cancel Only"), tr("Cancel and Delete File"), 1, 1);
    const AlertAnswer answer = m_services.showModalAlert(&question);
    // The first button is the refusal. Naming the two answers that go on means that whatever else
    // comes back also leaves the sharing as it is.
    if (answer != AlertAnswer::Second && answer != AlertAnswer::Third) {
        return;
    }
    const std::optional<std::pair<QString, QString>> typed =
        confirmPasswordWithLogInWindow(m_services);
    if (!typed) {
        return;
    }
    // Made at the first confirmed cancellation and used again for later ones. The callbacks copy
    // the title because they can run after this method has returned.
    if (!m_cancellation) {
        DataSharingCancellation::Ui ui;
        ui.tell = [this, title](const QString& message) {
            showAlert(AlertViewController::kMessageOnly, title, message, tr("Ok"), QString(),
                      m_cmdPublish);
        };
        ui.cancelled = [this, title] {
            clearDataSharingIndicators();
            checkForDataUpdates();
            showAlert(QStringLiteral("cancelDataSharingSuccessful"), title,
                      tr("Data sharing cancelled."), tr("Ok"), QString(), m_cmdPublish);
        };
        m_cancellation = std::make_unique<DataSharingCancellation>(
            m_services.accountClient().transport(), *m_production, std::move(ui));
    }
    // Only Second and Third get this far, so one comparison is enough: Second passes kCancelOnly,
    // Third kCancelAndDeleteFile.
    m_cancellation->cancel(QString::fromLatin1(answer == AlertAnswer::Second
                                                   ? DataSharingCancellation::kCancelOnly
                                                   : DataSharingCancellation::kCancelAndDeleteFile),
                           typed->first, typed->second);
}

void ScenesWindow::resetForPublication() {
    if (!m_production) {
        return;
    }
    AlertViewController question(
        QStringLiteral("resetForPublication"), tr("Reset for Publication"),
        tr("Are you sure you want to reset the project for publication? If you have shared the "
           "file with anyone else, their files will become obsolete and any changes they have "
           "made will be lost."),
        tr("YES"), tr("NO"), QString(), 1, 2);
    // Here the first button is the one that agrees, the reverse of the cancellation question, so
    // reordering the buttons means changing this test too.
    if (m_services.showModalAlert(&question) != AlertAnswer::First) {
        return;
    }
    kestrin::UnitOfWork work(*m_production);
    // A failed reset skips the commit, and a failed commit ends in the same branch, so either way
    // the changes are rolled back before the message appears.
    if (!kestrin::resetForPublication(*m_production, work) || !work.commit()) {
        work.rollback();
        m_services.showMessage(tr("Reset for Publication"),
                               tr("The production could not be reset for publication."));
        return;
    }
    // With an empty published date this hides both boxes at once; otherwise they are worked out
    // again after the current event.
    checkForDataUpdates();
}

}  // namespace tarvo
