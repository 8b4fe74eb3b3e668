/*
 * Creates a production through newProductionFile() in a temporary folder and keeps it open for SQL
 * and for the code under test. The same options serve the creation and the marker held in m_inUse.
 * The SQL helpers work on the production's own connection and so need it open; close() ends that,
 * and the destructor calls it for a test that did not.
 */
#include "support/files/production_file.h"

#include "kestrin/core/statement.h"
#include "kestrin/schema/new_production_file.h"
#include "support/files/catalogue_files.h"

#include <gtest/gtest.h>

namespace tarvo::test {

ProductionFile::ProductionFile(const QString& title)
    : m_path(m_folder.filePath(QStringLiteral("test.tarvo"))) {
    kestrin::NewProductionOptions options;
    options.title = title;
    options.creator.tarvoSystemUserUUID = QString::fromLatin1(kOwnerUserUUID);
    options.creator.firstName = QStringLiteral("Aino");
    options.creator.lastName = QStringLiteral("Virtanen");
    m_production = newProductionFile(m_path, options, &m_error);
    EXPECT_TRUE(m_production) << m_error.toStdString();
    m_inUse.emplace(options);
}

ProductionFile::~ProductionFile() {
    EXPECT_EQ(close(), SQLITE_OK);
}

void ProductionFile::execute(const char* sql, const QStringList& values) {
    ASSERT_TRUE(m_production);
    kestrin::Statement statement(database(), sql);
    ASSERT_TRUE(statement.isPrepared())
        << sql << ": " << kestrin::sqliteMessage(database()).toStdString();
    bindTexts(statement, values);
    ASSERT_EQ(statement.step(), SQLITE_DONE) << sql;
}

QString ProductionFile::queryText(const char* sql, const QStringList& values) {
    kestrin::Statement statement(database(), sql);
    EXPECT_TRUE(statement.isPrepared()) << sql;
    bindTexts(statement, values);
    return statement.step() == SQLITE_ROW ? statement.columnText(0) : QString();
}

qint64 ProductionFile::queryInteger(const char* sql, const QStringList& values) {
    kestrin::Statement statement(database(), sql);
    EXPECT_TRUE(statement.isPrepared()) << sql;
    bindTexts(statement, values);
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : 0;
}

int ProductionFile::close() {
    // A successful close leaves a null pointer, so the destructor's call after a test's own
    // close() ends here.
    if (!m_production) {
        return SQLITE_OK;
    }
    const int result = m_production->closeDatabase();
    // A refused close, such as SQLITE_BUSY, keeps the production: isOpen() stays true and close()
    // can be tried again.
    if (result == SQLITE_OK) {
        m_production.reset();
    }
    return result;
}

}  // namespace tarvo::test
