// The look at a production file's stored table texts: a flipped bit in a column name passes
// SQLite's checks but is damage, which neither the look nor the open repairs; files of every
// version, each with the layout of its own version, pass.

#include "kestrin/schema/stored_schema_check.h"

#include "kestrin/core/statement.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_file_access.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "schema_test_support.h"
#include "support/file_damage.h"
#include "support/file_hash.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <string>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::joinedLines;
using tarvo::test::scalar;
using tarvo::test::schemaFixture;

TEST(StoredSchemaCheck, AFlippedBitInAColumnNameIsDamageThatNothingRepairs) {
    const struct {
        const char* column;  // flipped in tblParticipant's stored text
        const char* stored;  // what the text names it now
        const char* value;   // the owner's value, kept under that name
        QString finding;     // among the mismatches
    } cases[] = {
        // A column of the created table, and one the verification adds.
        {"FirstName", "FirstNamd", "Aino",
         QStringLiteral("tblParticipant has no column FirstName")},
        {"FileCreatorFlag", "FileCreatorFlaf", "1",
         QStringLiteral("tblParticipant has an unknown column filecreatorflaf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        tarvo::test::ProductionFile production;
        ASSERT_TRUE(production.isOpen());
        production.close();
        const QString path = production.path();
        ASSERT_TRUE(tarvo::test::flipBitInStoredColumnName(path, "tblParticipant", c.column));
        {
            // SQLite's own checks see nothing wrong.
            tarvo::test::Connection db(path);
            EXPECT_EQ(scalar(db, "PRAGMA integrity_check"), QStringLiteral("ok"));
            EXPECT_TRUE(storedSchemaMismatches(db).contains(c.finding))
                << joinedLines(storedSchemaMismatches(db));
        }
        const QByteArray before = tarvo::test::fileHash(path);
        EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
                  DatabaseFileState::Damaged);
        QString error;
        EXPECT_EQ(openProductionFile(path, false, nullptr, &error), nullptr);
        EXPECT_TRUE(error.contains(QStringLiteral("is damaged"))) << error.toStdString();
        EXPECT_EQ(tarvo::test::fileHash(path), before);
        tarvo::test::Connection db(path);
        EXPECT_EQ(scalar(db, std::string("SELECT ") + c.stored + " FROM tblParticipant"),
                  QLatin1String(c.value));
    }
}

// Old files hold the layout of their version: the created tables, the columns of the steps they
// have run, none of the steps they have yet to run, and a table a later step rebuilds keeps its
// older columns. A newer file may hold columns this program doesn't know.
TEST(StoredSchemaCheck, FilesOfEveryVersionMatchTheLayoutOfTheirVersion) {
    tarvo::test::TempFolder folder;
    for (const qint64 version : {20, 76, 90}) {
        SCOPED_TRACE(version);
        tarvo::test::ProductionFile production;
        ASSERT_TRUE(production.isOpen());
        tarvo::test::makeVersion(production, version);
        EXPECT_TRUE(storedSchemaMismatches(production.database()).isEmpty())
            << joinedLines(storedSchemaMismatches(production.database()));
    }
    {
        // The same tables called current: tblScheduledActor lacks what its rebuild gives it.
        tarvo::test::Connection db(folder.filePath(QStringLiteral("v20-called-current")));
        tarvo::test::exec(db, schemaFixture("production_v20.sql"));
        tarvo::test::exec(db,
                          "UPDATE tblSetting SET SettingValue = '" +
                              std::to_string(SchedulingDatabaseTables::kCurrentDatabaseVersion) +
                              "' WHERE SettingKey = 'tarvoProductionDatabaseVersion'");
        EXPECT_TRUE(storedSchemaMismatches(db).contains(
            QStringLiteral("tblScheduledActor has no column HairMakeupActualTime")))
            << joinedLines(storedSchemaMismatches(db));
    }
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    EXPECT_TRUE(storedSchemaMismatches(production.database()).isEmpty())
        << joinedLines(storedSchemaMismatches(production.database()));
    production.execute(
        "UPDATE tblSetting SET SettingValue = '150' WHERE SettingKey = "
        "'tarvoProductionDatabaseVersion'");
    production.execute("ALTER TABLE tblScene ADD COLUMN ColumnOfALaterVersion integer");
    EXPECT_TRUE(storedSchemaMismatches(production.database()).isEmpty())
        << joinedLines(storedSchemaMismatches(production.database()));
}

// A file of an older version whose last column was taken out of its stored text (through
// writable_schema) lacks what the steps it has run gave it: it is damaged before the ladder could
// add the column again, and nothing writes to it.
TEST(StoredSchemaCheck, AnOlderFileMissingAColumnOfItsVersionIsDamagedBeforeAnyStep) {
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    tarvo::test::makeVersion(production, 90);
    const QString lastColumn = production.queryText(
        "SELECT name FROM pragma_table_info('tblStripBoardDayStrip') ORDER BY cid DESC LIMIT 1");
    ASSERT_EQ(lastColumn, QStringLiteral("AfterEndOfDayBannerFlag"));
    const QString stored =
        production.queryText("SELECT sql FROM sqlite_master WHERE name = 'tblStripBoardDayStrip'");
    const qsizetype cut = stored.lastIndexOf(QStringLiteral(", AfterEndOfDayBannerFlag"));
    ASSERT_GT(cut, 0);
    production.close();
    const QString path = production.path();
    {
        // On a plain connection: the program's own are defensive and refuse writable_schema.
        tarvo::test::Connection db(path);
        tarvo::test::exec(db, "PRAGMA writable_schema = ON");
        Statement cutText(db,
                          "UPDATE sqlite_master SET sql = ? WHERE name = 'tblStripBoardDayStrip'");
        cutText.bindText(1, stored.left(cut) + u')');
        ASSERT_EQ(cutText.step(), SQLITE_DONE);
    }
    {
        tarvo::test::Connection db(path);
        EXPECT_EQ(scalar(db, "PRAGMA integrity_check"), QStringLiteral("ok"));
        EXPECT_TRUE(storedSchemaMismatches(db).contains(
            QStringLiteral("tblStripBoardDayStrip has no column AfterEndOfDayBannerFlag")))
            << joinedLines(storedSchemaMismatches(db));
    }
    const QByteArray before = tarvo::test::fileHash(path);
    EXPECT_EQ(inspectProductionFile(path, {QStringLiteral("user-1")}).state,
              DatabaseFileState::Damaged);
    EXPECT_EQ(openProductionFile(path, false), nullptr);
    EXPECT_EQ(tarvo::test::fileHash(path), before);
}

}  // namespace
}  // namespace kestrin
