// Which current scene a parsed scene stands for, on real files: a scene number the script repeats
// gives scenes of their own, each with its strip, in the first import and after; an unnumbered
// script imported again changes nothing, and a changed one gives new versions where scenes changed
// and new scenes after their neighbours; and an import that would leave fewer of the script's
// scenes current than it read is undone and says which.

#include "brannock/import/current_scene_match.h"
#include "brannock/import/repeated_scene_numbers.h"
#include "import_test_file.h"

#include <functional>

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

using Outcome = brannock::ScriptImportResult::Outcome;

const char kUnnumberedFeature[] = "fdx_vikings-scrambled_v4_dual-dialogue.fdx";
// This text has to occur byte for byte in the radio-studio fixture, because QByteArray::replace
// leaves the data as it is when nothing matches. A test that swaps in kNewAction would then import
// an unchanged script.
const char kOldAction[] =
    "We are standing outside the food store. Kay is looking at the posters in the window.";
const char kNewAction[] = "We are standing outside the food store. Kay reads the posters.";

// What the file holds after an import, for comparing.
struct Holding {
    qint64 currentScenes = 0;
    QStringList numbers;          // of the current scenes, in sort order
    QStringList firstParagraphs;  // of the current scenes, in sort order
    qint64 earlierVersions = 0;
    // Counts undeleted strips whether or not a current scene is on them, so a strip made
    // needlessly shows here even while currentScenesWithAStrip stays the same.
    qint64 strips = 0;
    qint64 currentScenesWithAStrip = 0;
    QStringList cues;  // "NAME count": the current scenes' dialogue paragraphs by cue

    // Compares member by member, so a field added to the struct joins every before-and-after check
    // in these tests without further work.
    bool operator==(const Holding&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when an EXPECT_EQ on two holdings fails, so
// it has to stay in the namespace of Holding.
void PrintTo(const Holding& holding, std::ostream* out) {
    *out << holding.currentScenes << " scenes [" << holding.numbers.join(u',').toStdString() << "] "
         << holding.earlierVersions << " earlier, " << holding.strips << " strips, "
         << holding.currentScenesWithAStrip << " with a strip, cues ["
         << holding.cues.join(u',').toStdString() << "]";
}

// Reads everything afresh from the tables on each call and keeps no link to the file, so a result
// taken before an import can be compared with one taken after it.
Holding holding(ImportTestFile& file) {
    Holding held;
    held.currentScenes = file.integer(
        "SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0");
    // An unnumbered scene still takes its place in this list, as an empty string, so the positions
    // line up with those of firstParagraphs.
    held.numbers = file.column(
        "SELECT SceneNumber FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0 ORDER "
        "BY SortOrder");
    // The inner query takes the undeleted paragraph with the lowest PageOrder, which is the
    // heading in these scripts. The DeletedFlag inside it is that of tblScriptPart, the one
    // outside that of tblScene. A scene without paragraphs still yields a row, so later entries
    // don't shift.
    held.firstParagraphs = file.column(
        "SELECT (SELECT ScriptText FROM tblScriptPart WHERE tblScriptPart.SceneUUID = "
        "tblScene.SceneUUID AND DeletedFlag = 0 ORDER BY PageOrder LIMIT 1) FROM tblScene WHERE "
        "CurrentVersionFlag = 1 AND DeletedFlag = 0 ORDER BY SortOrder");
    held.earlierVersions = file.integer(
        "SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 0 AND DeletedFlag = 0");
    held.strips = file.integer("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 0");
    // DISTINCT counts a scene once even if it is on several strips. The flag on tblStripScene
    // matters too: a scene whose link to its strip is deleted doesn't count.
    held.currentScenesWithAStrip = file.integer(
        "SELECT COUNT(DISTINCT tblScene.SceneUUID) FROM tblScene JOIN tblStripScene ON "
        "tblStripScene.SceneUUID = tblScene.SceneUUID WHERE tblScene.CurrentVersionFlag = 1 AND "
        "tblScene.DeletedFlag = 0 AND tblStripScene.DeletedFlag = 0");
    // Part types 3 and 5 are dialogue and a half of dual dialogue. One speech by KAY in the
    // current scenes gives "KAY 1"; if an import wrote her paragraph twice it would read "KAY 2".
    held.cues = file.column(
        "SELECT tblScriptPart.Character || ' ' || COUNT(*) FROM tblScriptPart JOIN tblScene ON "
        "tblScene.SceneUUID = tblScriptPart.SceneUUID WHERE tblScene.CurrentVersionFlag = 1 AND "
        "tblScene.DeletedFlag = 0 AND tblScriptPart.DeletedFlag = 0 AND tblScriptPart.PartType "
        "IN (3, 5) GROUP BY tblScriptPart.Character ORDER BY tblScriptPart.Character");
    return held;
}

// The radio-studio script with both headings numbered 1.
QByteArray radioStudioBothOne() {
    // The pattern includes the Type attribute, so only a heading numbered 2 is renumbered and any
    // other paragraph with that number is left alone.
    QByteArray data = radioStudioWithLockedPage();
    data.replace("Number=\"2\" Type=\"Scene Heading\"", "Number=\"1\" Type=\"Scene Heading\"");
    return data;
}

// The radio-studio script without scene numbers.
QByteArray radioStudioUnnumbered() {
    QByteArray data = scriptFixture(QStringLiteral("fdx_radio-studio_finaldraft-v5.fdx"));
    // The replacement leaves the bare heading tag that
    // AChangedUnnumberedScriptGivesNewVersionsAndNewScenesInPlace later searches for, so the two
    // spellings have to be changed together.
    data.replace("<Paragraph Number=\"1\" Type=\"Scene Heading\">",
                 "<Paragraph Type=\"Scene Heading\">");
    data.replace("<Paragraph Number=\"2\" Type=\"Scene Heading\">",
                 "<Paragraph Type=\"Scene Heading\">");
    return data;
}

// Sorted by name, as the query in holding() returns them. The same four cues are expected whether
// the script is numbered, partly numbered, unnumbered or repeats a number, since numbering must
// not lose or double any dialogue.
const QStringList kRadioCues{"DAVE 1", "DJ 1", "JIM (O.S.) 1", "KAY 1"};

}  // namespace

TEST(SceneMatch, AHeadingWithoutANumberInANumberedScriptIsAnUnnumberedSceneTheSummaryNames) {
    ImportTestFile file;
    file.addRevision();
    const auto parsed = parsedFinalDraft(
        scriptFixture(QStringLiteral("fdx_radio-studio_second-heading-unnumbered.fdx")));
    ASSERT_EQ(parsed->scenes().size(), 2u);
    // The unnumbered scene is named by its heading, as it has no number to go by. The last check
    // of this test covers the other side: where no heading has a number, the list is empty.
    EXPECT_EQ(brannock::unnumberedSceneHeadings(*parsed),
              QStringList{"EXT. OUTSIDE THE FOOD STORE"});
    EXPECT_TRUE(brannock::repeatedSceneNumbers(*parsed).isEmpty());
    ASSERT_EQ(file.runImport(parsed).outcome, Outcome::Imported);
    const Holding held = holding(file);
    EXPECT_EQ(held.numbers, (QStringList{"1", ""}));
    EXPECT_EQ(held.currentScenesWithAStrip, 2);
    EXPECT_EQ(held.cues, kRadioCues);
    // A script without numbers names none.
    EXPECT_TRUE(
        brannock::unnumberedSceneHeadings(*parsedFinalDraft(radioStudioUnnumbered())).isEmpty());
}

TEST(SceneMatch, ARepeatedNumberGivesScenesOfTheirOwnInEveryImport) {
    const QByteArray script = radioStudioBothOne();
    ImportTestFile file;
    file.addRevision();
    const auto parsed = parsedFinalDraft(script);
    ASSERT_EQ(parsed->scenes().size(), 2u);
    // A repeated number is listed once, not once for each scene that has it.
    EXPECT_EQ(brannock::repeatedSceneNumbers(*parsed), QStringList{"1"});

    const brannock::ScriptImportResult first = file.runImport(parsed);
    ASSERT_EQ(first.outcome, Outcome::Imported);
    // The first count is what was read from the script, the second what is current in the file
    // afterwards. They have to agree for the import to stand;
    // AnImportThatWouldLoseAScriptSceneIsUndoneAndSaysWhich shows them as 2 and 1.
    EXPECT_EQ(first.previewedScenes, 2);
    EXPECT_EQ(first.currentScenesFromScript, 2);
    const Holding once = holding(file);
    EXPECT_EQ(once.currentScenes, 2);
    EXPECT_EQ(once.numbers, (QStringList{"1", "1"}));
    // If the second scene 1 were taken for a new version of the first, there would be one current
    // scene and one earlier version here instead of two and none.
    EXPECT_EQ(once.earlierVersions, 0);
    EXPECT_EQ(once.strips, 2);
    EXPECT_EQ(once.currentScenesWithAStrip, 2);
    EXPECT_EQ(once.cues, kRadioCues);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblCharacter WHERE DeletedFlag = 0"), 4);

    // The same script again changes nothing; with the second scene 1 changed, that scene alone
    // gets a new version, on its own strip.
    file.addRevision(QStringLiteral("BLUE"));
    const brannock::ScriptImportResult again = file.runImport(parsedFinalDraft(script));
    ASSERT_EQ(again.outcome, Outcome::Imported);
    EXPECT_TRUE(again.scenesNotInScript.isEmpty());
    EXPECT_EQ(holding(file), once);

    // Sorted by scene order, so the comparison after the next import checks that each of the two
    // scenes is on the strip it had, not just that the same strips are in use.
    const QStringList strips = file.column(
        "SELECT StripUUID FROM tblStripScene JOIN tblScene USING (SceneUUID) WHERE "
        "CurrentVersionFlag = 1 ORDER BY SortOrder");
    QByteArray changed = script;
    changed.replace(kOldAction, kNewAction);
    file.addRevision(QStringLiteral("PINK"));
    ASSERT_EQ(file.runImport(parsedFinalDraft(changed)).outcome, Outcome::Imported);
    // Everything but the number of earlier versions has to stay as it was: still two current
    // scenes numbered 1, two strips and the same cues.
    Holding expected = once;
    expected.earlierVersions = 1;
    EXPECT_EQ(holding(file), expected);
    EXPECT_EQ(file.column("SELECT StripUUID FROM tblStripScene JOIN tblScene USING (SceneUUID) "
                          "WHERE CurrentVersionFlag = 1 ORDER BY SortOrder"),
              strips);
    // Looks for the new text in current scenes only, and expects it once: the change reached the
    // second scene and was not also written to the first.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart JOIN tblScene USING (SceneUUID) "
                           "WHERE CurrentVersionFlag = 1 AND ScriptText = ?",
                           {QString::fromUtf8(kNewAction)}),
              1);
}

// Scene numbers match whatever their letter case: a script that now prints 12A as 12a gives scene
// 12A a new version numbered 12a on its strip. Matched only as typed, 12a would be a second scene
// with a strip of its own beside 12A, which would stay current and never be said to be missing.
TEST(SceneMatch, ANumberInAnotherLetterCaseIsANewVersionOfTheSameScene) {
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(headingAndActionScript({{"11", 1, {}}, {"12A", 1, {}}})).outcome,
              Outcome::Imported);
    const QStringList strips = file.column(
        "SELECT StripUUID FROM tblStripScene JOIN tblScene USING (SceneUUID) WHERE "
        "CurrentVersionFlag = 1 ORDER BY SortOrder");
    file.addRevision(QStringLiteral("BLUE"));
    // The heading changes along with the letter case, so the scene has something new to store
    // besides its number.
    const brannock::ScriptImportResult again =
        file.runImport(headingAndActionScript({{"11", 1, {}}, {"12a", 1, "INT. HALL - NIGHT"}}));
    ASSERT_EQ(again.outcome, Outcome::Imported);
    EXPECT_TRUE(again.scenesNotInScript.isEmpty());
    const Holding held = holding(file);
    EXPECT_EQ(held.numbers, (QStringList{"11", "12a"}));
    EXPECT_EQ(held.earlierVersions, 1);
    // Had 12a been taken for a new scene, it would have brought a third strip.
    EXPECT_EQ(held.strips, 2);
    EXPECT_EQ(file.column("SELECT StripUUID FROM tblStripScene JOIN tblScene USING (SceneUUID) "
                          "WHERE CurrentVersionFlag = 1 ORDER BY SortOrder"),
              strips);
}

TEST(SceneMatch, NumberedShotsUnderAHeadingAreScenesOfTheirOwn) {
    // Scene 12's heading, then two shots numbered 12 and 12A on lines without INT/EXT.
    const auto script = headingAndActionScript(
        {{"12", 1, "INT. HALL - DAY"}, {"12", 1, "ANGLE ON THE DOOR"}, {"12A", 1, "CLOSE ON KAY"}});
    ImportTestFile file;
    // Both rounds import the same parsed script and have the same expectations. In the second
    // round they mean that the heading and the shot that share number 12 each found their own
    // current scene again, with no new version and no new strip.
    for (const char* revision : {"WHITE", "BLUE"}) {
        SCOPED_TRACE(revision);
        file.addRevision(QString::fromLatin1(revision));
        const brannock::ScriptImportResult result = file.runImport(script);
        ASSERT_EQ(result.outcome, Outcome::Imported);
        EXPECT_EQ(brannock::repeatedSceneNumbers(*script), QStringList{"12"});
        const Holding held = holding(file);
        EXPECT_EQ(held.currentScenes, 3);
        EXPECT_EQ(held.numbers, (QStringList{"12", "12", "12A"}));
        EXPECT_EQ(held.firstParagraphs,
                  (QStringList{"INT. HALL - DAY", "ANGLE ON THE DOOR", "CLOSE ON KAY"}));
        EXPECT_EQ(held.earlierVersions, 0);
        EXPECT_EQ(held.strips, 3);
        EXPECT_EQ(held.currentScenesWithAStrip, 3);
    }
}

TEST(SceneMatch, AnUnnumberedScriptImportedAgainChangesNothing) {
    using Parse = std::function<std::shared_ptr<brannock::PDFParsedScript>()>;
    // Each case holds a function rather than a parsed script, so the second import works on a
    // script parsed anew, as it would be when a user opens the file again.
    const struct {
        const char* name;
        Parse parse;
        qint64 scenes;
    } cases[] = {
        {"radio studio", [] { return parsedFinalDraft(radioStudioUnnumbered()); }, 2},
        {"feature",
         [] { return parsedFinalDraft(scriptFixture(QString::fromLatin1(kUnnumberedFeature))); },
         115},
        {"multicam PDF",
         [] {
             return parsedPDF(scriptFixturePath(
                 QStringLiteral("pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf")));
         },
         16},
        {"feature as plain text",
         [] {
             return parsedText(scriptFixture(QStringLiteral("txt_vikings-scrambled_from-fdx.txt")));
         },
         114},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        ImportTestFile file;
        file.addRevision();
        ASSERT_EQ(file.runImport(entry.parse()).outcome, Outcome::Imported);
        const Holding once = holding(file);
        EXPECT_EQ(once.currentScenes, entry.scenes);
        // Builds a list of as many empty strings as there are scenes, so a number made up for even
        // one of them fails the check.
        EXPECT_EQ(once.numbers, QStringList(entry.scenes, QString()));
        EXPECT_EQ(once.strips, entry.scenes);
        EXPECT_EQ(once.currentScenesWithAStrip, entry.scenes);
        // Counts all rows, with those of earlier versions and deleted ones. An import that deleted
        // paragraphs and wrote the same ones again would leave holding() equal but raise this
        // count.
        const qint64 paragraphs = file.integer("SELECT COUNT(*) FROM tblScriptPart");
        const QString characters =
            file.column(
                    "SELECT CharacterName FROM tblCharacter WHERE DeletedFlag = 0 ORDER BY "
                    "CharacterName")
                .join(u',');

        file.addRevision(QStringLiteral("BLUE"));
        const brannock::ScriptImportResult again = file.runImport(entry.parse());
        ASSERT_EQ(again.outcome, Outcome::Imported);
        EXPECT_TRUE(again.scenesNotInScript.isEmpty())
            << again.scenesNotInScript.join(u',').toStdString();
        EXPECT_EQ(holding(file), once);
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart"), paragraphs);
        EXPECT_EQ(file.column("SELECT CharacterName FROM tblCharacter WHERE DeletedFlag = 0 "
                              "ORDER BY CharacterName")
                      .join(u','),
                  characters);
    }
    // The cues are known by name only for the radio-studio script, so they are checked here apart
    // from the loop.
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(parsedFinalDraft(radioStudioUnnumbered())).outcome, Outcome::Imported);
    EXPECT_EQ(holding(file).cues, kRadioCues);
}

TEST(SceneMatch, AChangedUnnumberedScriptGivesNewVersionsAndNewScenesInPlace) {
    ImportTestFile file;
    file.addRevision();
    ASSERT_EQ(file.runImport(parsedFinalDraft(radioStudioUnnumbered())).outcome, Outcome::Imported);
    const QStringList keys = file.column(
        "SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 1 ORDER BY SortOrder");
    // Has to be an ASSERT, since keys[0] and keys[1] are read at the end of the test and would be
    // out of range on a shorter list.
    ASSERT_EQ(keys.size(), 2);

    // The second scene's action changes and its heading gains a time of day; a new scene comes
    // between the two.
    QByteArray changed = radioStudioUnnumbered();
    changed.replace(kOldAction, kNewAction);
    changed.replace("<Text>EXT. OUTSIDE THE FOOD STORE</Text>",
                    "<Text>EXT. OUTSIDE THE FOOD STORE - NIGHT</Text>");
    // The line break, the indent and the length of 2/8 single out the second heading. The new
    // scene goes in before it, and the replacement ends with the matched text so that the heading
    // itself is kept.
    changed.replace("<Paragraph Type=\"Scene Heading\">\n      <SceneProperties Length=\"2/8\"",
                    "<Paragraph Type=\"Scene Heading\"><Text>INT. CORRIDOR</Text></Paragraph>"
                    "<Paragraph Type=\"Action\"><Text>Dave hurries out.</Text></Paragraph>"
                    "<Paragraph Type=\"Scene Heading\">\n      <SceneProperties Length=\"2/8\"");
    // A replace that finds nothing gives no error, so these two checks stop the test if the
    // fixture's layout no longer fits the patterns above.
    ASSERT_TRUE(changed.contains("INT. CORRIDOR"));
    ASSERT_TRUE(changed.contains("FOOD STORE - NIGHT"));
    file.addRevision(QStringLiteral("BLUE"));
    const brannock::ScriptImportResult result = file.runImport(parsedFinalDraft(changed));
    ASSERT_EQ(result.outcome, Outcome::Imported);
    EXPECT_TRUE(result.scenesNotInScript.isEmpty());

    const Holding held = holding(file);
    EXPECT_EQ(held.currentScenes, 3);
    EXPECT_EQ(held.numbers, QStringList(3, QString()));
    EXPECT_EQ(held.firstParagraphs, (QStringList{"INT. RADIO STUDIO", "INT. CORRIDOR",
                                                 "EXT. OUTSIDE THE FOOD STORE - NIGHT"}));
    // Only the food store scene has an earlier version. The studio scene is unchanged and the
    // corridor is new, so neither adds one.
    EXPECT_EQ(held.earlierVersions, 1);
    EXPECT_EQ(held.strips, 3);
    EXPECT_EQ(held.currentScenesWithAStrip, 3);
    EXPECT_EQ(held.cues, kRadioCues);
    // The changed scene is the same scene, so its strip stays with it.
    const QStringList now = file.column(
        "SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 1 ORDER BY SortOrder");
    // The food store scene moves from second to third place but is found under the SceneUUID it
    // had before. value() gives an empty string for a missing entry, so a short list fails the
    // check rather than reading out of range.
    EXPECT_EQ(now.value(0), keys[0]);
    EXPECT_EQ(now.value(2), keys[1]);
}

// Works on CurrentSceneMatch directly, with records made in memory, so each pairing can be checked
// without an import.
TEST(SceneMatch, UnnumberedScenesPairByHeadingAndOrder) {
    using Key = brannock::CurrentSceneMatch::Key;
    const struct {
        const char* name;
        QStringList script;        // first paragraphs of the parsed scenes
        std::vector<int> current;  // the current scene each stands for, -1 for a new one
        // The names of current scenes that no parsed scene claimed: the number if the scene has
        // one, otherwise its heading. In the second case C and D pair by heading, which leaves
        // nothing between A and C for B to pair with, so "INT. B" is listed, while N and M come
        // after D and are new.
        QStringList notInScript;
        bool numberedScene = false;  // a current scene 12 after the four unnumbered ones
    } cases[] = {
        // Between A and D, C - NIGHT pairs with C by its set, and X with B by order; E is new.
        // Letter case and blanks don't count.
        {"changed headings",
         {"int.  a", "INT. X", "INT. C - NIGHT", "INT. D", "INT. E"},
         {0, 1, 2, 3, -1},
         {}},
        {"a scene gone and two new",
         {"INT. A", "INT. C", "INT. D", "INT. N", "INT. M"},
         {0, 2, 3, -1, -1},
         {"INT. B"}},
        {"a new scene with a heading met before",
         {"INT. A", "INT. A", "INT. B", "INT. C", "INT. D"},
         {0, -1, 1, 2, 3},
         {}},
        {"a numbered scene stands apart",
         {"INT. A", "INT. B", "INT. C", "INT. D"},
         {0, 1, 2, 3},
         {"12"},
         true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The two lists run in parallel: the key at an index describes the scene at that index, so
        // both have to be added to together.
        kestrin::RecordList<kestrin::Scene> current;
        std::vector<Key> currentKeys;
        for (const char* heading : {"INT. A", "INT. B", "INT. C", "INT. D"}) {
            current.push_back(std::make_shared<kestrin::Scene>());
            currentKeys.push_back({QString(), QString::fromLatin1(heading)});
        }
        if (entry.numberedScene) {
            current.push_back(std::make_shared<kestrin::Scene>());
            current.back()->setSceneNumber(QStringLiteral("12"));
            // Scene 12 has the same heading as the first unnumbered scene on purpose. The parsed
            // "INT. A" still has to take index 0, and 12 has to be left over.
            currentKeys.push_back({QStringLiteral("12"), QStringLiteral("INT. A")});
        }
        std::vector<Key> parsed;
        for (const QString& text : entry.script) {
            parsed.push_back({QString(), text});
        }
        brannock::CurrentSceneMatch match(current, currentKeys, parsed);
        std::vector<int> paired;
        // Claims are made one by one in script order. A null result means that the parsed scene is
        // new, recorded as -1.
        for (std::size_t index = 0; index < parsed.size(); ++index) {
            const auto scene = match.claimFor(index);
            paired.push_back(
                scene ? static_cast<int>(std::find(current.begin(), current.end(), scene) -
                                         current.begin())
                      : -1);
        }
        EXPECT_EQ(paired, entry.current);
        // Read only after every parsed scene has made its claim, since until then scenes yet to be
        // claimed could still count as left over.
        EXPECT_EQ(match.unclaimedNames(), entry.notInScript);
    }
}

TEST(SceneMatch, AnImportThatWouldLoseAScriptSceneIsUndoneAndSaysWhich) {
    ImportTestFile file;
    file.addRevision();
    // Every scene the import writes with the number 2 stops being current at once.
    file.file.execute(
        "CREATE TRIGGER lose_scene AFTER INSERT ON tblScene WHEN NEW.SceneNumber = '2' BEGIN "
        "UPDATE tblScene SET CurrentVersionFlag = 0 WHERE SceneUUID = NEW.SceneUUID; END");
    // Taken after the trigger is created, so the trigger is part of both snapshots and only what
    // the import leaves behind could make them differ.
    const QString before = file.snapshot();
    const brannock::ScriptImportResult result =
        file.runImport(parsedFinalDraft(radioStudioWithLockedPage()));
    EXPECT_EQ(result.outcome, Outcome::ScenesLost);
    // The script has scenes 1 and 2. The trigger takes 2 out of the current ones as soon as it is
    // written, so two were read and one is left, and the lost one is named by its number.
    EXPECT_EQ(result.previewedScenes, 2);
    EXPECT_EQ(result.currentScenesFromScript, 1);
    EXPECT_EQ(result.lostScenes, QStringList{"2"});
    EXPECT_TRUE(result.allCharacterUUIDs.isEmpty());
    // Undoing covers the whole import: scene 1, which was written without trouble, must be gone as
    // well.
    EXPECT_EQ(file.snapshot(), before);
}

}  // namespace tarvo::test
