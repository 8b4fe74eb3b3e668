#include "kestrin/core/statement_cache.h"

#include <QMutex>
#include <QMutexLocker>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrin::statement_cache {

namespace {

// How many idle statements of one text a connection keeps: more are in use at once only when a
// statement runs inside the loop over its own rows.
constexpr size_t kKeptPerText = 2;

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using Idle = std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>>;

// Connections live on their own threads; the map is shared, each entry used by one thread.
QMutex g_mutex;
std::unordered_map<sqlite3*, Idle>& connections() {
    static std::unordered_map<sqlite3*, Idle> kept;
    return kept;
}

}  // namespace

void keepStatementsOf(sqlite3* database) {
    if (!database) {
        return;
    }
    QMutexLocker lock(&g_mutex);
    connections().try_emplace(database);
}

void finalizeStatementsOf(sqlite3* database) {
    Idle idle;
    {
        QMutexLocker lock(&g_mutex);
        const auto found = connections().find(database);
        if (found == connections().end()) {
            return;
        }
        idle = std::move(found->second);
        connections().erase(found);
    }
    for (auto& [text, statements] : idle) {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
}

sqlite3_stmt* take(sqlite3* database, std::string_view sql, bool* kept) {
    *kept = false;
    {
        QMutexLocker lock(&g_mutex);
        const auto found = connections().find(database);
        if (found != connections().end()) {
            *kept = true;
            const auto text = found->second.find(sql);
            if (text != found->second.end() && !text->second.empty()) {
                sqlite3_stmt* statement = text->second.back();
                text->second.pop_back();
                return statement;
            }
        }
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                           *kept ? SQLITE_PREPARE_PERSISTENT : 0, &statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        *kept = false;
        return nullptr;
    }
    if (!statement) {
        *kept = false;
    }
    return statement;
}

void giveBack(sqlite3_stmt* statement) {
    if (!statement) {
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    {
        QMutexLocker lock(&g_mutex);
        const auto found = connections().find(sqlite3_db_handle(statement));
        if (found != connections().end()) {
            // Looked up by the text as SQLite holds it; copied only when first kept.
            const std::string_view text = sqlite3_sql(statement);
            auto kept = found->second.find(text);
            if (kept == found->second.end()) {
                kept = found->second.try_emplace(std::string(text)).first;
            }
            if (kept->second.size() < kKeptPerText) {
                kept->second.push_back(statement);
                return;
            }
        }
    }
    sqlite3_finalize(statement);
}

}  // namespace kestrin::statement_cache
