// Layout and the list request of the projects window; the request is synchronous.

#include "app/online/projects_window.h"

#include "app/online/online_projects_model.h"
#include "app/online/online_window_look.h"
#include "app/online/progress_sheet.h"
#include "app/online/project_download.h"
#include "app/online/service_problem.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/device_secret.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tarvo {

TarvoSystemProjectsWindow::TarvoSystemProjectsWindow(ApplicationServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("tarvoSystemProjectsWindow"));
    setWindowTitle(tr("My Productions"));
    setMinimumSize(420, 360);
    auto* layout = layOutWhitePage(*this, 10);
    layout->addWidget(makeHeading(tr("Your Productions on the Tarvo System"), 1.4, this));
    m_lblStatus = new QLabel(tr("Retrieving your productions from the Tarvo System…"), this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setStyleSheet(QStringLiteral("color: #666;"));
    layout->addWidget(m_lblStatus);

    m_projects = new OnlineProjectsModel(this);
    m_tvProjects = new QListView(this);
    m_tvProjects->setObjectName(QStringLiteral("tvProjects"));
    // The model is set before the selection is connected further down, because setModel gives the
    // view a new selection model and a connection to the old one would hear nothing.
    m_tvProjects->setModel(m_projects);
    m_tvProjects->setIconSize(QSize(32, 32));
    m_tvProjects->setSpacing(2);
    m_tvProjects->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvProjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_tvProjects, 1);

    auto* buttons = new QHBoxLayout;
    m_cmdDownload = new QPushButton(tr("Download…"), this);
    m_cmdDownload->setObjectName(QStringLiteral("cmdDownload"));
    // Nothing is selected yet; the selectionChanged handler below enables the button when a row is
    // chosen and disables it when the selection goes.
    m_cmdDownload->setEnabled(false);
    buttons->addWidget(m_cmdDownload);
    m_cmdDone = new QPushButton(tr("Done"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));
    m_cmdDone->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdDone);
    layout->addLayout(buttons);

    connect(m_cmdDone, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(m_cmdDownload, &QPushButton::clicked, this, [this] { download(); });
    connect(m_tvProjects->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_cmdDownload->setEnabled(m_tvProjects->selectionModel()->hasSelection()); });
}

TarvoSystemProjectsWindow::~TarvoSystemProjectsWindow() {
    // Taken down explicitly while the window and the widgets the alert is anchored to still exist.
    m_shownAlert.dismiss();
}

void TarvoSystemProjectsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They must not ask the service again; only a show made by the application does.
    if (!event->spontaneous()) {
        refreshProjectsList();
    }
}

// Ends in one of three ways: the list is filled, an alert is shown, or the method returns to wait
// for the renewal signal, which then calls it again or shows the alert.
void TarvoSystemProjectsWindow::refreshProjectsList() {
    // An earlier successful fetch hid the line, so it is shown again for each new one.
    m_lblStatus->show();
    const ProjectsListResult result = m_services.accountClient().projectsList(
        m_services.currentUserTarvoSystemUserUUID(), DeviceSecret::current());
    if (!result.succeeded()) {
        logServiceProblem("projects list", result);
        // Only one wait is held at a time. The same refusal coming while a wait is already set
        // falls through to the alert instead of adding a second connection.
        if (result.errorCode == QLatin1String("-60030") && !m_waitingForRenewal) {
            // The device's secret is being renewed with the password: the list is asked again
            // once it is, and the refusal told if the password is not given.
            m_waitingForRenewal = connect(
                &DeviceSecretRefusals::instance(), &DeviceSecretRefusals::renewalEnded, this,
                [this, result](bool renewed) {
                    // The wait is ended before the list is asked again, because that call may set
                    // a new one in the same member; ending it afterwards would cut the new wait.
                    // It also makes the handler answer a single signal.
                    disconnect(m_waitingForRenewal);
                    m_waitingForRenewal = {};
                    if (renewed) {
                        refreshProjectsList();
                    } else {
                        showAlert(tr("Unable to retrieve your projects list due to: %1")
                                      .arg(result.errorMessage.isEmpty() ? result.errorCode
                                                                         : result.errorMessage));
                    }
                });
            return;
        }
        // A Failure carries the service's own message, or its code when the message is empty.
        // Other outcomes have their text made by serviceProblemText.
        showAlert(
            result.outcome == ServiceOutcome::Failure
                ? tr("Unable to retrieve your projects list due to: %1")
                      .arg(result.errorMessage.isEmpty() ? result.errorCode : result.errorMessage)
                : serviceProblemText(result));
        return;
    }
    m_projects->setProjects(result.projects);
    if (result.projects.isEmpty()) {
        showAlert(tr("You have no projects."));
        return;
    }
    // Reached only with at least one project in the list. On the other paths the line stays
    // visible, behind the alert or until the renewal ends.
    m_lblStatus->hide();
}

void TarvoSystemProjectsWindow::doneClicked() {
    // Drops the fetched rows before closing, so they aren't there if the window is shown again
    // before its new list arrives.
    m_projects->setProjects({});
    done(0);
}

// Dismissing any alert of this window closes the window.
void TarvoSystemProjectsWindow::showAlert(const QString& message) {
    showAlertAt(tr("Tarvo Projects"), message, m_tvProjects);
}

// Carries the list's alerts and the download's alike, so the answer closes the window after a
// successful download and after the refusal of an open target too. The anchor only decides where
// the alert points.
void TarvoSystemProjectsWindow::showAlertAt(const QString& title, const QString& message,
                                            QWidget* anchor) {
    m_shownAlert.showMessage(AlertViewController::kMessageOnly, title, message,
                             answerWhileAlive(this,
                                              [this](AlertAnswer) {
                                                  m_shownAlert.dismiss();
                                                  done(0);
                                              }),
                             anchor, tr("Ok"));
}

}  // namespace tarvo
