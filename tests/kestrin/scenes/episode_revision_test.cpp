// Episodes and script revisions on a real file: their orders, the proposed episode number, the
// uniqueness and delete tests, and the first, latest and unimported revisions of an episode.

#include "kestrin/scenes/episode_repository.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/strips/scene_ordering.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks how episodes and script revisions are ordered, looked up and judged. The ordering test
// works on records built in memory, while the others use a production file that already holds one
// episode. Their rows are inserted through helpers or plain SQL, and episodes needed as held
// records are also retained by the fixture, which releases them at the end. Links run from episode
// to revision to scene, and from there to shots or strips, so a test builds as much of that chain
// as its question needs.
EpisodePtr episodeNumbered(const char* number, qint64 sortOrder = 0) {
    auto episode = std::make_shared<Episode>();
    episode->setEpisodeNumber(QString::fromLatin1(number));
    episode->setSortOrder(sortOrder);
    return episode;
}

TEST(EpisodeOrdering, ByNumberValueAndBySortOrder) {
    // "2B" sorts by its 2 and "Pilot", without a number, comes first. Sorting as text would give
    // "10", "2B", "9", "Pilot" instead.
    RecordList<Episode> episodes{episodeNumbered("10"), episodeNumbered("9"), episodeNumbered("2B"),
                                 episodeNumbered("Pilot")};
    sortWithComparison(episodes, sortByEpisodeNumber);
    QStringList numbers;
    for (const auto& episode : episodes) {
        numbers << episode->episodeNumber();
    }
    EXPECT_EQ(numbers, (QStringList{"Pilot", "2B", "9", "10"}));
    const auto a = episodeNumbered("1", 3);
    const auto b = episodeNumbered("2", 3);
    // Equal sort orders give 1 in both directions, so this comparison does not report a tie,
    // unlike the comparison by number below, which gives 0 for names that differ just in case.
    EXPECT_EQ(sortEpisodesBySortOrder(*a, *b), 1);
    EXPECT_EQ(sortEpisodesBySortOrder(*b, *a), 1);
    EXPECT_EQ(sortByEpisodeNumber(*episodeNumbered("pilot"), *episodeNumbered("PILOT")), 0);
}

// Owns the file and the episodes a test holds. The list is declared after the file, so it is
// destroyed first.
class EpisodeRevisionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(file.isOpen()); }

    // Inserts the row and then retains its record, so the episode stays held until TearDown.
    void keepEpisode(const char* key, const char* number) {
        tarvo::test::insertEpisode(file, key, number, 1);
        kept.push_back(retainRecordForUUID<Episode>(file.production(), key));
    }

    // Runs before the members are destroyed, while the production that the records belong to still
    // exists.
    void TearDown() override { releaseRecords(file.production(), kept, false); }

    tarvo::test::ProductionFile file;
    RecordList<Episode> kept;
};

TEST_F(EpisodeRevisionTest, NewNumberCountAndUniqueness) {
    // A new production keeps its first episode, numbered 101.
    EXPECT_EQ(newEpisodeNumber(file.production()), QStringLiteral("102"));
    keepEpisode("seven", "7");
    keepEpisode("letter", "A");
    keepEpisode("twelve", "12");
    // The proposal is one more than the largest number, 101, and is not derived from the count of
    // four; 7, "A" and 12 do not move it.
    EXPECT_EQ(newEpisodeNumber(file.production()), QStringLiteral("102"));
    EXPECT_EQ(totalEpisodes(file.production()), 4);
    // The comparison is case-sensitive. The last argument exempts one episode, so "letter" may
    // keep its own "A" while "x", which matches no episode, exempts nothing.
    EXPECT_FALSE(episodeNumberExistsExceptForEpisodeUUID(file.production(), "a", "x"));
    EXPECT_TRUE(episodeNumberExistsExceptForEpisodeUUID(file.production(), "A", "x"));
    EXPECT_FALSE(episodeNumberExistsExceptForEpisodeUUID(file.production(), "A", "letter"));
}

TEST_F(EpisodeRevisionTest, AnEpisodeWithAShotSceneOrTheOnlyOneCannotBeDeleted) {
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    // The new production's own episode is the sole one in the cache, and being the last one is
    // enough to block its delete.
    const QString first = file.production().cache(Episode::tableDef()).records().front()->key();
    EXPECT_FALSE(episodeCanBeDeleted(file.production(), first));
    keepEpisode("second", "2");
    EXPECT_TRUE(episodeCanBeDeleted(file.production(), "second"));
    tarvo::test::insertScriptRevision(file, "rev", "second", 1);
    tarvo::test::insertScene(file, tarvo::test::SceneRow("scene", "rev", "1"));
    file.execute(
        "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID) VALUES ('link', "
        "'shot', 'scene')");
    // The link row alone blocks the delete, reached through revision and scene; the test inserts
    // no row for the shot itself.
    EXPECT_FALSE(episodeCanBeDeleted(file.production(), "second"));
}

// Episodes whose scenes a character plays on a board's days: each live link of the path counts,
// the strip row itself does not, and the episodes come by SortOrder, each once.
TEST_F(EpisodeRevisionTest, EpisodesOfACharacterOnAStripBoard) {
    // The episode numbers run opposite to the sort orders set below: "early" has number 3 but
    // order 5, "late" has number 2 but order 9. Sorting by number would thus show.
    keepEpisode("late", "2");
    keepEpisode("early", "3");
    file.execute("UPDATE tblEpisode SET SortOrder = 9 WHERE EpisodeUUID = 'late'");
    file.execute("UPDATE tblEpisode SET SortOrder = 5 WHERE EpisodeUUID = 'early'");
    // Builds one whole path from an episode to the character "ann" on a day. The row keys derive
    // from the strip name, as "a" gives "a-rev" and "a-scene", so each call needs a new name.
    const auto stripOfScene = [this](const QString& strip, const QString& episode,
                                     const char* day) {
        const QString revision = strip + QStringLiteral("-rev");
        const QString scene = strip + QStringLiteral("-scene");
        tarvo::test::insertScriptRevision(file, revision, episode, 1);
        tarvo::test::insertScene(file, tarvo::test::SceneRow(scene, revision, "1"));
        tarvo::test::insertStripWithScenes(file, strip, {scene});
        file.execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID) VALUES (?, ?, ?)",
            {strip + QStringLiteral("-placed"), QString::fromLatin1(day), strip});
        file.execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
            "(?, ?, 'ann')",
            {strip + QStringLiteral("-ann"), strip});
    };
    file.execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID) VALUES ('d1', 'board'), "
        "('d2', 'board'), ('elsewhere', 'other')");
    // Strip a leads to "late", and b and c both lead to "early", which must still appear once.
    // Strip d lies on another board's day and must not count.
    stripOfScene("a", "late", "d1");
    stripOfScene("b", "early", "d2");
    stripOfScene("c", "early", "d1");
    stripOfScene("d", "ep", "elsewhere");
    // The strip row is not tested; the strip character is.
    file.execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = 'a'");
    const auto episodesOfAnn = [this] {
        RecordList<Episode> found;
        retainEpisodesForCharacterUUIDForStripBoardUUID(file.production(), found, "ann", "board");
        QStringList keys;
        for (const auto& episode : found) {
            keys << episode->key();
        }
        // Each call retains what it finds, so it is released again before the next case runs.
        releaseRecords(file.production(), found, false);
        return keys;
    };
    EXPECT_EQ(episodesOfAnn(), (QStringList{"early", "late"}));

    struct Case {
        const char* sql;
        QStringList episodes;
    };
    // The cases build on each other in this order, since no delete is undone. The first cuts strip
    // a and with it "late"; the second cuts b, but c still leads to "early"; the third removes the
    // day of c, and nothing is left.
    const Case cases[] = {
        {"UPDATE tblStripCharacter SET DeletedFlag = 1 WHERE StripUUID = 'a'", {"early"}},
        {"UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripUUID = 'b'", {"early"}},
        {"UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = 'd1'", {}},
    };
    for (const Case& test : cases) {
        file.execute(test.sql);
        EXPECT_EQ(episodesOfAnn(), test.episodes) << test.sql;
    }
}

TEST_F(EpisodeRevisionTest, FirstLatestAndUnimportedRevisions) {
    tarvo::test::insertScriptRevision(file, "one", "ep", 1);
    // The false marks this revision as not imported, as the lookups below show.
    tarvo::test::insertScriptRevision(file, "three", "ep", 3, false);
    tarvo::test::insertScriptRevision(file, "two", "ep", 2);
    tarvo::test::insertScriptRevision(file, "gone", "ep", 4);
    file.execute("UPDATE tblScriptRevision SET DeletedFlag = 1 WHERE ScriptRevisionUUID = 'gone'");
    Production& production = file.production();
    // Revision 4 is deleted and revision 3 not imported, so the latest is 2, for the episode and
    // for the whole production.
    EXPECT_EQ(latestScriptRevisionForEpisodeUUID(production, "ep")->key(), QStringLiteral("two"));
    EXPECT_EQ(latestScriptRevision(production)->key(), QStringLiteral("two"));
    EXPECT_EQ(firstUnimportedRevisionForEpisodeUUID(production, "ep")->key(),
              QStringLiteral("three"));
    EXPECT_TRUE(isLatestScriptRevisionUUIDForEpisodeUUID(production, "two", "ep"));
    EXPECT_FALSE(isLatestScriptRevisionUUIDForEpisodeUUID(production, "one", "ep"));
    EXPECT_TRUE(scriptRevisionUUIDIsFirstRevisionForEpisode(production, "one", "ep"));
    EXPECT_FALSE(scriptRevisionUUIDIsFirstRevisionForEpisode(production, "two", "ep"));
    EXPECT_TRUE(anyScriptRevisions(production));
}

TEST_F(EpisodeRevisionTest, OnlyTheFirstRevisionsOwnKeyIsFirst) {
    tarvo::test::insertScriptRevision(file, "only", "ep", 1, false);
    tarvo::test::insertScriptRevision(file, "elsewhere", "other", 1);
    Production& production = file.production();
    // Being first does not depend on being imported: "only" qualifies here, although it is not the
    // latest below.
    EXPECT_TRUE(scriptRevisionUUIDIsFirstRevisionForEpisode(production, "only", "ep"));
    // "elsewhere" is first in its own episode, but the question is asked about "ep".
    EXPECT_FALSE(scriptRevisionUUIDIsFirstRevisionForEpisode(production, "elsewhere", "ep"));
    // An episode without revisions has no first one, so the answer is false for whatever key is
    // passed.
    EXPECT_FALSE(scriptRevisionUUIDIsFirstRevisionForEpisode(production, "only", "none"));
    // With no imported revision the lookup gives a null pointer, and the matching test answers
    // false.
    EXPECT_FALSE(latestScriptRevisionForEpisodeUUID(production, "ep"));
    EXPECT_FALSE(isLatestScriptRevisionUUIDForEpisodeUUID(production, "only", "ep"));
}

TEST_F(EpisodeRevisionTest, NewRevisionIsDatedTodayAndNotImported) {
    const auto revision = newScriptRevision();
    revision->setEpisodeUUID("ep");
    ASSERT_TRUE(revision->insertIntoDatabase(file.production(), true));
    const QString key = revision->key();
    // Reads the raw column, because the record hides the stored form: the table holds the null
    // date, while importDate() further down returns an empty text.
    EXPECT_EQ(file.queryText(
                  "SELECT ImportDate FROM tblScriptRevision WHERE ScriptRevisionUUID = ?", {key}),
              QString::fromLatin1(kNullDate));
    const auto stored = loadRecord<ScriptRevision>(file.production(), key);
    EXPECT_EQ(stored->revisionDate(),
              dateStringForTransportingFromDate(QDateTime::currentDateTime()));
    EXPECT_TRUE(stored->importDate().isEmpty());
    EXPECT_EQ(firstUnimportedRevision(file.production()), nullptr);  // not held by anyone
}

}  // namespace
}  // namespace kestrin
