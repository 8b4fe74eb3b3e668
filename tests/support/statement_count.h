// Counts the statements run on a connection while it lives, or only those whose text holds a
// given part (a table name, say).

#pragma once

#include <sqlite3.h>
#include <string>
#include <utility>

namespace tarvo::test {

class StatementCount {
public:
    explicit StatementCount(sqlite3* database, std::string textPart = {})
        : m_database(database), m_textPart(std::move(textPart)) {
        sqlite3_trace_v2(
            database, SQLITE_TRACE_STMT,
            [](unsigned, void* context, void* statement, void*) {
                auto* self = static_cast<StatementCount*>(context);
                const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
                if (self->m_textPart.empty() ||
                    (text && std::string(text).find(self->m_textPart) != std::string::npos)) {
                    ++self->m_count;
                }
                return 0;
            },
            this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_database, 0, nullptr, nullptr); }
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;

    int count() const { return m_count; }

private:
    sqlite3* m_database;
    std::string m_textPart;
    int m_count = 0;
};

}  // namespace tarvo::test
