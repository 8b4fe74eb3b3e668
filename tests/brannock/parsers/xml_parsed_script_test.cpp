// Tests of the Final Draft import: the real fixtures (two writers of one script, a scrambled
// feature with dual dialogue), locked pages, and small documents for the page-break and speech
// rules and for broken input.

#include "brannock/parsers/xml_parsed_script.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include "script_fixtures.h"

namespace brannock {
namespace {

using test::RecordingXMLDelegate;
using test::scriptFixtureData;

// What run() hands back: the finished operation and the delegate that listened to it. Both are
// shared pointers, so the results and the recorded reports stay readable for as long as the test
// keeps the XMLRun.
struct XMLRun {
    std::shared_ptr<XMLParsedScript> operation;
    std::shared_ptr<RecordingXMLDelegate> delegate;
    // Gives the finish code when exactly one was reported and 0 for none or several. Tests that
    // must tell those cases apart compare delegate->codes themselves.
    qint64 code() const { return delegate->codes.size() == 1 ? delegate->codes.front() : 0; }
};

// Reads on the calling thread: main() returns when the reading is over, so the tests need no
// waiting. The delegate has to be set before main(), or its reports would be missed. By default a
// script without scene numbers is refused; the flag picks the reader that accepts one.
XMLRun run(const QByteArray& data, bool okayWithoutSceneNumbers = false) {
    XMLRun result;
    result.operation = okayWithoutSceneNumbers
                           ? XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(data)
                           : std::make_shared<XMLParsedScript>(data);
    result.delegate = std::make_shared<RecordingXMLDelegate>();
    result.operation->setDelegate(result.delegate);
    result.operation->main();
    return result;
}

// Works on its own copy of the data, so the fixture's bytes stay as they were. Data without the
// closing tag comes back unchanged, and the reading then ends as it does for unlocked pages.
QByteArray withLockedPages(QByteArray data, const QByteArray& pages) {
    data.replace("</FinalDraft>", "<LockedPages>" + pages + "</LockedPages></FinalDraft>");
    return data;
}

// A script of the given paragraphs, each "Type|Number|Text".
QByteArray document(const QStringList& paragraphs, const QByteArray& extra = {}) {
    // Each paragraph needs both bars, even around an empty number, since the fields are taken by
    // index. The text goes in unescaped, so it must hold no bar, ampersand or less-than sign.
    // `extra` follows the content inside the root element, which is where the locked pages go.
    QByteArray xml =
        "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\">"
        "<Content>";
    for (const QString& paragraph : paragraphs) {
        const QStringList fields = paragraph.split(u'|');
        xml += "<Paragraph Type=\"" + fields.at(0).toUtf8() + "\"";
        // An empty field writes no Number attribute at all, while a field of one blank writes
        // Number=" ". The tests use both, as the reader has to treat the two alike.
        if (!fields.at(1).isEmpty()) {
            xml += " Number=\"" + fields.at(1).toUtf8() + "\"";
        }
        xml += "><Text>" + fields.at(2).toUtf8() + "</Text></Paragraph>";
    }
    return xml + "</Content>" + extra + "</FinalDraft>";
}

TEST(XMLParsedScript, RadioStudioWritersReadAlikeAndNeedLockedPages) {
    const XMLRun finalDraft = run(scriptFixtureData("fdx_radio-studio_finaldraft-v5.fdx"));
    const XMLRun fadeIn = run(scriptFixtureData("fdx_radio-studio_fadein.fdx"));
    for (const XMLRun* r : {&finalDraft, &fadeIn}) {
        // The lack of locked pages is found after the paragraphs are read and before scenes are
        // built: the scenes are empty here, while the paragraphs compared below are all there.
        EXPECT_EQ(r->code(), kXMLPagesNotLocked);
        EXPECT_EQ(r->delegate->readingReports, 1);
        EXPECT_TRUE(r->operation->isFinalDraft());
        EXPECT_TRUE(r->operation->isScript());
        EXPECT_TRUE(r->operation->scenes().empty());
    }
    const auto& a = finalDraft.operation->paragraphs();
    const auto& b = fadeIn.operation->paragraphs();
    // The sizes are asserted before the loop because it indexes both lists with the same i.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), 16u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].paragraphType, b[i].paragraphType) << i;
        EXPECT_EQ(a[i].sceneNumber, b[i].sceneNumber) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
        EXPECT_EQ(a[i].sceneStartingPageNumber, b[i].sceneStartingPageNumber) << i;
    }
}

TEST(XMLParsedScript, RadioStudioWithALockedPageBuildsBothScenes) {
    for (const char* name : {"fdx_radio-studio_finaldraft-v5.fdx", "fdx_radio-studio_fadein.fdx"}) {
        SCOPED_TRACE(name);
        // One locked page from position 0 is the least that lets a numbered script through without
        // the permissive flag, and it puts all the parts on page 1.
        const XMLRun r = run(withLockedPages(scriptFixtureData(name),
                                             "<LockedPage PageNumber=\"1\" Position=\"0\"/>"));
        ASSERT_EQ(r.code(), kXMLFinishedOK);
        const auto& scenes = r.operation->scenes();
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[0].sceneNumber, "1");
        EXPECT_EQ(scenes[1].sceneNumber, "2");
        EXPECT_EQ(r.delegate->sceneReports, QStringList({"1", "2"}));
        for (const ScriptImportScene& scene : scenes) {
            EXPECT_EQ(scene.scriptPageNumber, "1");
            EXPECT_EQ(scene.hasHeading, 1);
            EXPECT_EQ(scene.includedFlag, 1);
        }
        const auto& parts = r.operation->scriptParts();
        // There are fewer parts than the 16 paragraphs read above, since a cue becomes the
        // character of its speech and a parenthetical the first line of it.
        ASSERT_EQ(parts.size(), 11u);
        EXPECT_EQ(parts[0].partType, kPartSceneHeading);
        EXPECT_EQ(parts[0].scriptText, "INT. RADIO STUDIO");
        EXPECT_EQ(parts[7].scriptText, "EXT. OUTSIDE THE FOOD STORE");
        // A part is tied to its scene by sceneID. The second heading is the eighth part, so parts
        // 0 to 6 belong to the first scene.
        EXPECT_EQ(parts[7].sceneID, scenes[1].sceneID);
        QStringList cues;
        for (const ScriptImportScriptPart& part : parts) {
            EXPECT_EQ(part.pageNumber, "1");
            EXPECT_NE(part.scriptText, ".");  // the page header is not script text
            if (part.partType == kPartDialogue) {
                cues.append(part.character);
            }
        }
        EXPECT_EQ(cues, QStringList({"DJ", "DAVE", "JIM (O.S.)", "KAY"}));
        // The parenthetical is indented by four blanks and ends with a line end, so it stands on a
        // line above the words.
        EXPECT_EQ(parts[2].scriptText,
                  "    (bored)\nHey everyone, this is some music that sounds kinda terrible.");
        EXPECT_EQ(r.operation->pageCount(), 1);
        EXPECT_EQ(r.operation->originalPagesCount(), 1);
    }
}

TEST(XMLParsedScript, ANumberHoldingContInAnyCaseNumbersNoParagraph) {
    // "12cont" and "CONT'D" both hold "cont" when case is ignored, so the whole number is dropped;
    // the 12 in front is not rescued. The paragraphs are looked at instead of the scenes, because
    // the number is already emptied there.
    const XMLRun r =
        run(document({"Scene Heading|12|INT. HALL - DAY", "Scene Heading|12cont|INT. HALL",
                      "Scene Heading|CONT'D|INT. HALL", "Scene Heading|13|EXT. PARK"}),
            true);
    QStringList numbers;
    for (const XMLScriptParagraph& paragraph : r.operation->paragraphs()) {
        numbers.append(paragraph.sceneNumber);
    }
    EXPECT_EQ(numbers, QStringList({"12", "", "", "13"}));
}

TEST(XMLParsedScript, ANestedParagraphEndsFirstAndItsOuterOnesKeepTheirOwnValues) {
    // Three levels, so that the started paragraphs are moved as their list grows.
    const XMLRun r = run(withLockedPages(
        "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\"><Content>"
        "<Paragraph Type=\"Action\" Number=\"1\"><Text>one</Text>"
        "<Paragraph Type=\"Transition\"><Text>two</Text>"
        "<Paragraph Type=\"Scene Heading\" Number=\"3\"><Text>int. hall</Text></Paragraph>"
        "<Text>two after</Text></Paragraph>"
        "<Text>one after</Text></Paragraph></Content></FinalDraft>",
        "<LockedPage PageNumber=\"1\" Position=\"0\"/>"));
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    QStringList read;
    for (const XMLScriptParagraph& paragraph : r.operation->paragraphs()) {
        read.append(paragraph.paragraphType + u'|' + paragraph.sceneNumber + u'|' + paragraph.text);
    }
    EXPECT_EQ(read, QStringList({"Scene Heading|3|INT. HALL", "Transition||TWO AFTER",
                                 "Action|1|one after"}));
}

TEST(XMLParsedScript, ScrambledFeatureBuildsWithoutSceneNumbers) {
    const QByteArray data = scriptFixtureData("fdx_vikings-scrambled_v4_dual-dialogue.fdx");
    // The strict reader refuses a script without a single scene number and builds nothing from it.
    const XMLRun strict = run(data);
    EXPECT_EQ(strict.code(), kXMLNoSceneNumbers);
    EXPECT_TRUE(strict.operation->scenes().empty());
    EXPECT_TRUE(strict.operation->scriptParts().empty());

    // The same data goes through with the flag set, and it needs no locked pages either.
    const XMLRun r = run(data, true);
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    const auto& scenes = r.operation->scenes();
    ASSERT_EQ(scenes.size(), 115u);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].sceneNumber, "");
        // Sort orders count from 1, so scenes[0] has 1 and scenes[114] has 115. With all the
        // numbers empty, this is what shows the order of the scenes.
        EXPECT_EQ(scenes[i].sortOrder, static_cast<qint64>(i + 1));
    }
    QStringList headings;
    QSet<QString> cues;
    // The pointers lead into the operation's own list of parts, which stays unchanged and alive in
    // `r` until the test ends.
    std::vector<const ScriptImportScriptPart*> dual;
    for (const ScriptImportScriptPart& part : r.operation->scriptParts()) {
        if (part.partType == kPartSceneHeading) {
            headings.append(part.scriptText);
        }
        if (part.partType == kPartDialogue || part.partType == kPartDualDialogue) {
            cues.insert(part.character);
        }
        if (part.partType == kPartDualDialogue) {
            dual.push_back(&part);
        }
    }
    ASSERT_EQ(headings.size(), 115);
    EXPECT_EQ(headings.front(), "EQOQ RUQUR:");
    // The script text is cleaned: the curly apostrophe becomes a straight one.
    EXPECT_EQ(headings.back(), QStringLiteral("INT. QUZEQ'U UJAZOPODA - GADYZ"));
    EXPECT_EQ(cues.size(), 48);
    ASSERT_EQ(dual.size(), 2u);
    EXPECT_EQ(dual[0]->character, "ZYWAK");
    EXPECT_EQ(dual[0]->scriptText, "...oser.");
    EXPECT_EQ(dual[1]->character, "QUZEQ");
    EXPECT_EQ(dual[1]->scriptText, "Oxys zabuqu oxuxawugaw yvy uqog.");
    // The two speakers of a dual dialogue become two parts, one right after the other in the
    // page's order, the left one first.
    EXPECT_EQ(dual[1]->pageOrder, dual[0]->pageOrder + 1);
}

// The scene numbers in order and each cue with its count of dialogue parts.
struct BuiltScript {
    QStringList numbers;
    QStringList headings;
    // Counts parts of ordinary dialogue; a dual dialogue part is counted nowhere in this struct.
    QMap<QString, int> cues;
    QStringList speeches;
};

// The character names go in as the reader left them, with no normalising, so a stray blank or a
// curly apostrophe in a cue makes a different key and fails the comparison.
BuiltScript builtScript(const XMLParsedScript& script) {
    BuiltScript built;
    for (const ScriptImportScene& scene : script.scenes()) {
        built.numbers.append(scene.sceneNumber);
    }
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == kPartSceneHeading) {
            built.headings.append(part.scriptText);
        } else if (part.partType == kPartDialogue) {
            ++built.cues[part.character];
            built.speeches.append(part.scriptText);
        }
    }
    return built;
}

TEST(XMLParsedScript, EditedRadioStudioCopiesKeepEveryHeadingAndSpeech) {
    // QMap equality compares keys and counts together, so a lost speech, a speech split in two and
    // a misread name each fail the one check below.
    const QMap<QString, int> radioCues = {{"DJ", 1}, {"DAVE", 1}, {"JIM (O.S.)", 1}, {"KAY", 1}};
    const QStringList radioHeadings = {"INT. RADIO STUDIO", "EXT. OUTSIDE THE FOOD STORE"};
    const struct {
        const char* file;
        QStringList numbers;
    } cases[] = {
        // A heading without a number in a numbered script is a scene of its own, number empty.
        {"fdx_radio-studio_second-heading-unnumbered.fdx", {"1", ""}},
        // Script notes inside speeches split none of them.
        {"fdx_radio-studio_note-in-speech.fdx", {"", ""}},
    };
    // The two cases share headings, cues and speeches, and differ in the numbers alone: the edits
    // made to the copies must not change anything else.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.file);
        const XMLRun r = run(scriptFixtureData(QString::fromLatin1(entry.file)), true);
        ASSERT_EQ(r.code(), kXMLFinishedOK);
        const BuiltScript built = builtScript(*r.operation);
        EXPECT_EQ(built.numbers, entry.numbers);
        EXPECT_EQ(built.headings, radioHeadings);
        EXPECT_EQ(built.cues, radioCues);
        // value() gives an empty string past the end of the list, so a missing speech fails this
        // comparison and does not stop the test run with an index error.
        EXPECT_EQ(built.speeches.value(0),
                  "    (bored)\nHey everyone, this is some music that sounds kinda terrible.");
        EXPECT_EQ(built.speeches.value(1), "Why do we pay him?");
    }
}

TEST(XMLParsedScript, EveryNumberedParagraphOutsideASpeechOpensAScene) {
    const QByteArray pages =
        "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/></LockedPages>";
    // A numbered shot is a scene without a heading; a heading without a number is a scene with an
    // empty one; a number of blanks opens none.
    const XMLRun r = run(document(
        {"Scene Heading|1|INT. HALL - NIGHT", "Action||A hall.", "Shot|2|CLOSE ON THE DOOR",
         "Action| |It opens.", "Scene Heading||EXT. YARD - DAY", "Scene Heading|3|INT. CELLAR"},
        pages));
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    const auto& scenes = r.operation->scenes();
    ASSERT_EQ(scenes.size(), 4u);
    const QStringList numbers = {"1", "2", "", "3"};
    // The numbered shot is the 0: it opens scene 2 by its number alone, and hasHeading records
    // that no heading paragraph began it.
    const qint64 hasHeading[] = {1, 0, 1, 1};
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].sceneNumber, numbers.at(static_cast<qsizetype>(i))) << i;
        EXPECT_EQ(scenes[i].hasHeading, hasHeading[i]) << i;
    }
    const auto& parts = r.operation->scriptParts();
    // Six paragraphs give six parts, as none of them is a cue or a speech that would be folded
    // into another.
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[2].partType, kPartAction);
    EXPECT_EQ(parts[2].scriptText, "CLOSE ON THE DOOR");
    EXPECT_EQ(parts[2].sceneID, scenes[1].sceneID);
    // The action with the blank number stays in the shot's scene. If a blank counted as a number,
    // this line would open a fifth scene.
    EXPECT_EQ(parts[3].scriptText, "It opens.");
    EXPECT_EQ(parts[3].sceneID, scenes[1].sceneID);

    // The numbers the edited copy puts on its speeches open no scene: a scene never starts
    // inside a speech.
    const XMLRun dialogue = run(scriptFixtureData("fdx_radio-studio_numbered-dialogue.fdx"));
    ASSERT_EQ(dialogue.code(), kXMLFinishedOK);
    const BuiltScript built = builtScript(*dialogue.operation);
    EXPECT_EQ(built.numbers, QStringList({"1", "2"}));
    EXPECT_EQ(built.cues,
              (QMap<QString, int>{{"DJ", 1}, {"DAVE", 1}, {"JIM (O.S.)", 1}, {"KAY", 1}}));
}

TEST(XMLParsedScript, NumberedLinesOfVerseStayInTheirSpeech) {
    // Richard III's opening: one heading without a number, its pages locked, the verse lines of
    // one speech numbered 1 to 17.
    QStringList paragraphs = {"Scene Heading||INT. LONDON. A STREET - DAY", "Character||RICHARD"};
    QStringList verse;
    for (int line = 1; line <= 17; ++line) {
        verse.append(QStringLiteral("Line %1 of the winter of our discontent,").arg(line));
        paragraphs.append(QStringLiteral("Dialogue|%1|").arg(line) + verse.back());
    }
    paragraphs.append("Action||He limps away.");
    // The result must not depend on the locked page. Taken as scene numbers, the numbers 1 to 17
    // would open 17 scenes and cut the speech between its lines.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        const XMLRun r =
            run(document(paragraphs, locked ? "<LockedPages><LockedPage PageNumber=\"1\" "
                                              "Position=\"0\"/></LockedPages>"
                                            : QByteArray()),
                true);
        ASSERT_EQ(r.code(), kXMLFinishedOK);
        const BuiltScript built = builtScript(*r.operation);
        EXPECT_EQ(built.numbers, QStringList({""}));
        EXPECT_EQ(built.headings, QStringList({"INT. LONDON. A STREET - DAY"}));
        EXPECT_EQ(built.cues, (QMap<QString, int>{{"RICHARD", 1}}));
        // The 17 dialogue paragraphs under one cue become a single part, one verse to a line.
        EXPECT_EQ(built.speeches, QStringList({verse.join(u'\n')}));
    }
}

TEST(XMLParsedScript, ASpeechWithoutACueTakesNoSpeakerFromTheSceneBefore) {
    // Farmland's: a Dialogue paragraph without a cue after action goes on with the scene's last
    // speaker; at the start of a scene no speaker has spoken yet.
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        // The null string stands for no number: document() finds the field empty and leaves the
        // attribute out, so both passes share one list of paragraphs.
        const auto number = [numbered](const char* n) {
            return numbered ? QString::fromLatin1(n) : QString();
        };
        // WALTER speaks, then action comes, and "Rain again." goes to him because the scene is
        // still his. The next heading clears the speaker, so "Who's there?" gets an empty name and
        // not WALTER's. MAY's cue then sets the speaker for "Only me."
        const QByteArray xml = document(
            {"Scene Heading|" + number("1") + "|INT. FARMHOUSE - DAY", "Character||WALTER",
             "Dialogue||Morning.", "Action||He turns to the window.", "Dialogue||Rain again.",
             "Scene Heading|" + number("2") + "|EXT. FIELD - DAY", "Action||The wind.",
             "Dialogue||Who's there?", "Character||MAY", "Dialogue||Only me."},
            "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/></LockedPages>");
        const XMLRun r = run(xml, true);
        ASSERT_EQ(r.code(), kXMLFinishedOK);
        QStringList speakers;
        for (const ScriptImportScriptPart& part : r.operation->scriptParts()) {
            if (part.partType == kPartDialogue) {
                speakers.append(part.character + ": " + part.scriptText);
            }
        }
        EXPECT_EQ(speakers, QStringList({"WALTER: Morning.", "WALTER: Rain again.",
                                         ": Who's there?", "MAY: Only me."}));
    }
}

TEST(XMLParsedScript, CurlyApostrophesAreStraightenedInTextAndCues) {
    const XMLRun r = run(scriptFixtureData("fdx_radio-studio_curly-names.fdx"));
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    const BuiltScript built = builtScript(*r.operation);
    EXPECT_EQ(built.numbers, QStringList({"1", "2"}));
    EXPECT_EQ(built.headings, QStringList({QStringLiteral("INT. JIM'S RADIO STUDIO (A.M. SHOW)"),
                                           QStringLiteral("INT./EXT. KAY'S R.V.")}));
    // value() gives 0 for an absent key, so a cue left with its curly apostrophe fails here.
    EXPECT_EQ(built.cues.value(QStringLiteral("JIM'S MOM (O.S.)")), 1);
    EXPECT_EQ(built.speeches.value(3), QStringLiteral("Maybe there's a job for me here."));
}

TEST(XMLParsedScript, SpeechCutByALockedPageKeepsEveryWord) {
    // "Hello there." starts at 21, after the heading (15 + break) and DAVE (4 + break).
    const QByteArray xml = document({"Scene Heading|1|INT. ROOM - DAY", "Character||DAVE",
                                     "Dialogue||Hello there.", "Transition||CUT TO:"},
                                    "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/>"
                                    "<LockedPage PageNumber=\"2\" Position=\"27\"/></LockedPages>");
    const XMLRun r = run(xml);
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    const auto& parts = r.operation->scriptParts();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1].partType, kPartDialogue);
    EXPECT_EQ(parts[1].scriptText, "Hello ");
    EXPECT_EQ(parts[1].pageNumber, "1");
    // The part after the break repeats the speaker, so it can be read by itself although the cue
    // stands on the page before.
    EXPECT_EQ(parts[2].character, "DAVE");
    EXPECT_EQ(parts[2].scriptText, "there.");
    EXPECT_EQ(parts[2].pageNumber, "2");
    EXPECT_EQ(parts[3].scriptText, "CUT TO:");
    EXPECT_EQ(r.operation->pageCount(), 2);
}

// The locked pages are taken in the order of their positions, whatever order the file lists them
// in: taken as listed, a page listed before one it follows would be passed over, and the parts
// after it would carry the page before.
TEST(XMLParsedScript, LockedPagesListedOutOfOrderStillPageEveryPart) {
    // A heading takes 15 characters and its action 2, each with one for the break, so a scene is
    // 16 + 3 = 19 long. The second heading starts at 19 and the third at 38, exactly where pages 2
    // and 3 begin.
    const QStringList paragraphs = {"Scene Heading|1|INT. ROOM - DAY", "Action||A.",
                                    "Scene Heading|2|INT. HALL - DAY", "Action||B.",
                                    "Scene Heading|3|INT. YARD - DAY", "Action||C."};
    const QByteArray one = "<LockedPage PageNumber=\"1\" Position=\"0\"/>";
    const QByteArray two = "<LockedPage PageNumber=\"2\" Position=\"19\"/>";
    const QByteArray three = "<LockedPage PageNumber=\"3\" Position=\"38\"/>";
    for (const QByteArray& pages : {one + two + three, three + one + two, two + three + one}) {
        SCOPED_TRACE(pages.toStdString());
        const XMLRun r = run(document(paragraphs, "<LockedPages>" + pages + "</LockedPages>"));
        ASSERT_EQ(r.code(), kXMLFinishedOK);
        QStringList pageNumbers;
        for (const ScriptImportScriptPart& part : r.operation->scriptParts()) {
            pageNumbers.append(part.pageNumber);
        }
        // A page that starts at the very position of a paragraph takes that paragraph: the heading
        // at 19 is on page 2, not on page 1.
        EXPECT_EQ(pageNumbers, QStringList({"1", "1", "2", "2", "3", "3"}));
    }
}

TEST(XMLParsedScript, TransitionCutByALockedPageKeepsItsWholeText) {
    // The transition starts at 16 and page 2 at 21, so the break falls after "SLOW ". A speech
    // would be cut there, but a transition stays one part.
    const QByteArray xml =
        document({"Scene Heading|1|INT. ROOM - DAY", "Transition||SLOW FADE TO:"},
                 "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/>"
                 "<LockedPage PageNumber=\"2\" Position=\"21\"/></LockedPages>");
    const XMLRun r = run(xml);
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    ASSERT_EQ(r.operation->scriptParts().size(), 2u);
    EXPECT_EQ(r.operation->scriptParts()[1].scriptText, "SLOW FADE TO:");
}

TEST(XMLParsedScript, ParentheticalCutByALockedPageEndsTheSpeechBeforeTheBreak) {
    // "(louder)" starts at 31, after the heading (15 + break), DAVE and "(quietly)".
    const QByteArray xml = document({"Scene Heading|1|INT. ROOM - DAY", "Character||DAVE",
                                     "Parenthetical||(quietly)", "Parenthetical||(louder)"},
                                    "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/>"
                                    "<LockedPage PageNumber=\"2\" Position=\"33\"/></LockedPages>");
    const XMLRun r = run(xml);
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    const auto& parts = r.operation->scriptParts();
    ASSERT_EQ(parts.size(), 3u);
    // The line end that parts a parenthetical from what follows stays at the end of this part,
    // although the next line is now on another page.
    EXPECT_EQ(parts[1].scriptText, "    (quietly)\n");
    EXPECT_EQ(parts[1].pageNumber, "1");
    EXPECT_EQ(parts[2].character, "DAVE");
    EXPECT_EQ(parts[2].scriptText, "    (louder)");
    EXPECT_EQ(parts[2].pageNumber, "2");
}

TEST(XMLParsedScript, DualDialogueSpeakersAreCleanedInTheParagraphAfterTheParts) {
    // The bytes e2 80 99 are the curly apostrophe in UTF-8, once in a cue and once in a speech.
    // The outer paragraph has no Type of its own and is read as one paragraph of type DualDialogue
    // that holds both speakers.
    const QByteArray xml =
        "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\" Version=\"5\"><Content>"
        "<Paragraph Type=\"Scene Heading\"><Text>INT. ROOM</Text></Paragraph>"
        "<Paragraph><DualDialogue>"
        "<Paragraph Type=\"Character\"><Text>JIM\xe2\x80\x99S MOM</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>It\xe2\x80\x99s late.</Text></Paragraph>"
        "<Paragraph Type=\"Character\"><Text>KAY</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>Go.</Text></Paragraph>"
        "</DualDialogue></Paragraph></Content></FinalDraft>";
    const XMLRun r = run(xml, true);
    ASSERT_EQ(r.code(), kXMLFinishedOK);
    const auto& parts = r.operation->scriptParts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].partType, kPartDualDialogue);
    // The part took its speaker before the cleaning, so the curly apostrophe is still there, while
    // the spoken text is already cleaned. The paragraph checked below has the cleaned name. Moving
    // the cleaning ahead of the building of parts would change this value.
    EXPECT_EQ(parts[1].character, QStringLiteral("JIM\u2019S MOM"));
    EXPECT_EQ(parts[1].scriptText, "It's late.");
    EXPECT_EQ(parts[2].character, "KAY");
    // Index 1 is the paragraph right after the heading: the four inner paragraphs are gathered
    // into the dual one and add no entries before it.
    const auto& dual = r.operation->paragraphs().at(1);
    ASSERT_EQ(dual.paragraphType, "DualDialogue");
    EXPECT_EQ(dual.leftCharacter, "JIM'S MOM");
}

TEST(XMLParsedScript, SpeechParagraphsStandOnLinesOfTheirOwnInBothBuilders) {
    const QStringList paragraphs = {"Scene Heading||INT. ROOM - DAY", "Character||ANN",
                                    "Parenthetical||(beat)", "Dialogue||Yes.", "Dialogue||No."};
    // Without numbers and locked pages the script goes through the permissive path; the copy with
    // both goes through the strict one further down. The speech must come out the same from
    // either.
    const XMLRun unnumbered = run(document(paragraphs), true);
    ASSERT_EQ(unnumbered.code(), kXMLFinishedOK);
    ASSERT_EQ(unnumbered.operation->scriptParts().size(), 2u);
    EXPECT_EQ(unnumbered.operation->scriptParts()[1].scriptText, "    (beat)\nYes.\nNo.");

    QStringList numbered = paragraphs;
    // The heading's number is the one change to the paragraphs, so a difference in the speech can
    // come from the way of building alone.
    numbered[0] = "Scene Heading|1|INT. ROOM - DAY";
    const XMLRun withNumbers =
        run(document(numbered,
                     "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/>"
                     "</LockedPages>"));
    ASSERT_EQ(withNumbers.code(), kXMLFinishedOK);
    EXPECT_EQ(withNumbers.operation->scriptParts()[1].scriptText, "    (beat)\nYes.\nNo.");
}

TEST(XMLParsedScript, ParsingOnTheCallersThreadShowsItsProgressInTheStatus) {
    const QByteArray xml = document({"Scene Heading|7|INT. ROOM - DAY"},
                                    "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/>"
                                    "</LockedPages>");
    QStringList shown;
    // Stands in for the status line: it keeps each text it is given, in order, so the test can see
    // what was shown last.
    const auto show = [&shown](const QString& text) { shown.append(text); };
    // Constructed with no data, as parseScriptData() is handed the document itself. It returns the
    // finish code directly, so no delegate is needed.
    XMLParsedScript broken(QByteArray{});
    EXPECT_EQ(broken.parseScriptData(xml.left(xml.size() / 2), show), kXMLNotReadable);
    // A failed read leaves the parsing text showing.
    EXPECT_EQ(shown, QStringList({"Parsing Final Draft file..."}));
    XMLParsedScript script(QByteArray{});
    // The IDs start at 1. After a parse the next ID is one past the last one given, so the single
    // heading part, which has ID 1, leaves 2 as the next.
    EXPECT_EQ(script.nextSceneID(), 1);
    EXPECT_EQ(script.parseScriptData(xml, show), kXMLFinishedOK);
    // A successful parse ends by showing an empty text, which clears the parsing message that a
    // failed one leaves standing.
    EXPECT_EQ(shown.last(), "");
    ASSERT_EQ(script.scenes().size(), 1u);
    EXPECT_EQ(script.nextSceneID(), script.scenes().back().sceneID + 1);
    EXPECT_EQ(script.nextScriptPartID(), 2);
}

TEST(XMLParsedScript, BrokenDocumentsEndWithOneNotReadableCode) {
    const QByteArray vikings = scriptFixtureData("fdx_vikings-scrambled_v4_dual-dialogue.fdx");
    // Each entity from b to e holds the one before it sixteen times, so &e; stands for 65,536
    // copies of a, over a million characters from a document of under 1 KB. The reader has to give
    // up while expanding it, not after.
    const QByteArray entityBomb =
        "<?xml version=\"1.0\"?><!DOCTYPE FinalDraft [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<FinalDraft DocumentType=\"Script\"><Content><Paragraph Type=\"Action\" Number=\"1\">"
        "<Text>&e;</Text></Paragraph></Content></FinalDraft>";
    const QByteArray externalEntity =
        "<?xml version=\"1.0\"?><!DOCTYPE FinalDraft [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<FinalDraft DocumentType=\"Script\"><Content><Paragraph Type=\"Action\" Number=\"1\">"
        "<Text>&x;</Text></Paragraph></Content></FinalDraft>";
    for (const QByteArray& data : {vikings.left(vikings.size() / 2), QByteArray(), entityBomb}) {
        const XMLRun r = run(data, true);
        // The whole list is compared, so a second report after the first failure would be caught
        // as well as a wrong code.
        EXPECT_EQ(r.delegate->codes, std::vector<qint64>{kXMLNotReadable});
        EXPECT_TRUE(r.delegate->sceneReports.isEmpty());
    }
    // An external entity is never fetched: its text does not reach the script.
    const XMLRun external = run(externalEntity, true);
    // The test leaves open which code the reading ends with and asks for exactly one report, so it
    // holds whether the unresolved entity is skipped or ends the reading.
    ASSERT_EQ(external.delegate->codes.size(), 1u);
    for (const ScriptImportScriptPart& part : external.operation->scriptParts()) {
        EXPECT_FALSE(part.scriptText.contains("root:"));
    }
}

// One element holding `count` attributes, in a script's place.
QByteArray manyAttributes(int count) {
    // Type is the first attribute and the loop starts at 1, so the element holds `count` in all: 3
    // gives Type, a1 and a2. The names have to differ, because XML allows an attribute name once
    // per element.
    QByteArray tag = "<Paragraph Type=\"Action\"";
    for (int i = 1; i < count; ++i) {
        tag += " a" + QByteArray::number(i) + "=\"\"";
    }
    return tag + "><Text>A door.</Text></Paragraph>";
}

TEST(XMLParsedScript, DocumentsPastTheElementAndAttributeCapsAreRefused) {
    // The element is passed as `extra` and so stands after the content, directly inside the root.
    const QByteArray atCap =
        document({"Scene Heading|1|INT. ROOM - DAY"}, manyAttributes(kXMLMaxAttributesPerElement));
    const QByteArray overCap = document({"Scene Heading|1|INT. ROOM - DAY"},
                                        manyAttributes(kXMLMaxAttributesPerElement + 1));
    // 200,000 attributes on one element (2 MB): the XML reader alone would take minutes over it.
    const QByteArray bomb = document({"Scene Heading|1|INT. ROOM - DAY"}, manyAttributes(200000));
    // The two bytes are the little-endian byte order mark, by which the XML reader recognises
    // UTF-16. utf16() gives the machine's own byte order, so the mark fits the text on a
    // little-endian machine. A count that looked for single-byte characters would miss the
    // attributes here.
    QByteArray utf16Bomb("\xFF\xFE", 2);
    const QString bombText = QString::fromUtf8(bomb);
    // size() counts 16-bit units and append() wants bytes, hence the doubling.
    utf16Bomb.append(reinterpret_cast<const char*>(bombText.utf16()), bombText.size() * 2);
    // An entity of 1,000 elements, used 501 times: more elements than the bytes show.
    QByteArray elements = "<?xml version=\"1.0\"?><!DOCTYPE FinalDraft [<!ENTITY e \"";
    elements += QByteArray("<a/>").repeated(1000) + "\">]><FinalDraft DocumentType=\"Script\">";
    // 501 uses of 1,000 elements make 501,000, from a document of less than 6 KB. They appear as
    // the entity is expanded, so they can be counted during the reading but not in the raw bytes.
    elements += QByteArray("&e;").repeated(501) + "</FinalDraft>";
    const struct {
        const char* label;
        QByteArray data;
        qint64 code;
    } cases[] = {
        {"attributes at the cap", atCap, kXMLPagesNotLocked},
        {"attributes over the cap", overCap, kXMLTooLarge},
        {"attribute bomb", bomb, kXMLTooLarge},
        {"attribute bomb in UTF-16", utf16Bomb, kXMLTooLarge},
        {"elements over the cap", elements, kXMLTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const XMLRun r = run(c.data, true);
        EXPECT_EQ(r.delegate->codes, std::vector<qint64>{c.code});
        EXPECT_TRUE(r.operation->scenes().empty());
        // A refused document leaves no paragraphs behind, not even those that came before the
        // element over the cap; the one at the cap keeps its own.
        EXPECT_EQ(r.operation->paragraphs().empty(), c.code == kXMLTooLarge);
    }
}

// Cancels itself as it starts its `cancelAt`-th element.
class CancellingFinalDraftReader : public XMLParsedScript {
public:
    // cancelAt counts from 1, like startedElements: with 100 the reader cancels itself inside the
    // call for the hundredth element. A value of 0 would never be reached.
    CancellingFinalDraftReader(QByteArray data, int cancelAt)
        : XMLParsedScript(std::move(data)), m_cancelAt(cancelAt) {}
    // Goes on counting after the cancel, so an element started too late would show as a number
    // above cancelAt.
    int startedElements = 0;

protected:
    void startElement(QStringView name, const QXmlStreamAttributes& attributes) override {
        if (++startedElements == m_cancelAt) {
            cancel();
        }
        // The element that cancels is still handed to the base class. The cancel takes effect
        // before the next element, not in the middle of this one.
        XMLParsedScript::startElement(name, attributes);
    }

private:
    int m_cancelAt;
};

// Cancellation is looked at before every element: closing the revisions window cancels the
// reading and waits for it, so a reading that went on to its end would hold the closing window
// until the whole document was read and built.
TEST(XMLParsedScript, CancelledReadingStopsAtTheNextElementAndReportsNothing) {
    const QByteArray vikings = scriptFixtureData("fdx_vikings-scrambled_v4_dual-dialogue.fdx");
    // Read in full for comparison. It ends without scenes, as the script has no numbers, but its
    // paragraphs are all there to measure the cancelled reading against.
    const XMLRun whole = run(vikings);
    auto reader = std::make_shared<CancellingFinalDraftReader>(vikings, 100);
    auto delegate = std::make_shared<RecordingXMLDelegate>();
    reader->setDelegate(delegate);
    reader->main();
    // 101 would mean that one more element was started after the cancel.
    EXPECT_EQ(reader->startedElements, 100);
    EXPECT_EQ(delegate->readingReports, 1);
    // The reading report has already gone out by then, but a cancelled reading sends no finish
    // code at all, not even one for a failure.
    EXPECT_TRUE(delegate->codes.empty());
    EXPECT_TRUE(reader->scenes().empty());
    // The paragraphs read before the cancel are kept. Under a tenth of the full count shows that
    // the reading stopped early and did not just hold back its report.
    EXPECT_LT(reader->paragraphs().size(), whole.operation->paragraphs().size() / 10);
}

TEST(XMLParsedScript, ForeignDocumentIsNotAScript) {
    // The root element alone makes a document Final Draft's, and DocumentType decides whether it
    // is a script. A template passes the first test and fails the second, so the two flags differ
    // here.
    const XMLRun r = run("<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Template\"/>", true);
    EXPECT_EQ(r.code(), kXMLNotAScript);
    EXPECT_TRUE(r.operation->isFinalDraft());
    EXPECT_FALSE(r.operation->isScript());
}

}  // namespace
}  // namespace brannock
