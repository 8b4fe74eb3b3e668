// Where the service keeps its database by default: a folder of its own in the application's data
// folder, which only its owner may enter, so that neither the file nor the journal SQLite keeps
// beside it is within others' reach, whatever else the data folder holds and however open it is.
// Earlier versions kept the file in the data folder itself; it is moved in, whole or not at all.

#pragma once

#include <QString>

namespace tarvo::system {

// "<data folder>/Tarvo System/tarvo-system.db".
QString serviceDatabasePath(const QString& dataFolder);
// "<data folder>/tarvo-system.db", where earlier versions kept it.
QString earlierServiceDatabasePath(const QString& dataFolder);

// Makes the service's folder in `dataFolder` (mode 700; narrowed to it if it exists wider) and
// moves an earlier version's file into it when the folder holds none. Gives the file the service
// opens: the one in its folder, or the earlier file where it lies when it could not be moved, which
// is logged and leaves it as it was.
QString prepareServiceDatabase(const QString& dataFolder);

}  // namespace tarvo::system
