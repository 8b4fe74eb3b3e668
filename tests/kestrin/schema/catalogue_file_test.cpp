// Every record class against a real new file: the file's columns (PRAGMA table_info) and indexes
// (PRAGMA index_list) are the catalogue's, the columns in file order, and one insert and one load
// per class leave nothing open, so the connection closes with SQLITE_OK.

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_setup.h"
#include "schema_test_support.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using kestrin::DatabaseKind;
using kestrin::TableCreation;
using kestrin::TableDef;

class CatalogueFileTest : public testing::Test {
protected:
    void SetUp() override {
        path = folder.filePath(QStringLiteral("catalogue.tarvo"));
        kestrin::NewProductionOptions options;
        options.title = QStringLiteral("catalogue");
        auto production = kestrin::createNewProductionFile(path, options);
        ASSERT_TRUE(production);
        kestrin::SchedulingDatabaseTables::createInitialOskelarTables(production->database());
        ASSERT_EQ(production->closeDatabase(), SQLITE_OK);
    }

    tarvo::test::TempFolder folder;
    QString path;
};

TEST_F(CatalogueFileTest, EveryClassColumnListMatchesTheFile) {
    tarvo::test::Connection db(path);
    int checked = 0;
    for (const TableDef* table : kestrin::catalogue::tablesOf(DatabaseKind::Production)) {
        const QStringList fileColumns =
            tarvo::test::columnNames(db, QString::fromLatin1(table->name));
        ASSERT_FALSE(fileColumns.isEmpty()) << table->name;
        QStringList declared;
        for (const kestrin::ColumnDef& column : table->fileColumns) {
            if (column.origin != kestrin::ColumnOrigin::ClassOnly) {
                declared << QString::fromLatin1(column.name);
            }
        }
        EXPECT_EQ(fileColumns, declared) << table->name;
        for (const kestrin::ClassColumn& column : table->classColumns) {
            if (column.inFile) {
                EXPECT_TRUE(fileColumns.contains(QLatin1String(column.name)))
                    << table->name << "." << column.name;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

// Each table's indexes (PRAGMA index_list) are the ones the catalogue declares with it, those of
// the upgrade steps among them; all but idxScheduledActor, which the rebuild of its table in the
// ladder drops from every file past it.
TEST_F(CatalogueFileTest, EveryTablesIndexesAreTheCataloguesIndexes) {
    tarvo::test::Connection db(path);
    int byUpgrade = 0;
    for (const TableDef* table : kestrin::catalogue::tablesOf(DatabaseKind::Production)) {
        QStringList declared;
        for (const kestrin::IndexDef& index : table->indexes) {
            if (std::string_view(index.name) != "idxScheduledActor") {
                declared << QString::fromLatin1(index.name);
            }
            byUpgrade += index.upgradeStep > 0 ? 1 : 0;
        }
        declared.sort();
        EXPECT_EQ(tarvo::test::indexNamesOfTable(db, QString::fromLatin1(table->name)), declared)
            << table->name;
    }
    EXPECT_GT(byUpgrade, 0);
}

TEST_F(CatalogueFileTest, OneInsertAndOneLoadPerClassThenTheFileCloses) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    auto production = kestrin::Production::openWithDatabase(database);
    kestrin::setupProductionForUse(*production);
    for (const TableDef* table : kestrin::catalogue::tablesOf(DatabaseKind::Production)) {
        if (!table->hasRecordClass() || !table->create) {
            continue;
        }
        kestrin::RecordPtr record = table->create();
        if (!record) {
            continue;
        }
        EXPECT_TRUE(record->insertIntoDatabase(*production, true));
        EXPECT_FALSE(record->isDirty()) << table->name;
        kestrin::RecordPtr loaded = table->create();
        EXPECT_TRUE(loaded->loadFromPrimaryKey(record->key(), *production)) << table->name;
    }
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

}  // namespace
