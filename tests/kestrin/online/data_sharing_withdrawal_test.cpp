// The end of data sharing as one unit of work on a real published file: every sharing
// participant unshared, the change log emptied and the published date cleared together; a write
// that fails part-way leaves the file and the records in memory as they were.

#include "kestrin/online/data_sharing_withdrawal.h"

#include "kestrin/crew/participant_invitations.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Prepares a published file with two sharing participants and a logged change, then ends the
// sharing inside a unit of work. The tests compare the file through raw queries and the records
// through objects held since before the withdrawal, so a difference between the two shows up. The
// order of the setup matters: the statuses are written before the participants are retained, and
// the phone change is saved after publishing.
class DataSharingWithdrawalTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_first = m_crew.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
        m_second = m_crew.addParticipant(QStringLiteral("Sofia"), QStringLiteral("Koski"));
        file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = 3 WHERE ParticipantUUID IN "
            "(?, ?)",
            {m_first, m_second});
        ASSERT_TRUE(production().setPublishedDate(QStringLiteral("01/09/2020")));
        ASSERT_TRUE(production().save());
        ASSERT_TRUE(production().isPublished());
        // The column's own text is kept and later compared with the same query, so the tests need
        // not know how the file writes a date.
        m_publishedInFile = publishedInFile();
        ASSERT_FALSE(m_publishedInFile.isEmpty());

        // The window's records: the same objects the withdrawal finds in the cache.
        retainDataSharingParticipants(production(), m_sharing.list());
        ASSERT_EQ(m_sharing.size(), 2u);
        // A change waiting to be sent.
        m_sharing.front()->setPhone(QStringLiteral("555 0101"));
        ASSERT_TRUE(m_sharing.front()->save());
        // Makes sure that there is something in the log; otherwise finding it empty after the
        // withdrawal would prove nothing.
        ASSERT_GT(logRows(), 0);
    }

    tarvo::test::ProductionFile& file() { return m_crew.file(); }
    Production& production() { return m_crew.production(); }
    QString publishedInFile() {
        return file().queryText("SELECT IFNULL(PublishedDate, '') FROM tblProduction");
    }
    qint64 logRows() { return file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"); }
    // Leaves out the file's creator, so a status on that row does not count. Any status other than
    // 0 counts as sharing.
    qint64 sharingInFile() {
        return file().queryInteger(
            "SELECT COUNT(*) FROM tblParticipant WHERE DataSharingStatus <> 0 AND "
            "FileCreatorFlag = 0");
    }

    tarvo::test::CrewFile m_crew;
    QString m_first;
    QString m_second;
    QString m_publishedInFile;
    // Has to stay below m_crew: members are initialised in order of declaration and this one takes
    // its production from m_crew. They are destroyed in reverse, so the records are released while
    // the production still exists.
    RetainedRecords<Participant> m_sharing{production()};
};

TEST_F(DataSharingWithdrawalTest, EndsSharingOfEveryParticipantEmptiesTheLogAndUnpublishes) {
    UnitOfWork unit(production());
    // The call only does its writes within the unit; they become final with the commit after it.
    EXPECT_TRUE(endDataSharing(production(), unit));
    ASSERT_TRUE(unit.commit());

    EXPECT_EQ(sharingInFile(), 0);
    EXPECT_EQ(logRows(), 0);
    // Asks for a changed value and not an empty one, as a cleared date may still be stored as some
    // text. isPublished below tells whether it counts as unpublished.
    EXPECT_NE(publishedInFile(), m_publishedInFile);
    EXPECT_FALSE(production().isPublished());
    EXPECT_FALSE(production().isDirty());
    for (const auto& participant : m_sharing) {
        EXPECT_EQ(participant->dataSharingStatus(), 0);
    }
}

TEST_F(DataSharingWithdrawalTest, AWriteRefusedPartWayLeavesTheFileAndTheRecordsAsTheyWere) {
    struct Case {
        const char* name;
        const char* trigger;  // refuses one of the writes inside SQLite
    };
    // One trigger for each table the withdrawal writes to. The first fires only for Sofia, so
    // Eero's update can go through before the refusal and then has to be undone.
    const Case cases[] = {
        {"the second participant",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblParticipant WHEN NEW.FirstName = 'Sofia' "
         "AND NEW.DataSharingStatus = 0 BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        {"the change log",
         "CREATE TRIGGER refuse BEFORE DELETE ON tblDataChangeLog "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        {"the production row",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblProduction "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
    };
    // Taken once for all the cases: each starts from the state the one before it had to leave
    // untouched.
    const qint64 logBefore = logRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file().execute(c.trigger);
        {
            // The unit lives in its own block so that it is gone before the trigger is dropped and
            // the file is read.
            UnitOfWork unit(production());
            // The result is not looked at, because the commit is what must fail once a write
            // within the unit has been refused.
            endDataSharing(production(), unit);
            EXPECT_FALSE(unit.commit());
        }
        // The triggers share one name, so the next CREATE would fail if this one remained.
        file().execute("DROP TRIGGER refuse");

        EXPECT_EQ(sharingInFile(), 2);
        EXPECT_EQ(logRows(), logBefore);
        EXPECT_EQ(publishedInFile(), m_publishedInFile);
        EXPECT_EQ(production().publishedDate(), QStringLiteral("01/09/2020"));
        EXPECT_FALSE(production().isDirty());
        for (const auto& participant : m_sharing) {
            // Objects whose status was already set to 0 before the refusal must be back at 3, and
            // not dirty, or a later save could write a withdrawal that never took place.
            EXPECT_EQ(participant->dataSharingStatus(), 3);
            EXPECT_FALSE(participant->isDirty());
        }
    }
}

}  // namespace
}  // namespace kestrin
