// Each test gets a database of its own in the one cluster, so tests never see each other's rows.

#include "service_database_backends.h"

#include <sys/stat.h>

#include <QFile>
#include <QUuid>

#include "tarvo-system/postgres_service_database.h"
#include "tarvo-system/sqlite_service_database.h"

namespace tarvo::test {

namespace {

// The path is fixed when the tests are compiled. Trimming drops the file's final line break, which
// would otherwise split the single configuration line these settings are later written into.
QString clusterSettings(QString* problem) {
    QFile file(QStringLiteral(TARVO_BUILD_DIR "/tests/postgres-cluster/conninfo"));
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("no PostgreSQL cluster runs (run the tests through ctest)");
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

// Connects with the cluster's own settings just to create the database, and that connection closes
// on return. `problem` is written only on failure.
QString newPostgresDatabase(QString* problem) {
    const QString settings = clusterSettings(problem);
    if (settings.isEmpty()) {
        return {};
    }
    system::PostgresServiceDatabase cluster(settings);
    // A database name can't be a bound value; this one is made here of hex digits alone.
    const QString name = QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128).toLower();
    // The name goes in unquoted, so it must start with a letter and be lower case: PostgreSQL
    // folds unquoted names, but not the dbname in the connection settings. The statement runs
    // outside a unit of work because PostgreSQL refuses CREATE DATABASE inside one.
    if (!cluster.isOpen() ||
        !cluster.run(QStringLiteral("CREATE DATABASE %1").arg(name).toStdString()).ok) {
        *problem = QStringLiteral("the PostgreSQL cluster made no database");
        return {};
    }
    return settings + QStringLiteral(" dbname=") + name;
}

BackendDatabase newBackendDatabase(system::ServiceDatabase::Kind kind, const TempFolder& folder) {
    BackendDatabase backend;
    backend.filePath = folder.filePath(QStringLiteral("service/tarvo-system.db"));
    if (kind == system::ServiceDatabase::Kind::SQLite) {
        backend.database = std::make_unique<system::SqliteServiceDatabase>(backend.filePath);
        return backend;
    }
    backend.connectionSettings = newPostgresDatabase(&backend.problem);
    // Without settings `database` stays null and `problem` holds the reason, so callers check the
    // pointer first.
    if (!backend.connectionSettings.isEmpty()) {
        backend.database =
            std::make_unique<system::PostgresServiceDatabase>(backend.connectionSettings);
    }
    return backend;
}

// Empty settings are what marks a SQLite backend, so pass only a backend whose `database` was
// made.
std::unique_ptr<system::ServiceDatabase> anotherConnection(const BackendDatabase& backend) {
    if (backend.connectionSettings.isEmpty()) {
        return std::make_unique<system::SqliteServiceDatabase>(backend.filePath);
    }
    return std::make_unique<system::PostgresServiceDatabase>(backend.connectionSettings);
}

bool nameDatabaseInConfiguration(const QString& configurationPath,
                                 const QString& connectionSettings) {
    QFile configuration(configurationPath);
    // The mode is narrowed before the line is written, as the settings may hold a password and the
    // service ignores a file that others may read.
    if (!configuration.open(QIODevice::WriteOnly | QIODevice::Append) ||
        ::chmod(QFile::encodeName(configuration.fileName()).constData(), 0600) != 0) {
        return false;
    }
    const QByteArray line = "postgresConnection = " + connectionSettings.toUtf8() + "\n";
    return configuration.write(line) == line.size();
}

bool chooseServiceBackend(system::ServiceDatabase::Kind kind, const QString& configurationPath,
                          QString* problem) {
    // SQLite needs no line: without one the service opens its own file.
    if (kind == system::ServiceDatabase::Kind::SQLite) {
        return true;
    }
    const QString settings = newPostgresDatabase(problem);
    if (settings.isEmpty()) {
        return false;
    }
    if (!nameDatabaseInConfiguration(configurationPath, settings)) {
        *problem = QStringLiteral("the service's configuration could not be written");
        return false;
    }
    return true;
}

// GoogleTest accepts only letters, digits and underscores in such a name, and each must be unique
// in its suite.
std::string backendName(const ::testing::TestParamInfo<system::ServiceDatabase::Kind>& kind) {
    return kind.param == system::ServiceDatabase::Kind::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace tarvo::test
