// Every wait of a connection for another connection's lock, counted and given up at once: a test
// sees whether a write waited for the busy timeout without timing anything.

#pragma once

#include "kestrin/core/connection.h"

#include <sqlite3.h>

namespace tarvo::test {

class BusyWaits {
public:
    explicit BusyWaits(sqlite3* database) : m_database(database) {
        sqlite3_busy_handler(m_database, &BusyWaits::counted, this);
    }
    // The connection waits out its busy timeout again.
    ~BusyWaits() {
        sqlite3_busy_timeout(m_database, kestrin::Connection::kBusyTimeoutMilliseconds);
    }
    BusyWaits(const BusyWaits&) = delete;
    BusyWaits& operator=(const BusyWaits&) = delete;

    int count() const { return m_count; }

private:
    static int counted(void* waits, int) {
        ++static_cast<BusyWaits*>(waits)->m_count;
        return 0;
    }

    sqlite3* m_database;
    int m_count = 0;
};

}  // namespace tarvo::test
