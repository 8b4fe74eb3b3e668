// Helpers of the master schema tests.

#include "master_test_support.h"

#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <gtest/gtest.h>
#include <QDir>

namespace tarvo::test::master {

MasterHome::MasterHome() {
    QDir(m_folder.path()).mkpath(QStringLiteral("Documents"));
    kestrin::UserDefaults::setPathOverride(m_folder.filePath(QStringLiteral("defaults.ini")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, documents());
}

MasterHome::~MasterHome() {
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents, QString());
    kestrin::UserDefaults::setPathOverride(QString());
}

QString MasterHome::documents() const {
    return m_folder.filePath(QStringLiteral("Documents"));
}

QString MasterHome::location() const {
    return kestrin::MasterData::masterDatabaseFileLocation();
}

std::unique_ptr<kestrin::MasterData> MasterHome::open() const {
    return kestrin::MasterData::open(kUser);
}

void MasterHome::openAndClose() const {
    auto masterData = open();
    ASSERT_TRUE(masterData);
    ASSERT_EQ(masterData->closeDatabase(), SQLITE_OK);
}

RawFile::RawFile(const QString& path) {
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_database), SQLITE_OK);
}

RawFile::~RawFile() {
    close();
}

int RawFile::close() {
    const int result = sqlite3_close(m_database);
    if (result == SQLITE_OK) {
        m_database = nullptr;
    }
    return result;
}

void exec(sqlite3* database, const std::string& sql) {
    char* message = nullptr;
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
}

QString scalar(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database);
        return value;
    }
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return value;
}

qint64 count(sqlite3* database, const std::string& sql) {
    return scalar(database, sql).toLongLong();
}

QString setting(sqlite3* database, const char* key) {
    return scalar(database, std::string("SELECT SettingValue FROM tblMasterSetting WHERE "
                                        "DeletedFlag=0 AND SettingKey='") +
                                key + "'");
}

QStringList tableNames(sqlite3* database) {
    QStringList names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                       "'sqlite_%' ORDER BY name",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        names << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return names;
}

QStringList columnNames(sqlite3* database, const QString& table) {
    QStringList names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT name FROM pragma_table_info(?)", -1, &statement, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        names << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return names;
}

std::map<QString, qint64> rowCounts(sqlite3* database) {
    std::map<QString, qint64> counts;
    for (const QString& table : tableNames(database)) {
        counts[table] = count(database, "SELECT COUNT(*) FROM " + table.toStdString());
    }
    return counts;
}

}  // namespace tarvo::test::master
