// The two kinds of database the service keeps its tables in, for tests that run on both: a new
// SQLite file in a temporary folder, or a new database in the PostgreSQL cluster the test command
// starts (scripts/postgres-cluster through a CTest fixture).

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>

#include "support/temp_folder.h"
#include "tarvo-system/service_database.h"

namespace tarvo::test {

// The cluster's connection settings for a database of its own, made empty for the caller; empty
// when no cluster runs (then `problem` says why). Callers fail the test on an empty answer: the
// test command always starts the cluster.
QString newPostgresDatabase(QString* problem);

// A new, empty database of `kind`: a file in `folder`, or a database of the cluster.
struct BackendDatabase {
    std::unique_ptr<system::ServiceDatabase> database;
    QString filePath;            // the SQLite file, also beside a PostgreSQL database
    QString connectionSettings;  // PostgreSQL only
    QString problem;
};
BackendDatabase newBackendDatabase(system::ServiceDatabase::Kind kind, const TempFolder& folder);
// A connection of its own to the backend's database, as a second server process has.
std::unique_ptr<system::ServiceDatabase> anotherConnection(const BackendDatabase& backend);

// Appends the line naming the PostgreSQL database of `connectionSettings` to the service's
// configuration file (made its owner's only when it is new), whose other lines stay.
bool nameDatabaseInConfiguration(const QString& configurationPath,
                                 const QString& connectionSettings);
// Makes the service whose configuration file is `configurationPath` keep its tables on `kind`: a
// new database of the cluster named in it, or (SQLite) its file as by default. False with the
// reason in `problem` when no cluster runs.
bool chooseServiceBackend(system::ServiceDatabase::Kind kind, const QString& configurationPath,
                          QString* problem);

// "SQLite" or "PostgreSQL", the name of a test parameterised over the kind.
std::string backendName(const ::testing::TestParamInfo<system::ServiceDatabase::Kind>& kind);

}  // namespace tarvo::test
