// Tests of the exchange-file reader: records written by the record writers read back field by
// field, blocks in any order and tags in any case, and damaged or empty files reported as such
// without the reader going round for ever.

#include <QStringList>

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "kestrin/core/text_scrambler.h"

namespace brannock {
namespace {

// Records the reader's callbacks as a list of words, so that a test can compare their order in one
// step. The tests build an exchange file from tagged blocks, scramble it, run it through
// PDFParsedScript::main() and then check the outcome, the fields read back and, where a delegate
// was given, this list. A delegate has to be set before main(), since the callbacks come while it
// runs.
class RecordingExchangeDelegate : public PDFParsedScriptDelegate {
public:
    void pdfParsedScriptWillParsePage(PDFParsedScript&, qint64, qint64) override {}
    // Logged under a word that the expected list lacks, so a finish reported through this callback
    // as well as oskelarEncryptedFinished would fail the test.
    void pdfParsedScriptDidFinish(PDFParsedScript&, qint64) override { events.append("code"); }
    void oskelarEncryptedWillReadFile(PDFParsedScript&) override { events.append("read"); }
    void oskelarEncryptedWillParseScene(PDFParsedScript&, const QString& number) override {
        events.append("scene " + number);
    }
    void oskelarEncryptedWillParseScriptParagraphs(PDFParsedScript&) override {
        events.append("parts");
    }
    void oskelarEncryptedFinished(PDFParsedScript&) override { events.append("finished"); }
    QStringList events;
};

// The value goes in unescaped, so it may itself hold tags; the blocks of records depend on that.
QString wrap(const QString& tag, const QString& value) {
    return "<" + tag + ">" + value + "</" + tag + ">";
}

// Scrambles the text as a whole, although single records and act pages inside it are already
// scrambled between their own tags: the reader has two layers to undo.
std::shared_ptr<PDFParsedScript> read(const QString& plain,
                                      std::shared_ptr<RecordingExchangeDelegate> delegate = {}) {
    auto script = PDFParsedScript::withExchangeFile(kestrin::stringWithEncryption(plain));
    if (delegate) {
        script->setDelegate(delegate);
    }
    script->main();
    return script;
}

// The slug's angle brackets look like a tag and must still come back as text. The id doubles as
// the sort order, so scenes 1 and 2 are written in their reading order.
ScriptImportScene scene(qint64 id, const QString& number) {
    ScriptImportScene s;
    s.sceneID = id;
    s.sceneNumber = number;
    s.sortOrder = id;
    s.act = "ACT ONE";
    s.scriptPageNumber = "12A";
    s.slug = "<KITCHEN>";
    s.hasHeading = 1;
    return s;
}

TEST(ExchangeFile, RecordsReadBackInAnyOrderAndCase) {
    ScriptImportScriptPart part;
    part.scriptPartID = 7;
    part.sceneID = 1;
    part.pageNumber = "3";
    part.pageOrder = 2;
    part.partType = kPartDialogue;
    // The leading spaces and the line break belong to the value: the text read back is compared
    // whole, untrimmed.
    part.scriptText = "    (quietly)\nGo.";
    part.character = "JOHN";
    part.lines = 4;
    part.dialogueNumber = "12";
    PDFElement transition;
    transition.elementType = kElementTransition;
    transition.leftIndent = 450;
    transition.maxRightPosition = 520;
    PDFElement general;
    general.elementType = kElementGeneral;
    general.leftIndent = 1;

    // The parts block stands first and has a lower-case tag, while the scenes it refers to come
    // after it.
    const QString plain =
        wrap("scriptimportscriptparts", part.encryptedScriptImportScriptPart()) +
        wrap("WATERMARK", "DRAFT") + wrap("PAGECOUNT", "42") +
        wrap("ELEMENTS", transition.encryptedPDFElement() + general.encryptedPDFElement()) +
        wrap("SCRIPTIMPORTSCENES", scene(1, "1").encryptedScriptImportScene() +
                                       scene(2, "2").encryptedScriptImportScene()) +
        wrap("ENDOFACTPAGES", "<ENDOFACTPAGE>" + kestrin::stringWithEncryption("7") +
                                  "</ENDOFACTPAGE><ENDOFACTPAGE>" +
                                  kestrin::stringWithEncryption("7") + "</ENDOFACTPAGE>");
    auto delegate = std::make_shared<RecordingExchangeDelegate>();
    const auto script = read(plain, delegate);

    // Scenes are announced before parts although the file holds them the other way round, so the
    // reader takes the blocks in its own order.
    EXPECT_EQ(delegate->events, QStringList({"read", "scene 1", "scene 2", "parts", "finished"}));
    EXPECT_EQ(script->exchangeFileOutcome(), ExchangeFileOutcome::Read);
    EXPECT_EQ(script->waterMark(), "DRAFT");
    EXPECT_EQ(script->pageCount(), 42);
    ASSERT_EQ(script->scenes().size(), 2u);
    EXPECT_EQ(script->scenes()[1].sceneNumber, "2");
    EXPECT_EQ(script->scenes()[0].slug, "<KITCHEN>");
    EXPECT_EQ(script->scenes()[0].scriptPageNumber, "12A");
    EXPECT_EQ(script->scenes()[0].act, "ACT ONE");
    ASSERT_EQ(script->scriptParts().size(), 1u);
    const ScriptImportScriptPart& back = script->scriptParts()[0];
    EXPECT_EQ(back.scriptPartID, 7);
    EXPECT_EQ(back.scriptText, part.scriptText);
    EXPECT_EQ(back.character, "JOHN");
    EXPECT_EQ(back.lines, 4);
    EXPECT_EQ(back.dialogueNumber, "12");
    // The file replaces a present layout and adds none.
    EXPECT_EQ(script->pdfElementForType(kElementTransition)->leftIndent, 450.0f);
    EXPECT_EQ(script->pdfElementForType(kElementGeneral), nullptr);
    // Two act ends on the same page stay two entries; duplicates are not merged.
    EXPECT_EQ(script->endOfActPages(), QStringList({"7", "7"}));
}

TEST(ExchangeFile, RecordWithoutClosingTagEndsTheWalkAsDamaged) {
    // The block itself is closed by wrap(); only its second record lacks an end tag. The reader
    // must stop there instead of searching on for the next record.
    const QString plain =
        wrap("SCRIPTIMPORTSCENES", scene(1, "1").encryptedScriptImportScene() +
                                       "<SCRIPTIMPORTSCENE>" + kestrin::stringWithEncryption("x"));
    auto delegate = std::make_shared<RecordingExchangeDelegate>();
    const auto script = read(plain, delegate);
    EXPECT_EQ(script->exchangeFileOutcome(), ExchangeFileOutcome::Damaged);
    // The whole scene before the damage is kept, and the finish is still announced, so a listener
    // is not left waiting.
    EXPECT_EQ(script->scenes().size(), 1u);
    EXPECT_EQ(delegate->events.back(), "finished");
}

TEST(ExchangeFile, FilesWithoutScenesAreToldApart) {
    // A file that unscrambles and has readable tags but no scene block is not damaged, only
    // without scenes.
    EXPECT_EQ(read(wrap("WATERMARK", "DRAFT"))->exchangeFileOutcome(),
              ExchangeFileOutcome::NoScenes);
    // An empty record ends its block: the scene after it is not read.
    const QString emptyFirst =
        wrap("SCRIPTIMPORTSCENES", "<SCRIPTIMPORTSCENE>" + kestrin::stringWithEncryption("") +
                                       "</SCRIPTIMPORTSCENE>" +
                                       scene(1, "1").encryptedScriptImportScene());
    EXPECT_EQ(read(emptyFirst)->exchangeFileOutcome(), ExchangeFileOutcome::NoScenes);

    // This text was never scrambled, so there are no blocks to find, which counts as damage and
    // not as a lack of scenes.
    auto garbage = PDFParsedScript::withExchangeFile("not scrambled at all!");
    garbage->main();
    EXPECT_EQ(garbage->exchangeFileOutcome(), ExchangeFileOutcome::Damaged);
    EXPECT_TRUE(garbage->scenes().empty());
    EXPECT_EQ(garbage->waterMark(), "");
    // The five layouts are there without anything having been read, so a failed read leaves them
    // in place.
    EXPECT_EQ(garbage->elements().size(), 5u);
}

// Pins the text before scrambling: the order of the tags, empty values written as empty pairs and
// not left out, positions with six decimals, and the included flag as the one default in a scene
// that is 1 and not 0.
TEST(ExchangeFile, FreshRecordsWriteTheirDefaults) {
    EXPECT_EQ(ScriptImportScene().exchangeText(),
              "<SCENEID>0</SCENEID><SCENENUMBER></SCENENUMBER><SORTORDER>0</SORTORDER><ACT></ACT>"
              "<SCRIPTPAGENUMBER></SCRIPTPAGENUMBER><INCLUDEDFLAG>1</INCLUDEDFLAG><SLUG></SLUG>"
              "<HASHEADING>0</HASHEADING>");
    EXPECT_EQ(PDFElement().exchangeText(),
              "<ELEMENTTYPE>0</ELEMENTTYPE><LEFTINDENT>0.000000</LEFTINDENT>"
              "<MAXRIGHTPOSITION>0.000000</MAXRIGHTPOSITION><SPACEBEFORE>0</SPACEBEFORE>");
}

}  // namespace
}  // namespace brannock
