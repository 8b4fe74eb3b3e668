// Tests of the PDF import on the real fixtures (a multicam script printed one character per
// operator, an A4 script with CID fonts, two flips of the transformation and dual dialogue) and
// of the finish codes for broken, locked and hostile files.

#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_document.h"
#include "brannock/parsers/pdf_font.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace {

using test::scriptFixturePath;

// The page numbers, counts and texts expected below were taken from these two files, so a replaced
// fixture needs its expectations worked out again.
const char kMulticam[] = "pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf";
const char kA4[] = "pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf";

// Keeps every report in the order it came, so that a test can tell one finish code from none or
// from two. It can also cancel the operation from inside a progress report, which puts the
// cancellation in the middle of main() without a second thread.
class RecordingPDFDelegate : public PDFParsedScriptDelegate {
public:
    void pdfParsedScriptWillParsePage(PDFParsedScript& operation, qint64 page,
                                      qint64 pages) override {
        // The page is recorded before the cancellation, so the page that triggers it is still the
        // last entry: with cancelAtPage 3 of 400 pages the list ends with {3, 400}.
        progress.emplace_back(page, pages);
        // Pages are reported from 1, so the default of 0 matches none of them.
        if (page == cancelAtPage) {
            operation.cancel();
        }
    }
    void pdfParsedScriptDidFinish(PDFParsedScript&, qint64 code) override { codes.push_back(code); }
    std::vector<std::pair<qint64, qint64>> progress;
    std::vector<qint64> codes;
    qint64 cancelAtPage = 0;  // the page at whose report the operation is cancelled; 0 never
};

// The most memory the process has held so far, in kilobytes.
long peakResidentKilobytes() {
    // ru_maxrss is a high-water mark for the whole process and never falls. A difference of two
    // readings therefore shows only growth past the highest peak so far: if an earlier test used
    // more memory than this one, the difference is 0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Holds the operation together with its delegate, so that the scenes, the parts and the recorded
// codes can still be read after main() has returned.
struct PDFRun {
    std::shared_ptr<PDFParsedScript> script;
    std::shared_ptr<RecordingPDFDelegate> delegate;
    // Gives the code only when exactly one was reported; none and several both give 0. Tests that
    // must tell those two apart compare delegate->codes itself.
    qint64 code() const { return delegate->codes.size() == 1 ? delegate->codes.front() : 0; }
};

// The delegate has to be set before main(), which does the whole parse and makes its reports
// before it returns. The starting page counts the pages of the file from 1. Without a password
// argument a null string is passed, which is not the same QString as an empty one.
PDFRun parse(const QString& path, qint64 startingPage, const QString& password = QString()) {
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(path, startingPage, password);
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    run.script->setDelegate(run.delegate);
    run.script->main();
    return run;
}

// The pointers lead into the script's own parts, kept in script order, so the script (or the
// PDFRun that holds it) must outlive the returned vector.
std::vector<const ScriptImportScriptPart*> partsOfType(const PDFParsedScript& script, qint64 type) {
    std::vector<const ScriptImportScriptPart*> parts;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == type) {
            parts.push_back(&part);
        }
    }
    return parts;
}

// Speeches (dialogue and dual dialogue) by cue name, the cue's extension in brackets left off.
QMap<QString, int> cueCounts(const PDFParsedScript& script) {
    QMap<QString, int> counts;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == kPartDialogue || part.partType == kPartDualDialogue) {
            // Cuts at the first bracket and trims what is left: "EWYKO (CONT'D)" has its bracket
            // at index 6, which leaves "EWYKO " and then "EWYKO". A cue without a bracket gives -1
            // and is counted whole.
            const qsizetype open = part.character.indexOf(u'(');
            ++counts[(open < 0 ? part.character : part.character.left(open)).trimmed()];
        }
    }
    return counts;
}

// The texts are copied in script order, so comparing the list with an expected one checks the
// order and the number of the parts as well as their words.
QStringList textsOfType(const PDFParsedScript& script, qint64 type) {
    QStringList texts;
    for (const ScriptImportScriptPart* part : partsOfType(script, type)) {
        texts.append(part->scriptText);
    }
    return texts;
}

QStringList headingTexts(const PDFParsedScript& script) {
    return textsOfType(script, kPartSceneHeading);
}

// One letter-size page in Courier 12: each line at its indent (inches from the left edge), the
// given number of 12-point lines below the one before.
struct PageLine {
    // Converted to points at 72 an inch, so 1.5 inches, the margin of headings and action, becomes
    // x 108.
    double inches;
    // 1 puts the line directly under the one before, 2 leaves a blank line between them, and 0
    // stays on the same baseline. The first line counts from the start position at y 756.
    int linesDown;
    const char* text;
};

// Builds the page's content as one text object, with y falling from 756, half an inch under the
// top edge of a 792-point page. A first line with 0 stands at 756 and a second with 2 at 732.
// Nothing starts a new page, so the lines of one call may go down by fewer than 63 rows in all.
bool writeScriptPage(const QString& path, std::initializer_list<PageLine> lines) {
    std::string content = "BT /F1 12 Tf\n";
    double y = 756;
    for (const PageLine& line : lines) {
        y -= 12.0 * line.linesDown;
        std::string text;
        for (const char* c = line.text; *c != 0; ++c) {
            // Brackets delimit a PDF string and the backslash escapes inside it, so each gets a
            // backslash before it. A text such as "(whispering)" then prints as written, whatever
            // brackets it holds.
            if (*c == '(' || *c == ')' || *c == '\\') {
                text += '\\';
            }
            text += *c;
        }
        char place[64];
        // Tm sets an absolute text matrix, so a line's place does not depend on the width or
        // position of the text before it. A line at 1.5 inches and y 732 gives "1 0 0 1 108.0
        // 732.0 Tm (".
        std::snprintf(place, sizeof place, "1 0 0 1 %.1f %.1f Tm (", line.inches * 72, y);
        content += place + text + ") Tj\n";
    }
    content += "ET\n";
    return test::writeOnePagePDF(path, content, false);
}

// Both settings must be made before main(), since the parse runs inside that call. An empty title
// list still leaves the prefixes the parser knows by itself, such as INT. and EXT., in force.
PDFRun parseWithoutSceneNumbers(const QString& path, const QStringList& intExtTitles = {}) {
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(path, 1, QString());
    run.script->setSceneNumbersAndPageHeaders(false, false);
    run.script->setIntExtTitles(intExtTitles);
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    run.script->setDelegate(run.delegate);
    run.script->main();
    return run;
}

TEST(PDFParsedScript, MulticamScriptFromPageTwo) {
    const PDFRun run = parse(scriptFixturePath(kMulticam), 2);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const PDFParsedScript& script = *run.script;
    EXPECT_EQ(script.paperSize(), QSizeF(612, 792));

    // Upper-case action, cues and transitions start no scene: only the 16 headings do.
    ASSERT_EQ(script.scenes().size(), 16u);
    // Kept in a variable because the list is used twice: for the exact headings here, and further
    // down to show that no cue has the text of a heading.
    const QStringList headings = headingTexts(script);
    EXPECT_EQ(
        headings,
        QStringList(
            {"INT. WEWAK ZEXUPUQ UPYBOXEBY - HUR", "INT. UHEJEXY - EPOPYSU HUKUZ",
             "INT. WEWAK ZEXUPUQ UPYBOXEBY - EPOPYSU HUKUZ", "INT. RAKAD OZEJY - WUSYPYK - HURYPAH",
             "INT. RAKAD OZEJY - YDOGOG ROGO - HUKUZ", "INT. RAKAD OZEJY - YZAWU - EPOPYSU HUKUZ",
             "EXT. RAKAD OZEJY - RUS YBOB HUR", "INT. RAKAD OZEJY - YDOGOG ROGO - OHESEKYSAZ",
             "INT. RAKAD OZEJY - UROKUQ ZAQODUS - HUKUZ", "INT. RAKAD OZEJY - WUSYPYK - HUKUZ",
             "INT. RAKAD OZEJY - YDOGOG ROGO - OHESEKYSAZ", "INT. RAKAD OZEJY - YZAWU - HUKUZ",
             "INT. RAKAD OZEJY - WUSYPYK - EPOPYSU HUKUZ",
             QString::fromUtf8("INT. YSUREZU’U UJAZOPODA - GADYZ"),
             "INT. RAKAD OZEJY - WUSYPYK - HUR", "INT. ZEXUPUQ QAG - HUR"}));
    // These are pages of the script, not of the file: the parse began at file page 2, yet the
    // first scene is on page 1. Two scenes may begin on one page, as on 25 and 52.
    QStringList pages;
    for (const ScriptImportScene& scene : script.scenes()) {
        pages.append(scene.scriptPageNumber);
    }
    EXPECT_EQ(pages, QStringList({"1", "4", "6", "8", "17", "22", "25", "25", "30", "32", "33",
                                  "37", "42", "45", "52", "52"}));

    // Double-spaced speeches are whole dialogue paragraphs under their cues; every character is
    // a name, never a fragment of a row.
    const QMap<QString, int> expected = {{"EWYKO", 145},  {"ZOQYHY", 60}, {"YSUREZU", 55},
                                         {"WYKAQU", 27},  {"RYP", 19},    {"HYPEKAS", 11},
                                         {"KYBAB HAR", 4}};
    // The maps must be equal as a whole, so a fragment of a row taken for a cue fails the test as
    // an extra name, and a speech split in two fails it as a wrong count. The counts add up to 321
    // speeches.
    EXPECT_EQ(cueCounts(script), expected);
    EXPECT_TRUE(partsOfType(script, kPartDualDialogue).empty());
    const auto speeches = partsOfType(script, kPartDialogue);
    ASSERT_FALSE(speeches.empty());
    EXPECT_EQ(speeches.front()->character, "EWYKO");
    // The beginning and the end are checked separately: a speech cut at one of its double-spaced
    // rows would still begin correctly but would lose its last words.
    EXPECT_TRUE(speeches.front()->scriptText.startsWith(
        "Yqoj quju. Goja hedova zo 64ap apyvupy urokuq rygov ububevawu axeb kyju- hyvozogogo"));
    EXPECT_TRUE(speeches.front()->scriptText.endsWith("qa eky guweduku hajakyz kuhaz 9677."));
    EXPECT_EQ(speeches[1]->character, "EWYKO (CONT'D)");
    EXPECT_EQ(speeches[1]->scriptText, "Gy. Hypekas, ezy owy abesyho eb zy yguqo?");
    // Three is the length of the shortest name in the script, RYP. Only letters are counted, so
    // punctuation and digits cannot make a fragment pass for a name.
    for (const ScriptImportScriptPart* speech : speeches) {
        int letters = 0;
        for (const QChar c : speech->character) {
            letters += c.isLetter() ? 1 : 0;
        }
        EXPECT_GE(letters, 3) << speech->character.toStdString();
    }
    // The upper-case action stays action.
    const auto action = partsOfType(script, kPartAction);
    // This row opens with the name of a speaker and holds a second one in brackets, much as a cue
    // with an extension does, so capitals and brackets alone must not decide what a row is.
    EXPECT_TRUE(std::any_of(action.begin(), action.end(), [](const auto* part) {
        return part->scriptText ==
               QString::fromUtf8("EWYKO HUXEXYJ Z ZYBAZ WOVY URY (HYPEKAS) OGE’U ABESYHO.");
    }));

    // No scene starts at a character cue.
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (!part.character.isEmpty()) {
            EXPECT_FALSE(headings.contains(part.character)) << part.character.toStdString();
        }
    }

    QStringList acts;
    QStringList actPages;
    for (const ScriptImportScene& scene : script.scenes()) {
        EXPECT_EQ(scene.sceneNumber, "");
        // Adds an act only when it differs from the act of the scene before, which reduces the 16
        // scenes to one entry for each run. The page is added in the same step, so both lists keep
        // the same indexes.
        if (acts.isEmpty() || acts.back() != scene.act) {
            acts.append(scene.act);
            actPages.append(scene.scriptPageNumber);
        }
    }
    // The acts come in the order of the file, which here runs from three down to one; they are not
    // sorted by name. The two scenes on page 52 lie past the last end-of-act page, 51, and still
    // carry ACT ONE, or the list would have a fourth entry.
    EXPECT_EQ(acts, QStringList({"ACT THREE", "ACT TWO", "ACT ONE"}));
    // The first entry is only the page of the script's first scene, so it is left out. The other
    // two begin one page after an end of act: 8 after 7, and 25 after 24.
    EXPECT_EQ(actPages.mid(1), QStringList({"8", "25"}));
    EXPECT_EQ(script.endOfActPages(), QStringList({"7", "24", "51"}));
}

TEST(PDFParsedScript, A4ScriptWithTwoFlipsReadsUprightFromPageOne) {
    const PDFRun run = parse(scriptFixturePath(kA4), 1);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const PDFParsedScript& script = *run.script;
    // A4 is 210 by 297 millimetres, which at 72 points an inch is 595.28 by 841.89 points. The
    // tolerance allows for rounding only.
    EXPECT_NEAR(script.paperSize().width(), 595.28, 0.001);
    EXPECT_NEAR(script.paperSize().height(), 841.89, 0.001);

    const auto headings = partsOfType(script, kPartSceneHeading);
    ASSERT_FALSE(headings.empty());
    // Both ends of the list are checked because a page read upside down would give its rows in
    // reverse: page 1 holds three headings, and the first would then be "INT. FORMATTING - DAY".
    EXPECT_EQ(headings.front()->scriptText, "INT. BASIC BLOCKS - DAY");
    EXPECT_EQ(headings.back()->scriptText, "INT. ROOM - DAY");
    ASSERT_FALSE(script.scenes().empty());
    EXPECT_EQ(script.scenes().front().scriptPageNumber, "1");
    EXPECT_EQ(script.scenes().back().scriptPageNumber, "4");

    QHash<QString, QString> speech;
    std::vector<const ScriptImportScriptPart*> hero1;
    for (const ScriptImportScriptPart* part : partsOfType(script, kPartDialogue)) {
        // A later speech under the same cue replaces the earlier one in the hash. That does no
        // harm to the cues looked up below, which have one speech each; HERO 1 has several, so its
        // parts are also collected in order.
        speech.insert(part->character, part->scriptText);
        if (part->character.startsWith("HERO 1")) {
            hero1.push_back(part);
        }
    }
    // The accented letters come out right only if the codes of the CID font are turned into
    // Unicode through the font's own mapping, so these sentences test the font as well as the
    // layout.
    EXPECT_EQ(speech.value("POLISH"),
              QString::fromUtf8("Pchnąć w tę łódź jeża lub osiem skrzyń fig."));
    EXPECT_EQ(speech.value("GERMAN"),
              QString::fromUtf8("Falsches Üben von Xylophonmusik quält jeden größeren Zwerg."));

    const auto dual = partsOfType(script, kPartDualDialogue);
    ASSERT_EQ(dual.size(), 2u);
    EXPECT_EQ(dual[0]->character, "HERO 1");
    EXPECT_EQ(dual[1]->character, "HERO 2");
    // Counts over parts of every type. With two in all, and one in each dual speech below, the
    // same words cannot also have been read as action or as ordinary dialogue.
    int blahs = 0;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        blahs += part.scriptText.trimmed() == "Blah!" ? 1 : 0;
    }
    EXPECT_EQ(blahs, 2);
    EXPECT_EQ(dual[0]->scriptText.trimmed(), "Blah!");
    EXPECT_EQ(dual[1]->scriptText.trimmed(), "Blah!");

    // The speech split across a page break: on page 2, then continued on page 3.
    const auto split = std::find_if(hero1.begin(), hero1.end(),
                                    [](const auto* part) { return part->pageNumber == "2"; });
    // These two checks must come before the lines that follow: split + 1 may be formed only when
    // split is not the end, and it may be read only when it is not the end either.
    ASSERT_NE(split, hero1.end());
    ASSERT_NE(split + 1, hero1.end());
    EXPECT_EQ((*(split + 1))->character, "HERO 1 (CONT'D)");
    EXPECT_EQ((*(split + 1))->pageNumber, "3");
}

TEST(PDFParsedScript, A4ScriptScenesStartAtIntExtPrefixesAndCuesStayWhole) {
    const PDFRun run = parse(scriptFixturePath(kA4), 1);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const PDFParsedScript& script = *run.script;
    // The script's headings carry INT/EXT, so a capitals row without it is a heading only as a
    // place and its time of day: the Polish "WNĘTRZE. FORCED ELEMENTS - NIGHT" is one, whatever
    // row follows it; "FORCED HEADER", though action follows it, is action. The heading too long
    // for one row is a heading.
    EXPECT_EQ(headingTexts(script),
              QStringList(
                  {"INT. BASIC BLOCKS - DAY", "EXT. BASIC BLOCKS - NIGHT", "INT. FORMATTING - DAY",
                   "INT. SPLIT DIALOGUE - DUSK", "INT. DUAL DIALOGUE - NIGHT",
                   "INT." + QString(" LONG").repeated(53) + " SCENE HEADER.",
                   "INT. LATIN TEST - DAWN", QString::fromUtf8("WNĘTRZE. FORCED ELEMENTS - NIGHT"),
                   "INT. ACTION", "INT. SCENE - DAY", "INT. ROOM - DAY"}));
    // One page for each of the 11 headings, in the same order. The heading that fills several rows
    // is the sixth and counts once, on page 3.
    QStringList pages;
    for (const ScriptImportScene& scene : script.scenes()) {
        pages.append(scene.scriptPageNumber);
    }
    EXPECT_EQ(pages, QStringList({"1", "1", "1", "2", "3", "3", "3", "4", "4", "4", "4"}));
    const auto action = partsOfType(script, kPartAction);
    EXPECT_TRUE(std::any_of(action.begin(), action.end(), [&](const auto* part) {
        return part->scriptText == QStringLiteral("FORCED HEADER");
    }));

    // A mixed-case cue is a cue; a cue on two rows is one name.
    const QString longName = QString("VERY ").repeated(30) + "LONG NAME";
    // Dual speeches and continued ones count too, so the four of HERO 1 include the dual one and
    // the "(CONT'D)" after the page break. The long name is 159 characters, and its rows must be
    // joined by single spaces to match.
    const QMap<QString, int> expected = {{"HERO 1", 4},        {"HERO 2", 2}, {longName, 1},
                                         {"SPANISH", 1},       {"POLISH", 1}, {"NORWEGIAN", 1},
                                         {"McCABE", 1},        {"HERO 3", 1}, {"GERMAN", 1},
                                         {"DR. JULIUS NO", 1}, {"BOND", 1}};
    EXPECT_EQ(cueCounts(script), expected);
    QHash<QString, QString> speech;
    for (const ScriptImportScriptPart* part : partsOfType(script, kPartDialogue)) {
        speech.insert(part->character, part->scriptText);
    }
    EXPECT_EQ(speech.value("McCABE"), "Happy birthday to you!");
    EXPECT_EQ(speech.value(longName),
              "Hello, my name is" + QString(" Very").repeated(30) + " Long Name.");
}

// Sets the object up by hand because parse() calls main() at once, and the titles have to be in
// place before that.
TEST(PDFParsedScript, TheProductionsIntExtTitlesStartScenesToo) {
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(scriptFixturePath(kA4), 1, QString());
    run.script->setIntExtTitles({QString::fromUtf8("Wnętrze")});
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    run.script->setDelegate(run.delegate);
    run.script->main();
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const QStringList headings = headingTexts(*run.script);
    // Eleven, the same number as without the title. The Polish heading already opens a scene as a
    // place with its time of day, so the added title must neither lose that scene nor open a
    // second one. The size is asserted first because the next line reads index 7.
    ASSERT_EQ(headings.size(), 11);
    EXPECT_EQ(headings[7], QString::fromUtf8("WNĘTRZE. FORCED ELEMENTS - NIGHT"));
}

// Places 19 rows, and the three lists checked below account for all of them: 7 headings, 10 action
// and 2 transitions. A new row has to be added to one of the lists.
TEST(PDFParsedScript, UnnumberedScenesStartOnlyAtHeadings) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("shots.pdf");
    // A blank line between the rows keeps each one a paragraph of its own. All stand at the action
    // margin except the two transitions at 6 inches, so "SANDRA", which would be a cue further
    // right, is action here because of its place.
    ASSERT_TRUE(writeScriptPage(path, {{1.5, 0, "FADE IN:"},
                                       {1.5, 2, "INT. KITCHEN - DAY"},
                                       {1.5, 2, "Will pours coffee."},
                                       {1.5, 2, "ON WILL AND SANDRA"},
                                       {1.5, 2, "A RIVER."},
                                       {1.5, 2, "SANDRA"},
                                       {1.5, 2, "TITLE OVER:"},
                                       {1.5, 2, "OVER BLACK"},
                                       {1.5, 2, "INTO THE WOODS"},
                                       {6.0, 2, "CUT TO BLACK."},
                                       {1.5, 2, "INT./EXT. CAR - NIGHT"},
                                       {1.5, 2, "The car idles."},
                                       {1.5, 2, "I/E VAN - DAY"},
                                       {1.5, 2, "EST. CITY - DAWN"},
                                       {1.5, 2, "DREAM. MOUNTAIN - DAY"},
                                       {1.5, 2, "OMITTED"},
                                       {1.5, 2, "EXT. GARDEN - NIGHT"},
                                       {1.5, 2, "Rain."},
                                       {6.0, 2, "FADE OUT."}}));
    // "DREAM. MOUNTAIN - DAY" reads as a place and its time of day, with the production's
    // DREAM prefix or without it.
    const struct {
        QStringList titles;
        QStringList headings;
    } cases[] = {
        {{},
         {"INT. KITCHEN - DAY", "INT./EXT. CAR - NIGHT", "I/E VAN - DAY", "EST. CITY - DAWN",
          "DREAM. MOUNTAIN - DAY", "OMITTED", "EXT. GARDEN - NIGHT"}},
        {{"INT", "EXT", "INT/EXT", "DREAM"},
         {"INT. KITCHEN - DAY", "INT./EXT. CAR - NIGHT", "I/E VAN - DAY", "EST. CITY - DAWN",
          "DREAM. MOUNTAIN - DAY", "OMITTED", "EXT. GARDEN - NIGHT"}},
    };
    for (const auto& c : cases) {
        const PDFRun run = parseWithoutSceneNumbers(path, c.titles);
        ASSERT_EQ(run.code(), kPDFFinishedOK);
        const PDFParsedScript& script = *run.script;
        EXPECT_EQ(headingTexts(script), c.headings) << c.titles.join(',').toStdString();
        // Checks that each heading opened exactly one scene. The scenes and the heading parts are
        // stored separately, so equal heading texts alone would not show it.
        ASSERT_EQ(script.scenes().size(), static_cast<std::size_t>(c.headings.size()));
        for (const ScriptImportScene& scene : script.scenes()) {
            EXPECT_EQ(scene.sceneNumber, "");
            // The expected flag is worked out from the scene's own slug, which ties the two fields
            // together without fixing which scenes have a slug.
            EXPECT_EQ(scene.includedFlag, scene.slug.isEmpty() ? 1 : 0);
        }
        // Shots, transitions at the action margin, captions and lone names are action.
        const QStringList action = {
            "FADE IN:",    "Will pours coffee.", "ON WILL AND SANDRA", "A RIVER.",       "SANDRA",
            "TITLE OVER:", "OVER BLACK",         "INTO THE WOODS",     "The car idles.", "Rain."};
        EXPECT_EQ(textsOfType(script, kPartAction), action);
        EXPECT_EQ(textsOfType(script, kPartTransition),
                  QStringList({"CUT TO BLACK.", "FADE OUT."}));
        EXPECT_TRUE(cueCounts(script).isEmpty());
    }
}

TEST(PDFParsedScript, MixedCaseAndLongCuesAreCues) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("cues.pdf");
    // The indents tell the kinds apart: cues at 3.7 inches, dialogue at 2.5, the parenthetical at
    // 3.1, action and headings at 1.5. The cue on two rows has its second row directly under the
    // first at the same indent, and so it is read as one name.
    ASSERT_TRUE(writeScriptPage(path, {{1.5, 0, "INT. OFFICE - DAY"},
                                       {3.7, 2, "McCABE"},
                                       {2.5, 1, "Get out of my office."},
                                       {3.7, 2, "DETECTIVE SERGEANT ALEXANDER"},
                                       {3.7, 1, "MacDONALD-WORTHINGTON (V.O.)"},
                                       {2.5, 1, "It is late."},
                                       {3.7, 2, "WILL"},
                                       {3.1, 1, "(whispering)"},
                                       {2.5, 1, "Over here."},
                                       {1.5, 2, "WILL AND SANDRA LEAVE."},
                                       {3.7, 2, "SANDRA"},
                                       {2.5, 1, "Go."}}));
    const PDFRun run = parseWithoutSceneNumbers(path);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    const PDFParsedScript& script = *run.script;
    EXPECT_EQ(headingTexts(script), QStringList({"INT. OFFICE - DAY"}));
    const QMap<QString, int> expected = {{"McCABE", 1},
                                         {"DETECTIVE SERGEANT ALEXANDER MacDONALD-WORTHINGTON", 1},
                                         {"WILL", 1},
                                         {"SANDRA", 1}};
    EXPECT_EQ(cueCounts(script), expected);
    const auto speeches = partsOfType(script, kPartDialogue);
    ASSERT_EQ(speeches.size(), 4u);
    EXPECT_EQ(speeches[0]->scriptText, "Get out of my office.");
    EXPECT_EQ(speeches[1]->character, "DETECTIVE SERGEANT ALEXANDER MacDONALD-WORTHINGTON (V.O.)");
    EXPECT_EQ(speeches[1]->scriptText, "It is late.");
    // A parenthetical is not a part of its own: it stays in the speech's text on a separate line
    // with four spaces before it, followed by the words spoken.
    EXPECT_EQ(speeches[2]->scriptText, "    (whispering)\nOver here.");
    const auto action = partsOfType(script, kPartAction);
    ASSERT_EQ(action.size(), 1u);
    EXPECT_EQ(action[0]->scriptText, "WILL AND SANDRA LEAVE.");
}

// The result is the number of characters at the front of the text that make up the prefix, 0 when
// there is none. "INT./EXT. CAR" gives 9 and not the 4 of "INT.". A built-in INT needs its full
// stop, while a production's title does not, so "INT KITCHEN" gives 0 without titles and 3 with
// them. Case is ignored, and a prefix must end where its word ends: "INTO THE WOODS" gives 0.
TEST(ParserText, TheLongestIntExtPrefixWins) {
    const QStringList production = {"INT", "EXT", "INT/EXT", "Dream"};
    const struct {
        const char* text;
        QStringList titles;
        qsizetype length;
    } cases[] = {
        {"INT. KITCHEN - DAY", {}, 4},
        {"INT./EXT. CAR - NIGHT", {}, 9},
        {"INT./EXT. CAR - NIGHT", production, 9},
        {"EXT./INT. CAR", {}, 9},
        {"INT/EXT CAR", {}, 7},
        {"I/E VAN", {}, 3},
        {"EST. CITY", {}, 4},
        {"int. kitchen", {}, 4},
        {"INT KITCHEN", {}, 0},
        {"INT KITCHEN", production, 3},
        {"DREAM. HILL", {}, 0},
        {"DREAM. HILL", production, 5},
        {"INTO THE WOODS", production, 0},
        {"ESTABLISHING", {}, 0},
        {"I/EVAN", {}, 0},
        {"A RIVER.", production, 0},
        {"FADE OUT.", production, 0},
        {"", production, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(intExtPrefixLength(QString::fromUtf8(c.text), c.titles), c.length) << c.text;
    }
}

TEST(PDFParsedScript, StartingPageBeyondTheLastGivesAnEmptyResult) {
    // The file has 4 pages, so page 9 leaves nothing to read. That counts as a normal finish with
    // no scenes, not as an error.
    const PDFRun run = parse(scriptFixturePath(kA4), 9);
    EXPECT_EQ(run.code(), kPDFFinishedOK);
    EXPECT_TRUE(run.script->scenes().empty());
    EXPECT_TRUE(run.script->scriptParts().empty());
    // The completed layouts: nothing measured, so the screenplay defaults.
    ASSERT_NE(run.script->pdfElementForType(kElementAction), nullptr);
    // 108 points are 1.5 inches, the usual margin of action, and the 12 points of space before it
    // are one line of 12-point type.
    EXPECT_EQ(run.script->pdfElementForType(kElementAction)->leftIndent, 108.0f);
    EXPECT_EQ(run.script->pdfElementForType(kElementAction)->spaceBefore, 12);
}

TEST(PDFParsedScript, BrokenFilesEndWithOneNotAPDFCode) {
    tarvo::test::TempFolder folder;
    const QByteArray pdf = test::scriptFixtureData(kA4);
    const struct {
        const char* name;
        // The first third of the file keeps the PDF header but not the end, where the
        // cross-reference table normally stands. This case therefore gets past a check of the
        // first bytes and has to fail later.
        QByteArray data;
    } cases[] = {{"truncated.pdf", pdf.left(pdf.size() / 3)},
                 {"plain.pdf", QByteArray("INT. KITCHEN - DAY\n")},
                 {"empty.pdf", QByteArray()}};
    for (const auto& c : cases) {
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.data);
        // Closing writes out the buffered bytes; the parse opens the file by its path and must
        // find it complete.
        file.close();
        const PDFRun run = parse(folder.filePath(c.name), 1);
        // Comparing the whole list, not only its first entry, also fails when a broken file is
        // reported twice or not at all.
        EXPECT_EQ(run.delegate->codes, std::vector<qint64>{kPDFNotAPDF}) << c.name;
    }
    EXPECT_EQ(parse(folder.filePath("missing.pdf"), 1).delegate->codes,
              std::vector<qint64>{kPDFNotAPDF});
}

TEST(PDFParsedScript, EncryptedFileNeedsItsPassword) {
    tarvo::test::TempFolder folder;
    const QString locked = folder.filePath("locked.pdf");
    ASSERT_TRUE(test::writeEncryptedCopy(scriptFixturePath(kA4), locked, "film"));
    // No password and an empty one both count as none given, which is a different result from a
    // password that does not fit: the first asks for a password, the second rejects one.
    EXPECT_EQ(parse(locked, 1).delegate->codes, std::vector<qint64>{kPDFLocked});
    EXPECT_EQ(parse(locked, 1, "").delegate->codes, std::vector<qint64>{kPDFLocked});
    EXPECT_EQ(parse(locked, 1, "wrong").delegate->codes, std::vector<qint64>{kPDFWrongPassword});
    const PDFRun opened = parse(locked, 1, "film");
    ASSERT_EQ(opened.code(), kPDFFinishedOK);
    // The copy must give as many scenes as the unlocked file, which shows that its content was
    // decrypted and not merely opened.
    EXPECT_EQ(opened.script->scenes().size(),
              parse(scriptFixturePath(kA4), 1).script->scenes().size());
}

TEST(PDFParsedScript, ContentBombsEndWithThePageTooLarge) {
    tarvo::test::TempFolder folder;
    const QString single = folder.filePath("single.pdf");
    const QString streams = folder.filePath("streams.pdf");
    // 80 MB of spaces in one stream; 128 streams of 16 MB of spaces, 2 GiB together, each under
    // the cap. Either file is under a few megabytes.
    ASSERT_TRUE(test::writeOnePagePDF(single, std::string(std::size_t(80) << 20, ' '), true));
    ASSERT_TRUE(test::writeManyStreamPDF(streams, std::string(std::size_t(16) << 20, ' '), 1, 128));
    for (const QString& bomb : {single, streams}) {
        // Makes sure the premise holds: under 4 MiB on disk, against 80 MiB and 2 GiB once
        // inflated. Without it the test could pass on a file that is simply large.
        EXPECT_LT(QFile(bomb).size(), 4 << 20);
        // Read again for each file, because the peak never falls and the first file may have
        // raised it. The page cap is in bytes and the peak in kilobytes, hence the shift by 10 in
        // the comparison below.
        const long before = peakResidentKilobytes();
        const PDFRun run = parse(bomb, 1);
        EXPECT_EQ(run.delegate->codes, std::vector<qint64>{kPDFPageTooLarge}) << bomb.toStdString();
        EXPECT_EQ(run.script->tooLargePage(), 1);
        EXPECT_TRUE(run.script->scenes().empty());
        // The cap holds while each stream inflates: the peak grows by a few times the cap at most
        // (the buffer's last two sizes, and room for a sanitizer's quarantine), never by the
        // gigabytes the streams inflate to.
        EXPECT_LT(peakResidentKilobytes() - before,
                  5 * static_cast<long>(PDFDocument::kMaxPageContentBytes >> 10));
    }
}

// A small file of many pages that share one large stream decodes it once per page: the pages
// together stop at the file's cap with the page that passes it, and memory stays near one page's
// cap; a file of more pages than are read is refused before any page is decoded.
TEST(PDFParsedScript, PagesSharingAStreamStopAtTheFilesCapAndTooManyPagesAtTheirs) {
    tarvo::test::TempFolder folder;
    const QString shared = folder.filePath("shared.pdf");
    // 60 MiB stays under the cap of a single page, so it is the cap of the whole file that stops
    // the parse. Since four pages fit and the fifth does not, that cap lies from 251658244 up to,
    // but not including, 314572805 bytes; a change of either cap may call for another size here.
    const std::size_t stream = std::size_t(60) << 20;
    ASSERT_TRUE(test::writeManyStreamPDF(shared, std::string(stream, ' '), 400, 1));
    EXPECT_LT(QFile(shared).size(), 4 << 20);
    const long before = peakResidentKilobytes();
    const PDFRun run = parse(shared, 1);
    EXPECT_EQ(run.delegate->codes, std::vector<qint64>{kPDFTooMuchContent});
    // Four pages fit (with the line end each stream gets), the fifth passes the cap.
    EXPECT_EQ(run.script->tooLargePage(),
              qint64(PDFDocument::kMaxDocumentContentBytes / (stream + 1)) + 1);
    EXPECT_TRUE(run.script->scenes().empty());
    EXPECT_LT(peakResidentKilobytes() - before,
              5 * static_cast<long>(PDFDocument::kMaxPageContentBytes >> 10));

    const QString many = folder.filePath("many.pdf");
    // One page more than the limit, each with very little content, so that only the number of
    // pages can cause the refusal.
    ASSERT_TRUE(test::writeManyStreamPDF(many, "BT /F1 12 Tf 108 700 Td (INT. KITCHEN - DAY) Tj ET",
                                         PDFDocument::kMaxPages + 1, 1));
    EXPECT_EQ(parse(many, 1).delegate->codes, std::vector<qint64>{kPDFTooManyPages});
}

TEST(PDFParsedScript, ContentStreamsOfAPageReadAsOne) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("three.pdf");
    // The page's state carries from stream to stream: each one moves 36 points further down.
    ASSERT_TRUE(test::writeManyStreamPDF(
        path, "1 0 0 1 0 -36 cm BT /F1 12 Tf 108 700 Td (INT. KITCHEN - DAY) Tj ET", 1, 3));
    const PDFRun run = parseWithoutSceneNumbers(path);
    ASSERT_EQ(run.code(), kPDFFinishedOK);
    EXPECT_EQ(run.script->tooLargePage(), 0);
    // The shifts add up, so the headings stand at y 664, 628 and 592. If the state were reset for
    // each stream, all three would be printed at 664, one on top of the other, and would not be
    // three separate rows.
    EXPECT_EQ(headingTexts(*run.script).size(), 3);
}

// The first two cases go past a cap and must be refused, while the malformed ones must still
// finish normally, since a bad operator is no reason to reject the file. The repeat counts are
// chosen to pass the caps, so raising a cap means raising them too.
TEST(PDFParsedScript, HostileContentEndsWithOneCode) {
    tarvo::test::TempFolder folder;
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        text.reserve(piece.size() * static_cast<std::size_t>(times));
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    const struct {
        const char* label;
        std::string content;
        qint64 code;
    } cases[] = {
        {"operators beyond the page's cap", repeated("q Q ", (1 << 22) + 10), kPDFNoRoomForText},
        {"runs beyond the page's cap",
         "BT /F1 12 Tf 72 700 Td " + repeated("(a) Tj ", (1 << 18) + 100) + "ET",
         kPDFNoRoomForText},
        {"unbalanced arrays, dictionaries and strings, huge numbers",
         "BT /F1 12 Tf 1e308 1e308 Td [ [ [ (A) ] << /X [ >> ] TJ (unclosed Tj ET", kPDFFinishedOK},
        {"non-finite and flat matrices",
         "BT /F1 12 Tf 1 0 0 1 -1e38 3e38 Tm (Far) Tj 0 0 0 0 0 0 cm (Flat) Tj ET", kPDFFinishedOK},
        {"an inline image cut short", "BT /F1 12 Tf 72 700 Td ID \x01\x02 EI (After) Tj ET",
         kPDFFinishedOK},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one folder, so the index gives each its own file; the labels hold spaces
        // and commas and serve only for the trace.
        const QString path = folder.filePath(QStringLiteral("hostile%1.pdf").arg(index++));
        ASSERT_TRUE(test::writeOnePagePDF(path, c.content, true));
        const PDFRun run = parse(path, 1);
        EXPECT_EQ(run.delegate->codes, std::vector<qint64>{c.code});
    }
}

// Fonts and their character maps as a hostile file makes them: a long chain of references to the
// font, a resource dictionary and a composite font that name themselves, nesting far deeper than
// any font needs, and a character map past its caps of ranges, entries and bytes. Each page ends
// with one finish code, never a crash or a hang.
TEST(PDFParsedScript, HostileFontsAndCharacterMapsEndWithOneCode) {
    tarvo::test::TempFolder folder;
    const std::string content = "BT /F1 12 Tf 108 700 Td (INT. KITCHEN - DAY) Tj ET";
    const std::string courier =
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";
    std::vector<std::string> chain;
    constexpr int kLinks = 100000;
    for (int link = 0; link < kLinks; ++link) {
        chain.push_back(std::to_string(6 + link) + " 0 R");
    }
    chain.push_back(courier);
    // In a /W array a first character number is followed by an array of widths, so the 50000
    // nested arrays stand where those widths belong. A reader that calls itself once for each
    // bracket would go as many calls deep.
    std::string nested = "1 ";
    for (int level = 0; level < 50000; ++level) {
        nested += "[";
    }
    nested += std::string(50000, ']');
    // The ranges take the even codes and the single characters the odd ones, so the 140000 codes
    // from 0 to 139999 are all different and no entry can replace another. That way the number of
    // entries really grows past the caps.
    std::string map = "begincmap\n1 begincodespacerange <00000000> <FFFFFFFF> endcodespacerange\n";
    map += "70000 beginbfrange\n";
    char line[64];
    for (int code = 0; code < 70000; ++code) {
        std::snprintf(line, sizeof line, "<%08X> <%08X> <0041>\n", 2 * code, 2 * code);
        map += line;
    }
    map += "endbfrange\n70000 beginbfchar\n";
    for (int code = 0; code < 70000; ++code) {
        std::snprintf(line, sizeof line, "<%08X> <0042>\n", 2 * code + 1);
        map += line;
    }
    map += "endbfchar\nendcmap\n";
    // The map has to stay under the byte cap, or the case meant for the caps on ranges and entries
    // would stop at the bytes instead. The last case passes the byte cap on purpose, by adding
    // that many percent signs, which begin a comment in such a map.
    ASSERT_LT(map.size(), PDFFont::kMaxCMapBytes);
    const std::string composite =
        "<< /Type /Font /Subtype /Type0 /BaseFont /Hostile /Encoding /Identity-H "
        "/DescendantFonts [6 0 R] /ToUnicode 7 0 R >>";
    // The objects of a case are numbered from 5 in the order given, which is why the composite
    // font, as object 5, names object 6 as its descendant and object 7 as its character map.
    // Adding an object in front would shift these numbers.
    const struct {
        const char* label;
        std::string fonts;
        std::vector<std::string> objects;
    } cases[] = {
        {"a chain of references to the font", "<< /F1 5 0 R >>",
         [&] {
             std::vector<std::string> objects{"6 0 R"};
             objects.insert(objects.end(), chain.begin(), chain.end());
             return objects;
         }()},
        {"a resource dictionary naming itself", "5 0 R", {"<< /F1 5 0 R /F2 5 0 R >>"}},
        {"a composite font its own descendant and map",
         "<< /F1 5 0 R >>",
         {"<< /Type /Font /Subtype /Type0 /BaseFont /Loop /Encoding 5 0 R /DescendantFonts [5 0 "
          "R] /ToUnicode 5 0 R >>"}},
        {"widths nested far too deep",
         "<< /F1 5 0 R >>",
         {composite, "<< /Type /Font /Subtype /CIDFontType2 /W [" + nested + "] >>",
          test::pdfStream(map)}},
        {"a character map past its caps",
         "<< /F1 5 0 R >>",
         {composite, "<< /Type /Font /Subtype /CIDFontType2 /DW 600 >>", test::pdfStream(map)}},
        {"a character map past its byte cap",
         "<< /F1 5 0 R >>",
         {composite, "<< /Type /Font /Subtype /CIDFontType2 /DW 600 >>",
          test::pdfStream(map + std::string(PDFFont::kMaxCMapBytes, '%'))}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = folder.filePath(QStringLiteral("font%1.pdf").arg(index++));
        ASSERT_TRUE(test::writeRawOnePagePDF(path, c.fonts, content, c.objects));
        const PDFRun run = parse(path, 1);
        ASSERT_EQ(run.delegate->codes.size(), 1u);
        // Either result is accepted, because what matters is that the parse ends and reports once.
        // The check of the size before it is needed, since code() gives 0 for none or several.
        EXPECT_TRUE(run.code() == kPDFFinishedOK || run.code() == kPDFNoRoomForText) << run.code();
    }
}

TEST(PDFParsedScript, CancelledOrFilelessOperationReportsNothing) {
    auto cancelled = std::make_shared<PDFParsedScript>(scriptFixturePath(kA4), 1, QString());
    auto delegate = std::make_shared<RecordingPDFDelegate>();
    cancelled->setDelegate(delegate);
    // Cancelled before main() starts, so the operation has to notice it at the beginning. Both
    // operations report to the same delegate, and one empty list of codes covers them both.
    cancelled->cancel();
    cancelled->main();
    PDFParsedScript fileless;
    fileless.setDelegate(delegate);
    fileless.main();
    EXPECT_TRUE(delegate->codes.empty());
    EXPECT_TRUE(cancelled->scenes().empty());
}

// Cancellation is looked at before every page: closing the revisions window cancels the parse and
// waits for it, so a parse that read on to its end would hold the closing window for the rest of
// a long script.
TEST(PDFParsedScript, CancelledBetweenPagesReadsNoFurtherAndReportsNothing) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("long.pdf");
    ASSERT_TRUE(test::writeManyStreamPDF(path, "BT /F1 12 Tf 108 700 Td (INT. KITCHEN - DAY) Tj ET",
                                         400, 1));
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(path, 1, QString());
    run.script->setSceneNumbersAndPageHeaders(false, false);
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    // The report for a page comes before the page is parsed, so cancelling at the third report
    // must prevent the fourth. With 400 pages in the file, reading on would show clearly in the
    // progress list.
    run.delegate->cancelAtPage = 3;
    run.script->setDelegate(run.delegate);
    run.script->main();
    const std::vector<std::pair<qint64, qint64>> expected = {{1, 400}, {2, 400}, {3, 400}};
    EXPECT_EQ(run.delegate->progress, expected);
    EXPECT_TRUE(run.delegate->codes.empty());
    // The two pages before the cancellation each held a heading, yet no scene may be left behind:
    // a cancelled parse gives no partial result.
    EXPECT_TRUE(run.script->scenes().empty());
}

TEST(PDFParsedScript, PassWithoutSceneNumbersReportsEveryPage) {
    PDFRun run;
    run.script = std::make_shared<PDFParsedScript>(scriptFixturePath(kA4), 2, QString());
    run.script->setSceneNumbersAndPageHeaders(false, false);
    run.delegate = std::make_shared<RecordingPDFDelegate>();
    run.script->setDelegate(run.delegate);
    run.script->main();
    EXPECT_EQ(run.code(), kPDFFinishedOK);
    // Progress covers the whole file: page 1 is reported although the parse starts at page 2, so
    // the reports always run from 1 to the number of pages.
    const std::vector<std::pair<qint64, qint64>> expected = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(run.delegate->progress, expected);
    ASSERT_FALSE(run.script->scriptParts().empty());
    // The first page read keeps its printed number.
    EXPECT_EQ(run.script->scriptParts().front().pageNumber, "2");
}

}  // namespace
}  // namespace brannock
