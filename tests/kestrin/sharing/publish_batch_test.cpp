// The rows of one upload change file on a real published production: taken in flight, stamped
// alone when the service parsed the file, returned unsent once when a step failed; a change made
// while they were in flight goes with the next batch.

#include "kestrin/sharing/publish_batch.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace kestrin {
namespace {

class PublishBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString key = m_crew.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
        m_crew.publish();
        m_participant = getRecordForUUID<Participant>(production(), key);
        ASSERT_TRUE(m_participant);
        setPhone(QStringLiteral("555 0101"));
        m_participant->setEmailAddress(QStringLiteral("eero@example.org"));
        ASSERT_TRUE(m_participant->save());
    }

    Production& production() { return m_crew.production(); }
    tarvo::test::ProductionFile& file() { return m_crew.file(); }
    void setPhone(const QString& phone) {
        m_participant->setPhone(phone);
        ASSERT_TRUE(m_participant->save());
    }
    // The columns of the participant's rows, in log order.
    static QString columns(const std::vector<ChangeLogRow>& rows) {
        QStringList names;
        for (const ChangeLogRow& row : rows) {
            names << row.changeType + u':' + row.columnName;
        }
        return names.join(u',');
    }
    std::vector<ChangeLogRow> take(const QString& batch) {
        UnitOfWork unit(production());
        auto rows = takeRowsForBatch(production(), unit, batch);
        EXPECT_TRUE(rows);
        EXPECT_TRUE(unit.commit());
        return rows.value_or(std::vector<ChangeLogRow>());
    }
    qint64 rowsOf(const char* where) {
        return file().queryInteger(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog WHERE %1")
                                       .arg(where)
                                       .toUtf8()
                                       .constData());
    }

    tarvo::test::CrewFile m_crew;
    std::shared_ptr<Participant> m_participant;
};

TEST_F(PublishBatchTest, AChangeMadeAfterTheRowsWereTakenGoesInTheNextBatch) {
    const auto first = take(QStringLiteral("batch-1"));
    EXPECT_EQ(columns(first), QStringLiteral("U:Phone,U:EmailAddress"));
    setPhone(QStringLiteral("555 0202"));  // written into no file yet

    UnitOfWork unit(production());
    ASSERT_TRUE(stampBatch(production(), unit, QStringLiteral("batch-1"), 31));
    ASSERT_TRUE(unit.commit());

    EXPECT_EQ(rowsOf("ServerBatchID = 31 AND BatchUUID = 'batch-1'"), 2);
    EXPECT_EQ(rowsOf("ServerBatchID = 0 AND BatchUUID = '' AND ColumnName = 'Phone'"), 1);
    EXPECT_TRUE(production().changesForUpload());
    EXPECT_EQ(columns(take(QStringLiteral("batch-2"))), QStringLiteral("U:Phone"));

    UnitOfWork second(production());
    ASSERT_TRUE(stampBatch(production(), second, QStringLiteral("batch-2"), 32));
    ASSERT_TRUE(second.commit());
    EXPECT_FALSE(production().changesForUpload());
    EXPECT_EQ(rowsOf("ServerBatchID <= 0"), 0);
}

TEST_F(PublishBatchTest, AFailedBatchReturnsItsRowsUnsentExactlyOnce) {
    take(QStringLiteral("failed"));
    production().setChangesForUpload(false);
    setPhone(QStringLiteral("555 0303"));            // the same column, logged while in flight
    for (int attempt = 0; attempt < 2; ++attempt) {  // a second return changes nothing more
        UnitOfWork unit(production());
        ASSERT_TRUE(returnRowsUnsent(production(), unit, QStringLiteral("failed")));
        ASSERT_TRUE(unit.commit());
    }
    EXPECT_TRUE(production().changesForUpload());
    EXPECT_EQ(rowsOf("BatchUUID = 'failed'"), 0);
    // Each change once, in the order it was last logged.
    EXPECT_EQ(columns(take(QStringLiteral("next"))), QStringLiteral("U:EmailAddress,U:Phone"));
}

TEST_F(PublishBatchTest, AStampOrReturnThatFailsLeavesTheRowsInFlightAndTheFlagAsItWas) {
    struct Case {
        const char* name;
        bool stamp;
    };
    take(QStringLiteral("batch"));
    production().setChangesForUpload(true);
    file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblDataChangeLog "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const Case c : {Case{"stamp", true}, Case{"return", false}}) {
        SCOPED_TRACE(c.name);
        UnitOfWork unit(production());
        const bool written = c.stamp
                                 ? stampBatch(production(), unit, QStringLiteral("batch"), 5)
                                 : returnRowsUnsent(production(), unit, QStringLiteral("batch"));
        EXPECT_FALSE(written);
        EXPECT_FALSE(unit.commit());
        EXPECT_EQ(rowsOf("ServerBatchID = -1 AND BatchUUID = 'batch'"), 2);
        EXPECT_TRUE(production().changesForUpload());
    }
    file().execute("DROP TRIGGER refuse");
}

TEST_F(PublishBatchTest, ATakeWhoseUnitRollsBackLeavesEveryRowUnsent) {
    {
        UnitOfWork unit(production());
        ASSERT_TRUE(takeRowsForBatch(production(), unit, QStringLiteral("given-up")));
        unit.rollback();
    }
    EXPECT_EQ(rowsOf("ServerBatchID = 0 AND BatchUUID = ''"), 2);
    EXPECT_EQ(rowsOf("BatchUUID = 'given-up'"), 0);
}

// A job that ended with its process left its batch in flight; opening the file again returns it.
TEST_F(PublishBatchTest, RowsLeftInFlightReturnUnsentAndGoWithTheNextBatch) {
    take(QStringLiteral("abandoned"));
    production().setChangesForUpload(false);
    setPhone(QStringLiteral("555 0404"));  // logged again while in flight: the newer row stays

    ASSERT_TRUE(returnRowsLeftInFlight(production()));
    EXPECT_EQ(rowsOf("ServerBatchID <> 0 OR BatchUUID <> ''"), 0);
    EXPECT_TRUE(production().changesForUpload());
    EXPECT_EQ(columns(take(QStringLiteral("next"))), QStringLiteral("U:EmailAddress,U:Phone"));
}

}  // namespace
}  // namespace kestrin
