#include "kestrin/core/statement.h"

#include "kestrin/core/statement_cache.h"
#include "kestrin/core/write_failure.h"
#include "kestrin/platform/logging.h"

#include <cstring>

namespace kestrin {

namespace {

// Whether none of the bytes is 0x80 or above, eight at a time.
bool allAscii(const char* bytes, int size) {
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, bytes + i, sizeof chunk);
        if (chunk & kHighBits) {
            return false;
        }
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Whether the UTF-8 bytes, all ASCII, spell the text (its code units one byte each). Read as
// Latin-1 the bytes compare unit for unit; a byte from 0x80 on starts a sequence of several bytes
// that is never one unit, so equal Latin-1 is the same text only when every byte is ASCII.
// The first and last units are compared first, which tells most different keys apart at once.
bool sameAsciiText(const QString& text, const char* bytes, int size) {
    return text.size() == size && size > 0 &&
           text.front().unicode() == static_cast<unsigned char>(bytes[0]) &&
           text.back().unicode() == static_cast<unsigned char>(bytes[size - 1]) &&
           QStringView(text) == QLatin1String(bytes, static_cast<qsizetype>(size)) &&
           allAscii(bytes, size);
}

}  // namespace

QString sqliteMessage(sqlite3* database) {
    if (!database) {
        return QStringLiteral("no connection");
    }
    return QString::fromUtf8(sqlite3_errmsg(database));
}

void logSqliteError(sqlite3* database) {
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: %1").arg(sqliteMessage(database));
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        finalize();
        m_handle = other.m_handle;
        m_kept = other.m_kept;
        other.m_handle = nullptr;
        other.m_kept = false;
        m_lastTexts = std::move(other.m_lastTexts);
        other.m_lastTexts.clear();
    }
    return *this;
}

bool Statement::prepare(sqlite3* database, std::string_view sql) {
    finalize();
    if (!database) {
        return false;
    }
    sqlite3_stmt* handle = nullptr;
    const int result =
        sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(handle);
        return false;
    }
    m_handle = handle;
    return m_handle != nullptr;
}

bool Statement::prepareKept(sqlite3* database, std::string_view sql) {
    finalize();
    if (!database) {
        return false;
    }
    m_handle = statement_cache::take(database, sql, &m_kept);
    return m_handle != nullptr;
}

void Statement::bindText(int parameter, const QString& value) {
    if (!m_handle) {
        return;
    }
    // An empty QString has no storage; bind it as the empty text, never as NULL.
    const void* data = value.isNull() ? u"" : static_cast<const void*>(value.utf16());
    sqlite3_bind_text16(m_handle, parameter, data, static_cast<int>(value.size() * 2),
                        SQLITE_TRANSIENT);
}

void Statement::bindInteger(int parameter, qint64 value) {
    if (m_handle) {
        sqlite3_bind_int64(m_handle, parameter, value);
    }
}

void Statement::bindDouble(int parameter, double value) {
    if (m_handle) {
        sqlite3_bind_double(m_handle, parameter, value);
    }
}

void Statement::bindNull(int parameter) {
    if (m_handle) {
        sqlite3_bind_null(m_handle, parameter);
    }
}

int Statement::step() {
    return m_handle ? sqlite3_step(m_handle) : SQLITE_MISUSE;
}

void Statement::reset() {
    if (m_handle) {
        sqlite3_reset(m_handle);
    }
    m_lastTexts.clear();
}

void Statement::finalize() {
    if (m_handle) {
        if (m_kept) {
            statement_cache::giveBack(m_handle);
        } else {
            sqlite3_finalize(m_handle);
        }
        m_handle = nullptr;
        m_kept = false;
    }
    m_lastTexts.clear();
}

int Statement::columnCount() const {
    return m_handle ? sqlite3_column_count(m_handle) : 0;
}

bool Statement::columnIsNull(int column) const {
    return !m_handle || sqlite3_column_type(m_handle, column) == SQLITE_NULL;
}

QString Statement::columnText(int column) const {
    if (!m_handle) {
        return QString();
    }
    // Read as the file stores it (UTF-8) and decoded once, rather than converted by SQLite and
    // copied again. The length comes first, so an empty or NULL column asks nothing more; both
    // calls give the UTF-8 form, so the text read after the length is the one it measured.
    const int bytes = sqlite3_column_bytes(m_handle, column);
    if (bytes == 0) {
        return QStringLiteral("");
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
    if (!text) {
        return QStringLiteral("");
    }
    if (column < 0) {
        return QString::fromUtf8(text, bytes);
    }
    if (static_cast<size_t>(column) >= m_lastTexts.size()) {
        m_lastTexts.resize(static_cast<size_t>(column) + 1);
    }
    QString& last = m_lastTexts[static_cast<size_t>(column)];
    if (sameAsciiText(last, text, bytes)) {
        return last;
    }
    last = QString::fromUtf8(text, bytes);
    return last;
}

QByteArrayView Statement::columnUtf8(int column) const {
    const auto* text =
        m_handle ? reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column)) : nullptr;
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_handle, column)) : QByteArrayView();
}

qint64 Statement::columnInteger(int column) const {
    return m_handle ? sqlite3_column_int64(m_handle, column) : 0;
}

double Statement::columnDouble(int column) const {
    return m_handle ? sqlite3_column_double(m_handle, column) : 0.0;
}

QByteArray Statement::columnBlob(int column) const {
    if (!m_handle) {
        return QByteArray();
    }
    const void* data = sqlite3_column_blob(m_handle, column);
    const int bytes = sqlite3_column_bytes(m_handle, column);
    return data ? QByteArray(static_cast<const char*>(data), bytes) : QByteArray();
}

void bindValues(Statement& statement, const QVariantList& values) {
    int parameter = 1;
    for (const QVariant& value : values) {
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Bool:
                statement.bindInteger(parameter, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                statement.bindDouble(parameter, value.toDouble());
                break;
            default:
                if (value.isNull() && value.typeId() != QMetaType::QString) {
                    statement.bindNull(parameter);
                } else {
                    statement.bindText(parameter, value.toString());
                }
                break;
        }
        ++parameter;
    }
}

namespace {

int stepToTheEnd(sqlite3* database, Statement& statement, bool prepared) {
    if (!prepared) {
        return database ? sqlite3_errcode(database) : SQLITE_MISUSE;
    }
    int result = statement.step();
    while (result == SQLITE_ROW) {
        result = statement.step();
    }
    return result;
}

}  // namespace

int executeStatement(sqlite3* database, std::string_view sql) {
    Statement statement;
    return stepToTheEnd(database, statement, statement.prepare(database, sql));
}

int executeKeptStatement(sqlite3* database, std::string_view sql) {
    Statement statement;
    return stepToTheEnd(database, statement, statement.prepareKept(database, sql));
}

namespace {

WriteOutcome failure(sqlite3* database, int code) {
    if (code == SQLITE_READONLY || (database && sqlite3_db_readonly(database, "main") == 1)) {
        return WriteOutcome::ReadOnly;
    }
    logSqliteError(database);
    noteWriteFailure(database);
    return WriteOutcome::Failed;
}

}  // namespace

WriteOutcome writeOutcome(sqlite3* database, int stepResult) {
    return stepResult == SQLITE_DONE ? WriteOutcome::Written : failure(database, stepResult);
}

WriteOutcome unpreparedWriteOutcome(sqlite3* database) {
    return failure(database, database ? sqlite3_errcode(database) : SQLITE_MISUSE);
}

WriteOutcome rowWriteOutcome(sqlite3* database, int stepResult, std::string_view table,
                             const QString& key) {
    const WriteOutcome outcome = writeOutcome(database, stepResult);
    if (outcome != WriteOutcome::Written || sqlite3_changes(database) > 0) {
        return outcome;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: no row of %1 has the key \"%2\"; nothing was written")
               .arg(QString::fromUtf8(table.data(), static_cast<qsizetype>(table.size())), key);
    return WriteOutcome::Failed;
}

}  // namespace kestrin
