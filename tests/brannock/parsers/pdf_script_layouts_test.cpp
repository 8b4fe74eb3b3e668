// Tests of the PDF import on numbered screenplays laid out as real files lay them out, printed at
// test time through the screenplay writer: scene numbers of four to six characters ending close
// to their heading, hyphenated numbers, a running header with the page number over a continued
// band on every page, a first scene without INT/EXT, and speeches with parentheticals in the
// proportional font.

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "screenplay_pdf_writer.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace script_layouts_test {

using test::row;
using test::ScreenplayPage;
using test::ScreenplayPrint;
using test::ScreenplayRow;
using test::textsOfType;
using Kind = ScreenplayRow::Kind;

std::shared_ptr<PDFParsedScript> parse(const QString& path, qint64 startingPage = 1) {
    auto script = std::make_shared<PDFParsedScript>(path, startingPage, QString());
    script->main();
    return script;
}

QStringList sceneNumbers(const PDFParsedScript& script) {
    QStringList numbers;
    for (const ScriptImportScene& scene : script.scenes()) {
        numbers.append(scene.sceneNumber);
    }
    return numbers;
}

// Lines of action and speech, a different one for each scene (a text repeated at one spot on
// most pages would be a watermark).
const char* const kActions[] = {"The lights flicker twice.", "Rain on the windows.",
                                "A gurney rolls past.",      "Somebody drops a tray.",
                                "The monitor beeps faster.", "Doors bang open.",
                                "The elevator shudders.",    "Dawn over the parking lot.",
                                "A siren fades away.",       "Nobody answers the phone."};
const char* const kSpeeches[] = {
    "Somebody find the switch.", "Where is everybody?", "Mind your backs!",     "That was not me.",
    "Call the doctor, now.",     "Keep them back.",     "It always does that.", "We made it.",
    "Another one coming.",       "Let it ring."};
const char* const kExits[] = {"They hurry on down the hall.", "Somebody follows them.",
                              "The corridor is empty now.", "A trolley blocks the way.",
                              "Nobody looks back."};
const char* const kCues[] = {"NURSE",  "DR. OKAFOR", "MAYA",    "LEO", "ROSA",
                             "PORTER", "CHEN",       "BEATRIZ", "SAM", "IVO"};

// One scene of a printed script: its heading with its number, an action row, a cue and a speech.
void addScene(std::vector<ScreenplayRow>& rows, int& line, const QString& number,
              const QString& heading, std::size_t index) {
    rows.push_back(row(line, Kind::Heading, heading, number));
    rows.push_back(row(line + 2, Kind::Action, kActions[index % std::size(kActions)]));
    rows.push_back(row(line + 4, Kind::Cue, kCues[index % std::size(kCues)]));
    rows.push_back(row(line + 5, Kind::Dialogue, kSpeeches[index % std::size(kSpeeches)]));
    line += 7;
}

struct PrintedScene {
    const char* number;
    const char* heading;
};

// Scenes three to a page, numbered left of the heading at 0.9 inches: a number of four
// characters ends 14.4 points before its heading, one of six touches it, and the right number of
// the long heading stands 14.4 points after it.
const PrintedScene kLongNumbers[] = {
    {"99", "INT. EMERGENCY AREA - NIGHT"},
    {"100", "EXT. AMBULANCE BAY - NIGHT"},
    {"101A", "INT. EMERGENCY AREA - LATER"},
    {"101B", "INT. ST. MARY'S HOSPITAL - NURSES STATION ON FLOOR THREE"},
    {"130K", "INT. EMERGENCY AREA"},
    {"130KA", "INT. CORRIDOR - CONTINUOUS"},
    {"A101AB", "INT. ELEVATOR - CONTINUOUS"},
    {"131", "EXT. PARKING LOT - DAWN"},
};

const PrintedScene kHyphenatedNumbers[] = {
    {"I-1-A", "INT. KITCHEN - DAY"}, {"I-1-B", "INT. HALLWAY - DAY"}, {"2-B", "EXT. GARDEN - DAY"},
    {"12.1", "INT. SHED - DAY"},     {"I-2", "EXT. STREET - DUSK"},
};

ScreenplayPrint numberedPrint(const PrintedScene* scenes, std::size_t count, qreal numberColumn) {
    ScreenplayPrint print;
    print.leftNumberColumn = numberColumn;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 3 == 0) {
            print.pages.push_back({QString::number(i / 3 + 1) + u'.', {}});
        }
        int line = static_cast<int>(i % 3) * 7;
        addScene(print.pages.back().rows, line, QString::fromLatin1(scenes[i].number),
                 QString::fromLatin1(scenes[i].heading), i);
    }
    return print;
}

// Five pages from page 12, each under a running header that ends with its page number (and no
// other page number), a revision stamp at
// its foot and (CONTINUED) before it; pages 2 to 5 open with the scene before continued
// ("1 CONTINUED: 1") and go on to a scene of their own.
ScreenplayPrint runningHeaderPrint() {
    ScreenplayPrint print;
    const QString header = QStringLiteral("NIGHT SHIFT - FINAL SCRIPT (Inc. Reshoots) 10.11.10 ");
    for (int page = 1; page <= 5; ++page) {
        ScreenplayPage printed;
        printed.rows.push_back(row(-3, Kind::Left, header + QString::number(page + 11)));
        int line = 0;
        if (page > 1) {
            printed.rows.push_back(row(0, Kind::Heading, "CONTINUED:", QString::number(page - 1)));
            const auto index = static_cast<std::size_t>(page + 4);
            printed.rows.push_back(row(2, Kind::Action, kActions[index]));
            printed.rows.push_back(row(4, Kind::Cue, kCues[index]));
            printed.rows.push_back(row(5, Kind::Dialogue, kSpeeches[index]));
            line = 7;
        }
        addScene(printed.rows, line, QString::number(page),
                 "INT. WARD " + QString::number(page) + " - NIGHT",
                 static_cast<std::size_t>(page - 1));
        // Each page's last action its own, not a text of one shape at one place on every page.
        printed.rows.push_back(row(line, Kind::Action, kExits[page - 1]));
        printed.rows.push_back(row(line + 2, Kind::Transition, "(CONTINUED)"));
        printed.rows.push_back(row(52, Kind::Left, "Blue Rev. 10.11.10"));
        print.pages.push_back(std::move(printed));
    }
    return print;
}

// A title page, then scene 1 "OVER BLACK" numbered at the left only, over two pages; scene 2 is
// an INT. heading numbered on both sides.
ScreenplayPrint overBlackPrint() {
    ScreenplayPrint print;
    ScreenplayRow black = row(0, Kind::Heading, "OVER BLACK", "1");
    black.numberLeftOnly = true;
    print.pages = {
        {QString(),
         {row(18, Kind::Centred, "NIGHT SHIFT"), row(20, Kind::Centred, "Written by"),
          row(22, Kind::Centred, "Ana Ferreira")}},
        {QStringLiteral("1."),
         {black, row(2, Kind::Action, "A heartbeat monitor, steady."),
          row(4, Kind::Cue, "VOICE (V.O.)"), row(5, Kind::Dialogue, "Can you hear me?"),
          row(7, Kind::Cue, "MAYA (V.O.)"), row(8, Kind::Dialogue, "Yes.")}},
        {QStringLiteral("2."),
         {row(0, Kind::Cue, "VOICE (V.O.)"), row(1, Kind::Dialogue, "Then open your eyes."),
          row(3, Kind::Heading, "INT. HOSPITAL ROOM - DAY", "2"),
          row(5, Kind::Action, "Maya wakes."), row(7, Kind::Cue, "MAYA"),
          row(8, Kind::Dialogue, "Where am I?")}},
    };
    return print;
}

// One page of speeches with parentheticals in the proportional font, its rows `lineHeight`
// points apart.
ScreenplayPrint proportionalSpeechesPrint(qreal lineHeight) {
    ScreenplayPrint print;
    print.proportional = true;
    print.lineHeight = lineHeight;
    print.pages = {
        {QStringLiteral("1."),
         {row(0, Kind::Heading, "INT. STATION - DAY", "1"),
          row(2, Kind::Action, "A clock over the platform."), row(4, Kind::Cue, "LEO"),
          row(5, Kind::Parenthetical, "(checks watch)"),
          row(6, Kind::Dialogue, "We are late again."), row(7, Kind::Dialogue, "As always."),
          row(9, Kind::Cue, "MAYA"), row(10, Kind::Dialogue, "Not this time."),
          row(11, Kind::Parenthetical, "(beat, then quietly,"),
          row(12, Kind::Parenthetical, " pointing)"), row(13, Kind::Dialogue, "Look."),
          row(15, Kind::Action, "The train pulls in.")}}};
    return print;
}

QString written(const tarvo::test::TempFolder& folder, const char* name,
                const ScreenplayPrint& print) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    return test::writeScreenplayPDF(path, print) ? path : QString();
}

struct NumberCase {
    const char* name;
    const PrintedScene* scenes;
    std::size_t count;
    qreal numberColumn;
};

TEST(PDFScriptLayouts, SceneNumbersOfEveryShapeAndLengthNumberTheirScenes) {
    tarvo::test::TempFolder folder;
    const NumberCase cases[] = {
        {"long.pdf", kLongNumbers, std::size(kLongNumbers), 0.9 * 72},
        {"hyphenated.pdf", kHyphenatedNumbers, std::size(kHyphenatedNumbers), 0.75 * 72},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto script =
            parse(written(folder, c.name, numberedPrint(c.scenes, c.count, c.numberColumn)));
        QStringList numbers;
        QStringList headings;
        for (std::size_t i = 0; i < c.count; ++i) {
            numbers.append(QString::fromLatin1(c.scenes[i].number));
            headings.append(QString::fromLatin1(c.scenes[i].heading));
        }
        EXPECT_EQ(sceneNumbers(*script), numbers);
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading), headings);
        EXPECT_EQ(textsOfType(*script, kPartDialogue).size(), qsizetype(c.count));
        // Every scene holds its own action; no number is left in the text.
        ASSERT_EQ(script->scenes().size(), c.count);
        QStringList actions = textsOfType(*script, kPartAction);
        EXPECT_EQ(actions.size(), qsizetype(c.count));
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            for (const QString& number : numbers) {
                EXPECT_FALSE(part.scriptText.contains(number)) << part.scriptText.toStdString();
            }
        }
    }
}

TEST(PDFScriptLayouts, RunningHeadersAndContinuedBandsAreNoScript) {
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "header.pdf", runningHeaderPrint()));
    EXPECT_EQ(sceneNumbers(*script), QStringList({"1", "2", "3", "4", "5"}));
    QStringList pages;
    for (const ScriptImportScene& scene : script->scenes()) {
        pages.append(scene.scriptPageNumber);
    }
    // The pages carry the numbers their headers end with.
    EXPECT_EQ(pages, QStringList({"12", "13", "14", "15", "16"}));
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading),
              QStringList({"INT. WARD 1 - NIGHT", "INT. WARD 2 - NIGHT", "INT. WARD 3 - NIGHT",
                           "INT. WARD 4 - NIGHT", "INT. WARD 5 - NIGHT"}));
    EXPECT_EQ(textsOfType(*script, kPartDialogue).size(), 9);
    EXPECT_EQ(textsOfType(*script, kPartAction).size(), 14);
    ASSERT_EQ(script->scenes().size(), 5u);
    for (const ScriptImportScriptPart& part : script->scriptParts()) {
        EXPECT_FALSE(part.scriptText.contains("FINAL SCRIPT")) << part.scriptText.toStdString();
        EXPECT_FALSE(part.scriptText.contains("Rev.")) << part.scriptText.toStdString();
        EXPECT_FALSE(part.scriptText.contains("CONTINUED")) << part.scriptText.toStdString();
    }
    // What a page continues belongs to the scene before it.
    for (std::size_t page = 2; page <= 5; ++page) {
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            if (part.scriptText == kActions[page + 4] || part.scriptText == kSpeeches[page + 4]) {
                EXPECT_EQ(part.sceneID, script->scenes()[page - 2].sceneID)
                    << part.scriptText.toStdString();
            }
        }
    }
}

TEST(PDFScriptLayouts, AFirstSceneNumberedWithoutIntExtStartsTheScript) {
    tarvo::test::TempFolder folder;
    const QString path = written(folder, "black.pdf", overBlackPrint());
    for (const qint64 start : {1, 2}) {
        SCOPED_TRACE(start);
        const auto script = parse(path, start);
        EXPECT_EQ(sceneNumbers(*script), QStringList({"1", "2"}));
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading),
                  QStringList({"OVER BLACK", "INT. HOSPITAL ROOM - DAY"}));
        EXPECT_EQ(textsOfType(*script, kPartDialogue),
                  QStringList({"Can you hear me?", "Yes.", "Then open your eyes.", "Where am I?"}));
        ASSERT_FALSE(script->scriptParts().empty());
        EXPECT_EQ(script->scriptParts().front().pageNumber, "1");
    }
    // Without scene numbers the same row, in capitals with action under it, names no place and
    // time as the script's INT/EXT headings do: it opens the first scene's text.
    ScreenplayPrint unnumbered = overBlackPrint();
    for (ScreenplayPage& page : unnumbered.pages) {
        for (ScreenplayRow& printed : page.rows) {
            printed.number.clear();
        }
    }
    const auto script = parse(written(folder, "black-unnumbered.pdf", unnumbered));
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading), QStringList({"INT. HOSPITAL ROOM - DAY"}));
    ASSERT_FALSE(script->scriptParts().empty());
    EXPECT_EQ(script->scriptParts().front().scriptText, "OVER BLACK");
    EXPECT_EQ(script->scriptParts().front().sceneID, script->scenes().front().sceneID);
}

TEST(PDFScriptLayouts, ARightHandNumberTheHeadingRunsUpToComesOff) {
    // Numbers at 0.75 and 7.3 inches: a heading of 58 characters ends where its right number
    // begins (one of them wraps onto the row under it), one of 56 ends a word space before it;
    // the shot has no INT/EXT; the last heading is its numbers alone.
    const QString reachesIt =
        QStringLiteral("EXT. HARBOUR ROAD - DAWN - A RIDER ON A BIKE THAT IS LONG,");
    const QString spaceBefore =
        QStringLiteral("INT. KITCHEN - LATER THAT NIGHT (1620 MONTGOMERY STREET)");
    const QString shot =
        QStringLiteral("CLOSE ON THE BIKE: ITS BELL, ITS BASKET, ITS RUSTED CHAINS");
    ASSERT_EQ(reachesIt.size(), 58);
    ASSERT_EQ(spaceBefore.size(), 56);
    ASSERT_EQ(shot.size(), 58);
    ScreenplayPrint print;
    print.pages.push_back(
        {QStringLiteral("1."),
         {row(0, Kind::Heading, "INT. WORKSHOP - DAY", "131"),
          row(2, Kind::Action, "Tools on every wall."), row(4, Kind::Heading, reachesIt, "132"),
          row(5, Kind::Action, "THREE-WHEELED BIKE"), row(7, Kind::Action, "It rattles past."),
          row(9, Kind::Heading, spaceBefore, "132A"),
          row(11, Kind::Action, "Grace counts her coins."), row(13, Kind::Heading, shot, "133"),
          row(15, Kind::Action, "The chain snaps."), row(17, Kind::Heading, "", "159"),
          row(19, Kind::Action, "An empty lot.")}});
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "right-numbers.pdf", print));
    EXPECT_EQ(sceneNumbers(*script), QStringList({"131", "132", "132A", "133", "159"}));
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading),
              QStringList({"INT. WORKSHOP - DAY", reachesIt + " THREE-WHEELED BIKE", spaceBefore,
                           shot, ""}));
    EXPECT_EQ(textsOfType(*script, kPartAction),
              QStringList({"Tools on every wall.", "It rattles past.", "Grace counts her coins.",
                           "The chain snaps.", "An empty lot."}));
}

TEST(PDFScriptLayouts, ProportionalSpeechesKeepTheirLinesAfterAParentheticalAtAnyLineSpacing) {
    tarvo::test::TempFolder folder;
    for (const qreal lineHeight : {12.0, 13.8, 24.0}) {
        SCOPED_TRACE(lineHeight);
        const auto script =
            parse(written(folder, "speeches.pdf", proportionalSpeechesPrint(lineHeight)));
        QStringList parts;
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            parts.append(QString::number(part.partType) + u'|' + part.character + u'|' +
                         part.scriptText);
        }
        EXPECT_EQ(parts, QStringList({"1||INT. STATION - DAY", "2||A clock over the platform.",
                                      "3|LEO|    (checks watch)\nWe are late again. As always.",
                                      "3|MAYA|Not this time.\n    (beat, then quietly, "
                                      "pointing)\nLook.",
                                      "2||The train pulls in."}));
    }
}

}  // namespace script_layouts_test
}  // namespace brannock
