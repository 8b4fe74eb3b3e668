// Tests of the Movie Magic Screenwriter import on a small export: styles into layouts, character
// extensions and dual-dialogue speakers, a speech that goes on across a page break, omitted
// scenes, and the finish codes for foreign and broken documents.

#include "brannock/parsers/mmxml_parsed_script.h"

#include <gtest/gtest.h>

#include "brannock/toolkit/toolkit.h"
#include "script_fixtures.h"

namespace brannock {
namespace {

using test::RecordingXMLDelegate;

// Runs one import from start to end: the delegate is set before main(), because main() is what
// reports to it, and the script is returned so that a test can check its results next to the codes
// the delegate recorded. Only the shared holder reaches the script; the reference to the same
// object goes unused.
std::shared_ptr<MMXMLParsedScript> run(const QByteArray& data, RecordingXMLDelegate& delegate,
                                       std::shared_ptr<RecordingXMLDelegate> holder) {
    auto script = std::make_shared<MMXMLParsedScript>(data);
    script->setDelegate(holder);
    script->main();
    (void)delegate;
    return script;
}

TEST(MMXMLParsedScript, SampleExportBuildsScenesAndParts) {
    auto delegate = std::make_shared<RecordingXMLDelegate>();
    // A compressed export is inflated first, as the application does.
    const auto packed = Toolkit::compressData(test::scriptFixtureData("screenwriter_sample.xml"));
    // An ASSERT, since the next line dereferences the packed data and must not run without it.
    ASSERT_TRUE(packed);
    const auto script = run(*Toolkit::uncompressGZip(*packed), *delegate, delegate);
    // Comparing the whole list checks that the import finished once: a second report fails as
    // surely as a wrong code.
    ASSERT_EQ(delegate->codes, std::vector<qint64>{kXMLFinishedOK});
    EXPECT_TRUE(script->isMovieMagic());
    EXPECT_EQ(script->timesOfDaySeparator(), "--");
    EXPECT_EQ(script->characterExtensions(), QStringList({"V.O.", "O.S."}));

    const auto& scenes = script->scenes();
    // The lines below index both scenes, so a wrong count has to end the test here.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].sceneNumber, "1");
    EXPECT_EQ(scenes[0].hasHeading, 1);
    EXPECT_EQ(scenes[0].sortOrder, 0);
    EXPECT_EQ(scenes[1].sceneNumber, "2- 3");
    // An omitted scene stays in the list and is told apart by this flag of 0; its heading among
    // the parts below reads "OMIT: 3".
    EXPECT_EQ(scenes[1].includedFlag, 0);
    EXPECT_EQ(scenes[1].scriptPageNumber, "2");
    EXPECT_EQ(delegate->sceneReports, QStringList({"1", "2- 3"}));

    struct Expected {
        qint64 type;
        const char* character;
        const char* text;
        const char* page;
    };
    // One row for each part in document order. The cue and its extension are joined into one name,
    // a speech cut by the page break gives two parts that repeat that name, and dual dialogue
    // gives a part for each speaker, left before right.
    const Expected expected[] = {
        {kPartSceneHeading, "", "INT. KITCHEN - DAY", "1"},
        {kPartAction, "", "Ann’s kettle whistles.", "1"},
        {kPartDialogue, "ANN (O.S.)", "Yes.", "1"},
        {kPartDialogue, "ANN (O.S.)", "No.", "2"},  // the speech goes on under the same cue
        {kPartDualDialogue, "ANN", "Left.", "2"},
        {kPartDualDialogue, "BOB", "Right.", "2"},
        {kPartSceneHeading, "", "OMIT: 3", "2"},
        {kPartTransition, "", "CUT TO:", "2"},
    };
    const auto& parts = script->scriptParts();
    // The loop runs to parts.size() but also indexes the table, so unequal sizes must stop the
    // test before it reads past the end.
    ASSERT_EQ(parts.size(), std::size(expected));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].partType, expected[i].type) << i;
        // The table holds UTF-8 bytes, such as the curly apostrophe in the kettle line, so names
        // and texts are decoded before they are compared.
        EXPECT_EQ(parts[i].character, QString::fromUtf8(expected[i].character)) << i;
        EXPECT_EQ(parts[i].scriptText, QString::fromUtf8(expected[i].text)) << i;
        EXPECT_EQ(parts[i].pageNumber, expected[i].page) << i;
        // The order counts from 1 through the whole script and does not restart on a new page:
        // "No." is the first part on page 2 and still has order 4.
        EXPECT_EQ(parts[i].pageOrder, static_cast<qint64>(i + 1));
    }
    // Expected to be 1 although the parts stand on pages 1 and 2, so this is not the number of
    // different pages among the parts.
    EXPECT_EQ(script->originalPagesCount(), 1);

    // Layouts: inches from tenths; the right indent counts from an 8.5-inch page's right edge.
    ASSERT_EQ(script->pdfElements().size(), 5u);
    const PDFElement& transition = script->pdfElements()[4];
    EXPECT_EQ(transition.elementType, kElementTransition);
    // At 72 points to the inch, 216 is three inches. The comparison allows for the rounding that
    // converting from tenths can bring.
    EXPECT_FLOAT_EQ(transition.leftIndent, 216.0f);
    EXPECT_FLOAT_EQ(transition.maxRightPosition, 72.0f);
    EXPECT_EQ(transition.spaceBefore, 12);
}

// Without a page break, two dialogue paragraphs under one cue become a single part, joined by a
// line break. The parenthetical goes into the same text, and the import adds its brackets and the
// four leading spaces.
TEST(MMXMLParsedScript, ConsecutiveSpeechesStandOnLinesOfTheirOwn) {
    const QByteArray xml =
        "<MovieMagicScreenwriter>"
        "<Paragraph><Type>Scene Heading</Type><ElementText><Text>INT. ROOM</Text>"
        "</ElementText></Paragraph>"
        "<Paragraph><Type>Character</Type><ElementText><Text>ANN</Text></ElementText>"
        "</Paragraph>"
        "<Paragraph><Type>Parenthetical</Type><ElementText><Text>beat</Text></ElementText>"
        "</Paragraph>"
        "<Paragraph><Type>Dialogue</Type><ElementText><Text>Yes.</Text></ElementText>"
        "</Paragraph>"
        "<Paragraph><Type>Dialogue</Type><ElementText><Text>No.</Text></ElementText>"
        "</Paragraph></MovieMagicScreenwriter>";
    // The heading above carries no scene number, which this way of making the script accepts. No
    // delegate is set either, so main() has to run without one.
    auto script = MMXMLParsedScript::withScriptDataOkayWithoutSceneNumbers(xml);
    script->main();
    ASSERT_EQ(script->scriptParts().size(), 2u);
    EXPECT_EQ(script->scriptParts()[1].scriptText, "    (beat)\nYes.\nNo.");
}

TEST(MMXMLParsedScript, ACueIsCleanedAndItsSpeechIsNot) {
    // The apostrophes are the three UTF-8 bytes of U+2019. A hex escape takes in every hex digit
    // after it, so the "s" ends it here, while a letter from a to f would become part of it.
    const QByteArray xml =
        "<MovieMagicScreenwriter>"
        "<Paragraph><Type>Scene Heading</Type><ElementText><Text>INT. ROOM</Text>"
        "</ElementText></Paragraph>"
        "<Paragraph><Type>Character</Type><ElementText><Text>Ann\xe2\x80\x99s mom</Text>"
        "</ElementText></Paragraph>"
        "<Paragraph><Type>Dialogue</Type><ElementText><Text>It\xe2\x80\x99s late.</Text>"
        "</ElementText></Paragraph></MovieMagicScreenwriter>";
    auto script = MMXMLParsedScript::withScriptDataOkayWithoutSceneNumbers(xml);
    script->main();
    ASSERT_EQ(script->scriptParts().size(), 2u);
    // The cue is put in capitals and its curly apostrophe made straight, while the speech below
    // keeps U+2019. Part 0 is the heading, so the speech is part 1.
    EXPECT_EQ(script->scriptParts()[1].character, "ANN'S MOM");
    EXPECT_EQ(script->scriptParts()[1].scriptText, QStringLiteral("It\u2019s late."));
}

TEST(MMXMLParsedScript, ForeignAndBrokenDocuments) {
    auto delegate = std::make_shared<RecordingXMLDelegate>();
    const auto foreign = run("<FinalDraft/>", *delegate, delegate);
    EXPECT_EQ(delegate->codes, std::vector<qint64>{kXMLNotAScript});
    EXPECT_FALSE(foreign->isMovieMagic());

    // Each document gets a new delegate, because the recorded codes would otherwise add up from
    // one run to the next.
    auto broken = std::make_shared<RecordingXMLDelegate>();
    run("<MovieMagicScreenwriter><Paragraph>", *broken, broken);
    EXPECT_EQ(broken->codes, std::vector<qint64>{kXMLNotReadable});

    // A huge dash count is refused, not allocated.
    auto dashes = std::make_shared<RecordingXMLDelegate>();
    // The root's unusual capitals are deliberate: the name is matched without regard to case. The
    // dash count is also far beyond what 32 bits can hold.
    const auto many =
        run("<movieMAGICscreenwriter><NumOfTimeDashes>999999999999</NumOfTimeDashes>"
            "</movieMAGICscreenwriter>",
            *dashes, dashes);
    EXPECT_TRUE(many->isMovieMagic());
    EXPECT_LE(many->timesOfDaySeparator().size(), 64);
}

}  // namespace
}  // namespace brannock
