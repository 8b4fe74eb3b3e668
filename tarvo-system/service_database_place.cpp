// The move of an earlier file takes the file alone, so it is made only when no journal belongs to
// it: the check rolls back what a crash left, and an exclusive lock keeps any other process's
// write from being cut in two by the rename. rename() puts the whole file in place in one step or
// leaves it where it was.

#include "tarvo-system/service_database_place.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/statement.h"
#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

constexpr char kFolderName[] = "Tarvo System";
constexpr char kFileName[] = "tarvo-system.db";

// Moves the earlier file to `target`, where there is none; false with the reason in `problem`.
bool moveEarlierFile(const QString& earlier, const QString& target, QString* problem) {
    QString detail;
    const kestrin::DatabaseFileState state = kestrin::checkDatabaseFile(earlier, &detail);
    if (state != kestrin::DatabaseFileState::Sound) {
        *problem = QStringLiteral("it can't be read as a database (%1)").arg(detail);
        return false;
    }
    kestrin::Connection lock;
    if (!lock.open(earlier, kestrin::Connection::Mode::ReadWrite, problem)) {
        return false;
    }
    if (kestrin::executeStatement(lock.handle(), "BEGIN EXCLUSIVE") != SQLITE_DONE) {
        *problem = kestrin::sqliteMessage(lock.handle());
        return false;
    }
    // Under the lock no write is under way, so a journal still there belongs to no write.
    if (QFileInfo::exists(target)) {
        *problem = QStringLiteral("the service's folder holds a database now");
        return false;
    }
    if (!kestrin::replaceDatabaseFile(earlier, target, problem)) {
        return false;
    }
    // An earlier version made the file with the umask's mode; it was whole in the folder only its
    // owner enters from the rename on.
    if (!narrowToOwner(target)) {
        qCWarning(lcTarvoSystem) << "Error: the moved database file can't be made its owner's only";
    }
    // The transaction wrote nothing, so its end touches no journal at either name.
    kestrin::executeStatement(lock.handle(), "ROLLBACK");
    return true;
}

}  // namespace

QString serviceDatabasePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("%1/%2").arg(kFolderName, kFileName));
}

QString earlierServiceDatabasePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QString::fromLatin1(kFileName));
}

QString prepareServiceDatabase(const QString& dataFolder) {
    const QString target = serviceDatabasePath(dataFolder);
    const QString earlier = earlierServiceDatabasePath(dataFolder);
    const QString folder = QFileInfo(target).absolutePath();
    const bool earlierExists = QFileInfo::exists(earlier);
    if (!makeOwnerOnlyFolders(folder) || !narrowToOwner(folder)) {
        qCWarning(lcTarvoSystem) << "Error: cannot make the service's own folder";
        // The store then finds the folder missing and says so, unless an earlier file serves.
        return earlierExists ? earlier : target;
    }
    if (!earlierExists) {
        return target;
    }
    if (QFileInfo::exists(target)) {
        qCWarning(lcTarvoSystem)
            << "the service's folder holds a database: an earlier one is left where it was";
        return target;
    }
    QString problem;
    if (!moveEarlierFile(earlier, target, &problem)) {
        // Another instance may have moved it meanwhile.
        if (QFileInfo::exists(target) && !QFileInfo::exists(earlier)) {
            return target;
        }
        qCWarning(lcTarvoSystem,
                  "Error: the service's database can't be moved into its own "
                  "folder: %s; it is used where it is",
                  qUtf8Printable(problem));
        return earlier;
    }
    qCInfo(lcTarvoSystem) << "the service's database was moved into its own folder";
    return target;
}

}  // namespace tarvo::system
