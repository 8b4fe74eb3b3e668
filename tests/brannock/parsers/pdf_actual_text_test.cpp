// Tests of text the fonts of a PDF cannot map: a script printed through the screenplay writer and
// copied with its fonts' text maps missing the codes of some letters, most of them carried by
// /ActualText marked content around their glyphs and one left without any; and the recorder's
// reading of marked content on hand-made operators.

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_parsed_script.h"
#include "screenplay_pdf_writer.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace actual_text_test {

using test::row;
using test::ScreenplayPage;
using test::ScreenplayPrint;
using test::ScreenplayRow;
using test::textsOfType;
using Kind = ScreenplayRow::Kind;

ScreenplayPrint twoPages() {
    ScreenplayPrint print;
    print.pages = {
        {QStringLiteral("1."),
         {row(0, Kind::Heading, "INT. WATCHTOWER - NIGHT", "1"),
          row(2, Kind::Action, "Wind at the window. Anna winds the old clock."),
          row(4, Kind::Cue, "ANNA"), row(5, Kind::Dialogue, "Who is out there tonight?"),
          row(7, Kind::Cue, "TEODOR"), row(8, Kind::Parenthetical, "(without looking)"),
          row(9, Kind::Dialogue, "Nobody. It is the wind.")}},
        {QStringLiteral("2."),
         {row(0, Kind::Heading, "EXT. MOUNTAIN ROAD - CONTINUOUS", "2"),
          row(2, Kind::Action, "Lanterns move between the pines, slow and low."),
          row(4, Kind::Cue, "ANNA (O.S.)"),
          row(5, Kind::Dialogue, "Then the wind carries lamps.")}},
    };
    return print;
}

TEST(PDFActualText, MarkedTextStandsInForCodesWithoutTextAndTheRestIsDroppedAlone) {
    tarvo::test::TempFolder folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    const QString copy = folder.filePath(QStringLiteral("unmapped.pdf"));
    const ScreenplayPrint print = twoPages();
    ASSERT_TRUE(test::writeScreenplayPDF(printed, print));
    // Vowels and the commonest consonants: about two glyphs in five. The "w" has no text at all.
    ASSERT_TRUE(test::writeUnmappedCopy(printed, copy, QStringLiteral("aeiotnAEIOTN"),
                                        QStringLiteral("w")));

    PDFParsedScript script(copy, 1, QString());
    script.main();
    QStringList expected;
    qint64 ws = 0;
    for (const ScreenplayPage& page : print.pages) {
        for (const ScreenplayRow& printedRow : page.rows) {
            QString text = printedRow.text;
            ws += text.count(u'w');
            expected.append(text.remove(u'w'));
        }
    }
    QStringList read;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (!part.character.isEmpty()) {
            read.append(part.character);
        }
        read.append(part.scriptText.trimmed().split(u'\n'));
    }
    for (QString& text : read) {
        text = text.trimmed();
    }
    EXPECT_EQ(read, expected);
    ASSERT_EQ(script.scenes().size(), 2u);
    EXPECT_EQ(script.scenes()[1].sceneNumber, "2");
    EXPECT_EQ(script.unreadableCharacters(), ws);
}

}  // namespace actual_text_test
}  // namespace brannock
