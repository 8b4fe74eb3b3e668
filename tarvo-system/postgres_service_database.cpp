// Values go with their type named (a whole number as int8 text, bytes as binary bytea, other
// values as text), so the server never has to guess a parameter's type; rows come back as text
// and are read by the column's type, bytea unescaped.

#include "tarvo-system/postgres_service_database.h"

#include <libpq-fe.h>

#include <string>
#include <vector>

#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// PostgreSQL's type numbers (pg_type.oid), fixed since its first versions.
constexpr Oid kBooleanType = 16;
constexpr Oid kByteaType = 17;
constexpr Oid kInt8Type = 20;
constexpr Oid kInt2Type = 21;
constexpr Oid kInt4Type = 23;
constexpr Oid kTextType = 25;

bool isWholeNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

QByteArray unescapedBytes(const char* escaped) {
    size_t length = 0;
    unsigned char* bytes =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(escaped), &length);
    if (!bytes) {
        return {};
    }
    QByteArray unescaped(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    PQfreemem(bytes);
    return unescaped;
}

QVariant columnValue(const PGresult* result, int row, int column) {
    if (PQgetisnull(result, row, column)) {
        return {};
    }
    const Oid type = PQftype(result, column);
    if (type == kByteaType) {
        return unescapedBytes(PQgetvalue(result, row, column));
    }
    const QByteArray text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    switch (type) {
        case kInt2Type:
        case kInt4Type:
        case kInt8Type:
            return text.toLongLong();
        case kBooleanType:
            return qint64(text == "t" ? 1 : 0);
        default:
            return QString::fromUtf8(text);
    }
}

void logError(pg_conn* connection) {
    qCWarning(lcTarvoSystem, "Error: %s", PQerrorMessage(connection));
}

}  // namespace

QByteArray numberedParameters(std::string_view sql) {
    QByteArray numbered;
    numbered.reserve(static_cast<qsizetype>(sql.size()) + 16);
    char quote = 0;
    int parameter = 0;
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            // "?2" names its parameter already; a bare "?" takes the next number.
            const bool named = i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9';
            numbered += named ? QByteArray("$") : '$' + QByteArray::number(++parameter);
            continue;
        }
        numbered += c;
    }
    return numbered;
}

PostgresServiceDatabase::PostgresServiceDatabase(const QString& connectionSettings) {
    pg_conn* connection = PQconnectdb(connectionSettings.toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        // libpq's message names the server and the failure, never the password.
        logError(connection);
        PQfinish(connection);
        return;
    }
    m_connection = connection;
    // Notices (e.g. "relation already exists, skipping") are not the service's log.
    PQsetNoticeProcessor(
        m_connection, [](void*, const char*) {}, nullptr);
}

PostgresServiceDatabase::~PostgresServiceDatabase() {
    PQfinish(m_connection);
}

ServiceResult PostgresServiceDatabase::run(std::string_view sql, const QList<QVariant>& values) {
    ServiceResult outcome;
    if (!isOpen()) {
        return outcome;
    }
    // A connection the server dropped (it restarted, say) is made again for the next statement;
    // a unit of work it cut off was rolled back by the server.
    if (PQstatus(m_connection) == CONNECTION_BAD) {
        PQreset(m_connection);
    }
    const QByteArray statement = numberedParameters(sql);
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers;
    std::vector<Oid> types;
    std::vector<int> lengths;
    std::vector<int> formats;
    texts.reserve(static_cast<size_t>(values.size()));
    for (const QVariant& value : values) {
        if (!value.isValid()) {
            texts.emplace_back();
            pointers.push_back(nullptr);
            types.push_back(kTextType);
            lengths.push_back(0);
            formats.push_back(0);
            continue;
        }
        const bool whole = isWholeNumber(value);
        const bool bytes = value.typeId() == QMetaType::QByteArray;
        texts.push_back(whole   ? QByteArray::number(value.toLongLong())
                        : bytes ? value.toByteArray()
                                : value.toString().toUtf8());
        pointers.push_back(texts.back().constData());
        types.push_back(whole ? kInt8Type : bytes ? kByteaType : kTextType);
        lengths.push_back(static_cast<int>(texts.back().size()));
        formats.push_back(bytes ? 1 : 0);
    }
    PGresult* result =
        PQexecParams(m_connection, statement.constData(), static_cast<int>(values.size()),
                     types.data(), pointers.data(), lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        qCWarning(lcTarvoSystem, "Error: %s", PQresultErrorMessage(result));
        PQclear(result);
        return outcome;
    }
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    for (int r = 0; r < rows; ++r) {
        QList<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            row.append(columnValue(result, r, c));
        }
        outcome.rows.append(ServiceRow(std::move(row)));
    }
    outcome.changedRows = QByteArray(PQcmdTuples(result)).toLongLong();
    outcome.ok = true;
    PQclear(result);
    return outcome;
}

std::optional<qint64> PostgresServiceDatabase::insertNumbered(std::string_view sql,
                                                              const QList<QVariant>& values,
                                                              std::string_view keyColumn) {
    const std::string returning = std::string(sql) + " RETURNING " + std::string(keyColumn);
    const ServiceResult inserted = run(returning, values);
    if (!inserted.ok || inserted.rows.size() != 1) {
        return std::nullopt;
    }
    return inserted.rows.front().integer(0);
}

bool PostgresServiceDatabase::holdWrites(std::string_view table) {
    // Readers go on; a second writer waits for this unit of work to end.
    return run("LOCK TABLE " + std::string(table) + " IN EXCLUSIVE MODE").ok;
}

bool PostgresServiceDatabase::holdSchema() {
    // The key is the service's own; the lock ends with the unit of work.
    return run("SELECT pg_advisory_xact_lock(7274650101)").ok;
}

bool PostgresServiceDatabase::begin() {
    return run("BEGIN").ok;
}

bool PostgresServiceDatabase::commit() {
    return run("COMMIT").ok;
}

void PostgresServiceDatabase::rollback() {
    run("ROLLBACK");
}

}  // namespace tarvo::system
