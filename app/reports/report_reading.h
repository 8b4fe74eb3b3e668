// One read transaction around the reading of a report's rows and its layout: the report sees one
// state of the file, and its many small queries take SQLite's shared lock once instead of one
// each. Every report that reads the production when it is made uses it.

#pragma once

struct sqlite3;

namespace tarvo {

// Main thread only. Inside a transaction the caller already holds, it does nothing.
class ReportReading {
public:
    explicit ReportReading(sqlite3* database);
    ~ReportReading();
    ReportReading(const ReportReading&) = delete;
    ReportReading& operator=(const ReportReading&) = delete;

private:
    sqlite3* m_database = nullptr;
};

}  // namespace tarvo
