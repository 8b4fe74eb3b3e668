// Line counts of script paragraphs in Courier 12 (the import's and the preview's), and the
// pagination of an import: blank lines before a paragraph, new pages, a scene heading kept with
// the paragraph after it, dual dialogue counted once at its longer half, and the page factor.

#include "brannock/import/script_line_counter.h"
#include "import_test_file.h"
#include "kestrin/records/script_element.h"
#include "kestrin/scenes/script_element_repository.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Formats as a screenplay sets them: action 1.5 to 7.5 inches, dialogue 2.5 to 6.0, one blank
// line before headings, action and cues.
class LineCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setFormat(1, 1.5f, 7.5f, 1);
        setFormat(2, 1.5f, 7.5f, 1);
        setFormat(3, 2.5f, 6.0f, 0);
        setFormat(13, 3.5f, 7.25f, 1);
        setFormat(4, 5.5f, 7.1f, 1);
    }
    void setFormat(qint64 partType, float left, float right, qint64 linesBefore) {
        const auto format = kestrin::scriptElementForPartType(file.production(), partType);
        ASSERT_TRUE(format) << partType;
        format->setLeftIndent(left);
        format->setRightIndent(right);
        format->setLinesBeforeText(linesBefore);
    }
    static kestrin::ScriptPartPtr part(qint64 type, const QString& text,
                                       const QString& character = QString()) {
        auto made = std::make_shared<kestrin::ScriptPart>();
        made->setPartType(type);
        made->setScriptText(text);
        made->setCharacter(character);
        return made;
    }
    // A text of that many lines whatever the width.
    static QString linesOfText(int lines) {
        QStringList rows;
        for (int index = 0; index < lines; ++index) {
            rows.append(QStringLiteral("x"));
        }
        return rows.join(QLatin1Char('\n'));
    }
    static std::vector<qint64> linesOf(const kestrin::RecordList<kestrin::ScriptPart>& parts) {
        std::vector<qint64> lines;
        for (const auto& each : parts) {
            lines.push_back(each->lines());
        }
        return lines;
    }

    ImportTestFile file;
};

}  // namespace

TEST_F(LineCounterTest, WidthsOfTheImportAndThePreview) {
    const brannock::ScriptLineCounter counter(file.production());
    const struct {
        qint64 partType;
        qint64 importWidth;
        qint64 previewWidth;
    } cases[] = {
        {1, 444, 444},  // 432 + 12; preview 6 inches + 12
        {2, 440, 437},  // 432 + 8; 6 × 72 + 5
        {3, 257, 221},  // 252 + 5; 3 × 72 + 5
        {5, 232, 196},  // 252 - 20; 3 × 72 - 20
        {4, 125, 82},   // 115 + 10; 1 × 72 + 10
        {13, 0, 0},    {99, 0, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.partType);
        EXPECT_EQ(counter.importWidth(entry.partType), entry.importWidth);
        EXPECT_EQ(counter.previewWidth(entry.partType), entry.previewWidth);
    }
}

TEST_F(LineCounterTest, LineCountsOfParagraphs) {
    const brannock::ScriptLineCounter counter(file.production());
    // 440 points hold 61 characters of Courier 12, the preview's 437 points 60.
    const QString oneLine(60, QLatin1Char('a'));
    const QString twoLines = oneLine + QStringLiteral(" b");
    const struct {
        const char* label;
        qint64 partType;
        QString character;
        QString text;
        qint64 importLines;
        qint64 previewLines;  // -1: not looked at
    } cases[] = {
        {"one line of action", 2, {}, QStringLiteral("He waits."), 1, 2},
        {"a full line of the preview", 2, {}, oneLine, 1, 2},
        {"wrapped at the word", 2, {}, twoLines, 2, 3},
        {"dialogue: cue and speech", 3, QStringLiteral("JOHN"), QStringLiteral("Hello."), 2, 3},
        {"dialogue without text", 3, QStringLiteral("JOHN"), QString(), 1, -1},
        {"dual half without text", 5, QStringLiteral("JOHN"), QString(), 1, -1},
        {"empty action", 2, {}, QString(), 0, 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        EXPECT_EQ(counter.determineScriptPartLines(entry.partType, entry.character, entry.text),
                  entry.importLines);
        if (entry.previewLines >= 0) {
            EXPECT_EQ(counter.previewLines(entry.partType, entry.character, entry.text),
                      entry.previewLines);
        }
    }
    EXPECT_EQ(brannock::ScriptLineCounter::laidOutHeight(QStringLiteral("a\nb"), 100), 30);
    EXPECT_EQ(
        brannock::ScriptLineCounter::measuredText(3, QStringLiteral("JOHN"), QStringLiteral("Hi.")),
        QStringLiteral("           JOHN\nHi."));
}

TEST_F(LineCounterTest, PaginationKeepsHeadingsWithTheNextParagraph) {
    const brannock::ScriptLineCounter counter(file.production());
    const struct {
        const char* label;
        int firstLines;  // an action paragraph at the top of page 1
        std::vector<qint64> expected;
        float factor;
    } cases[] = {
        // 7 lines left: heading 1 + 1 blank, action 3 + 1 blank fit.
        {"fits", 50, {50, 2, 4}, 0.0f},
        // 6 lines left: the heading and its action need exactly 6, so both move.
        {"equal fit moves", 51, {51, 1, 4}, 51 * 0.125f},
        // 3 lines left: the heading alone would fit, but not with its action.
        {"heading moves with its action", 54, {54, 1, 4}, 54 * 0.125f},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        const kestrin::RecordList<kestrin::ScriptPart> parts{
            part(2, linesOfText(entry.firstLines)), part(1, QStringLiteral("INT. HALL - DAY")),
            part(2, linesOfText(3))};
        EXPECT_FLOAT_EQ(counter.pageFactorForScriptParts(parts), entry.factor);
        EXPECT_EQ(linesOf(parts), entry.expected);
    }
}

TEST_F(LineCounterTest, PaginationOfParagraphsThatDoNotFitAndOfDualDialogue) {
    const brannock::ScriptLineCounter counter(file.production());
    // The second action needs 2 + 1 blank with 2 lines left: a new page, no blank line.
    const kestrin::RecordList<kestrin::ScriptPart> overflow{part(2, linesOfText(55)),
                                                            part(2, linesOfText(2))};
    EXPECT_FLOAT_EQ(counter.pageFactorForScriptParts(overflow), 55 * 0.125f);
    EXPECT_EQ(linesOf(overflow), (std::vector<qint64>{55, 2}));

    // A pair of 4 and 6 lines takes 6 lines of the page; each half keeps its own count, and no
    // blank lines go before them.
    const kestrin::RecordList<kestrin::ScriptPart> dual{
        part(2, linesOfText(10)), part(5, linesOfText(3), QStringLiteral("ANN")),
        part(5, linesOfText(5), QStringLiteral("BOB")), part(2, linesOfText(40))};
    EXPECT_FLOAT_EQ(counter.pageFactorForScriptParts(dual), 0.0f);
    EXPECT_EQ(linesOf(dual), (std::vector<qint64>{10, 4, 6, 41}));

    // A first half that is the last paragraph counts alone.
    const kestrin::RecordList<kestrin::ScriptPart> lastHalf{
        part(2, linesOfText(56)), part(5, linesOfText(1), QStringLiteral("ANN"))};
    EXPECT_FLOAT_EQ(counter.pageFactorForScriptParts(lastHalf), 56 * 0.125f);
    EXPECT_EQ(linesOf(lastHalf), (std::vector<qint64>{56, 2}));
}

}  // namespace tarvo::test
