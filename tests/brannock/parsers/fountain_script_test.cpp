// Tests of the plain-text import of Fountain texts: the fixtures fountain_headings.fountain
// (a title page, numbered, forced and lower-case headings, notes and boneyard in and around them,
// sections, synopses, a page break) and fountain_speeches.fountain (unindented cues, extensions,
// a forced cue, a note inside a speech, dual dialogue, emphasis, transitions), read as ".fountain"
// files and, renamed, as ".txt"; the markers' own rules; and the pages Fountain is laid out in.

#include "brannock/parsers/fountain_script.h"
#include "brannock/parsers/fountain_pages.h"
#include "brannock/parsers/text_parsed_script.h"

#include <gtest/gtest.h>

#include "script_fixtures.h"

namespace brannock {
namespace {

using test::scriptFixtureData;

// Flattens a reader's results into lists of strings, so that a whole script is compared at once
// and a failure prints every entry. The fixture tests fill it through read(), once with the text
// declared a Fountain file and once with the reader left to recognise it. The later tests call the
// steps directly: removing boneyard and notes, stripping emphasis, and laying blocks out on pages.
struct Read {
    QStringList numbers;
    QStringList headings;
    QStringList pages;  // each scene's page
    QStringList parts;  // "type|character|text" of every part but the headings
};

// Pass numbered only where it matters; null skips it. The checks inside are EXPECT and not ASSERT
// because ASSERT needs a function returning void, so after a failure the lists are still filled
// and compared.
Read read(const QByteArray& data, bool fountainFile, bool* numbered = nullptr) {
    TextParsedScript reader(data);
    reader.setFountainFile(fountainFile);
    reader.main();
    EXPECT_EQ(reader.finishCode(), kTextFinishedOK);
    EXPECT_TRUE(reader.readAsFountain());
    if (numbered) {
        *numbered = reader.hasSceneNumbers();
    }
    Read result;
    for (const ScriptImportScene& scene : reader.results().scenes) {
        result.numbers.append(scene.sceneNumber);
        result.pages.append(scene.scriptPageNumber);
    }
    for (const ScriptImportScriptPart& part : reader.results().scriptParts) {
        if (part.partType == kPartSceneHeading) {
            result.headings.append(part.scriptText);
        } else {
            // The type is put in first, then character and text together in one call, so a percent
            // sign followed by a digit in a script's text is not taken for a placeholder.
            result.parts.append(QStringLiteral("%1|%2|%3")
                                    .arg(part.partType)
                                    .arg(part.character, part.scriptText.trimmed()));
        }
    }
    return result;
}

// Builds an expected entry in the format that read() produces; the two format strings have to
// change together.
QString part(qint64 type, const char* character, const char* text) {
    return QStringLiteral("%1|%2|%3")
        .arg(type)
        .arg(QString::fromUtf8(character), QString::fromUtf8(text));
}

TEST(FountainScript, HeadingsForcedNumberedAndMarkedUpAreScenes) {
    const QByteArray data = scriptFixtureData(QStringLiteral("fountain_headings.fountain"));
    for (const bool fountainFile : {true, false}) {
        SCOPED_TRACE(fountainFile ? "fountain" : "txt");
        // Starts as the opposite of what is expected, as does the flag in the speeches test, so a
        // value never written would fail.
        bool numbered = false;
        const Read script = read(data, fountainFile, &numbered);
        EXPECT_TRUE(numbered);
        EXPECT_EQ(
            script.headings,
            QStringList({"INT. HOUSE - DAY", "A HALLWAY", "ext. garden - night", "EST. CITY - DAWN",
                         "INT. KITCHEN - DAY", "I/E CAR - DAY", "INT. HOUSE - NIGHT"}));
        // Headings without a number get an empty entry and are not counted up: the fourth scene is
        // "", and the fifth keeps its own "4". Some numbered headings are enough for
        // hasSceneNumbers() to be true.
        EXPECT_EQ(script.numbers, QStringList({"1", "2", "3A", "", "4", "", "5"}));
        // "===" starts the last scene's page.
        EXPECT_EQ(script.pages, QStringList({"1", "1", "1", "1", "1", "1", "2"}));
        // The title page, the boneyard's scene, notes, sections and synopses are gone; emphasis
        // is stripped, forced action and an opening ellipsis stay action.
        EXPECT_EQ(
            script.parts,
            QStringList({part(kPartAction, "", "FADE IN:"),
                         part(kPartAction, "", "Ann waits by the window."),
                         part(kPartAction, "", "The lights flicker."),
                         part(kPartAction, "", "INT. is how a heading starts, but this is action."),
                         part(kPartAction, "", "...and then she leaves."),
                         part(kPartAction, "", "THE END")}));
    }
}

TEST(FountainScript, UnindentedCuesExtensionsAndDualDialogueAreSpeeches) {
    const QByteArray data = scriptFixtureData(QStringLiteral("fountain_speeches.fountain"));
    for (const bool fountainFile : {true, false}) {
        SCOPED_TRACE(fountainFile ? "fountain" : "txt");
        bool numbered = true;
        const Read script = read(data, fountainFile, &numbered);
        EXPECT_FALSE(numbered);
        EXPECT_EQ(script.headings,
                  QStringList({"INT. RADIO STUDIO - NIGHT", "EXT. STREET - NIGHT"}));
        EXPECT_EQ(script.numbers, QStringList({"", ""}));
        // A direction stays in the speech as a line of its own, and an extension stays in the
        // character's name. Both halves of the dual dialogue carry the dual type, though Fountain
        // marks only the second cue, so the first speech's type depends on the cue after it.
        EXPECT_EQ(
            script.parts,
            QStringList(
                {part(kPartDialogue, "DJ",
                      "(leaning in)\nGood evening, night owls. You're listening to the late show."),
                 part(kPartDialogue, "DAVE (V.O.)", "Is this thing on?"),
                 part(kPartDialogue, "MCCLANE", "Yippee-ki-yay."),
                 part(kPartDialogue, "HANS (on the radio)", "Your move."),
                 part(kPartDualDialogue, "BRICK", "Screw retirement."),
                 part(kPartDualDialogue, "STEEL", "Screw retirement."),
                 part(kPartDialogue, "ANN", "Ten. Four."), part(kPartTransition, "", "CUT TO:"),
                 part(kPartAction, "", "A NEON SIGN flickers over the door."),
                 part(kPartAction, "", "BANG!"), part(kPartTransition, "", "FADE OUT.")}));
    }
}

TEST(FountainScript, OnlyAFixedWidthLayoutKeepsATextFromFountainsReading) {
    // Deep indentation alone does not decide: the indented title is still read as Fountain, while
    // an indented cue over an indented speech is not.
    const struct {
        const char* label;
        QByteArray text;
        bool fountain;
    } cases[] = {
        {"unindented", "INT. HALL - DAY\n\nANN\nHello.\n", true},
        {"indented cue over indented speech",
         "INT. HALL - DAY\n\n                      ANN\n          Hello.\n", false},
        {"form feed", "INT. HALL - DAY\n\f\nEXT. PARK - DAY\n", false},
        {"number beside a heading", "12   INT. HALL - DAY   12\n\nRain.\n", false},
        {"page label",
         "                                                            2.\n\n"
         "INT. HALL - DAY\n",
         false},
        {"indented title", "                         MY SCRIPT\n\nINT. HALL - DAY\n", true},
    };
    // setFountainFile() is not called here, so the text alone decides. The finish code must be
    // good in both outcomes, since a text refused as Fountain is still read as a plain script.
    for (const auto& c : cases) {
        TextParsedScript reader(c.text);
        reader.main();
        EXPECT_EQ(reader.finishCode(), kTextFinishedOK) << c.label;
        EXPECT_EQ(reader.readAsFountain(), c.fountain) << c.label;
    }
}

TEST(FountainScript, BoneyardAndNotesLeaveNoLineTheyFilled) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"BOB\n[[a note]]\nHello.", "BOB\nHello."},
        {"A /* cut */ B", "A  B"},
        {"HEAD [[x]]\n\nNext", "HEAD \n\nNext"},
        {"one\n/* two\nthree */\nfour", "one\nfour"},
        {"one /* two\nthree */ four", "one  four"},
        {"left /* open for good", "left /* open for good"},
        {"[[ unclosed note\nstays", "[[ unclosed note\nstays"},
        {"/* a */[[b]]\nkept", "kept"},
        {"[[a note\nover two lines]]\nkept", "kept"},
        {"[[no note\n\nacross an empty line]]", "[[no note\n\nacross an empty line]]"},
        {"[[two spaces\n  \nkeep a note]] on", " on"},
        {"/* a boneyard\n\nspans empty lines */\nkept", "kept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutBoneyardAndNotes(QString::fromUtf8(c.text)).toStdString(), c.expected)
            << c.text;
    }
}

TEST(FountainScript, PairedEmphasisMarkersAreStrippedAndEscapedOnesKept) {
    // A marker with spaces on both sides is text, as in "2 * 3 * 4". An escaped one loses its
    // backslash and stays, so "snake\_case" gives "snake_case". Where no pair is found, the whole
    // text stays as it was, including both stars of "**half *open".
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"*italic* and **bold**", "italic and bold"},
        {"***both*** _under_", "both under"},
        {"**bold *inside* it**", "bold inside it"},
        {"2 * 3 * 4", "2 * 3 * 4"},
        {"\\*not italic\\*", "*not italic*"},
        {"a lone * star", "a lone * star"},
        {"snake\\_case", "snake_case"},
        {"**half *open", "**half *open"},
        {"__not__ one", "__not__ one"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutEmphasis(QString::fromUtf8(c.text)).toStdString(), c.expected) << c.text;
    }
}

// Marks that never close, however many, are text, and the reading ends (each stretch of the
// text is searched once).
TEST(FountainScript, MarksThatNeverCloseStayText) {
    QString marks;
    QString stars;
    // This makes 1.6 million characters of marks and 1.2 million of stars, each with 400,000
    // openers. Searching to the end of the text again from every opener would take time growing
    // with the square of the length.
    for (int i = 0; i < 200000; ++i) {
        marks += QStringLiteral("/* [[ a ");
        stars += QStringLiteral(" *a _b");
    }
    EXPECT_EQ(withoutBoneyardAndNotes(marks), marks);
    EXPECT_EQ(withoutEmphasis(stars), stars);
}

TEST(FountainScript, PagesKeepBlocksWholeAndALongSpeechGoesOnUnderItsCue) {
    // Ten scenes of a heading, an action and a four-line speech fill pages of 20 rows: no block
    // is parted, and a heading never ends a page.
    QString text;
    // Each scene is ten lines of text, so ten scenes make 100 lines for pages of 20 rows and force
    // several page breaks.
    for (int i = 1; i <= 10; ++i) {
        text +=
            QStringLiteral("INT. ROOM %1 - DAY\n\nRain.\n\nANN\n(quietly)\nOne.\nTwo.\nThree.\n\n")
                .arg(i);
    }
    const std::vector<LaidOutPage> pages = layOutFountain(readFountainBlocks(text, {}), 20);
    ASSERT_GT(pages.size(), 3u);
    int headings = 0;
    for (const LaidOutPage& page : pages) {
        // Must stop the test on an empty page, because back() and front() below need at least one
        // row.
        ASSERT_FALSE(page.empty());
        // Rows count from 0, so the last one on a page of 20 is row 19.
        EXPECT_LT(page.back().line, 20);
        EXPECT_FALSE(page.back().heading);
        // A page opening with the direction would mean that a speech had been parted from its cue.
        EXPECT_NE(page.front().texts.front().text, QStringLiteral("(quietly)"));
        for (const LaidOutRow& row : page) {
            headings += row.heading ? 1 : 0;
        }
    }
    // Counted over all pages, this shows that no scene was lost or repeated at a page break.
    EXPECT_EQ(headings, 10);

    // A speech longer than a page goes on at the next page's top under its cue again.
    QByteArray speech = "INT. HALL - DAY\n\nBOB\n";
    // Eighty lines under one cue cannot fit on a single page, so this block has to be split,
    // unlike the short speeches above.
    for (int line = 1; line <= 80; ++line) {
        speech += "Word " + QByteArray::number(line) + ".\n";
    }
    TextParsedScript reader(speech);
    reader.setFountainFile(true);
    reader.main();
    ASSERT_EQ(reader.finishCode(), kTextFinishedOK);
    QStringList speakers;
    QStringList partPages;
    for (const ScriptImportScriptPart& part : reader.results().scriptParts) {
        if (part.partType == kPartDialogue) {
            speakers.append(part.character);
            partPages.append(part.pageNumber);
        }
    }
    // One speech becomes two parts: the second has a marked cue and its own page number, so code
    // that compares speakers meets two different names here.
    EXPECT_EQ(speakers, QStringList({"BOB", "BOB (CONT'D)"}));
    EXPECT_EQ(partPages, QStringList({"1", "2"}));
    EXPECT_EQ(reader.results().pageCount, 2);
}

}  // namespace
}  // namespace brannock
