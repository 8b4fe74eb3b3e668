// The paragraph editor's writes on real files: the checks of a saved paragraph, cues with their
// extension, new paragraphs after the last, moves that exchange the stored orders also across a
// gap, deletes that take the strips' ranges along, and the heading entries with the heading
// paragraph that follows them.

#include "app/scenes/script_editing.h"

#include "app/scenes/edit_script_window.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "brannock/views/custom_view.h"

#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/files/scenes_test_file.h"

#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::Scene;

class ScriptEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString episode = data.firstEpisode();
        test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
        data.addScene(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("12"), 1,
                      data.addSet(QStringLiteral("house"), QStringLiteral("HOUSE")),
                      data.dayNight(QStringLiteral("DAY")), data.intExt(QStringLiteral("INT")));
        test::insertScriptPart(data.file, QStringLiteral("heading"), QStringLiteral("s"), 1,
                               kestrin::kPartSceneHeading, QStringLiteral("INT. HOUSE - DAY"));
        test::insertScriptPart(data.file, QStringLiteral("speech"), QStringLiteral("s"), 4,
                               kestrin::kPartDialogue, QStringLiteral("Hello."),
                               QStringLiteral("ANNA (V.O.)"));
        test::insertScriptPart(data.file, QStringLiteral("action"), QStringLiteral("s"), 7,
                               kestrin::kPartAction, QStringLiteral("Rain."), QString(),
                               QStringLiteral("12A"));
        test::insertCharacter(data.file, QStringLiteral("anna"), QStringLiteral("1"),
                              QStringLiteral("ANNA"));
        kestrin::retainScenesCurrentForEpisodeUUID(data.production(), scenes, episode);
    }
    void TearDown() override { kestrin::releaseRecords(data.production(), scenes, false); }

    qint64 pageOrder(const char* key) {
        return data.integer("SELECT PageOrder FROM tblScriptPart WHERE ScriptPartUUID = ?",
                            {QString::fromLatin1(key)});
    }

    test::ScenesTestFile data;
    RecordList<Scene> scenes;
};

TEST_F(ScriptEditingTest, SavedParagraphsAreCheckedInOrderAndKeepTheCueExtension) {
    ScriptEditingSession session(data.production());
    ASSERT_TRUE(session.loadScene(scenes, QStringLiteral("s")));
    EXPECT_FALSE(session.loadScene(scenes, QStringLiteral("nothing")));
    const auto speech = session.partForUUID(QStringLiteral("speech"));
    ASSERT_TRUE(speech);
    EXPECT_EQ(session.characterIndexForPart(*speech), 0);
    EXPECT_EQ(ScriptEditingSession::segmentForPartType(speech->partType()), 1);

    ParagraphInput input;
    input.segment = 1;
    EXPECT_EQ(session.saveParagraph(speech, input), ParagraphRefusal::PageNumber);
    input.pageNumber = QStringLiteral("3");
    EXPECT_EQ(session.saveParagraph(speech, input), ParagraphRefusal::Character);
    input.characterName = QStringLiteral("ANNA");
    EXPECT_EQ(session.saveParagraph(speech, input), ParagraphRefusal::Text);
    EXPECT_FALSE(session.changesToScript());

    input.text = QStringLiteral("Hello.");
    input.modifier = QStringLiteral("(V.O.)");
    EXPECT_EQ(session.saveParagraph(speech, input), ParagraphRefusal::None);
    EXPECT_EQ(data.text("SELECT Character FROM tblScriptPart WHERE ScriptPartUUID = 'speech'"),
              QStringLiteral("ANNA (V.O.)"));
    input.modifier.clear();
    EXPECT_EQ(session.saveParagraph(speech, input), ParagraphRefusal::None);
    EXPECT_EQ(data.text("SELECT Character FROM tblScriptPart WHERE ScriptPartUUID = 'speech'"),
              QStringLiteral("ANNA"));
    EXPECT_TRUE(session.changesToScript());
}

// The import names the character of the cue O’NEIL (a typographic apostrophe) O'NEIL.
TEST_F(ScriptEditingTest, TheCharacterOfACueIsFoundWhateverItsQuotationMarks) {
    test::insertCharacter(data.file, QStringLiteral("oneil"), QStringLiteral("2"),
                          QStringLiteral("O'NEIL"));
    ScriptEditingSession session(data.production());
    kestrin::ScriptPart part;
    part.setCharacter(QStringLiteral("O\u2019NEIL (CONT'D)"));
    EXPECT_EQ(session.characterIndexForPart(part), 1);
    part.setCharacter(QStringLiteral("ONEIL"));
    EXPECT_EQ(session.characterIndexForPart(part), -1);
}

TEST_F(ScriptEditingTest, NewParagraphsFollowTheLastAndMovesExchangeStoredOrders) {
    ScriptEditingSession session(data.production());
    ASSERT_TRUE(session.loadScene(scenes, QStringLiteral("s")));
    const auto added = session.addParagraph();
    ASSERT_TRUE(added);
    EXPECT_EQ(data.integer("SELECT PageOrder FROM tblScriptPart WHERE ScriptPartUUID = ?",
                           {added->key()}),
              8);
    EXPECT_EQ(
        data.text("SELECT PageNumber FROM tblScriptPart WHERE ScriptPartUUID = ?", {added->key()}),
        QStringLiteral("12A"));
    EXPECT_EQ(
        data.integer("SELECT PartType FROM tblScriptPart WHERE ScriptPartUUID = ?", {added->key()}),
        kestrin::kPartAction);

    // The speech (4) and the action (7) stand apart by a gap: a move exchanges them in storage.
    const auto speech = session.partForUUID(QStringLiteral("speech"));
    EXPECT_EQ(session.moveParagraph(speech, false), 2);
    EXPECT_EQ(pageOrder("speech"), 7);
    EXPECT_EQ(pageOrder("action"), 4);
    EXPECT_EQ(session.parts()[1]->key(), QStringLiteral("action"));
    // The first paragraph has nothing above it.
    EXPECT_EQ(session.moveParagraph(session.parts().front(), true), -1);
    // The paragraph after the heading can move above it.
    EXPECT_EQ(session.moveParagraph(session.parts()[1], true), 0);
    EXPECT_EQ(pageOrder("action"), 1);
    EXPECT_EQ(pageOrder("heading"), 4);

    // A move the file refuses half-way keeps both orders, in the file and in memory, and the list.
    data.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF PageOrder ON tblScriptPart WHEN "
        "NEW.ScriptPartUUID = 'heading' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    test::LogCapture log;
    const auto heading = session.partForUUID(QStringLiteral("heading"));
    EXPECT_EQ(session.moveParagraph(heading, false), ScriptEditingSession::kMoveFailed);
    EXPECT_EQ(pageOrder("heading"), 4);
    EXPECT_EQ(pageOrder("speech"), 7);
    EXPECT_EQ(heading->pageOrder(), 4);
    EXPECT_EQ(speech->pageOrder(), 7);
    EXPECT_EQ(session.parts()[1], heading);
}

TEST_F(ScriptEditingTest, DeletingAParagraphTakesTheStripRangesAlong) {
    test::insertStripWithScenes(data.file, QStringLiteral("strip"), {QStringLiteral("s")});
    data.file.execute(
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, ScriptPartUUID) VALUES "
        "('ssp', 'strip', 'action')");
    ScriptEditingSession session(data.production());
    ASSERT_TRUE(session.loadScene(scenes, QStringLiteral("s")));
    ASSERT_TRUE(session.deleteParagraph(session.partForUUID(QStringLiteral("action"))));
    EXPECT_EQ(session.parts().size(), 2u);
    EXPECT_EQ(data.integer("SELECT DeletedFlag FROM tblScriptPart WHERE ScriptPartUUID = 'action'"),
              1);
    EXPECT_EQ(data.integer(
                  "SELECT DeletedFlag FROM tblStripScriptPart WHERE StripScriptPartUUID = 'ssp'"),
              1);
    // The others keep their orders.
    EXPECT_EQ(pageOrder("speech"), 4);
}

TEST_F(ScriptEditingTest, HeadingEntriesRewriteTheHeadingParagraph) {
    ScriptEditingSession session(data.production());
    ASSERT_TRUE(session.loadScene(scenes, QStringLiteral("s")));
    EXPECT_FALSE(session.headingEntryExists(HeadingEntry::Set, QStringLiteral("kitchen")));
    ASSERT_TRUE(session.addHeadingEntry(HeadingEntry::Set, QStringLiteral("kitchen")));
    EXPECT_TRUE(session.headingEntryExists(HeadingEntry::Set, QStringLiteral("Kitchen")));
    EXPECT_EQ(data.text("SELECT Title FROM tblSceneLocation WHERE SceneLocationUUID = ?",
                        {session.scene()->sceneLocationUUID()}),
              QStringLiteral("KITCHEN"));
    // Adding does not rewrite the heading paragraph; choosing an entry does.
    EXPECT_EQ(data.text("SELECT ScriptText FROM tblScriptPart WHERE ScriptPartUUID = 'heading'"),
              QStringLiteral("INT. HOUSE - DAY"));
    ASSERT_TRUE(session.addHeadingEntry(HeadingEntry::IntExt, QStringLiteral("ext./int.")));
    const qint64 highest = data.integer("SELECT MAX(SortOrder) FROM tblIntExt");
    EXPECT_EQ(data.integer("SELECT SortOrder FROM tblIntExt WHERE Title = 'EXT./INT.'"), highest);
    EXPECT_TRUE(session.chooseHeadingEntry(HeadingEntry::DayNight, 1));
    EXPECT_TRUE(data.text("SELECT ScriptText FROM tblScriptPart WHERE ScriptPartUUID = 'heading'")
                    .startsWith(QStringLiteral("EXT./INT. KITCHEN - ")));
    EXPECT_TRUE(session.clearHeadingEntry(HeadingEntry::DayNight));
    EXPECT_EQ(data.text("SELECT DayNightUUID FROM tblScene WHERE SceneUUID = 's'"), QString());
    EXPECT_FALSE(session.changesToScript());
}

// The editor's panel: a paragraph of a kind the type control lacks opens with its page number and
// the fields as they were, with the move buttons; a speech opens with its character and cue
// extension; typing into a heading box enables Save as any field does.
TEST_F(ScriptEditingTest, TheEditorOpensEveryKindOfParagraphAndTypingEnablesSave) {
    test::insertScriptPart(data.file, QStringLiteral("odd"), QStringLiteral("s"), 9, 9,
                           QStringLiteral("A note."), QString(), QStringLiteral("14"));
    EditScriptWindow editor(data.production(), scenes, QStringLiteral("s"));
    EXPECT_FALSE(editor.cmdSaveParagraph()->isEnabled());
    EXPECT_FALSE(editor.vParagraph()->isVisibleTo(&editor));

    editor.sceneScriptViewDidSelectScriptPart(QStringLiteral("speech"));
    EXPECT_TRUE(editor.vParagraph()->isVisibleTo(&editor));
    EXPECT_EQ(editor.segType()->checkedId(), 1);
    EXPECT_EQ(editor.cmbCharacter()->currentText(), QStringLiteral("ANNA"));
    EXPECT_EQ(editor.tfModifier()->text(), QStringLiteral("(V.O.)"));
    EXPECT_EQ(editor.tfText()->toPlainText(), QStringLiteral("Hello."));
    editor.cancelParagraph();

    editor.sceneScriptViewDidSelectScriptPart(QStringLiteral("odd"));
    ASSERT_EQ(editor.editingScriptPart(), editor.session().partForUUID(QStringLiteral("odd")));
    EXPECT_TRUE(editor.vParagraph()->isVisibleTo(&editor));
    EXPECT_EQ(editor.tfPageNumber()->text(), QStringLiteral("14"));
    EXPECT_TRUE(editor.cmdUp()->isVisibleTo(&editor));
    EXPECT_FALSE(editor.cmdDown()->isVisibleTo(&editor));
    EXPECT_FALSE(editor.cmdSaveParagraph()->isEnabled());

    QLineEdit* intExt = editor.headingBox(HeadingEntry::IntExt)->lineEdit();
    ASSERT_NE(intExt, nullptr);
    intExt->setFocus();
    QTest::keyClicks(intExt, QStringLiteral("e"));
    EXPECT_TRUE(editor.cmdSaveParagraph()->isEnabled());
}

// The character box is typed into as well: the text in capitals chooses the character of exactly
// that name as stored (a name stored with small letters is never typed), and another text chooses
// none, which Save then refuses.
TEST_F(ScriptEditingTest, ATypedCharacterNameInCapitalsChoosesThatCharacter) {
    test::insertCharacter(data.file, QStringLiteral("bo"), QStringLiteral("2"),
                          QStringLiteral("Bo"));
    EditScriptWindow editor(data.production(), scenes, QStringLiteral("s"));
    editor.show();
    editor.sceneScriptViewDidSelectScriptPart(QStringLiteral("speech"));
    QComboBox* box = editor.cmbCharacter();
    ASSERT_TRUE(box->lineEdit());
    const struct {
        const char* typed;
        const char* shown;
        const char* chosen;  // "" for none
    } cases[] = {
        {"anna", "ANNA", "ANNA"},
        {"an", "AN", ""},
        {"bo", "BO", ""},
        {"nobody", "NOBODY", ""},
    };
    for (const auto& c : cases) {
        box->lineEdit()->clear();
        box->lineEdit()->setFocus();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString(),
                  QString::fromLatin1(c.chosen))
            << c.typed;
    }
    EXPECT_TRUE(editor.cmdSaveParagraph()->isEnabled());
    editor.cmdSaveParagraph()->click();
    const auto alerts = editor.findChildren<AlertViewController*>();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.back()->message(), QStringLiteral("Please select the Character."));
    EXPECT_EQ(data.text("SELECT Character FROM tblScriptPart WHERE ScriptPartUUID = 'speech'"),
              QStringLiteral("ANNA (V.O.)"));
}

}  // namespace
}  // namespace tarvo
