// Tests of the plain-text import on fixed-width exports of the Final Draft fixtures (written by
// make_text_exports.py beside them): a title page, page labels, form feeds or 56-line pages, a
// dual dialogue, and numbered variants with the number on both sides of each heading. Each gives
// the scenes, headings and cue counts its Final Draft file gives.

#include "brannock/parsers/text_parsed_script.h"

#include <QMap>
#include <algorithm>

#include <gtest/gtest.h>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "script_fixtures.h"

namespace brannock {
namespace {

using test::scriptFixtureData;

// What a reader made of a script: the scenes' numbers and headings in order, one a line, and
// each cue with its count of speeches ("DAVE 2"), one a line, names in their one normalised form.
struct ScriptSummary {
    // Numbers are taken from the scenes and headings from the parts, so the two lists are gathered
    // independently: a scene without a heading part leaves headingList shorter than numberList.
    QStringList numberList;
    QStringList headingList;
    // The joined strings allow one comparison each, and a mismatch prints as readable text. An
    // empty string here can mean no scene or one unnumbered scene; two unnumbered scenes give a
    // single comma.
    std::string numbers;
    std::string headings;
    std::string cues;
};

// Takes the two result vectors rather than a reader, so the text reader and the Final Draft reader
// go through the same reduction and their summaries can be compared field by field.
ScriptSummary summary(const std::vector<ScriptImportScene>& scenes,
                      const std::vector<ScriptImportScriptPart>& parts) {
    ScriptSummary result;
    for (const ScriptImportScene& scene : scenes) {
        result.numberList.append(scene.sceneNumber);
    }
    // QMap iterates in key order, so the cue lines come out sorted by name whatever order the
    // characters speak in.
    QMap<QString, int> cues;
    for (const ScriptImportScriptPart& part : parts) {
        const QString text = normalizedName(part.scriptText);
        if (part.partType == kPartSceneHeading) {
            result.headingList.append(text);
        } else if (part.partType == kPartDialogue || part.partType == kPartDualDialogue) {
            // A new name starts at 0 and is raised to 1. Parts are counted, so a speech that one
            // reader splits in two raises its speaker's count by 2 and shows up as a difference.
            ++cues[normalizedName(part.character)];
        }
    }
    QStringList cueLines;
    for (auto it = cues.cbegin(); it != cues.cend(); ++it) {
        cueLines.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    result.numbers = result.numberList.join(u',').toStdString();
    result.headings = result.headingList.join(u'\n').toStdString();
    result.cues = cueLines.join(u'\n').toStdString();
    return result;
}

// The checks are EXPECTs because gtest's ASSERT macros return without a value and cannot stand in
// a function that returns one. After a failed check the summary is still built, so the caller's
// comparisons report as well.
ScriptSummary readText(const QString& fixture, bool numbered) {
    TextParsedScript reader(scriptFixtureData(fixture));
    reader.main();
    EXPECT_EQ(reader.finishCode(), kTextFinishedOK);
    EXPECT_EQ(reader.hasSceneNumbers(), numbered);
    return summary(reader.results().scenes, reader.results().scriptParts);
}

ScriptSummary readFinalDraft(const QString& fixture) {
    QByteArray data = scriptFixtureData(fixture);
    // A numbered script without locked pages ends before its scenes are built, so one locked page
    // starting at position 0 is put before the closing tag. It holds the whole script, and page
    // numbers play no part in the summary.
    data.replace("</FinalDraft>",
                 "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/></LockedPages>"
                 "</FinalDraft>");
    // The finish code is not checked here. A read that builds nothing is caught by the callers,
    // which assert known headings or counts on the Final Draft side before comparing the text
    // reader with it.
    const auto reader = XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(data);
    reader->main();
    return summary(reader->scenes(), reader->scriptParts());
}

TEST(TextParsedScript, RadioStudioReadsAsItsFinalDraftFile) {
    const ScriptSummary finalDraft = readFinalDraft("fdx_radio-studio_finaldraft-v5.fdx");
    ASSERT_EQ(finalDraft.headings, "INT. RADIO STUDIO\nEXT. OUTSIDE THE FOOD STORE");
    ASSERT_EQ(finalDraft.cues, "DAVE 1\nDJ 1\nJIM (O.S.) 1\nKAY 1");

    const ScriptSummary plain = readText("txt_radio-studio_from-fdx.txt", false);
    // Two scenes with empty numbers join to one comma, so this also shows that both headings
    // opened a scene.
    EXPECT_EQ(plain.numbers, ",");
    EXPECT_EQ(plain.headings, finalDraft.headings);
    EXPECT_EQ(plain.cues, finalDraft.cues);

    const ScriptSummary numbered = readText("txt_radio-studio_numbered.txt", true);
    EXPECT_EQ(numbered.numbers, "1,2");
    EXPECT_EQ(numbered.headings, finalDraft.headings);
    EXPECT_EQ(numbered.cues, finalDraft.cues);
}

TEST(TextParsedScript, ScrambledFeatureReadsAsItsFinalDraftFile) {
    const ScriptSummary finalDraft = readFinalDraft("fdx_vikings-scrambled_v4_dual-dialogue.fdx");
    ASSERT_EQ(finalDraft.headingList.size(), 115);
    // join puts line ends between the entries and none after the last, so 47 of them mean 48
    // different cues.
    ASSERT_EQ(std::count(finalDraft.cues.begin(), finalDraft.cues.end(), '\n'), 47);

    // Numbered: every heading, the first ("EQOQ RUQUR:") by its number alone.
    const ScriptSummary numbered = readText("txt_vikings-scrambled_numbered.txt", true);
    QStringList inOrder;
    for (int i = 1; i <= 115; ++i) {
        inOrder.append(QString::number(i));
    }
    EXPECT_EQ(numbered.numberList, inOrder);
    EXPECT_EQ(numbered.headings, finalDraft.headings);
    EXPECT_EQ(numbered.cues, finalDraft.cues);

    // Unnumbered: a heading needs its INT/EXT prefix, so the first one is action of the scene
    // after it; the speeches are the same.
    const ScriptSummary plain = readText("txt_vikings-scrambled_from-fdx.txt", false);
    EXPECT_EQ(plain.headingList, finalDraft.headingList.mid(1));
    EXPECT_EQ(plain.numberList, QStringList(114, QString("")));
    EXPECT_EQ(plain.cues, finalDraft.cues);
}

TEST(TextParsedScript, ProductionTitlesAndTheLongestPrefixWin) {
    const QStringList titles{QStringLiteral("INT"), QStringLiteral("UW")};
    struct Case {
        const char* text;
        qsizetype length;
    };
    // The title INT matches the start of "INT. HALL" with 3 characters, but the longer "INT." wins
    // with 4, and "INT./EXT." wins with 9. A prefix has to end where the word ends, so INTERIOR
    // and UWE give 0. For "UW. REEF" the title matches 2 characters and the full stop after it is
    // not counted.
    const Case cases[] = {{"INT. HALL", 4},        {"INT HALL", 3}, {"INTERIOR HALL", 0},
                          {"INT./EXT. CAR", 9},    {"i/e car", 3},  {"  EXT. PARK", 4},
                          {"UW. REEF - NIGHT", 2}, {"UWE", 0},      {"EST. CITY", 4},
                          {"FADE IN:", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(intExtPrefixLength(QString::fromUtf8(c.text).trimmed(), titles), c.length)
            << c.text;
    }
}

TEST(TextParsedScript, TheProductionsIntExtTitlesStartHeadingsAndCapitalsAloneDoNot) {
    const QByteArray text =
        "UW. REEF - NIGHT\n\nBubbles.\n\nA RIVER.\n\nCUT TO BLACK.\n\n"
        "I/E CAR - DAY\n\nINT./EXT. BARN - DAY\n";
    for (const bool withTitle : {false, true}) {
        TextParsedScript reader(text);
        if (withTitle) {
            // The titles have to be set before main(), which does the whole reading. This one
            // carries a full stop, where the prefix test above passes its titles bare.
            reader.setIntExtTitles({QStringLiteral("UW.")});
        }
        reader.main();
        QStringList headings;
        for (const ScriptImportScriptPart& part : reader.results().scriptParts) {
            if (part.partType == kPartSceneHeading) {
                headings.append(part.scriptText);
            }
        }
        QStringList expected{QStringLiteral("I/E CAR - DAY"),
                             QStringLiteral("INT./EXT. BARN - DAY")};
        if (withTitle) {
            expected.prepend(QStringLiteral("UW. REEF - NIGHT"));
        }
        EXPECT_EQ(headings.join(u'|').toStdString(), expected.join(u'|').toStdString());
    }
}

TEST(TextParsedScript, FormFeedsAndLineCountsPartPagesAndTheirLabels) {
    // Two pages by form feed, the second labelled "2."; then the same script without form feeds
    // in 56-line pages. A title page before the first heading is skipped.
    const QByteArray scene1 =
        "INT. HALL - DAY\n\nAnn waits.\n\n                      ANN\n"
        "          Hello.\n";
    const QByteArray scene2 = "EXT. PARK - NIGHT\n\nRain.\n";
    const QByteArray title = "                         MY SCRIPT\n";
    const QByteArray label = "                                                          2.\n\n";
    const QByteArray withFormFeeds = title + "\f\n" + scene1 + "\f\n" + label + scene2;
    QByteArray padded = title + QByteArray(55, '\n') + scene1;
    padded += QByteArray(56 - scene1.count('\n'), '\n') + label + scene2;
    for (const QByteArray& text : {withFormFeeds, padded}) {
        TextParsedScript reader(text);
        reader.main();
        ASSERT_EQ(reader.finishCode(), kTextFinishedOK);
        const auto& scenes = reader.results().scenes;
        ASSERT_EQ(scenes.size(), 2u);
        // The title page takes no number: the first heading stands on the second page of the file
        // and is still on page 1, and the page count is 2 for three pages of text.
        EXPECT_EQ(scenes[0].scriptPageNumber, "1");
        EXPECT_EQ(scenes[1].scriptPageNumber, "2");
        EXPECT_EQ(reader.results().pageCount, 2);
        for (const ScriptImportScriptPart& part : reader.results().scriptParts) {
            EXPECT_NE(part.scriptText, "MY SCRIPT");
            EXPECT_NE(part.scriptText, "2.");
        }
    }
}

TEST(TextParsedScript, APageBreakOfOurOwnNeverPartsACueFromItsSpeech) {
    // Forty 11-line scenes without form feeds: 56-line pages would end on cues and inside
    // speeches.
    QByteArray text;
    for (int i = 1; i <= 40; ++i) {
        text += "INT. ROOM " + QByteArray::number(i) + " - DAY\n\nThey talk.\n\n";
        text +=
            "                         McCOY\n          He's dead, Jim.\n          Really dead.\n\n";
        text += "                         KIRK\n          I know.\n\n";
    }
    TextParsedScript reader(text);
    reader.main();
    ASSERT_EQ(reader.finishCode(), kTextFinishedOK);
    EXPECT_EQ(reader.results().scenes.size(), 40u);
    // The 40 scenes make 440 lines, and seven pages of 56 lines hold 392, so at least 8 pages are
    // needed.
    EXPECT_GT(reader.results().pageCount, 7);
    QMap<QString, QStringList> speeches;
    for (const ScriptImportScriptPart& part : reader.results().scriptParts) {
        if (part.partType == kPartDialogue) {
            speeches[part.character].append(part.scriptText);
        } else {
            // A speech parted from its cue would turn up as some other kind of part, and the word
            // "dead" stands in McCOY's lines alone.
            EXPECT_EQ(part.scriptText.contains("dead"), false) << part.scriptText.toStdString();
        }
    }
    EXPECT_EQ(speeches.keys(), QStringList({"KIRK", "McCOY"}));
    // The two lines of the speech are joined with a space into one part, in each of the 40 scenes.
    EXPECT_EQ(speeches["McCOY"], QStringList(40, "He's dead, Jim. Really dead."));
    EXPECT_EQ(speeches["KIRK"].size(), 40);
}

TEST(TextParsedScript, ContinuedMarksAreNoScriptAndALeftNumberAloneNumbersItsHeading) {
    // A speech broken by the page's end, as screenwriting programs export it; the second
    // heading carries its number on the left only.
    const QByteArray text =
        "12   INT. HALL - DAY                                              12\n\n"
        "     Ann waits.\n\n"
        "                          ANN\n"
        "               Hello, is anybody\n"
        "                         (MORE)\n"
        "                                                        (CONTINUED)\n"
        "\f"
        "                                                             2.\n"
        "12   CONTINUED:                                                   12\n\n"
        "                          ANN (CONT'D)\n"
        "               home?\n\n"
        "13   EXT. PARK - NIGHT\n\n"
        "     Rain.\n";
    TextParsedScript reader(text);
    reader.main();
    ASSERT_EQ(reader.finishCode(), kTextFinishedOK);
    EXPECT_TRUE(reader.hasSceneNumbers());
    const ScriptSummary read = summary(reader.results().scenes, reader.results().scriptParts);
    // The "12" before CONTINUED: at the top of the second page opens no second scene 12.
    EXPECT_EQ(read.numberList, QStringList({"12", "13"}));
    EXPECT_EQ(read.headingList, QStringList({"INT. HALL - DAY", "EXT. PARK - NIGHT"}));
    QStringList speeches;
    for (const ScriptImportScriptPart& part : reader.results().scriptParts) {
        EXPECT_FALSE(part.scriptText.contains("MORE")) << part.scriptText.toStdString();
        EXPECT_FALSE(part.scriptText.contains("CONTINUED")) << part.scriptText.toStdString();
        if (part.partType == kPartDialogue) {
            speeches.append(part.scriptText);
        }
    }
    // The halves on either side of the page's end stay two parts; they are not joined into one
    // speech.
    EXPECT_EQ(speeches, QStringList({"Hello, is anybody", "home?"}));
}

TEST(TextParsedScript, SceneNumbersOfEveryShapeNumberTheirHeadings) {
    // The numbers a Final Draft file keeps: letters around the digits, hyphens, a full stop.
    const QStringList numbers = {"1", "101A", "A101AB", "I-1-A", "2-B", "12.1"};
    QByteArray text;
    for (const QString& number : numbers) {
        // The number fills a column of 8 characters, the 18 of the heading follow, and padding to
        // 60 places the second number at column 60. The longest number, "A101AB", has 6 characters
        // and still leaves two blanks before the heading.
        text += (number.leftJustified(8) + "INT. KITCHEN - DAY").toUtf8().leftJustified(60) +
                number.toUtf8() + "\n\n        The kettle boils.\n\n";
    }
    TextParsedScript reader(text);
    reader.main();
    ASSERT_EQ(reader.finishCode(), kTextFinishedOK);
    EXPECT_TRUE(reader.hasSceneNumbers());
    const ScriptSummary read = summary(reader.results().scenes, reader.results().scriptParts);
    EXPECT_EQ(read.numberList, numbers);
    EXPECT_EQ(read.headingList, QStringList(numbers.size(), "INT. KITCHEN - DAY"));
}

TEST(TextParsedScript, BinaryDataIsNoText) {
    // The size is given because the data holds zero bytes: without it QByteArray would measure up
    // to the first one and keep 4 bytes of the 12.
    TextParsedScript reader(QByteArray("PK\x03\x04\0\0binary", 12));
    reader.main();
    EXPECT_EQ(reader.finishCode(), kTextNotText);
    EXPECT_TRUE(reader.results().scenes.empty());
}

}  // namespace
}  // namespace brannock
