#include "tarvo-system/sqlite_service_database.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "kestrin/core/statement.h"
#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// Bytes go as a blob; every other value as kestrin binds it.
void bindServiceValues(kestrin::Statement& statement, const QList<QVariant>& values) {
    QList<QVariant> others = values;
    for (QVariant& value : others) {
        if (value.typeId() == QMetaType::QByteArray) {
            value = QVariant();
        }
    }
    kestrin::bindValues(statement, others);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values[i].typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = values[i].toByteArray();
            sqlite3_bind_blob64(statement.handle(), static_cast<int>(i + 1), bytes.constData(),
                                static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        }
    }
}

}  // namespace

SqliteServiceDatabase::SqliteServiceDatabase(const QString& path) {
    const QFileInfo info(path);
    if (!makeOwnerOnlyFolders(info.absolutePath())) {
        qCWarning(lcTarvoSystem) << "Error: cannot create the service's data folder";
        return;
    }
    if (!makeOwnerOnlyFile(info.absoluteFilePath())) {
        qCWarning(lcTarvoSystem) << "Error: cannot create the service's database file";
        return;
    }
    QString error;
    if (!m_connection.open(info.absoluteFilePath(), kestrin::Connection::Mode::ReadWriteCreate,
                           &error)) {
        qCWarning(lcTarvoSystem, "Error: %s", qUtf8Printable(error));
    }
}

ServiceResult SqliteServiceDatabase::run(std::string_view sql, const QList<QVariant>& values) {
    ServiceResult result;
    if (!isOpen()) {
        return result;
    }
    kestrin::Statement statement(m_connection.handle(), sql);
    bindServiceValues(statement, values);
    int step = statement.step();
    while (step == SQLITE_ROW) {
        QList<QVariant> row;
        const int columns = sqlite3_column_count(statement.handle());
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement.handle(), c)) {
                case SQLITE_NULL:
                    row.append(QVariant());
                    break;
                case SQLITE_INTEGER:
                    row.append(statement.columnInteger(c));
                    break;
                case SQLITE_BLOB:
                    row.append(statement.columnBlob(c));
                    break;
                default:
                    row.append(statement.columnText(c));
                    break;
            }
        }
        result.rows.append(ServiceRow(std::move(row)));
        step = statement.step();
    }
    if (step != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return result;
    }
    result.ok = true;
    result.changedRows = sqlite3_changes(m_connection.handle());
    return result;
}

std::optional<qint64> SqliteServiceDatabase::insertNumbered(std::string_view sql,
                                                            const QList<QVariant>& values,
                                                            std::string_view) {
    if (!run(sql, values).ok) {
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(m_connection.handle());
}

bool SqliteServiceDatabase::holdSchema() {
    // BEGIN IMMEDIATE took the file's write lock.
    return true;
}

bool SqliteServiceDatabase::begin() {
    return run("BEGIN IMMEDIATE").ok;
}

bool SqliteServiceDatabase::commit() {
    return run("COMMIT").ok;
}

void SqliteServiceDatabase::rollback() {
    run("ROLLBACK");
}

}  // namespace tarvo::system
