// Tests of the PDF import on screenplays without scene numbers printed at test time through the
// screenplay writer: headings in other words than INT/EXT (another language's, or places the
// writer set as headings) beside the capitals rows that are no headings (a montage's lines,
// shots, rows before a cue or at a page's foot), and the script read from the page the user chose.

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "screenplay_pdf_writer.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace unnumbered_pdf_test {

using test::row;
using test::ScreenplayPage;
using test::ScreenplayPrint;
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
         {row(0, Kind::Heading, "EXT. RIVER - NIGHT"), row(2, Kind::Cue, "NAK"),
          row(3, Kind::Dialogue, "Where is everybody?"),
          // A lead-in or a cry names no place, whatever follows it.
          row(5, Kind::Action, "TITLE OVER:"), row(7, Kind::Action, "Ten years later."),
          row(9, Kind::Action, "SPLASH!"), row(11, Kind::Action, "Nak is gone.")}},
    };
    tarvo::test::TempFolder folder;
    const auto script = parse(written(folder, "any-words.pdf", print), 1);
    const QStringList headings = {russian, "BACK IN THE APARTMENT", "NAK'S BEDROOM",
                                  "EXT. RIVER - NIGHT"};
    EXPECT_EQ(textsOfType(*script, kPartSceneHeading), headings);
    ASSERT_EQ(script->scenes().size(), 4u);
    for (const ScriptImportScene& scene : script->scenes()) {
        EXPECT_EQ(scene.sceneNumber, "");
    }
    EXPECT_EQ(
        textsOfType(*script, kPartAction),
        QStringList({"FADE IN:", QString::fromUtf8("Анна накрывает на стол."),
                     "Nak folds the letter.", "MONTAGE - NAK GROWS UP", "A BABY BOY",
                     "A BOY OF TEN", "A YOUNG MAN", "Nak lies awake.",
                     "THE RIVER FLOODS THE VALLEY AND THE ROAD INTO TOWN", "Water everywhere.",
                     "A NOTE ON THE DOOR", "It reads: gone fishing.", "CLOSE ON THE CLOCK",
                     "TITLE OVER:", "Ten years later.", "SPLASH!", "Nak is gone."}));
    EXPECT_EQ(textsOfType(*script, kPartTransition), QStringList({"CUT TO:"}));
    // Each scene holds its own text, none glued to the scene before it.
    EXPECT_EQ(headingOf(*script, "FADE IN:"), russian);
    EXPECT_EQ(headingOf(*script, QString::fromUtf8("Садись.")), russian);
    EXPECT_EQ(headingOf(*script, "A BABY BOY"), "BACK IN THE APARTMENT");
    EXPECT_EQ(headingOf(*script, "I was born by the river."), "BACK IN THE APARTMENT");
    EXPECT_EQ(headingOf(*script, "Nak lies awake."), "NAK'S BEDROOM");
    EXPECT_EQ(headingOf(*script, "CLOSE ON THE CLOCK"), "NAK'S BEDROOM");
    EXPECT_EQ(headingOf(*script, "Where is everybody?"), "EXT. RIVER - NIGHT");
}

TEST(PDFUnnumberedScript, EveryPageFromTheChosenStartIsScript) {
    // A title page, a page that opens the script with a montage before any heading, and the
    // first INT/EXT heading on the page after it.
    const ScreenplayPage montage = {
        QString(),
        {row(0, Kind::Action, "FADE IN:"), row(2, Kind::Action, "A BABY BOY"),
         row(3, Kind::Action, "wrapped in a blanket, asleep in a boat on the river."),
         row(5, Kind::Cue, "NAK (V.O.)"), row(6, Kind::Dialogue, "I was born on the water."),
         row(8, Kind::Action, "A BOY OF TEN"),
         row(9, Kind::Action, "dives from the boat, laughing.")}};
    const ScreenplayPage hospital = {
        QString(),
        {row(0, Kind::Heading, "INT. HOSPITAL - DAY"), row(2, Kind::Action, "Nak wakes."),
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
        {"montage-from-its-page.pdf", montage, 2, {"INT. HOSPITAL - DAY"}},
        {"village-from-the-title.pdf", village, 1, {"NAK'S VILLAGE", "INT. HOSPITAL - DAY"}},
        {"village-from-its-page.pdf", village, 2, {"NAK'S VILLAGE", "INT. HOSPITAL - DAY"}},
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

}  // namespace unnumbered_pdf_test
}  // namespace brannock
