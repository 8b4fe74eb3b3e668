// A small production file for tests: a new production made by the real creation path (a copy of
// the executable's template of it, template_production.h) in a temporary folder, with its owner
// participant (user "user-1", Aino Virtanen), closed and removed when the test ends. Rows a test
// needs are added with plain SQL through execute().

#pragma once

#include "kestrin/core/production.h"
#include "support/files/template_production.h"
#include "support/temp_folder.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tarvo::test {

class ProductionFile {
public:
    static constexpr char kOwnerUserUUID[] = "user-1";

    explicit ProductionFile(const QString& title = QStringLiteral("Test Production"));
    ~ProductionFile();
    ProductionFile(const ProductionFile&) = delete;
    ProductionFile& operator=(const ProductionFile&) = delete;

    bool isOpen() const { return m_production != nullptr; }
    kestrin::Production& production() { return *m_production; }
    sqlite3* database() const { return m_production->database(); }
    QString path() const { return m_path; }
    // The creation's error, when it failed.
    const QString& error() const { return m_error; }

    // Runs one statement with text values bound in order; fails the test when it does not finish.
    void execute(const char* sql, const QStringList& values = {});
    // The first column of the first row as text ("" without a row).
    QString queryText(const char* sql, const QStringList& values = {});
    qint64 queryInteger(const char* sql, const QStringList& values = {});
    // Closes the file; gives sqlite3_close's result (later calls give SQLITE_OK).
    int close();

private:
    TempFolder m_folder;
    QString m_path;
    QString m_error;
    std::unique_ptr<kestrin::Production> m_production;
    // While this file is open, another of the same title is a production of its own.
    std::optional<TemplateCopyInUse> m_inUse;
};

}  // namespace tarvo::test
