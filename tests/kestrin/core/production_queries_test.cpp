// The production's derived values on a real new file: the default unit, the script supervisor
// line and the scene statistics of an episode.

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class ProductionQueriesTest : public ::testing::Test {
protected:
    // The creator's name given here is the one the supervisor line is expected to show. The ASSERT
    // leaves SetUp when no file was made, so the null pointer is not used for the tables.
    void SetUp() override {
        NewProductionOptions options;
        options.title = QStringLiteral("Queries");
        options.creator.tarvoSystemUserUUID = QStringLiteral("user-1");
        options.creator.firstName = QStringLiteral("Aino");
        options.creator.lastName = QStringLiteral("Virtanen");
        QString error;
        m_production =
            createNewProductionFile(m_folder.filePath(QStringLiteral("q.tarvo")), options, &error);
        ASSERT_TRUE(m_production) << error.toStdString();
        SchedulingDatabaseTables::createInitialOskelarTables(m_production->database());
    }
    // GoogleTest calls this also after SetUp has failed, when there may be no production to close.
    void TearDown() override {
        if (m_production) {
            EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
        }
    }
    // Runs one statement that returns no rows: a SELECT that finds something would stop at
    // SQLITE_ROW and fail the last check. SQLite numbers its parameters from 1, hence i + 1.
    void execute(const char* sql, const QStringList& values = {}) {
        Statement statement(m_production->database(), sql);
        ASSERT_TRUE(statement.isPrepared()) << sql;
        for (int i = 0; i < values.size(); ++i) {
            statement.bindText(i + 1, values[i]);
        }
        ASSERT_EQ(statement.step(), SQLITE_DONE) << sql;
    }

    // Members are destroyed in reverse order, so the production goes before the folder that holds
    // its file.
    tarvo::test::TempFolder m_folder;
    std::unique_ptr<Production> m_production;
};

TEST_F(ProductionQueriesTest, DefaultUnitWithoutRolesIsTheMainUnit) {
    const QString mainUnit = mainUnitUUID(*m_production);
    // Two empty strings would also be equal, so the comparison proves something only once a main
    // unit is known to exist.
    ASSERT_FALSE(mainUnit.isEmpty());
    EXPECT_EQ(m_production->defaultUnitForCurrentUser(), mainUnit);
}

TEST_F(ProductionQueriesTest, SupervisorLineWithoutPhoneAndEmail) {
    RecordList<Participant> participants;
    retainRecordsAll(*m_production, participants);
    ASSERT_FALSE(participants.empty());
    m_production->setCurrentUser(participants.front());
    EXPECT_EQ(m_production->scriptSupervisorInfo(), QStringLiteral(" * Aino Virtanen"));
    // The records are released while the database is still open, as TearDown closes it afterwards.
    releaseRecords(*m_production, participants, false);
}

TEST_F(ProductionQueriesTest, StatisticsCountIncludedScenesChangesAndCredits) {
    // This row links the episode to its data: scenes and changes name just the revision 'rev',
    // while the statistics are asked for by the episode 'ep'.
    execute("INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES ('rev', 'ep')");
    const char* scene =
        "INSERT INTO tblScene (SceneUUID, SceneNumber, CurrentVersionFlag, SortOrder, "
        "IncludedFlag, PlaceholderSceneFlag, ScriptRevisionUUID, ScriptedEighths, "
        "EstimatedRunningTime) VALUES (?, ?, 1, ?, ?, ?, 'rev', ?, ?)";
    // The values are id, number, sort order, included, placeholder, eighths and seconds. Only s1
    // and s2 count: 12 + 4 = 16 eighths and 60 + 30 = 90 seconds. The 99 seconds of the other two
    // would show at once in the total.
    execute(scene, {"s1", "1", "1", "1", "0", "12", "60"});
    execute(scene, {"s2", "2", "2", "1", "0", "4", "30"});
    execute(scene, {"s3", "3", "3", "0", "0", "8", "99"});  // omitted
    execute(scene, {"s4", "4", "4", "1", "1", "8", "99"});  // placeholder
    execute(
        "INSERT INTO tblSceneCredited (SceneCreditedUUID, SceneUUID, StripBoardDayUUID, "
        "EighthsCredited, SecondsCredited, FullyCreditedThisDay) VALUES ('c1', 's1', 'day', "
        "12, 45, 1)");
    const char* change =
        "INSERT INTO tblEighthsChanged (EighthsChangedUUID, StripBoardDayUUID, ChangeType, "
        "Eighths, ScriptRevisionUUID) VALUES (?, ?, ?, ?, 'rev')";
    execute(change, {"e1", "", "1", "5"});
    execute(change, {"e2", "", "4", "2"});
    execute(change, {"e3", "day", "2", "3"});

    // Fills the totals that statistics() hands out, so it has to run after the rows are in and
    // before they are read.
    m_production->calcStatisticsForEpisodeUUID(QStringLiteral("ep"));
    const CurrentScenesStatistics& totals = m_production->statistics();
    EXPECT_EQ(totals.totalScenes, 2);
    EXPECT_EQ(totals.totalEighths, 16);
    EXPECT_EQ(totals.estimatedTime, 90);
    EXPECT_FLOAT_EQ(totals.creditedScenes, 1.0f);
    EXPECT_EQ(totals.creditedEighths, 12);
    EXPECT_EQ(totals.actualTime, 45);
    // The fully credited s1 goes in with its credited 45 seconds and not with its estimate of 60,
    // and s2 with its estimate of 30, which makes 75.
    EXPECT_EQ(totals.totalRemainingEstimatedTime, 45 + 30);
    EXPECT_EQ(totals.totalScriptedScenes, 1);
    EXPECT_EQ(totals.totalScriptedEighths, 3);
    EXPECT_EQ(totals.totalCutScenes, 1);
    EXPECT_EQ(totals.totalCutEighths, 3);
}

}  // namespace
}  // namespace kestrin
