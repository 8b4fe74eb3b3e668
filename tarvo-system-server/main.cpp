// tarvo-system-server: runs one of its commands (queue-master-changes, master_change_command.h;
// accept-invitation, invitation_command.h),
// or reads its command line, starts the service and prints the address it answers at ("Listening
// on http://127.0.0.1:8080") on its standard output; SIGTERM or SIGINT stops it, and it says
// "Stopped." once its database is closed. Its log goes to the standard error and names operations
// and results only.

#include <QCoreApplication>
#include <QTextStream>

#include "tarvo-system-server/invitation_command.h"
#include "tarvo-system-server/master_change_command.h"
#include "tarvo-system-server/server_options.h"
#include "tarvo-system-server/stop_signals.h"
#include "tarvo-system-server/system_server.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvo-system-server"));
    QTextStream out(stdout);
    QTextStream err(stderr);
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
    if (!reading.options) {
        err << reading.problem << Qt::endl;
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
