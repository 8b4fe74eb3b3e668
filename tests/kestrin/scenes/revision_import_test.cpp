// Importing a revision on a real file: when a parsed scene becomes a new version (within its own
// episode), the printed lines of a paragraph, and the report of moving selections onto the new
// version's paragraphs.

#include "kestrin/scenes/revision_import.h"

#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Runs the revision import on a real production file in which episode "ep" has the revisions r1
// and r2, while x1 belongs to another episode. The scene tests store the old version as rows,
// build the new one in memory with parsed() and paragraph(), and check both the answer of
// sceneShouldBeAdded and what it changes on the way: the parsed scene, the stored page numbers and
// the list of characters handed back. They keep the revision records retained during the calls.
// The last test stores both versions instead, moves the selections of a strip and an element from
// one to the other, and reads the report and the rows.
class RevisionImportTest : public ::testing::Test {
protected:
    // The failed assertion on a file that did not open is fatal, so GoogleTest skips the test body
    // and no query runs on a missing database.
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        tarvo::test::insertScriptRevision(file, QStringLiteral("r1"), QStringLiteral("ep"), 1);
        tarvo::test::insertScriptRevision(file, QStringLiteral("r2"), QStringLiteral("ep"), 2);
        tarvo::test::insertScriptRevision(file, QStringLiteral("x1"), QStringLiteral("other"), 1);
    }

    // A paragraph object as a parsed scene carries it (not stored).
    static ScriptPartPtr paragraph(const QString& text, qint64 type = kPartAction,
                                   const QString& cue = QString(), const QString& page = "2") {
        // The part is never stored. Its default page "2" is what the tests later look for in the
        // row of the matching old paragraph, which shows that the page number was carried over.
        auto part = std::make_shared<ScriptPart>();
        part->setScriptText(text);
        part->setPartType(type);
        part->setCharacter(cue);
        part->setPageNumber(page);
        return part;
    }

    // The scene lies in r2, so the scene rows that the tests store under r1 are its earlier
    // version. Its page "9" differs from the "2" of paragraph(), so a stored page number shows
    // whether it came from the scene or from a paragraph.
    ScenePtr parsed(const char* number, qint64 included = 1) {
        auto scene = newScene();
        scene->setSceneNumber(QString::fromLatin1(number));
        scene->setScriptRevisionUUID(QStringLiteral("r2"));
        scene->setIncludedFlag(included);
        scene->setScriptPageNumber(QStringLiteral("9"));
        return scene;
    }

    // Reads the column by SQL and not through a record, so it shows what was written to the file.
    QString storedPage(const char* key) {
        return file.queryText("SELECT PageNumber FROM tblScriptPart WHERE ScriptPartUUID = ?",
                              {QString::fromLatin1(key)});
    }

    tarvo::test::ProductionFile file;
};

TEST_F(RevisionImportTest, SingleRevisionAddsEveryScene) {
    // Only r1 is retained here, where the other scene tests retain all revisions. The parsed scene
    // is then to be added although r1 already has a scene 12.
    RetainedRecords<ScriptRevision> revisions(file.production(),
                                              queryForKey(ScriptRevision::tableDef(), "r1"));
    tarvo::test::insertScene(file, SceneRow("current", "r1", "12", 1));
    RecordList<CharacterInScene> characters;
    auto scene = parsed("12");
    EXPECT_TRUE(sceneShouldBeAdded(file.production(), *scene, {}, characters));
}

TEST_F(RevisionImportTest, ChangedSceneInheritsAndHandsBackNonSpeakingCharacters) {
    RetainedRecords<ScriptRevision> revisions(file.production());
    revisions.retainAll();
    // The stored number is "12A" and the parsed one "12a": the two have to be matched without
    // regard to case, or the new scene would inherit nothing.
    SceneRow current("current", "r1", "12A", 1);
    current.act = "ONE";
    current.scriptDay = "D3";
    current.eighths = 6;
    tarvo::test::insertScene(file, current);
    // The same number 5 is used below for a scene of "ep". This row hangs on x1, an episode apart,
    // and must not be taken for its earlier version.
    tarvo::test::insertScene(file, SceneRow("elsewhere", "x1", "5", 0));
    tarvo::test::insertScriptPart(file, "p1", "current", 1, kPartAction, "They wait. ");
    tarvo::test::insertCharacter(file, "extra", "9", "CROWD");
    tarvo::test::insertCharacter(file, "lead", "1", "ANN");
    // The last argument is the kind of the link. Kind 3 is the one that comes back in the list,
    // while the kind 1 link below does not.
    tarvo::test::linkCharacter(file, "silent", "current", "extra", 3);
    tarvo::test::linkCharacter(file, "speaking", "current", "lead", 1);

    RecordList<CharacterInScene> characters;
    auto scene = parsed("12a");
    // The answer is true, and the call has further effects that the next lines check: the page of
    // p1 is updated, the parsed scene takes over day, eighths and act, and the list receives the
    // link "silent".
    EXPECT_TRUE(
        sceneShouldBeAdded(file.production(), *scene, {paragraph("They wait.")}, characters));
    EXPECT_EQ(storedPage("p1"), QStringLiteral("2"));  // equal but for the trailing blank
    EXPECT_EQ(scene->scriptDay(), QStringLiteral("D3"));
    EXPECT_EQ(scene->scriptedEighths(), 6);
    EXPECT_EQ(scene->act(), QStringLiteral("ONE"));
    // This has to stop the test when it fails, since the next line reads the first element of the
    // list.
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0]->characterInSceneUUID(), QStringLiteral("silent"));
    // The links handed back are the test's to release, which is done before the same list goes
    // into the next call.
    releaseRecords(file.production(), characters, false);

    // The same number in another episode is another scene.
    auto stranger = parsed("5");
    EXPECT_TRUE(sceneShouldBeAdded(file.production(), *stranger, {}, characters));
    EXPECT_EQ(stranger->scriptedEighths(), 0);
}

TEST_F(RevisionImportTest, UnchangedAndOmittedScenesStay) {
    RetainedRecords<ScriptRevision> revisions(file.production());
    revisions.retainAll();
    tarvo::test::insertScene(file, SceneRow("same", "r1", "1", 1));
    tarvo::test::insertScriptPart(file, "s1", "same", 1, kPartDialogue, "Hi.", "ANN");
    // The omitted scene is a row with the included flag 0 and a single heading paragraph. Both its
    // flag and its text matter in the checks below.
    SceneRow omitted("omitted", "r1", "2", 2);
    omitted.included = 0;
    tarvo::test::insertScene(file, omitted);
    tarvo::test::insertScriptPart(file, "o1", "omitted", 1, kPartSceneHeading, "OMITTED");
    RecordList<CharacterInScene> characters;

    auto same = parsed("1");
    // Text, type and cue are equal, so the scene is not added. The call still writes to the file:
    // s1 gets the page "2" of the parsed paragraph, so even a false answer must not be taken as
    // having no effect.
    EXPECT_FALSE(sceneShouldBeAdded(file.production(), *same,
                                    {paragraph("Hi.", kPartDialogue, "ANN")}, characters));
    EXPECT_EQ(storedPage("s1"), QStringLiteral("2"));
    auto otherCue = parsed("1");
    // Only the cue differs, BOB for ANN. The same words spoken by another character make a changed
    // scene.
    EXPECT_TRUE(sceneShouldBeAdded(file.production(), *otherCue,
                                   {paragraph("Hi.", kPartDialogue, "BOB")}, characters));
    auto stillOmitted = parsed("2", 0);
    // Omitted before and omitted now counts as unchanged, although the parsed scene brings no
    // paragraphs and the stored one has its heading.
    EXPECT_FALSE(sceneShouldBeAdded(file.production(), *stillOmitted, {}, characters));
    // With no parsed paragraph to take a page from, the stored heading gets the scene's own page
    // "9".
    EXPECT_EQ(storedPage("o1"), QStringLiteral("9"));
    // The text "OMITTED" is the same as in the stored row, but the included flag goes from 0 to 1.
    // The scene is therefore to be added.
    auto included = parsed("2", 1);
    EXPECT_TRUE(
        sceneShouldBeAdded(file.production(), *included, {paragraph("OMITTED", 1)}, characters));
}

TEST_F(RevisionImportTest, LinesOfAParagraph) {
    ScriptPart action;
    action.setPartType(kPartAction);
    action.setScriptText(QStringLiteral("He sits."));
    // The eight characters fit on one line and the answer is 2, so one line is counted on top of
    // the text.
    EXPECT_EQ(determineScriptPartLines(file.production(), action), 2);
    ScriptPart speech;
    speech.setPartType(kPartDialogue);
    speech.setCharacter(QStringLiteral("ANN"));
    speech.setScriptText(QStringLiteral("Hello there."));
    // One line for the cue, one for the words and the same extra line as above make 3.
    EXPECT_EQ(determineScriptPartLines(file.production(), speech), 3);
    // 60 columns of Courier 12 in an action paragraph: 61 characters wrap.
    action.setScriptText(QString(60, QLatin1Char('x')));
    // Exactly 60 characters are still one line, so the count stays at 2. This is the upper edge of
    // the range.
    EXPECT_EQ(determineScriptPartLines(file.production(), action), 2);
    // 50 letters, a blank and 20 letters make 71 characters. The second word does not fit in the
    // first 60 columns and moves down whole: two lines and the extra one give 3.
    action.setScriptText(
        QStringLiteral("%1 %2").arg(QString(50, QLatin1Char('a')), QString(20, QLatin1Char('b'))));
    EXPECT_EQ(determineScriptPartLines(file.production(), action), 3);
}

TEST_F(RevisionImportTest, MovingSelectionsReportsEachOutcome) {
    tarvo::test::insertScene(file, SceneRow("old", "r1", "12", 1));
    tarvo::test::insertScene(file, SceneRow("new", "r2", "12", 1));
    // "kept" has a word for word twin in n1. "changed" has only a similar one in n2, which shares
    // "sat on" and "mat" with it but lacks "cat", so it decides the partial cases below.
    tarvo::test::insertScriptPart(file, "kept", "old", 1, kPartAction, "Same words.");
    tarvo::test::insertScriptPart(file, "changed", "old", 2, kPartAction, "The cat sat on a mat.");
    tarvo::test::insertScriptPart(file, "n1", "new", 1, kPartAction, "Same words.");
    tarvo::test::insertScriptPart(file, "n2", "new", 2, kPartAction, "A dog sat on the mat.");
    file.execute("INSERT INTO tblStrip (StripUUID, Title) VALUES ('strip', 'Strip One')");
    const char* link =
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, "
        "ScriptPartUUID) VALUES (?, 'strip', ?)";
    const char* selection =
        "INSERT INTO tblStripScriptPartSelection "
        "(StripScriptPartSelectionUUID, StripScriptPartUUID, SelectedText) "
        "VALUES (?, ?, ?)";
    file.execute(link, {"unchanged", "kept"});
    file.execute(selection, {"u1", "unchanged", "words"});
    // Two of the three selections, "mat" and "sat on", occur in n2 and "cat" does not. That is
    // enough for the link to move.
    file.execute(link, {"partial", "changed"});
    file.execute(selection, {"a1", "partial", "mat"});
    file.execute(selection, {"a2", "partial", "sat on"});
    file.execute(selection, {"a3", "partial", "cat"});
    // One of two selections occurs in n2. That is too few, so this link stays where it is,
    // although it hangs on the same old paragraph as "partial".
    file.execute(link, {"tooFew", "changed"});
    file.execute(selection, {"b1", "tooFew", "mat"});
    file.execute(selection, {"b2", "tooFew", "cat"});
    file.execute("INSERT INTO tblElement (ElementUUID, Title) VALUES ('hat', 'Hat')");
    const char* element =
        "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ElementUUID, "
        "ScriptPartUUID, SelectedText) VALUES (?, 'hat', 'changed', ?)";
    // An element's row carries its own selected text, so each of the two is decided alone: "mat"
    // occurs in n2, "zebra" in neither new paragraph.
    file.execute(element, {"e1", "mat"});
    file.execute(element, {"e2", "zebra"});

    RetainedRecords<ScriptPart> fresh(file.production());
    // The new version's paragraphs are retained by the test and put in page order before they are
    // passed on. The move works on this list, so it has to be filled first.
    retainScriptPartsForSceneUUID(file.production(), fresh.list(), "new");
    sortScriptPartsByPageOrder(fresh.list());
    const auto report = moveStripScriptSelectionsToNewSceneForStripUUID(file.production(), "strip",
                                                                        "old", fresh.list());
    ASSERT_TRUE(report);
    QStringList lines = report->split(QLatin1Char('\n'));
    // The strip's lines come ahead of the element's. They are looked up with contains, which
    // leaves open the order in which the two links are reported.
    const QStringList stripLines = lines.mid(0, 5);
    EXPECT_TRUE(stripLines.contains(
        "Strip Strip One in Scene 12 partial match on selected script text. Selections linked to "
        "new script paragraph."));
    EXPECT_TRUE(stripLines.contains("Not found: cat"));
    EXPECT_TRUE(stripLines.contains(
        "Strip Strip One in Scene 12 too few matches on selected script text to link to new "
        "script paragraph."));
    EXPECT_TRUE(report->contains(
        "Selected text in a script paragraph for Element Hat in Scene 12 should be reviewed for "
        "accuracy with the new version of the scene.\n"));
    EXPECT_TRUE(report->contains(
        "Selected text in a script paragraph for Element Hat in Scene 12 was not found in the new "
        "version of the scene.\n"));
    // Counted over the whole report, the strip's lines and the element's together.
    EXPECT_EQ(report->count(QStringLiteral("Not found: ")), 3);
    EXPECT_TRUE(report->endsWith(QLatin1Char('\n')));

    const auto pointsAt = [&](const char* key) {
        return file.queryText(
            "SELECT ScriptPartUUID FROM tblStripScriptPart WHERE StripScriptPartUUID = ?", {key});
    };
    EXPECT_EQ(pointsAt("unchanged"), QStringLiteral("n1"));
    EXPECT_EQ(pointsAt("partial"), QStringLiteral("n2"));
    // A link with too few matches keeps pointing at the old paragraph.
    EXPECT_EQ(pointsAt("tooFew"), QStringLiteral("changed"));
    // Counted from zero, "mat" starts at 17 in "A dog sat on the mat.". The selection was inserted
    // without a location, so the value comes from the move.
    EXPECT_EQ(file.queryInteger("SELECT RangeLocation FROM tblStripScriptPartSelection WHERE "
                                "StripScriptPartSelectionUUID = 'a1'"),
              17);
    // Of the moved link only "cat" (a3) is marked deleted. Of the link that stayed both selections
    // are, even b1, whose "mat" does occur in n2. The inner ORDER BY fixes the order of the joined
    // keys.
    EXPECT_EQ(file.queryText("SELECT group_concat(StripScriptPartSelectionUUID) FROM (SELECT "
                             "StripScriptPartSelectionUUID FROM tblStripScriptPartSelection "
                             "WHERE DeletedFlag = 1 ORDER BY 1)"),
              QStringLiteral("a3,b1,b2"));
    EXPECT_EQ(file.queryText("SELECT ScriptPartUUID FROM tblElementScriptPart WHERE "
                             "ElementScriptPartUUID = 'e1'"),
              QStringLiteral("n2"));
    // The element's row whose text is not found is marked deleted, while e1 above is kept and
    // moved to n2.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblElementScriptPart WHERE "
                                "ElementScriptPartUUID = 'e2'"),
              1);
}

}  // namespace
}  // namespace kestrin
