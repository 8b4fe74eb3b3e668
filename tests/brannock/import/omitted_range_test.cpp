// An omitted scene whose number names a range ("12-15") in a later revision: each current scene
// the range covers gets an omitted version and its earlier row leaves the current scenes with its
// text links; a range whose last scene is missing covers its first scene alone; one whose first
// scene is missing is an ordinary omitted scene. Eighths and running times of written scenes.

#include "brannock/import/import_run.h"
#include "import_test_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

std::vector<ParsedSceneSpec> numbered(const QStringList& numbers) {
    std::vector<ParsedSceneSpec> specs;
    for (const QString& number : numbers) {
        specs.push_back({number, 1, {}});
    }
    return specs;
}

}  // namespace

TEST(OmittedRange, ARangeGivesEachCoveredSceneAnOmittedVersion) {
    const struct {
        const char* range;
        QStringList omitted;      // scenes that get an omitted version
        QStringList notInScript;  // current scenes the script lacks
        bool rangeWritten;        // the range itself is written as a scene
    } cases[] = {
        {"12-15", {"12", "13", "14", "15"}, {}, false},
        // Without its last scene the range omits its first alone, and the scenes after it that
        // stay current and included are said to be missing from the script: hidden from that
        // list, they would stay on the schedule with no word that the script lacks them.
        {"12 - 19", {"12"}, {"13", "14", "15"}, false},
        {"10-15", {}, {"12", "13", "14", "15"}, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.range);
        ImportTestFile file;
        file.addRevision();
        const QStringList all{"11", "12", "13", "14", "15", "16"};
        ASSERT_EQ(file.runImport(headingAndActionScript(numbered(all))).outcome,
                  brannock::ScriptImportResult::Outcome::Imported);
        const QString scene13 = file.text(
            "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '13' AND CurrentVersionFlag = 1");
        const QString action13 = file.text(
            "SELECT ScriptPartUUID FROM tblScriptPart WHERE SceneUUID = ? AND PartType = 2",
            {scene13});
        file.file.execute(
            "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ElementUUID, "
            "ScriptPartUUID, RangeLocation, RangeLength, SelectedText, DeletedFlag) VALUES "
            "('el-13', 'element-1', ?, 0, 5, 'Scene', 0)",
            {action13});

        file.addRevision(QStringLiteral("BLUE"));
        const QString blue = file.revisions().back()->scriptRevisionUUID();
        const brannock::ScriptImportResult result = file.runImport(headingAndActionScript(
            {{"11", 1, {}}, {QString::fromUtf8(entry.range), 0, {}}, {"16", 1, {}}}));
        ASSERT_EQ(result.outcome, brannock::ScriptImportResult::Outcome::Imported);
        EXPECT_EQ(result.scenesNotInScript, entry.notInScript);

        const QStringList omittedNow = file.column(
            "SELECT SceneNumber FROM tblScene WHERE CurrentVersionFlag = 1 AND IncludedFlag = 0 "
            "AND Slug = 'OMITTED' AND ScriptedEighths = 0 AND ScriptRevisionUUID = ? AND "
            "SceneNumber <> ? ORDER BY SortOrder",
            {blue, QString::fromUtf8(entry.range)});
        EXPECT_EQ(omittedNow, entry.omitted);
        for (const QString& number : entry.omitted) {
            // The earlier row left the current scenes; the omitted version has one "OMITTED"
            // heading and, as every other scene row of the file, the production's key.
            EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE SceneNumber = ? AND "
                                   "CurrentVersionFlag = 0",
                                   {number}),
                      1);
            EXPECT_EQ(file.text("SELECT ProductionUUID FROM tblScene WHERE SceneNumber = ? AND "
                                "CurrentVersionFlag = 1",
                                {number}),
                      file.production().productionUUID());
            EXPECT_EQ(file.column("SELECT ScriptText FROM tblScriptPart JOIN tblScene USING "
                                  "(SceneUUID) WHERE SceneNumber = ? AND CurrentVersionFlag = 1",
                                  {number}),
                      QStringList({"OMITTED"}));
        }
        EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblElementScriptPart WHERE "
                               "ElementScriptPartUUID = 'el-13'"),
                  entry.omitted.contains("13") ? 1 : 0);
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE SceneNumber = ?",
                               {QString::fromUtf8(entry.range)}),
                  entry.rangeWritten ? 1 : 0);
        // Scenes 11 and 16 did not change.
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE SceneNumber IN ('11', '16') "
                               "AND ScriptRevisionUUID = ?",
                               {blue}),
                  0);
    }
}

TEST(OmittedRange, AChangedSceneIsOmittedOrRestoredByItsHeading) {
    const struct {
        const char* label;
        ParsedSceneSpec parsed;
        qint64 included;
        const char* slug;
    } cases[] = {
        {"heading now reads OMITTED", {"5", 0, {}}, 0, "OMITTED"},
        {"parsed as omitted, yet with a heading", {"5", 0, "INT. ROOM 5 - NIGHT"}, 1, "RESTORED"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        ImportTestFile file;
        file.addRevision();
        ASSERT_EQ(file.runImport(headingAndActionScript(numbered({"4", "5"}))).outcome,
                  brannock::ScriptImportResult::Outcome::Imported);
        const QString scene5 = file.text(
            "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '5' AND CurrentVersionFlag = 1");
        const qint64 eighths =
            file.integer("SELECT ScriptedEighths FROM tblScene WHERE SceneUUID = ?", {scene5});
        file.file.execute("UPDATE tblScene SET ScriptedEighths = 9 WHERE SceneUUID = ?", {scene5});
        file.file.execute(
            "UPDATE tblStrip SET StripEighths = 9 WHERE StripUUID = (SELECT StripUUID FROM "
            "tblStripScene WHERE SceneUUID = ?)",
            {scene5});

        file.addRevision(QStringLiteral("BLUE"));
        ASSERT_EQ(file.runImport(headingAndActionScript({{"4", 1, {}}, entry.parsed})).outcome,
                  brannock::ScriptImportResult::Outcome::Imported);
        // A new version under the same key; the earlier text kept in a row of its own.
        EXPECT_EQ(file.text("SELECT IncludedFlag || ' ' || Slug FROM tblScene WHERE SceneUUID = ?",
                            {scene5}),
                  QStringLiteral("%1 %2").arg(entry.included).arg(QString::fromUtf8(entry.slug)));
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE SceneNumber = '5' AND "
                               "CurrentVersionFlag = 0"),
                  1);
        // An omitted version keeps its eighths and its strip's; a restored one is measured.
        const qint64 now =
            file.integer("SELECT ScriptedEighths FROM tblScene WHERE SceneUUID = ?", {scene5});
        EXPECT_EQ(now, entry.included == 0 ? 9 : eighths);
        EXPECT_EQ(file.integer("SELECT StripEighths FROM tblStrip WHERE StripUUID = (SELECT "
                               "StripUUID FROM tblStripScene WHERE SceneUUID = ?)",
                               {scene5}),
                  entry.included == 0 ? 9 : eighths);
    }
}

TEST(ImportRun, EighthsAndRunningTimes) {
    const struct {
        qint64 lines;
        qint64 eighths;  // at 6.75 lines an eighth
    } eighths[] = {{0, 1}, {3, 1}, {10, 1}, {13, 2}, {14, 2}, {37, 5}, {57, 8}};
    for (const auto& entry : eighths) {
        SCOPED_TRACE(entry.lines);
        EXPECT_EQ(brannock::ImportRun::eighthsForLines(entry.lines, 6.75), entry.eighths);
    }
    const struct {
        qint64 eighths;
        qint64 seconds;
    } times[] = {{1, 8}, {2, 15}, {7, 53}, {8, 60}, {9, 67}, {16, 120}};
    for (const auto& entry : times) {
        SCOPED_TRACE(entry.eighths);
        EXPECT_EQ(brannock::ImportRun::runningTimeForEighths(entry.eighths), entry.seconds);
    }
}

}  // namespace tarvo::test
