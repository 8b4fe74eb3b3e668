// The text the script pane shows for a paragraph, and search places counted in it: the scene
// number before the first paragraph, "OMITTED" for an omitted scene, the cue line with the
// dialogue number before a speech.

#include "kestrin/scenes/script_part_display.h"

#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/scene_search.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

struct DisplayCase {
    const char* name;
    qint64 partType;
    bool first;
    qint64 included;
    const char* dialogueNumber;
    const char* text;
    qsizetype textOffset;
    qsizetype cueOffset;
};

TEST(ScriptPartDisplay, ShownTextAndOffsets) {
    const DisplayCase cases[] = {
        {"heading first", kPartSceneHeading, true, 1, "", "12 INT. HOUSE - DAY", 3, -1},
        {"heading omitted", kPartSceneHeading, true, 0, "", "OMITTED", -1, -1},
        {"action later", kPartAction, false, 0, "", "INT. HOUSE - DAY", 0, -1},
        {"action first", kPartAction, true, 1, "", "12 INT. HOUSE - DAY", 3, -1},
        {"speech", kPartDialogue, true, 1, "", "          ANNA\nINT. HOUSE - DAY", 15, 10},
        {"speech numbered", kPartDualDialogue, false, 1, "7",
         "          ANNA  (7)\nINT. HOUSE - DAY", 20, 10},
    };
    for (const DisplayCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        Scene scene;
        scene.setSceneNumber(QStringLiteral("12"));
        scene.setIncludedFlag(entry.included);
        ScriptPart part;
        part.setPartType(entry.partType);
        part.setCharacter(QStringLiteral("ANNA"));
        part.setDialogueNumber(QString::fromLatin1(entry.dialogueNumber));
        part.setScriptText(QStringLiteral("INT. HOUSE - DAY"));
        const ScriptPartDisplay display = scriptPartDisplay(scene, part, entry.first);
        EXPECT_EQ(display.text, QString::fromLatin1(entry.text));
        EXPECT_EQ(display.textOffset, entry.textOffset);
        EXPECT_EQ(display.cueOffset, entry.cueOffset);
        if (display.textOffset >= 0) {
            EXPECT_EQ(display.text.mid(display.textOffset), part.scriptText());
        }
    }
}

// The search counts the dialogue number before a speech's text and skips text the pane doesn't
// show (the first paragraph of an omitted scene).
TEST(ScriptPartDisplay, SearchPlacesCountTheShownText) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    tarvo::test::insertScriptRevision(file, QStringLiteral("rev"), QStringLiteral("ep"), 1);
    tarvo::test::SceneRow omitted(QStringLiteral("omitted"), QStringLiteral("rev"),
                                  QStringLiteral("3"), 1);
    omitted.included = 0;
    tarvo::test::insertScene(file, omitted);
    tarvo::test::insertScene(file, tarvo::test::SceneRow(QStringLiteral("s"), QStringLiteral("rev"),
                                                         QStringLiteral("4"), 2));
    tarvo::test::insertScriptPart(file, QStringLiteral("om-heading"), QStringLiteral("omitted"), 1,
                                  kPartSceneHeading, QStringLiteral("INT. ROOF"));
    tarvo::test::insertScriptPart(file, QStringLiteral("speech"), QStringLiteral("s"), 1,
                                  kPartDialogue, QStringLiteral("A roof."), QStringLiteral("BOB"));
    file.execute("UPDATE tblScriptPart SET DialogueNumber = '7' WHERE ScriptPartUUID = 'speech'");

    RecordList<Scene> found;
    retainCurrentScenesSearchInScenesOrSearchInScriptTextForApp(
        file.production(), found, QString(), QStringLiteral("roof"),
        QString::fromLatin1(kSearchNotesOfScene));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0]->stripScriptPartsWithCriteriaMatch().empty());
    ASSERT_EQ(found[1]->stripScriptPartsWithCriteriaMatch().size(), 1u);
    const auto& selection =
        found[1]->stripScriptPartsWithCriteriaMatch().front()->scriptPartSelections().front();
    // Ten blanks, BOB, "  (7)", a line break: the text starts at 19, "roof" at 21.
    EXPECT_EQ(selection->rangeLocation(), 21);
    releaseRecords(file.production(), found, false);
}

}  // namespace
}  // namespace kestrin
