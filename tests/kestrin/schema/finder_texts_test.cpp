// Every constant finder text of the data framework prepares against the files this program makes:
// a misspelt table or column fails here instead of showing an empty window.

#include "kestrin/core/finder_text.h"
#include "kestrin/core/statement.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "master_test_support.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// The texts of `finders` that SQLite refuses on the file of their kind, with its words.
QStringList textsThatFailToPrepare(sqlite3* production, sqlite3* master,
                                   const std::vector<const FinderText*>& finders) {
    QStringList failures;
    for (const FinderText* finder : finders) {
        sqlite3* database = finder->database() == DatabaseKind::Master ? master : production;
        Statement statement;
        if (!statement.prepare(database, finder->sql())) {
            failures << QStringLiteral("%1\n    %2")
                            .arg(QString::fromUtf8(finder->sql()), sqliteMessage(database));
        }
    }
    return failures;
}

class FinderTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_production.isOpen());
        // The continuity tables are part of a production's schema, made on demand.
        SchedulingDatabaseTables::createInitialOskelarTables(m_production.database());
        m_master = m_home.open();
        ASSERT_TRUE(m_master);
    }
    void TearDown() override {
        if (m_master) {
            EXPECT_EQ(m_master->closeDatabase(), SQLITE_OK);
        }
    }

    tarvo::test::ProductionFile m_production;
    tarvo::test::master::MasterHome m_home;
    std::unique_ptr<MasterData> m_master;
};

TEST_F(FinderTextsTest, EveryFinderTextPreparesOnANewFile) {
    ASSERT_FALSE(FinderText::all().empty());
    const QStringList failures =
        textsThatFailToPrepare(m_production.database(), m_master->database(), FinderText::all());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(FinderTextsTest, AMisspeltColumnIsFound) {
    const FinderText misspelt("SELECT SceneUUID FROM tblScene WHERE SceneNumbr = ?");
    const FinderText wrongFile("SELECT SceneUUID FROM tblScene", DatabaseKind::Master);
    const QStringList failures = textsThatFailToPrepare(
        m_production.database(), m_master->database(), {&misspelt, &wrongFile});
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("SceneNumbr")));
    EXPECT_TRUE(failures[1].contains(QStringLiteral("no such table")));
}

}  // namespace
}  // namespace kestrin
