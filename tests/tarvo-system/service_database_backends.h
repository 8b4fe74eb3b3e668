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

// "SQLite" or "PostgreSQL", the name of a test parameterised over the kind.
std::string backendName(const ::testing::TestParamInfo<system::ServiceDatabase::Kind>& kind);

}  // namespace tarvo::test
