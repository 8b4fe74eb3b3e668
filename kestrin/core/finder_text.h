// Constant finder texts: the SQL of a finder that is the same at every call. Each is declared once
// at namespace scope and registers itself, so that retains keep it prepared for the life of the
// connection, and so that a test can prepare every finder text of the program against a new file:
// a misspelt column then fails a test instead of showing an empty window. A text built per call
// (a search with the user's words) is never a finder text; it is prepared for its call alone.

#pragma once

#include "kestrin/core/table_def.h"

#include <vector>

namespace kestrin {

class FinderText {
public:
    // `sql` must be a literal: it is kept by address for the life of the program.
    explicit FinderText(const char* sql, DatabaseKind database = DatabaseKind::Production);
    ~FinderText();
    FinderText(const FinderText&) = delete;
    FinderText& operator=(const FinderText&) = delete;

    const char* sql() const { return m_sql; }
    DatabaseKind database() const { return m_database; }

    // Every finder text of the linked program that exists now, in the order of construction.
    // Complete once static initialisation has run (main has begun).
    static const std::vector<const FinderText*>& all();

private:
    const char* m_sql;
    DatabaseKind m_database;
};

}  // namespace kestrin
