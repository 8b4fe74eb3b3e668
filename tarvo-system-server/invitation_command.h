// The server program's command that accepts an invitation for an account, as an administrator
// does for an invitee of the built-in service (whose mail carries the code instead of a link):
//
//   tarvo-system-server accept-invitation --code CODE --user LOGIN [--database PATH]
//
// The acceptance is recorded as the invitation page records it: in the service's database, the
// default one without --database, or the PostgreSQL database the configuration beside it names. A
// used, expired or unknown code changes nothing.

#pragma once

#include <QStringList>
#include <QTextStream>

namespace tarvo::system {

// Whether the arguments (the program name first) give this command.
bool isAcceptInvitationCommand(const QStringList& arguments);

// Runs it: 0 with what was accepted on `out`; 2 for a command line it refuses and 1 for a code or
// account it refuses, with the reason on `err`.
int runAcceptInvitation(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace tarvo::system
