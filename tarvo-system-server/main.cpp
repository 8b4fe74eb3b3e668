// tarvo-system-server: runs one of its commands (queue-master-changes, master_change_command.h;
// accept-invitation, invitation_command.h),
// or reads its command line, starts the service and prints the address it answers at ("Listening
// on http://127.0.0.1:8080") on its standard output; SIGTERM or SIGINT stops it, and it says
// "Stopped." once its database is closed. Its log goes to the standard error (and the file
// --log-file names), a line each with its time, client and request (operator_log.h), and names
// operations and results only. Installed, it and its commands read the service's configuration from
// the system's configuration folder (/etc/tarvo-system/tarvo-system.conf for the packages) unless
// --configuration names another file.

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "kestrin/platform/install_layout.h"
#include "tarvo-system-server/invitation_command.h"
#include "tarvo-system-server/master_change_command.h"
#include "tarvo-system-server/operator_log.h"
#include "tarvo-system-server/server_options.h"
#include "tarvo-system-server/stop_signals.h"
#include "tarvo-system-server/system_server.h"
#include "tarvo-system/service_configuration_file.h"

namespace {

// The configuration file of the installed program; empty for a build folder's.
QString installedConfigurationPath() {
    const QString folder = kestrin::installedFolder(
        QCoreApplication::applicationDirPath(), QStringLiteral(TARVO_BINARIES_FOLDER_NAME),
        QStringLiteral(TARVO_SYSTEM_CONFIGURATION_FROM_BINARIES));
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QStringLiteral("tarvo-system.conf"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvo-system-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    tarvo::system::setProgramConfigurationPath(installedConfigurationPath());
    if (tarvo::system::isQueueMasterChangesCommand(QCoreApplication::arguments())) {
        return tarvo::system::runQueueMasterChanges(QCoreApplication::arguments(), out, err);
    }
    if (tarvo::system::isAcceptInvitationCommand(QCoreApplication::arguments())) {
        return tarvo::system::runAcceptInvitation(QCoreApplication::arguments(), out, err);
    }
    const tarvo::system::ServerOptionsReading reading =
        tarvo::system::readServerOptions(QCoreApplication::arguments());
    if (reading.helpAsked) {
        out << tarvo::system::serverOptionsHelp();
        return 0;
    }
    if (reading.versionAsked) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << Qt::endl;
        return 0;
    }
    if (!reading.options) {
        err << reading.problem << Qt::endl;
        return 2;
    }
    if (!reading.options->configurationPath.isEmpty()) {
        tarvo::system::setProgramConfigurationPath(reading.options->configurationPath);
    }
    if (QString problem;
        !tarvo::system::installOperatorLog(reading.options->logFilePath, &problem)) {
        err << problem << Qt::endl;
        return 2;
    }
    tarvo::system::quitOnStopSignals(application);
    int code = 0;
    {
        tarvo::system::SystemServer server(*reading.options);
        QString problem;
        if (!server.start(&problem)) {
            err << problem << Qt::endl;
            return 1;
        }
        out << "Listening on " << server.address() << Qt::endl;
        code = QCoreApplication::exec();
    }
    err << "Stopped." << Qt::endl;
    return code;
}
