// Final Draft scripts of the fixtures printed to PDF at test time, as a screenplay program prints
// them, read back: the PDF gives the scenes and the speakers the FDX gives. The scrambled feature
// holds the rows in capitals a PDF reader must not take for headings (shots, names, things and
// secondary places written as action, one before a cue) beside its INT/EXT headings.

#include <gtest/gtest.h>
#include <QMap>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "screenplay_pdf_writer.h"
#include "script_fixtures.h"
#include "support/temp_folder.h"

namespace brannock {
namespace printed_fdx_test {

struct Read {
    QStringList numbers;
    QStringList headings;
    QMap<QString, int> cues;  // dialogue and dual-dialogue parts of each speaker
    std::size_t scenes = 0;
};

Read readOf(const std::vector<ScriptImportScene>& scenes,
            const std::vector<ScriptImportScriptPart>& parts) {
    Read read;
    read.scenes = scenes.size();
    for (const ScriptImportScene& scene : scenes) {
        read.numbers.append(scene.sceneNumber);
    }
    for (const ScriptImportScriptPart& part : parts) {
        if (part.partType == kPartSceneHeading) {
            read.headings.append(part.scriptText);
        } else if (part.partType == kPartDialogue || part.partType == kPartDualDialogue) {
            ++read.cues[part.character];
        }
        EXPECT_NE(part.sceneID, 0) << part.scriptText.toStdString();
    }
    return read;
}

TEST(PDFPrintedFDX, APDFPrintedFromAnFDXGivesItsScenesAndSpeakers) {
    tarvo::test::TempFolder folder;
    // The radio studio's scenes are numbered, its page locked; the feature's are not numbered.
    for (const char* name :
         {"fdx_radio-studio_curly-names.fdx", "fdx_vikings-scrambled_v4_dual-dialogue.fdx"}) {
        SCOPED_TRACE(name);
        const auto fdx = XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(
            test::scriptFixtureData(QString::fromLatin1(name)));
        fdx->main();
        ASSERT_FALSE(fdx->scenes().empty());
        Read expected = readOf(fdx->scenes(), fdx->scriptParts());
        // A lead-in typed as a heading ("EQOQ RUQUR:", the scrambled FADE IN:) heads no scene
        // of a PDF: its words open the first scene.
        if (expected.headings.front().endsWith(u':')) {
            expected.headings.removeFirst();
            expected.numbers.removeFirst();
            --expected.scenes;
        }

        const QString path = folder.filePath(QString::fromLatin1(name) + ".pdf");
        ASSERT_TRUE(
            test::writeScreenplayPDF(path, test::printedScript(fdx->scenes(), fdx->scriptParts())));
        PDFParsedScript pdf(path, 1, QString());
        pdf.main();
        const Read read = readOf(pdf.scenes(), pdf.scriptParts());
        EXPECT_EQ(read.scenes, expected.scenes);
        EXPECT_EQ(read.numbers, expected.numbers);
        EXPECT_EQ(read.headings, expected.headings);
        EXPECT_EQ(read.cues, expected.cues);
    }
}

}  // namespace printed_fdx_test
}  // namespace brannock
