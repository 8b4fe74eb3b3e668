// Tests of the parsed-script records: the default layouts and how measuring widens them, the
// numbering, the wrapper of XML results, the paragraph-format record's dirty tracking, and a
// delegate that is gone before the parse reports.

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/script_import_script_element.h"
#include "brannock/parsers/xml_script_paragraph.h"
#include "script_fixtures.h"

namespace brannock {
namespace {

// Type 5 has no layout and gives a null pointer, so a caller must check the result before using
// it. The other positions are in points, 72 to the inch: 288 is 4 inches, 324 is 4.5 and 511.2 is
// 7.1.
TEST(ParsedScriptRecords, FreshScriptHoldsTheDefaultLayoutsThatMeasuringWidens) {
    PDFParsedScript script;
    EXPECT_TRUE(script.scenes().empty());
    EXPECT_EQ(script.waterMark(), "");
    EXPECT_EQ(script.pageCount(), 0);
    EXPECT_EQ(script.nextSceneID(), 1);
    ASSERT_EQ(script.elements().size(), 5u);
    EXPECT_EQ(script.pdfElementForType(kElementDialogue)->leftIndent, 288.0f);
    EXPECT_EQ(script.pdfElementForType(kElementTransition)->maxRightPosition, 511.2f);
    EXPECT_EQ(script.pdfElementForType(kElementParenthetical)->leftIndent, 324.0f);
    EXPECT_EQ(script.pdfElementForType(5), nullptr);

    script.updateElementType(kElementCharacter, 250, 400);
    // This range lies inside the 250 to 400 just measured, so neither edge may move: the left edge
    // only goes down and the right edge only goes up.
    script.updateElementType(kElementCharacter, 300, 350);
    // Measuring a scene heading must not add a sixth layout; the size check below covers this
    // call.
    script.updateElementType(kElementSceneHeading, 1, 2);
    EXPECT_EQ(script.pdfElementForType(kElementCharacter)->leftIndent, 250.0f);
    EXPECT_EQ(script.pdfElementForType(kElementCharacter)->maxRightPosition, 400.0f);
    EXPECT_EQ(script.elements().size(), 5u);
}

// The header flags: none by default, the first script page's alone from the four-argument form,
// both from the page-headers set-up, which also chooses the pass.
TEST(ParsedScriptRecords, TheHeaderFlagsFollowTheFormThatSetsThemUp) {
    const PDFParsedScript plain(QStringLiteral("script.pdf"), 3, QString());
    EXPECT_EQ(plain.startingPageNumber(), 3);
    EXPECT_TRUE(plain.hasSceneNumbers());
    EXPECT_FALSE(plain.firstScriptPageHasHeader());
    EXPECT_FALSE(plain.hasPageHeaders());

    const PDFParsedScript headed(QStringLiteral("script.pdf"), 1, QString(), true);
    EXPECT_TRUE(headed.firstScriptPageHasHeader());
    EXPECT_FALSE(headed.hasPageHeaders());

    PDFParsedScript set(QStringLiteral("script.pdf"), 1, QString());
    // The arguments are scene numbers, then page headers. The first switches off what a new script
    // has on; the second also sets the flag of the first script page, whereas that flag alone, as
    // above, leaves the page headers off.
    set.setSceneNumbersAndPageHeaders(false, true);
    EXPECT_FALSE(set.hasSceneNumbers());
    EXPECT_TRUE(set.hasPageHeaders());
    EXPECT_TRUE(set.firstScriptPageHasHeader());
}

// New ids continue after those of the records passed in: scene 7 makes the next scene id 8, and
// part 3 makes the next part id 4. The empty third argument takes the place of the five default
// layouts, so none are left.
TEST(ParsedScriptRecords, WrapperOfXMLResultsReplacesTheLayouts) {
    ScriptImportScene scene;
    scene.sceneID = 7;
    ScriptImportScriptPart part;
    part.scriptPartID = 3;
    const auto wrapped = PDFParsedScript::withResults({scene}, {part}, {}, 12, {"4"});
    EXPECT_TRUE(wrapped->elements().empty());
    EXPECT_EQ(wrapped->nextSceneID(), 8);
    EXPECT_EQ(wrapped->nextScriptPartID(), 4);
    EXPECT_EQ(wrapped->pageCount(), 12);
    EXPECT_EQ(wrapped->endOfActPages(), QStringList({"4"}));
}

// A field becomes dirty by a change of value, not by the call of its setter, and each field has a
// flag of its own besides the one for the whole record.
TEST(ParsedScriptRecords, ParagraphFormatRecordTracksChangedFields) {
    ScriptImportScriptElement element;
    EXPECT_FALSE(element.isDirty());
    element.setElementType(QStringLiteral(""));  // equal to the empty start value
    element.setLeftIndent(0);
    EXPECT_FALSE(element.isDirty());
    element.setLeftIndent(1.5f);
    EXPECT_TRUE(element.isDirty());
    EXPECT_TRUE(element.isLeftIndentDirty());
    EXPECT_FALSE(element.isElementTypeDirty());
    // The setter leaves the saved value alone, so the old 0 can still be read next to the new 1.5.
    EXPECT_EQ(element.savedLeftIndent(), 0.0f);
}

// All six texts differ, so a copy that mixed up left and right or cue and speech would show. The
// copy is then changed on one field of each side, and the source must keep its own text.
TEST(ParsedScriptRecords, ParagraphCopyKeepsBothDualSidesApart) {
    XMLScriptParagraph source;
    source.leftCharacter = "ANN";
    source.rightCharacter = "BOB";
    source.leftDialogue = "Left.";
    source.rightDialogue = "Right.";
    source.leftParenthetical = "(softly)";
    source.rightParenthetical = "(loud)";
    XMLScriptParagraph copy = source.copy();
    copy.leftDialogue += " More.";
    copy.rightParenthetical += "!";
    EXPECT_EQ(source.leftDialogue, "Left.");
    EXPECT_EQ(source.rightParenthetical, "(loud)");
    EXPECT_EQ(copy.rightCharacter, "BOB");
    EXPECT_EQ(copy.leftParenthetical, "(softly)");
}

// The count lives in the test and is held by reference, so it can still be read after the delegate
// is destroyed; the integer must therefore outlive the delegate.
class CountingDelegate : public PDFParsedScriptDelegate {
public:
    explicit CountingDelegate(int& calls) : m_calls(calls) {}
    void pdfParsedScriptWillParsePage(PDFParsedScript&, qint64, qint64) override { ++m_calls; }
    void pdfParsedScriptDidFinish(PDFParsedScript&, qint64) override { ++m_calls; }

private:
    int& m_calls;
};

TEST(ParsedScriptRecords, DelegateThatIsGoneIsNotCalled) {
    int calls = 0;
    PDFParsedScript script(
        test::scriptFixturePath("pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf"), 1,
        QString());
    auto delegate = std::make_shared<CountingDelegate>(calls);
    script.setDelegate(delegate);
    // This drops the test's only reference. The script must not keep the delegate alive itself, or
    // the calls would still arrive and be counted.
    delegate.reset();  // the window closed before the parse ran
    script.main();
    EXPECT_EQ(calls, 0);
    // Shows that the parse did run, so the zero above does not come from an early stop.
    EXPECT_FALSE(script.scenes().empty());
}

}  // namespace
}  // namespace brannock
