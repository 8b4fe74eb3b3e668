// The writes of a first publish on a real unpublished production: published from the given day
// with its soft-deleted rows purged, or, when a write is refused part-way, nothing changed.

#include "kestrin/sharing/first_publish.h"

#include "support/files/crew_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Publishes a crew file's production inside a UnitOfWork, then reads the file with plain SQL to
// see what was stored. SetUp leaves one live participant and two soft-deleted rows in different
// tables, so a purge can be refused on one table while the other has nothing against it.
// prepareFirstPublish makes its changes within the unit, and commit decides whether they stay.
class FirstPublishTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_kept = m_crew.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
        const QString gone =
            m_crew.addParticipant(QStringLiteral("Sofia"), QStringLiteral("Koski"));
        m_crew.markDeleted("tblParticipant", "ParticipantUUID", gone);
        file().execute(
            "INSERT INTO tblNoteColorCode (NoteColorCodeUUID, Title, DeletedFlag) VALUES "
            "('colour', 'Old', "
            "1)");
        ASSERT_FALSE(production().isPublished());
    }
    Production& production() { return m_crew.production(); }
    tarvo::test::ProductionFile& file() { return m_crew.file(); }
    qint64 softDeleted() {
        return file().queryInteger(
            "SELECT (SELECT COUNT(*) FROM tblParticipant WHERE DeletedFlag = 1) + (SELECT COUNT(*) "
            "FROM tblNoteColorCode WHERE DeletedFlag = 1)");
    }

    tarvo::test::CrewFile m_crew;
    QString m_kept;
};

TEST_F(FirstPublishTest, PublishesFromTheDayAndPurgesSoftDeletedRows) {
    UnitOfWork unit(production());
    ASSERT_TRUE(prepareFirstPublish(production(), unit, QStringLiteral("03/15/2026")));
    ASSERT_TRUE(unit.commit());

    EXPECT_EQ(softDeleted(), 0);
    EXPECT_EQ(file().queryInteger("SELECT COUNT(*) FROM tblParticipant WHERE ParticipantUUID = ?",
                                  {m_kept}),
              1);
    // The day is given month first and stored year first at midnight, while the object in memory
    // still answers with the text it was given.
    EXPECT_EQ(file().queryText("SELECT PublishedDate FROM tblProduction"),
              QStringLiteral("2026-03-15 00:00:00"));
    EXPECT_EQ(production().publishedDate(), QStringLiteral("03/15/2026"));
}

TEST_F(FirstPublishTest, APurgeRefusedPartWayLeavesTheProductionUnpublishedAndItsRows) {
    file().execute(
        "CREATE TRIGGER refuse BEFORE DELETE ON tblNoteColorCode "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        UnitOfWork unit(production());
        EXPECT_FALSE(prepareFirstPublish(production(), unit, QStringLiteral("03/15/2026")));
        EXPECT_FALSE(unit.commit());
    }
    // Two is the full count from SetUp: the participant is still there as well, though the trigger
    // guards only the colour table. The unit has ended with its block by now, so these reads see
    // the file as the failed publish left it.
    EXPECT_EQ(softDeleted(), 2);
    EXPECT_EQ(file().queryText("SELECT PublishedDate FROM tblProduction"),
              QStringLiteral("0001-01-01 00:00:00"));
    EXPECT_FALSE(production().isPublished());
    EXPECT_FALSE(production().isDirty());
}

}  // namespace
}  // namespace kestrin
