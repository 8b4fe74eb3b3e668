// An old script-supervisor project database for the conversion's tests, built with SQL: every
// table the conversion reads, with the columns it reads (integer unless named as text, real or
// blob; texts default to '' and may hold NULL), and no key constraint, so a test can give the
// project any rows an untrusted file may hold. Rows are added with insert(); the file is closed
// by close() or when the object goes.

#pragma once

#include <sqlite3.h>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tarvo::test {

class ProjectFile {
public:
    explicit ProjectFile(const QString& path);
    ~ProjectFile();
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    const QString& path() const { return m_path; }
    sqlite3* database() const { return m_database; }

    // Adds a row; the columns not named keep their defaults. A null QVariant stores NULL.
    void insert(const char* table, const QVariantMap& values);
    // Runs one statement (a DROP TABLE, a CREATE VIEW, many rows at once), failing the test when
    // it does not finish.
    void execute(const QString& sql);
    // Many rows in one transaction.
    void begin() { execute(QStringLiteral("BEGIN")); }
    void commit() { execute(QStringLiteral("COMMIT")); }
    void close();

private:
    QString m_path;
    sqlite3* m_database = nullptr;
};

// The first column of the first row of a query on a closed file, read-only, with text values
// bound in order; "<none>" without a row.
QString queryFileText(const QString& path, const char* sql, const QStringList& values = {});
// Every row's first column, joined by "," ("" without rows).
QString queryFileColumn(const QString& path, const char* sql, const QStringList& values = {});

// Overwrites the page type of the table's root page in the closed file, so SQLite's checks fail
// on it. Gives whether the page was found and changed.
bool damageTableRootPage(const QString& path, const char* table);

}  // namespace tarvo::test
