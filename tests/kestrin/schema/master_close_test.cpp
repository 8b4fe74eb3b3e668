// Closing the master file after every master record class has inserted, loaded and retained a row:
// every statement is finalized, so SQLite closes the connection, and a second close does nothing.

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/schema/catalogue.h"
#include "master_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo::test::master;

TEST(MasterCloseTest, ClosesAfterOneInsertAndOneLoadPerClass) {
    MasterHome home;
    auto masterData = home.open();
    ASSERT_TRUE(masterData);
    // One transaction keeps the test quick; the statements stay prepared in their slots.
    ASSERT_EQ(kestrin::executeStatement(masterData->database(), "BEGIN"), SQLITE_DONE);
    int classes = 0;
    std::vector<kestrin::RecordPtr> held;
    for (const kestrin::TableDef* table :
         kestrin::catalogue::tablesOf(kestrin::DatabaseKind::Master)) {
        if (!table->hasRecordClass() || table->creation == kestrin::TableCreation::Never) {
            continue;
        }
        kestrin::RecordPtr record = table->create();
        EXPECT_TRUE(record->insertIntoDatabase(*masterData, true));
        EXPECT_FALSE(record->isDirty()) << table->name;
        kestrin::RecordPtr loaded = table->create();
        EXPECT_TRUE(loaded->loadFromPrimaryKey(record->key(), *masterData)) << table->name;
        EXPECT_TRUE(loaded->deleteFromDatabaseWithGroupUUID(QString()));
        held.push_back(loaded);
        ++classes;
    }
    EXPECT_EQ(classes, 52);  // every class but MasterCountry, which has no table
    ASSERT_EQ(kestrin::executeStatement(masterData->database(), "COMMIT"), SQLITE_DONE);
    EXPECT_EQ(masterData->closeDatabase(), SQLITE_OK);
    EXPECT_EQ(masterData->database(), nullptr);
    EXPECT_EQ(masterData->closeDatabase(), SQLITE_OK);
}

}  // namespace
