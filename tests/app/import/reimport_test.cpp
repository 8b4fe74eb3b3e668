// A second revision imported over the first: a rewritten paragraph keeps its key (its strip
// selections and element ranges fitted to the new text or deleted), a character added by hand goes
// over to the new version, a changed scene with camera lines is skipped and reported, unchanged
// scenes stay in their revision, a script without scene numbers imported again stacks nothing, and
// the closing messages name repeated scene numbers, scenes an import would have lost, and why the
// file refused an import.

#include "driver_session.h"
#include "support/page_limit.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

const char kOldAction[] =
    "We are standing outside the food store. Kay is looking at the posters in the window.";
const char kNewAction[] =
    "We are standing outside the food store. Kay is now looking at the posters in the shop "
    "window.";

void addSelection(ImportTestFile& file, const char* uuid, const char* stripPart,
                  const QString& text, const char* selected) {
    const QString selectedText = QString::fromUtf8(selected);
    file.file.execute(
        "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
        "StripScriptPartUUID, RangeLocation, RangeLength, SelectedText, FullTextSelected, "
        "DeletedFlag) VALUES (?, ?, ?, ?, ?, 0, 0)",
        {QString::fromUtf8(uuid), QString::fromUtf8(stripPart),
         QString::number(text.indexOf(selectedText)), QString::number(selectedText.size()),
         selectedText});
}

}  // namespace

TEST(Reimport, ARewrittenParagraphKeepsItsLinksFittedToTheNewText) {
    DriverSession session;
    ImportTestFile& file = session.file;
    const QByteArray script = radioStudioWithLockedPage();
    ASSERT_TRUE(session.importFile(file.writeFile(QStringLiteral("radio.fdx"), script)));

    const QString oldAction = QString::fromUtf8(kOldAction);
    const QString newAction = QString::fromUtf8(kNewAction);
    const QString scene1 = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '1' AND CurrentVersionFlag = 1");
    const QString scene2 = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 1");
    const QString part =
        file.text("SELECT ScriptPartUUID FROM tblScriptPart WHERE ScriptText = ?", {oldAction});
    ASSERT_FALSE(part.isEmpty());
    const QString strip2 = file.text("SELECT StripUUID FROM tblStrip WHERE Title = '2'");
    // Two strip parts on the paragraph: one with a selection that survives and one that won't,
    // one whose only selection won't; and two element ranges.
    for (const char* stripPart : {"sp-kept", "sp-gone"}) {
        file.file.execute(
            "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, ScriptPartUUID, "
            "DeletedFlag) VALUES (?, ?, ?, 0)",
            {QString::fromUtf8(stripPart), strip2, part});
    }
    addSelection(file, "sel-store", "sp-kept", oldAction, "food store");
    addSelection(file, "sel-window", "sp-kept", oldAction, "the window");
    addSelection(file, "sel-only", "sp-gone", oldAction, "is looking");
    for (const auto& [uuid, selected] :
         {std::pair{"el-posters", "posters"}, std::pair{"el-window", "in the window"}}) {
        const QString text = QString::fromUtf8(selected);
        file.file.execute(
            "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ElementUUID, "
            "ScriptPartUUID, RangeLocation, RangeLength, SelectedText, DeletedFlag) VALUES (?, "
            "'element-1', ?, ?, ?, ?, 0)",
            {QString::fromUtf8(uuid), part, QString::number(oldAction.indexOf(text)),
             QString::number(text.size()), text});
    }
    // DAVE is added to scene 2 by hand; scene 1 has a camera line drawn on it.
    const QString dave =
        file.text("SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = 'DAVE'");
    file.file.execute(
        "INSERT INTO tblCharacterInScene (CharacterInSceneUUID, SceneUUID, CharacterUUID, "
        "CharacterInSceneType, DeletedFlag) VALUES ('by-hand', ?, ?, 3, 0)",
        {scene2, dave});
    file.file.execute(
        "CREATE TABLE tblCameraLinePart (CameraLinePartUUID varchar(36), SceneUUID varchar(36), "
        "DeletedFlag integer)");
    file.file.execute("INSERT INTO tblCameraLinePart VALUES ('line-1', ?, 0)", {scene1});

    session.addRevision(QStringLiteral("BLUE"));
    QByteArray changed = script;
    changed.replace(kOldAction, kNewAction);
    changed.replace("Why do we pay him?", "Why do we even pay him?");
    ASSERT_TRUE(session.importFile(file.writeFile(QStringLiteral("radio-blue.fdx"), changed)));

    ASSERT_EQ(session.host.alerts.size(), 2);
    EXPECT_EQ(session.host.alerts[0].title, "Skipped Scenes");
    EXPECT_TRUE(session.host.alerts[0].modal);
    EXPECT_TRUE(session.host.alerts[0].message.endsWith(QStringLiteral(":\n1")));
    EXPECT_EQ(session.host.alerts[1].message, "The script has imported successfully.");
    // Scene 1 kept its text and revision.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE SceneNumber = '1'"), 1);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart WHERE ScriptText = 'Why do we "
                           "pay him?' AND SceneUUID = ?",
                           {scene1}),
              1);

    // The paragraph's key now holds the new text in the live scene; the earlier version has a
    // copy of the old text under a key of its own.
    EXPECT_EQ(file.text("SELECT ScriptText FROM tblScriptPart WHERE ScriptPartUUID = ?", {part}),
              newAction);
    EXPECT_EQ(file.text("SELECT SceneUUID FROM tblScriptPart WHERE ScriptPartUUID = ?", {part}),
              scene2);
    const QString earlier = file.text(
        "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 0");
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart WHERE SceneUUID = ? AND "
                           "ScriptText = ? AND ScriptPartUUID <> ?",
                           {earlier, oldAction, part}),
              1);

    // A selection whose text still occurs moves there; one whose text is gone is deleted, and a
    // strip part left without selections goes with it.
    EXPECT_EQ(file.text("SELECT DeletedFlag || ' ' || RangeLocation || ' ' || RangeLength FROM "
                        "tblStripScriptPartSelection WHERE StripScriptPartSelectionUUID = "
                        "'sel-store'"),
              QStringLiteral("0 %1 10").arg(newAction.indexOf(QStringLiteral("food store"))));
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblStripScriptPartSelection WHERE "
                           "StripScriptPartSelectionUUID = 'sel-window'"),
              1);
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID "
                           "= 'sp-kept'"),
              0);
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID "
                           "= 'sp-gone'"),
              1);
    EXPECT_EQ(file.text("SELECT DeletedFlag || ' ' || RangeLocation FROM tblElementScriptPart "
                        "WHERE ElementScriptPartUUID = 'el-posters'"),
              QStringLiteral("0 %1").arg(newAction.indexOf(QStringLiteral("posters"))));
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblElementScriptPart WHERE "
                           "ElementScriptPartUUID = 'el-window'"),
              1);

    // DAVE, added by hand, is in the new version too; the old row went to the earlier version.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblCharacterInScene WHERE SceneUUID = ? AND "
                           "CharacterUUID = ? AND CharacterInSceneType = 3 AND DeletedFlag = 0",
                           {scene2, dave}),
              1);
    EXPECT_EQ(file.text("SELECT SceneUUID FROM tblCharacterInScene WHERE CharacterInSceneUUID = "
                        "'by-hand'"),
              earlier);
}

TEST(Reimport, AScriptWithoutSceneNumbersImportedAgainStacksNothing) {
    DriverSession session;
    ImportTestFile& file = session.file;
    const QString path = lockedFeature(file);
    ASSERT_TRUE(session.importFile(path));
    const qint64 paragraphs = file.integer("SELECT COUNT(*) FROM tblScriptPart");

    session.addRevision(QStringLiteral("BLUE"));
    ASSERT_TRUE(session.importFile(path));
    // Every unnumbered scene stands for the current scene of its heading and place: nothing is
    // written again, and the import ends in success.
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1"), 115);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 0"), 0);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart"), paragraphs);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblStrip WHERE DeletedFlag = 0"), 115);
    EXPECT_EQ(file.integer("SELECT MAX(cnt) FROM (SELECT COUNT(*) AS cnt FROM tblStripScene "
                           "GROUP BY SceneUUID)"),
              1);
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].message, "The script has imported successfully.");
}

TEST(Reimport, RepeatedNumbersAreImportedAndLostScenesNamedAtTheEnd) {
    QByteArray script = radioStudioWithLockedPage();
    script.replace("Number=\"2\" Type=\"Scene Heading\"", "Number=\"1\" Type=\"Scene Heading\"");
    {
        DriverSession session;
        ASSERT_TRUE(
            session.importFile(session.file.writeFile(QStringLiteral("radio.fdx"), script)));
        EXPECT_EQ(session.host.previewedScenes, 2);
        // The repeated number is imported as scenes of their own, where the second would have
        // been taken for a new version of the first and lost; the import ends as any first import
        // does, with the characters window and no message.
        EXPECT_TRUE(session.host.alerts.empty());
        EXPECT_TRUE(session.host.charactersWindowOpened);
        EXPECT_EQ(
            session.file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 1"), 2);
    }
    // An import that would leave a scene of the script out of the scenes list is undone, and the
    // message says what happened in place of a success.
    DriverSession session;
    ImportTestFile& file = session.file;
    file.file.execute(
        "CREATE TRIGGER lose_scene AFTER INSERT ON tblScene WHEN NEW.SceneNumber = '2' BEGIN "
        "UPDATE tblScene SET CurrentVersionFlag = 0 WHERE SceneUUID = NEW.SceneUUID; END");
    ASSERT_TRUE(session.importFile(
        file.writeFile(QStringLiteral("radio.fdx"), radioStudioWithLockedPage())));
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene"), 0);
    EXPECT_EQ(session.finishedImports, 0);
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].message,
              "The script was not imported. The preview showed 2 scenes, but after the import only "
              "1 of them would have been in your scenes list; these would have been lost: 2. The "
              "production was left as it was before the import.");
}

// A file that can't grow mid-import (a full disk: the page limit SQLite gives every connection
// opened from then on, the job's own among them) undoes the import, and the message gives the
// file's cause.
TEST(Reimport, AnImportTheFileCantHoldSaysWhy) {
    DriverSession session;
    ImportTestFile& file = session.file;
    bool ended = false;
    {
        NewConnectionsCantGrow full(file.integer("PRAGMA page_count"));
        ended = session.importFile(lockedFeature(file));
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene"), 0);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptPart"), 0);
    EXPECT_EQ(session.finishedImports, 0);
    ASSERT_EQ(session.host.alerts.size(), 1);
    EXPECT_EQ(session.host.alerts[0].message,
              "The script could not be imported. The production was left as it was before the "
              "import.\n\nThe file could not be written: database or disk is full.");
}

}  // namespace tarvo::test
