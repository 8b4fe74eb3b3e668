// Tests of the PDF import on screenplays without scene numbers printed at test time through the
// screenplay writer: headings in other words than INT/EXT (another language's, or places the
// writer set as headings) beside the capitals rows that are no headings (a montage's lines,
// shots, rows before a cue or at a page's foot), and the script read from the page the user chose.

#include <gtest/gtest.h>
#include <QMap>

#include "brannock/parsers/pdf_parsed_script.h"
#include "screenplay_pdf_writer.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace unnumbered_pdf_test {

using test::row;
using test::ScreenplayPage;
using test::ScreenplayPrint;
using test::ScreenplayRow;
using test::textsOfType;
using Kind = test::ScreenplayRow::Kind;

std::shared_ptr<PDFParsedScript> parse(const QString& path, qint64 startingPage) {
    auto script = std::make_shared<PDFParsedScript>(path, startingPage, QString());
    script->main();
    return script;
}

QString written(const tarvo::test::TempFolder& folder, const char* name,
                const ScreenplayPrint& print) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    return test::writeScreenplayPDF(path, print) ? path : QString();
}

// The heading of the scene a part with this text belongs to; empty when there is none.
QString headingOf(const PDFParsedScript& script, const QString& text) {
    qint64 scene = -1;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.scriptText == text) {
            scene = part.sceneID;
        }
    }
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.sceneID == scene && part.partType == kPartSceneHeading) {
            return part.scriptText;
        }
    }
    return QString();
}

ScreenplayPage titlePage() {
    return {QString(),
            {row(18, Kind::Centred, "THE RIVER YEARS"), row(20, Kind::Centred, "Written by"),
             row(22, Kind::Centred, "Ana Ferreira")}};
}

// No heading of these scripts carries an INT/EXT prefix of the production's (the Russian ИНТ.
// is none of its titles): a capitals row with action under it is a heading in any words.
TEST(PDFUnnumberedScript, ACapitalsRowWithActionUnderItIsAHeadingInAnyWords) {
    const QString russian = QString::fromUtf8("ИНТ. КВАРТИРА – СТОЛОВАЯ – ДЕНЬ");
    ScreenplayPrint print;
    print.pages = {
        {QString(),
         {row(0, Kind::Action, "FADE IN:"), row(2, Kind::Heading, russian),
          row(4, Kind::Action, QString::fromUtf8("Анна накрывает на стол.")),
          row(6, Kind::Cue, QString::fromUtf8("АННА")),
          row(7, Kind::Dialogue, QString::fromUtf8("Садись.")),
          row(9, Kind::Heading, "BACK IN THE APARTMENT"),
          row(11, Kind::Action, "Nak folds the letter."),
          // A montage: its rows before another capitals row or a cue are no headings.
          row(13, Kind::Action, "MONTAGE - NAK GROWS UP"), row(15, Kind::Action, "A BABY BOY"),
          row(17, Kind::Cue, "NAK (V.O.)"), row(18, Kind::Dialogue, "I was born by the river."),
          row(20, Kind::Action, "A BOY OF TEN"), row(22, Kind::Action, "A YOUNG MAN"),
          row(24, Kind::Heading, "NAK'S BEDROOM"), row(26, Kind::Action, "Nak lies awake."),
          // Capitals on two rows, away from the action column, or at the page's foot.
          row(28, Kind::Action, "THE RIVER FLOODS THE VALLEY AND THE ROAD INTO"),
          row(29, Kind::Action, "TOWN"), row(31, Kind::Action, "Water everywhere."),
          row(33, Kind::Transition, "CUT TO:"), row(35, Kind::Left, "A NOTE ON THE DOOR"),
          row(37, Kind::Action, "It reads: gone fishing."),
          row(39, Kind::Action, "CLOSE ON THE CLOCK")}},
        {QString(),
         {row(0, Kind::Heading, "THE RIVER AT NIGHT"), row(2, Kind::Action, "Rain on the water."),
          row(4, Kind::Cue, "NAK"), row(5, Kind::Dialogue, "Where is everybody?"),
          // A lead-in or a cry names no place, whatever follows it.
          row(7, Kind::Action, "TITLE OVER:"), row(9, Kind::Action, "Ten years later."),
          row(11, Kind::Action, "SPLASH!"), row(13, Kind::Action, "Nak is gone.")}},
    };
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "any-words.pdf", print), 1);
    const QStringList headings = {russian, "BACK IN THE APARTMENT", "NAK'S BEDROOM",
                                  "THE RIVER AT NIGHT"};
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading), headings);
    ASSERT_EQ(script->scenes().size(), 4u);
    for (const ScriptImportScene& scene : script->scenes()) {
        EXPECT_EQ(scene.sceneNumber, "");
    }
    EXPECT_EQ(textsOfType(*script, kPartAction),
              QStringList({"FADE IN:", QString::fromUtf8("Анна накрывает на стол."),
                           "Nak folds the letter.", "MONTAGE - NAK GROWS UP", "A BABY BOY",
                           "A BOY OF TEN", "A YOUNG MAN", "Nak lies awake.",
                           "THE RIVER FLOODS THE VALLEY AND THE ROAD INTO TOWN",
                           "Water everywhere.", "A NOTE ON THE DOOR", "It reads: gone fishing.",
                           "CLOSE ON THE CLOCK", "Rain on the water.",
                           "TITLE OVER:", "Ten years later.", "SPLASH!", "Nak is gone."}));
    EXPECT_EQ(textsOfType(*script, kPartTransition), QStringList({"CUT TO:"}));
    // Each scene holds its own text, none glued to the scene before it.
    EXPECT_EQ(headingOf(*script, "FADE IN:"), russian);
    EXPECT_EQ(headingOf(*script, QString::fromUtf8("Садись.")), russian);
    EXPECT_EQ(headingOf(*script, "A BABY BOY"), "BACK IN THE APARTMENT");
    EXPECT_EQ(headingOf(*script, "I was born by the river."), "BACK IN THE APARTMENT");
    EXPECT_EQ(headingOf(*script, "Nak lies awake."), "NAK'S BEDROOM");
    EXPECT_EQ(headingOf(*script, "CLOSE ON THE CLOCK"), "NAK'S BEDROOM");
    EXPECT_EQ(headingOf(*script, "Where is everybody?"), "THE RIVER AT NIGHT");
}

TEST(PDFUnnumberedScript, EveryPageFromTheChosenStartIsScript) {
    // A title page, a page that opens the script with a montage before any heading, and the
    // first heading on the page after it (no heading of the script carries INT/EXT).
    const ScreenplayPage montage = {
        QString(),
        {row(0, Kind::Action, "FADE IN:"), row(2, Kind::Action, "A BABY BOY"),
         row(3, Kind::Action, "wrapped in a blanket, asleep in a boat on the river."),
         row(5, Kind::Cue, "NAK (V.O.)"), row(6, Kind::Dialogue, "I was born on the water."),
         row(8, Kind::Action, "A BOY OF TEN"),
         row(9, Kind::Action, "dives from the boat, laughing.")}};
    const ScreenplayPage hospital = {
        QString(),
        {row(0, Kind::Heading, "THE HOSPITAL"), row(2, Kind::Action, "Nak wakes."),
         row(4, Kind::Cue, "NAK"), row(5, Kind::Dialogue, "Where am I?")}};
    // The same script opening on a place the writer set as a heading, in capitals.
    ScreenplayPage village = montage;
    village.rows.insert(village.rows.begin() + 1, {row(2, Kind::Heading, "NAK'S VILLAGE"),
                                                   row(4, Kind::Action, "Rain on the roofs.")});
    for (std::size_t i = 3; i < village.rows.size(); ++i) {
        village.rows[i].line += 4;
    }

    const struct {
        const char* name;
        ScreenplayPage opening;
        qint64 startingPage;
        QStringList headings;
    } cases[] = {
        {"montage-from-its-page.pdf", montage, 2, {"THE HOSPITAL"}},
        {"village-from-the-title.pdf", village, 1, {"NAK'S VILLAGE", "THE HOSPITAL"}},
        {"village-from-its-page.pdf", village, 2, {"NAK'S VILLAGE", "THE HOSPITAL"}},
    };
    tarvo::test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenplayPrint print;
        print.pages = {titlePage(), c.opening, hospital};
        const auto script = parse(written(folder, c.name, print), c.startingPage);
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading), c.headings);
        ASSERT_FALSE(script->scriptParts().empty());
        const ScriptImportScriptPart& first = script->scriptParts().front();
        EXPECT_EQ(first.scriptText, "FADE IN:");
        EXPECT_EQ(first.pageNumber, "1");
        EXPECT_EQ(script->pageCount(), 2);
        // Nothing of the page is lost: what comes before the first heading is its scene's.
        const QString firstHeading = c.headings.front();
        for (const char* text : {"FADE IN:", "I was born on the water.",
                                 "A BOY OF TEN dives from the boat, laughing."}) {
            EXPECT_EQ(headingOf(*script, QString::fromLatin1(text)), firstHeading) << text;
        }
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            EXPECT_NE(part.sceneID, 0) << part.scriptText.toStdString();
            EXPECT_FALSE(part.scriptText.contains("Written by")) << part.scriptText.toStdString();
        }
        EXPECT_EQ(script->scenes().back().scriptPageNumber, "2");
    }
}

// Capitals rows a Big Fish, Legion or Heathers print holds beside its INT/EXT headings: a thing,
// a line of action running on from the row before, a shot, a name, a row ending in a comma, a
// caption, a beat, a montage's title and the title of a group are action; a place and its time of
// day (a secondary heading) is a heading, whatever row follows it (action, a cue, capitals), but
// not inside a sentence. What stands before the first heading opens its scene.
TEST(PDFUnnumberedScript, WhereHeadingsCarryIntExtACapitalsRowIsOneOnlyAsAPlaceAndItsTime) {
    ScreenplayPrint print;
    print.pages = {
        {QString(),
         {row(0, Kind::Action, "FADE IN:"),
          row(2, Kind::Action, "A FAT CATFISH"),
          row(4, Kind::Action, "glides through the murky water."),
          row(7, Kind::Heading, "EXT. RIVER - NIGHT (1973)"),
          row(9, Kind::Action, "Edward wades in, reaching down and grabbing hold of"),
          row(11, Kind::Action, "THE BEAST."),
          row(13, Kind::Action, "It thrashes in his arms."),
          row(15, Kind::Action, "ON HIS SHOES"),
          row(17, Kind::Action, "Mud to the ankles."),
          row(20, Kind::Heading, "INT. BLOOM HOUSE - KITCHEN - NIGHT (1977)"),
          row(22, Kind::Action, "KARL"),
          row(24, Kind::Action, "ducks under the doorway."),
          row(26, Kind::Action, "RINGS THE DOORBELL."),
          row(28, Kind::Action, "Nobody comes."),
          row(30, Kind::Action, "HIS CAR,"),
          row(32, Kind::Action, "a wreck, sits in the drive."),
          row(34, Kind::Action, "ANGLE ON DAVID"),
          row(36, Kind::Action, "He stares at the wall."),
          row(38, Kind::Action, "INSERT"),
          row(40, Kind::Action, "A photograph of a young man.")}},
        {QString(),
         {row(0, Kind::Heading, "INT. WESTERBURG HIGH - DAY"),
          row(2, Kind::Action, "OVER BLACK..."), row(4, Kind::Action, "Footsteps in a corridor."),
          row(6, Kind::Action, "THE HEATHERS"), row(8, Kind::Action, "walk in a line."),
          row(10, Kind::Action, "BEAT"), row(12, Kind::Action, "They turn as one."),
          row(14, Kind::Action, "MONTAGE - DAVID'S CHILDHOOD"),
          row(16, Kind::Action, "David learns to ride a bike."),
          row(19, Kind::Heading, "CAFETERIA - SAME"), row(21, Kind::Action, "Trays clatter."),
          row(24, Kind::Heading, "KITCHEN - CONTINUOUS"), row(26, Kind::Cue, "VERONICA"),
          row(27, Kind::Dialogue, "Is anybody there?"),
          row(30, Kind::Heading, "HALLWAY - MOMENTS LATER"), row(32, Kind::Action, "A LOCKER"),
          row(34, Kind::Action, "slams shut. Veronica runs toward the"),
          row(36, Kind::Action, "GYM - NIGHT"),
          row(38, Kind::Action, "where the lights are out.")}},
    };
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "prefixed.pdf", print), 1);
    const QStringList headings = {
        "EXT. RIVER - NIGHT (1973)",  "INT. BLOOM HOUSE - KITCHEN - NIGHT (1977)",
        "INT. WESTERBURG HIGH - DAY", "CAFETERIA - SAME",
        "KITCHEN - CONTINUOUS",       "HALLWAY - MOMENTS LATER"};
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading), headings);
    EXPECT_EQ(script->scenes().size(), std::size_t(headings.size()));
    for (const char* action :
         {"A FAT CATFISH", "THE BEAST.", "ON HIS SHOES", "KARL", "RINGS THE DOORBELL.", "HIS CAR,",
          "ANGLE ON DAVID", "INSERT", "OVER BLACK...", "THE HEATHERS", "BEAT",
          "MONTAGE - DAVID'S CHILDHOOD", "A LOCKER", "GYM - NIGHT"}) {
        EXPECT_TRUE(textsOfType(*script, kPartAction).contains(QString::fromLatin1(action)))
            << action;
    }
    EXPECT_EQ(headingOf(*script, "FADE IN:"), "EXT. RIVER - NIGHT (1973)");
    EXPECT_EQ(headingOf(*script, "glides through the murky water."), "EXT. RIVER - NIGHT (1973)");
    EXPECT_EQ(headingOf(*script, "Is anybody there?"), "KITCHEN - CONTINUOUS");
    EXPECT_EQ(headingOf(*script, "where the lights are out."), "HALLWAY - MOMENTS LATER");
}

// A script printed as a screenplay program prints one, two blank lines over its headings and one
// over its action: a heading the writer forced without INT/EXT or a time of day stands under the
// headings' space, with action or a cue under it, where a shot, a name or a thing in capitals
// stands under the action's; a capitals row in a sentence, before another capitals row or at the
// page's top stays action. Printed with one blank line over every paragraph, the space tells
// nothing and only a place and its time of day is a heading.
TEST(PDFUnnumberedScript, WhereHeadingsCarryIntExtAForcedHeadingStandsUnderTheHeadingsSpace) {
    const auto print = [](int headingSpace) {
        std::vector<std::pair<int, ScreenplayRow>> rows = {
            {0, row(0, Kind::Action, "INSIDE THE CAR")},
            {2, row(0, Kind::Action, "Nak drives.")},
            {headingSpace, row(0, Kind::Heading, "INT. NAK'S APARTMENT - NIGHT")},
            {2, row(0, Kind::Action, "Nak reads a letter.")},
            {headingSpace, row(0, Kind::Heading, "BACK IN THE APARTMENT")},
            {2, row(0, Kind::Action, "Nak folds the letter.")},
            {2, row(0, Kind::Action, "ANGLE ON DAVID")},
            {2, row(0, Kind::Action, "He stares at the wall.")},
            {2, row(0, Kind::Action, "KARL")},
            {2, row(0, Kind::Action, "ducks under the doorway.")},
            {headingSpace, row(0, Kind::Heading, "INSIDE")},
            {2, row(0, Kind::Cue, "NAK")},
            {1, row(0, Kind::Dialogue, "Is anybody there?")},
            {2, row(0, Kind::Action, "Nobody answers. He runs toward the")},
            {headingSpace, row(0, Kind::Action, "GARDEN")},
            {2, row(0, Kind::Action, "where the lights are out.")},
            {headingSpace, row(0, Kind::Action, "A MONTAGE OF DAYS")},
            {2, row(0, Kind::Action, "RAIN ON THE ROOF")},
            {headingSpace, row(0, Kind::Heading, "EXT. GARDEN - DAY")},
            {2, row(0, Kind::Action, "Sun.")},
        };
        ScreenplayPrint printed;
        printed.pages.emplace_back();
        int line = 0;
        for (auto [space, placed] : rows) {
            line += space;
            placed.line = line;
            printed.pages.back().rows.push_back(placed);
        }
        return printed;
    };
    tarvo::test::TempFolder folder;
    const auto spaced = parse(written(folder, "forced-spaced.pdf", print(3)), 1);
    EXPECT_EQ(textsOfType(*spaced, kPartSceneHeading).join(u'|').toStdString(),
              "INT. NAK'S APARTMENT - NIGHT|BACK IN THE APARTMENT|INSIDE|EXT. GARDEN - DAY");
    EXPECT_EQ(headingOf(*spaced, "He stares at the wall."), "BACK IN THE APARTMENT");
    EXPECT_EQ(headingOf(*spaced, "ducks under the doorway."), "BACK IN THE APARTMENT");
    EXPECT_EQ(headingOf(*spaced, "Is anybody there?"), "INSIDE");
    EXPECT_EQ(headingOf(*spaced, "RAIN ON THE ROOF"), "INSIDE");
    const auto even = parse(written(folder, "forced-even.pdf", print(2)), 1);
    EXPECT_EQ(textsOfType(*even, kPartSceneHeading).join(u'|').toStdString(),
              "INT. NAK'S APARTMENT - NIGHT|EXT. GARDEN - DAY");
}

// A script whose headings are places in capitals without INT/EXT (The Last Birthday Card's): a
// heading directly before a cue stands apart as a heading's space before sets it, two blank lines
// over it where a shot or a montage's line has one.
TEST(PDFUnnumberedScript, WithoutIntExtAHeadingBeforeACueStandsApart) {
    ScreenplayPrint print;
    print.pages = {
        {QString(),
         {row(0, Kind::Action, "FADE IN:"), row(3, Kind::Heading, "SCOTT'S APARTMENT"),
          row(5, Kind::Action, "Scott opens a birthday card."), row(7, Kind::Cue, "SCOTT"),
          row(8, Kind::Dialogue, "Another year."),
          row(11, Kind::Heading, "SCOTT, IN BAXTER'S KITCHEN"), row(13, Kind::Cue, "BAXTER"),
          row(14, Kind::Dialogue, "You came."), row(16, Kind::Action, "A BABY PHOTO"),
          row(18, Kind::Cue, "SCOTT (V.O.)"), row(19, Kind::Dialogue, "That was me."),
          row(21, Kind::Action, "Baxter laughs at"), row(24, Kind::Action, "THE CAKE"),
          row(26, Kind::Cue, "BAXTER"), row(27, Kind::Dialogue, "Make a wish.")}},
    };
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "places.pdf", print), 1);
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading),
              QStringList({"SCOTT'S APARTMENT", "SCOTT, IN BAXTER'S KITCHEN"}));
    EXPECT_EQ(headingOf(*script, "You came."), "SCOTT, IN BAXTER'S KITCHEN");
    EXPECT_EQ(headingOf(*script, "That was me."), "SCOTT, IN BAXTER'S KITCHEN");
    EXPECT_EQ(headingOf(*script, "Make a wish."), "SCOTT, IN BAXTER'S KITCHEN");
}

// A note after an end title waits for the next scene (The Terror's after END TEASER, its next
// heading on the next page), and one after the last end title joins the last scene: no words are
// lost, numbered or not.
TEST(PDFUnnumberedScript, TextAfterAnEndTitleJoinsTheNextSceneOnAnyPage) {
    const QString note = QStringLiteral(
        "The OPENING CREDITS incorporate a map of the Arctic, the ships' course drawn on it.");
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered);
        const auto number = [numbered](const char* n) {
            return numbered ? QString::fromLatin1(n) : QString();
        };
        ScreenplayPrint print;
        print.pages = {
            {QString(),
             {row(0, Kind::Heading, "EXT. HMS TERROR - DECK - NIGHT", number("1")),
              row(2, Kind::Action, "Ice groans against the hull."),
              row(4, Kind::Centred, "END TEASER"), row(6, Kind::Action, note)}},
            {QStringLiteral("2."),
             {row(0, Kind::Centred, "ACT ONE"),
              row(2, Kind::Heading, "INT. HMS EREBUS - CABIN - DAY", number("2")),
              row(4, Kind::Action, "Franklin writes by a candle."),
              row(6, Kind::Centred, "END OF ACT ONE"),
              row(8, Kind::Action, "Snow falls on the empty deck.")}},
        };
        tarvo::test::TempFolder folder;
        const auto script = parse(written(folder, "end-titles.pdf", print), 1);
        ASSERT_EQ(script->scenes().size(), 2u);
        EXPECT_EQ(script->scenes().back().sceneNumber, number("2"));
        EXPECT_EQ(headingOf(*script, note), "INT. HMS EREBUS - CABIN - DAY");
        EXPECT_EQ(headingOf(*script, "Snow falls on the empty deck."),
                  "INT. HMS EREBUS - CABIN - DAY");
        for (const ScriptImportScriptPart& part : script->scriptParts()) {
            EXPECT_NE(part.sceneID, 0) << part.scriptText.toStdString();
        }
    }
}

// Two speakers side by side count a cue each, like every speech under its own cue: the cues
// printed are the cues read (Banshees' PADRAIC and SIOBHAN).
TEST(PDFUnnumberedScript, EveryPrintedCueIsOneSpeech) {
    ScreenplayPrint print;
    print.pages = {
        {QString(),
         {row(0, Kind::Heading, "EXT. PUB - DAY"), row(2, Kind::Cue, "PADRAIC"),
          row(3, Kind::Dialogue, "Are you coming for a pint?"),
          row(5, Kind::DualLeftCue, "PADRAIC"), row(5, Kind::DualRightCue, "SIOBHAN"),
          row(6, Kind::DualLeft, "I am."), row(6, Kind::DualRight, "You are not."),
          row(8, Kind::Cue, "SIOBHAN"), row(9, Kind::Parenthetical, "(to Colm)"),
          row(10, Kind::Dialogue, "He is not."), row(12, Kind::Action, "Padraic goes anyway."),
          row(14, Kind::Cue, "PADRAIC (CONT'D)"), row(15, Kind::Dialogue, "I am.")}},
    };
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "dual.pdf", print), 1);
    QMap<QString, int> cues;
    for (const ScriptImportScriptPart& part : script->scriptParts()) {
        if (part.partType == kPartDialogue || part.partType == kPartDualDialogue) {
            ++cues[part.character];
        }
    }
    EXPECT_EQ(cues, (QMap<QString, int>{{"PADRAIC", 2}, {"PADRAIC (CONT'D)", 1}, {"SIOBHAN", 2}}));
}

// Final Draft 11 prints a dual dialogue's cues centred over their speeches (the left speech from
// 1.5 inches, the right one from 4.5): a short name ("JO") then starts past 2.75 inches, a long
// one before 2, and a long right-hand one before 5. Each side is its own speech under its own
// cue, as a dual dialogue at the usual places is (Little Women's JO and MEG).
TEST(PDFUnnumberedScript, DualCuesCentredOverTheirSpeechesEachHeadTheirOwnSpeech) {
    const auto centred = [](qreal centre, const QString& name) {
        return centre - 7.2 * name.size() / 2;
    };
    const auto dual = [&](int line, const QString& left, const QStringList& leftLines,
                          const QString& right, const QStringList& rightLines) {
        std::vector<ScreenplayRow> rows = {test::rowAt(line, centred(207, left), left),
                                           test::rowAt(line, centred(423, right), right)};
        for (qsizetype i = 0; i < leftLines.size(); ++i) {
            rows.push_back(test::rowAt(line + 1 + int(i), 108, leftLines[i]));
        }
        for (qsizetype i = 0; i < rightLines.size(); ++i) {
            rows.push_back(test::rowAt(line + 1 + int(i), 324, rightLines[i]));
        }
        return rows;
    };
    ScreenplayPage page{QString(),
                        {row(0, Kind::Heading, "INT. MARCH HOUSE - PARLOUR - NIGHT"),
                         row(2, Kind::Action, "The sisters dress for the ball.")}};
    for (const auto& block :
         {dual(4, "JO", {"Just wear your regular", "dress, nobody looks."}, "MEG",
               {"(forcing it)", "It's lovely."}),
          dual(8, "AUNT MARCH (CONT'D)", {"Nobody looks", "(sharply)", "at you."}, "AMY",
               {"Everybody looks.", "At me.", "(beat)", "Always."}),
          dual(14, "LAURIE", {"May I?"}, "MR. LAURENCE (CONT'D)", {"You may not."})}) {
        page.rows.insert(page.rows.end(), block.begin(), block.end());
    }
    page.rows.push_back(row(17, Kind::DualLeftCue, "BETH"));
    page.rows.push_back(row(17, Kind::DualRightCue, "JO"));
    page.rows.push_back(row(18, Kind::DualLeft, "Wait for me."));
    page.rows.push_back(row(18, Kind::DualRight, "Hurry up."));
    page.rows.push_back(row(20, Kind::Action, "They run down the stairs."));
    ScreenplayPrint print;
    print.pages = {page};
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "centred-dual.pdf", print), 1);
    QStringList speeches;
    for (const ScriptImportScriptPart& part : script->scriptParts()) {
        if (part.partType != kPartAction && part.partType != kPartSceneHeading) {
            // Its words; how a side's lines are joined is the line loop's own.
            speeches.append(QString::number(part.partType) + u'|' + part.character + u'|' +
                            part.scriptText.simplified());
        }
    }
    EXPECT_EQ(
        speeches.join(u'/').toStdString(),
        QStringList(
            {"5|JO|Just wear your regular dress, nobody looks.", "5|MEG|(forcing it) It's lovely.",
             "5|AUNT MARCH (CONT'D)|Nobody looks (sharply) at you.",
             "5|AMY|Everybody looks. At me. (beat) Always.", "5|LAURIE|May I?",
             "5|MR. LAURENCE (CONT'D)|You may not.", "5|BETH|Wait for me.", "5|JO|Hurry up."})
            .join(u'/')
            .toStdString());
    EXPECT_EQ(textsOfType(*script, kPartAction),
              QStringList({"The sisters dress for the ball.", "They run down the stairs."}));
}

// The page's printed number is out of its runs before the action column is measured, so its
// first run is script: a page whose only row at the action column is its first (a heading over a
// speech) keeps its heading, printed with its number or without.
TEST(PDFUnnumberedScript, APageWhoseOnlyActionRowIsItsFirstKeepsItsHeading) {
    tarvo::test::TempFolder folder;
    for (const QString& label : {QString(), QStringLiteral("1.")}) {
        SCOPED_TRACE(label.toStdString());
        ScreenplayPrint print;
        print.pages = {{label,
                        {row(0, Kind::Heading, "INT. SHED - NIGHT"), row(2, Kind::Cue, "NAK"),
                         row(3, Kind::Dialogue, "Anybody here?")}}};
        const auto script = parse(written(folder, "first-row.pdf", print), 1);
        EXPECT_EQ(textsOfType(*script, kPartSceneHeading), QStringList({"INT. SHED - NIGHT"}));
        EXPECT_EQ(headingOf(*script, "Anybody here?"), "INT. SHED - NIGHT");
    }
}

// A word processor's page: headings and action at one inch, where no screenplay's action column
// stands. No heading can be told; the pass says where the text stands.
TEST(PDFUnnumberedScript, AWordProcessorPageTellsWhereItsTextStands) {
    ScreenplayPrint print;
    print.pages = {{QString(),
                    {row(0, Kind::Left, "INT. KITCHEN - DAY"), row(2, Kind::Left, "Ana cooks."),
                     row(4, Kind::Cue, "ANA"), row(5, Kind::Dialogue, "Dinner!"),
                     row(7, Kind::Left, "EXT. GARDEN - NIGHT"), row(9, Kind::Left, "Rain.")}}};
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "word-processor.pdf", print), 1);
    EXPECT_TRUE(script->scenes().empty());
    EXPECT_EQ(script->marginOutsideActionColumn(), 72.0f);

    for (ScreenplayRow& printed : print.pages.front().rows) {
        printed.kind = printed.kind == Kind::Left ? Kind::Action : printed.kind;
    }
    const auto screenplay = parse(written(folder, "screenplay.pdf", print), 1);
    EXPECT_EQ(screenplay->scenes().size(), 2u);
    EXPECT_EQ(screenplay->marginOutsideActionColumn(), 0.0f);
}

}  // namespace unnumbered_pdf_test
}  // namespace brannock
