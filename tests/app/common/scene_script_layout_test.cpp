// The script pane's layout: the x and width of each kind of paragraph from the production's
// formats, dual dialogue side by side, the running top across scenes, panes narrower than the
// formats, narrow formats and formats without width, and the comparison colour; and the picked
// ranges of the pane.

#include "app/common/scene_script_layout.h"

#include "app/common/script_selection.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/files/scenes_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::ScriptPart;

kestrin::ScriptPartPtr part(const QString& key, qint64 type, const QString& text,
                            const QString& character = QString()) {
    auto made = std::make_shared<ScriptPart>();
    made->setScriptPartUUID(key);
    made->setPartType(type);
    made->setScriptText(text);
    made->setCharacter(character);
    return made;
}

void setFormat(kestrin::Production& production, qint64 type, float left, float right,
               const char* alignment = "Left") {
    const auto element = kestrin::scriptElementForPartType(production, type);
    ASSERT_TRUE(element);
    element->setLeftIndent(left);
    element->setRightIndent(right);
    element->setAlignment(QString::fromLatin1(alignment));
}

class ScriptLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        kestrin::Production& production = data.production();
        setFormat(production, kestrin::kPartAction, 1.5f, 7.5f);
        setFormat(production, kestrin::kPartSceneHeading, 1.5f, 7.5f);
        setFormat(production, kestrin::kPartDialogue, 2.5f, 6.0f);
        setFormat(production, kestrin::kPartTransition, 5.5f, 7.0f, "Right");
        scene = std::make_shared<kestrin::Scene>();
        scene->setSceneUUID(QStringLiteral("scene"));
        scene->setSceneNumber(QStringLiteral("12"));
        scene->setIncludedFlag(1);
    }

    test::ScenesTestFile data;
    kestrin::ScenePtr scene;
    // Every paragraph 20 points high; a dual column's height follows its text.
    TextHeightFunction heights = [](const QString& text, float) {
        return text.contains(QStringLiteral("tall")) ? 40.5f : 20.0f;
    };
};

TEST_F(ScriptLayoutTest, EachKindStandsWhereItsFormatSays) {
    EXPECT_EQ(scriptBaseLeft(data.production()), 108);
    SceneParagraphs paragraphs{
        scene,
        {part("h", 1, "INT. HOUSE - DAY"), part("a", 2, "Rain."), part("d", 3, "Hello.", "ANNA"),
         part("t", 4, "CUT TO:"), part("l", 5, "Left, tall.", "ANNA"),
         part("r", 5, "Right.", "BOB"), part("solo", 5, "Alone.", "CY")}};
    const ScriptLayout layout = layOutScript(data.production(), {paragraphs}, nullptr, heights);
    ASSERT_EQ(layout.frames.size(), 7u);
    struct Expected {
        const char* key;
        float x;
        float width;
        float y;
    };
    // The right column of the pair is made before the left one.
    const Expected expected[] = {{"h", 10, 482, 10},    {"a", 10, 442, 42},   {"d", 82, 257, 74},
                                 {"t", 298, 108, 106},  {"r", 272, 222, 138}, {"l", 10, 222, 138},
                                 {"solo", 10, 222, 190}};
    for (size_t index = 0; index < layout.frames.size(); ++index) {
        const ScriptParagraphFrame& frame = layout.frames[index];
        SCOPED_TRACE(expected[index].key);
        EXPECT_EQ(frame.scriptPartUUID, QString::fromLatin1(expected[index].key));
        EXPECT_FLOAT_EQ(frame.x, expected[index].x);
        EXPECT_FLOAT_EQ(frame.width, expected[index].width);
        EXPECT_FLOAT_EQ(frame.y, expected[index].y);
    }
    EXPECT_EQ(layout.frames[0].text, QStringLiteral("12 INT. HOUSE - DAY"));
    EXPECT_EQ(layout.frames[3].alignment, ParagraphAlignment::Right);
    EXPECT_TRUE(layout.frames[4].rightColumn);
    EXPECT_EQ(layout.frames[4].alignment, ParagraphAlignment::Default);
    // The pair is as tall as its taller column: 40.5 + 12, cut to 52.
    EXPECT_FLOAT_EQ(layout.height, 190 + 32 + 10);
    EXPECT_EQ(layout.width, 500);
}

// The pane is 500 points wide and each paragraph takes its format's width, in which it is
// measured; a format reaching past the pane widens it to hold the paragraph.
TEST_F(ScriptLayoutTest, ThePaneIsFiveHundredPointsWideAndParagraphsKeepTheirFormatsWidths) {
    SceneParagraphs paragraphs{
        scene,
        {part("h", 1, "INT. HOUSE - DAY"), part("a", 2, "Rain."), part("d", 3, "Hello.", "ANNA"),
         part("t", 4, "CUT TO:"), part("l", 5, "Left.", "ANNA"), part("r", 5, "Right.", "BOB")}};
    QList<float> measured;
    const ScriptLayout layout =
        layOutScript(data.production(), {paragraphs}, nullptr, [&](const QString&, float width) {
            measured.append(width);
            return 20.0f;
        });
    ASSERT_EQ(layout.frames.size(), 6u);
    EXPECT_EQ(layout.width, 500);
    // h, a, d, t, then the dual pair as made: r, l
    const float widths[] = {482, 442, 257, 108, 222, 222};
    for (size_t index = 0; index < layout.frames.size(); ++index) {
        EXPECT_FLOAT_EQ(layout.frames[index].width, widths[index]) << index;
    }
    EXPECT_EQ(measured, (QList<float>{482, 442, 257, 108, 222, 222}));

    setFormat(data.production(), kestrin::kPartAction, 1.5f, 9.5f);
    const ScriptLayout wide =
        layOutScript(data.production(), {{scene, {part("a", 2, "Rain.")}}}, nullptr, heights);
    EXPECT_FLOAT_EQ(wide.frames[0].width, 586);
    EXPECT_EQ(wide.width, 596);
}

// A narrow format keeps its width, however narrow; only a format that leaves no width (its right
// indent not past its left) gives its paragraphs 60 points, where the text would have no room.
TEST_F(ScriptLayoutTest, ANarrowFormatKeepsItsWidthAndOneWithoutWidthTakesSixtyPoints) {
    const struct {
        float left, right, width;
    } cases[] = {{5.5f, 6.0f, 36}, {5.5f, 5.5f, 60}, {5.5f, 5.0f, 60}};
    for (const auto& c : cases) {
        setFormat(data.production(), kestrin::kPartTransition, c.left, c.right);
        const ScriptLayout layout =
            layOutScript(data.production(), {{scene, {part("t", 4, "CUT TO:")}}}, nullptr, heights);
        ASSERT_EQ(layout.frames.size(), 1u);
        EXPECT_FLOAT_EQ(layout.frames[0].width, c.width) << c.left << " to " << c.right;
    }
}

TEST_F(ScriptLayoutTest, AnActionIndentOfOnePointSixCutsTheBase) {
    setFormat(data.production(), kestrin::kPartAction, 1.6f, 7.5f);
    EXPECT_EQ(scriptBaseLeft(data.production()), 115);
    const ScriptLayout layout =
        layOutScript(data.production(), {{scene, {part("h", 1, "INT."), part("a", 2, "Rain.")}}},
                     nullptr, heights);
    EXPECT_NEAR(layout.frames[1].x, 10.2f, 0.001f);
}

// A kind of paragraph the production has no format for reads like action: with indents of 0 it
// would stand left of the pane (10 - 108) and be 10 points wide.
TEST_F(ScriptLayoutTest, AKindWithoutAFormatStandsWhereActionDoes) {
    ASSERT_FALSE(kestrin::scriptElementForPartType(data.production(), 9));
    const ScriptLayout layout = layOutScript(
        data.production(), {{scene, {part("h", 1, "INT."), part("odd", 9, "A note.")}}}, nullptr,
        heights);
    ASSERT_EQ(layout.frames.size(), 2u);
    EXPECT_FLOAT_EQ(layout.frames[1].x, 10);
    EXPECT_FLOAT_EQ(layout.frames[1].width, 442);
    EXPECT_EQ(layout.frames[1].alignment, ParagraphAlignment::Left);
    EXPECT_EQ(layout.frames[1].text, QStringLiteral("A note."));
}

TEST_F(ScriptLayoutTest, ComparedParagraphsWithoutCounterpartAreRed) {
    const RecordList<ScriptPart> compared{part("c1", 2, "Rain."), part("c2", 3, "Hello.", "BOB")};
    const ScriptLayout layout =
        layOutScript(data.production(),
                     {{scene,
                       {part("same", 2, "Rain."), part("changed", 2, "Snow."),
                        part("other", 3, "Hello.", "ANNA")}}},
                     &compared, heights);
    EXPECT_FALSE(layout.frames[0].red);
    EXPECT_TRUE(layout.frames[1].red);
    EXPECT_TRUE(layout.frames[2].red);  // same words, another character
}

TEST(ScriptSelection, OverlappingPicksGrowOneRangeAndWholeParagraphsReplace) {
    const QString text = QStringLiteral("12 INT. HOUSE - DAY and more text here");
    ScriptSelection selection;
    EXPECT_FALSE(selection.pickRange(QStringLiteral("p"), 0, 0, text));
    EXPECT_EQ(selection.pickRange(QStringLiteral("p"), 0, 4, text), (PickedRange{0, 4}));
    EXPECT_EQ(selection.pickRange(QStringLiteral("p"), 3, 6, text), (PickedRange{0, 9}));
    ASSERT_EQ(selection.parts().size(), 1u);
    const auto& ranges = selection.parts().front()->scriptPartSelections();
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges.front()->selectedText(), text.left(9));
    EXPECT_EQ(selection.pickRange(QStringLiteral("p"), 20, 5, text), (PickedRange{20, 5}));
    EXPECT_EQ(selection.parts().front()->scriptPartSelections().size(), 2u);
    EXPECT_TRUE(selection.isPartialFor(1));

    selection.pickWholeParagraph(QStringLiteral("p"), text);
    ASSERT_EQ(selection.parts().size(), 1u);
    EXPECT_EQ(selection.parts().front()->scriptPartSelections().front()->fullTextSelected(), 1);
    EXPECT_FALSE(selection.isPartialFor(1));
    EXPECT_TRUE(selection.isPartialFor(2));
    selection.clear();
    EXPECT_FALSE(selection.isPartialFor(2));
}

TEST(ScriptSelection, ADragUpOrLeftCoversWhatItCrossed) {
    EXPECT_EQ(dragRectangle({100, 200}, {40, 50}), QRectF(40, 50, 60, 150));
    EXPECT_EQ(dragRectangle({100, 200}, {100, 50}), QRectF(100, 50, 1, 150));
}

}  // namespace
}  // namespace tarvo
