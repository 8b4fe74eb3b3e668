// A deferred transaction takes no lock until the first read and never writes, so it neither
// blocks nor fails other connections' readers; ending it releases the shared lock.

#include "app/reports/report_reading.h"

#include "app/shell/application_defaults.h"

#include <sqlite3.h>

namespace tarvo {

ReportReading::ReportReading(sqlite3* database) {
    if (database && sqlite3_get_autocommit(database) != 0 &&
        sqlite3_exec(database, "BEGIN DEFERRED", nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_database = database;
    }
}

ReportReading::~ReportReading() {
    if (m_database && sqlite3_get_autocommit(m_database) == 0 &&
        sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        qCWarning(lcTarvo) << "Error:" << sqlite3_errmsg(m_database);
    }
}

}  // namespace tarvo
