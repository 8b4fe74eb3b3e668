// The server program's command that queues master-data changes for an account, which reach the
// service from outside the application:
//
//   tarvo-system-server queue-master-changes --user UUID --file CHANGEFILE
//                       [--blob NAME=PATH]... [--database PATH]
//
// The file is a master-data change file; each blob its updates name is given by its name and the
// path of its bytes. The batch is queued in the service's database, beside a running server: the
// file (the default one without --database), or the PostgreSQL database the configuration beside
// it names.

#pragma once

#include <QStringList>
#include <QTextStream>

namespace tarvo::system {

// Whether the arguments (the program name first) give this command.
bool isQueueMasterChangesCommand(const QStringList& arguments);

// Runs it: 0 with "Queued master-data batch N." on `out`; 2 for a command line it refuses and 1
// for changes it refuses, with the reason on `err`.
int runQueueMasterChanges(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace tarvo::system
