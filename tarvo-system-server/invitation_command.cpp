/*
 * Turns a command line into one acceptForLogin call on a SystemService opened just for it, and the
 * outcome into a line of text and an exit code. The options are read and tested in full before the
 * service is created, so a mistyped command opens no database.
 */
#include "tarvo-system-server/invitation_command.h"

#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

constexpr char kAcceptCommand[] = "accept-invitation";

// Why a code that is not open accepts nothing.
QString notOpenReason(InvitationCode::State state) {
    // Open and Unknown leave the switch for the same closing text, which keeps a return for each
    // state.
    switch (state) {
        case InvitationCode::State::Used:
            return QStringLiteral("This invitation has been accepted already.");
        case InvitationCode::State::Expired:
            return QStringLiteral("This invitation has expired or was withdrawn.");
        case InvitationCode::State::Open:
        case InvitationCode::State::Unknown:
            break;
    }
    return QStringLiteral("There is no invitation with this code.");
}

}  // namespace

bool isAcceptInvitationCommand(const QStringList& arguments) {
    // value(1) gives an empty string when the program was started without arguments, where
    // indexing would be out of range.
    return arguments.value(1) == QLatin1String(kAcceptCommand);
}

int runAcceptInvitation(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QString code;
    QString login;
    QString database;
    // Options come in pairs from index 2, after the program name and the command. With "--code X
    // --user" the list has 5 entries: i = 2 reads X, then i = 4 finds no entry 5 and is refused.
    // An option given twice keeps its last value.
    for (qsizetype i = 2; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            err << QStringLiteral("%1 needs a value.").arg(option) << Qt::endl;
            return 2;
        }
        const QString& value = arguments[i + 1];
        if (option == QLatin1String("--code")) {
            code = value.trimmed();
        } else if (option == QLatin1String("--user")) {
            login = value;
        } else if (option == QLatin1String("--database")) {
            database = value;
        } else {
            err << QStringLiteral("Unknown option %1.").arg(option) << Qt::endl;
            return 2;
        }
    }
    // The code was trimmed above, so one of blanks only counts as missing here.
    if (code.isEmpty() || login.isEmpty()) {
        err << QStringLiteral("%1 needs --code and --user.").arg(QLatin1String(kAcceptCommand))
            << Qt::endl;
        return 2;
    }
    SystemServiceOptions options;
    options.databasePath = database;
    SystemService service(std::move(options));
    if (!service.isReady()) {
        err << "The service's database could not be opened." << Qt::endl;
        return 1;
    }
    const InvitationAcceptance acceptance = service.acceptForLogin(code, login);
    switch (acceptance.outcome) {
        case InvitationAcceptance::Outcome::Accepted:
            // Both texts go in with one arg call, so a "%2" within a production name stays as it
            // is.
            out << QStringLiteral("Accepted the invitation to share \"%1\" for %2.")
                       .arg(acceptance.invitation.productionName, login)
                << Qt::endl;
            return 0;
        case InvitationAcceptance::Outcome::NotOpen:
            err << notOpenReason(acceptance.invitation.state) << Qt::endl;
            return 1;
        case InvitationAcceptance::Outcome::Refused:
        case InvitationAcceptance::Outcome::Failed:
            break;
    }
    // Refused and Failed end here alike, with the service's own message when it gave one.
    err << (acceptance.message.isEmpty() ? QStringLiteral("The invitation could not be accepted.")
                                         : acceptance.message)
        << Qt::endl;
    return 1;
}

}  // namespace tarvo::system
