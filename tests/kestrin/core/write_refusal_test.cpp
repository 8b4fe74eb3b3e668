// A connection refusing writes while another connection of its file holds a write transaction, as
// an import's job does: every write fails at once, never waiting for the other's lock, the record
// is put back as the file holds it, nothing is logged, and reads go on; once the refusal goes the
// same save is kept.

#include "kestrin/core/write_refusal.h"

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/busy_waits.h"
#include "support/log_capture.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class WriteRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables({&tables::tblProduction, &tables::tblSample});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        ASSERT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
        m_sample = std::make_shared<Sample>();
        m_sample->setSampleKey(QStringLiteral("A"));
        m_sample->setSampleValue(QStringLiteral("one"));
        ASSERT_TRUE(m_sample->insertIntoDatabase(*m_production, true));
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    QString stored() { return m_file.queryText("SELECT SampleValue FROM tblSample"); }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
    SamplePtr m_sample;
};

TEST_F(WriteRefusalTest, WhileAnotherConnectionWritesEveryWriteIsRefusedAtOnce) {
    sqlite3* job = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.path().toUtf8().constData(), &job), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(job, "BEGIN IMMEDIATE; UPDATE tblProduction SET Title = 'job'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        const tarvo::test::BusyWaits busyWaits(m_file.handle());
        tarvo::test::LogCapture log;
        const WriteRefusal refusal(m_file.handle());
        EXPECT_TRUE(WriteRefusal::isRefusing(m_file.handle()));
        m_sample->setSampleValue(QStringLiteral("changed"));
        {
            UnitOfWork work(*m_production);
            EXPECT_FALSE(work.save(m_sample));
            EXPECT_FALSE(work.commit());
        }
        EXPECT_EQ(m_sample->sampleValue(), QStringLiteral("one"));
        EXPECT_FALSE(m_sample->isDirty());
        // A write of its own, outside a unit, is refused too, and puts the record back as well.
        m_sample->setSampleValue(QStringLiteral("alone"));
        EXPECT_FALSE(m_sample->save());
        EXPECT_EQ(m_sample->sampleValue(), QStringLiteral("one"));
        EXPECT_FALSE(m_sample->isDirty());
        EXPECT_EQ(stored(), QStringLiteral("one"));
        EXPECT_EQ(busyWaits.count(), 0);
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(WriteRefusal::isRefusing(m_file.handle()));
    ASSERT_EQ(sqlite3_exec(job, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(job);

    m_sample->setSampleValue(QStringLiteral("changed"));
    UnitOfWork work(*m_production);
    EXPECT_TRUE(work.save(m_sample));
    EXPECT_TRUE(work.commit());
    EXPECT_EQ(stored(), QStringLiteral("changed"));
}

TEST_F(WriteRefusalTest, AConnectionThatRefusedWritesBeforeKeepsRefusingThem) {
    m_file.execute(QStringLiteral("PRAGMA query_only = ON"));
    {
        const WriteRefusal refusal(m_file.handle());
        { const WriteRefusal inner(m_file.handle()); }
        EXPECT_TRUE(WriteRefusal::isRefusing(m_file.handle()));
    }
    EXPECT_TRUE(WriteRefusal::isRefusing(m_file.handle()));
    m_sample->setSampleValue(QStringLiteral("changed"));
    EXPECT_FALSE(m_sample->save());
    EXPECT_EQ(stored(), QStringLiteral("one"));
    EXPECT_FALSE(WriteRefusal::isRefusing(nullptr));
}

}  // namespace
}  // namespace kestrin
