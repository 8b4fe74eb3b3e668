// The service's own configuration: a file beside its database, in the service's folder, that only
// its owner may read, for it holds the blob account's key. Read by the service in the application
// and by the server program alike, at each use, so a changed account serves the next grant.
//
// One "name = value" a line; lines starting with "#" and blank lines are skipped:
//   blobAccountName = <account>
//   blobAccountKey = <base64 key>
//   blobEndpoint = https://<account>.blob.core.windows.net
//   blobGrantMinutes = 60
//   postgresConnection = host=<server> port=5432 dbname=<database> user=<user> password=<password>
//   currentApplicationVersion = 1.0.0
//   publicAddress = https://tarvo.example.com:8443
//   mailCommand = /usr/sbin/sendmail -t -i
//   invitationValidDays = 14
//   passwordWorkers = 4                        (0 or absent: the machine's cores, as many as
//                                               passwordMemoryBudgetMiB holds; at least 2)
//   passwordMemoryBudgetMiB = 256
//   passwordQueue = 64
//   passwordHashMemoryMiB = 64
//   passwordHashPasses = 2
//   failedLogInFirstWaitMilliseconds = 250
//   failedLogInLongestWaitMilliseconds = 8000
//   failedLogInAddressBudget = 20
//   failedLogInLoginUnderAttack = 20
//   failedLogInMemoryMinutes = 60
//   deviceSecretIdleDays = 30
//   deviceSecretLifetimeDays = 180
//   maximumConnections = 256
//   maximumConnectionsPerAddress = 64
//   maximumBufferedMiB = 64
//   requestHeadSeconds = 10
// Without postgresConnection the service keeps its tables in its SQLite file.

#pragma once

#include <QString>
#include <optional>

#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/log_in_failures.h"

namespace tarvo::system {

// "tarvo-system.conf" in the folder of the service's database file, or the program's own file
// when one is set.
QString serviceConfigurationPath(const QString& databasePath);

// The server program's configuration file, read in place of the one beside its database (an
// installed program's in its system configuration folder, or the one its command line names);
// empty: beside the database. Set once at start, before any service is made.
void setProgramConfigurationPath(const QString& path);

// The blob account of the configuration file; nothing when there is no file, when it names no
// complete account, or when others than its owner may read it (logged, without the key).
std::optional<BlobStoreSettings> readBlobStoreSettings(const QString& configurationPath);

// The PostgreSQL connection settings of the configuration file (libpq's "name=value" list);
// nothing when there is none or others than its owner may read the file (logged, without them).
std::optional<QString> readDatabaseConnection(const QString& configurationPath);

// The service's other settings, each with its default when the file does not give it.
struct ServiceSettings {
    // The newest application version the update check names; empty: the service's own build's.
    QString currentApplicationVersion;
    // The address users reach the server at, as the links of its mails name it; empty: the
    // address it listens at.
    QString publicAddress;
    // A sendmail-compatible program and its arguments, run without a shell with each message on
    // its standard input; empty: messages go to the outbox.
    QString mailCommand;
    // How long an invitation's acceptance code may be used.
    int invitationValidDays = 14;
    // The server's password hashing: its threads (0: the machine's cores, as many as the memory
    // budget holds hashes at once), how many log-ins may wait for them, and the cost of each new
    // hash.
    int passwordWorkers = 0;
    int passwordMemoryBudgetMiB = 256;
    int passwordQueue = 64;
    int passwordHashMemoryMiB = 64;
    int passwordHashPasses = 2;
    // The waits after failed log-ins (log_in_failures.h).
    LogInPolicy logInPolicy;
    // A device's secret ends after this long unused, and this long after its log-in.
    int deviceSecretIdleDays = 30;
    int deviceSecretLifetimeDays = 180;
    // The server's open connections, those of one client address among them, and the bytes of
    // request bodies it holds over all of them.
    int maximumConnections = 256;
    int maximumConnectionsPerAddress = 64;
    int maximumBufferedMiB = 64;
    // The time a connection has from its accept to bring its request's head (request line and
    // header fields); the whole request has 30 seconds.
    int requestHeadSeconds = 10;
};
ServiceSettings readServiceSettings(const QString& configurationPath);

// Writes the account into the configuration file, made its owner's only before the first byte.
bool writeBlobStoreSettings(const QString& configurationPath, const BlobStoreSettings& settings);

}  // namespace tarvo::system
