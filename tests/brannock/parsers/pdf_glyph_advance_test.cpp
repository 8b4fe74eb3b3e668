// Tests of text placed by its glyphs' advances: each page's words as pdftotext reads them, on
// proportional fixtures printed through QPdfWriter and written by hand with Tc, Tw, Tz, TJ and
// the quote operators, and on the monospaced ones; the proportional script read as scenes,
// characters and dialogue; widths of simple and composite fonts.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <map>

#include <gtest/gtest.h>

#include "brannock/parsers/pdf_content_scanner.h"
#include "brannock/parsers/pdf_document.h"
#include "brannock/parsers/pdf_parsed_script.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/pdf_text_order.h"
#include "brannock/parsers/pdf_text_recorder.h"
#include "script_fixtures.h"

namespace brannock {
namespace {

using test::scriptFixturePath;

const char kProportional[] = "pdf_vikings-12-scenes_liberation-serif_qpdfwriter.pdf";

QStringList wordsOf(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of each page as the import's runs give them, in reading order.
std::vector<QStringList> runWords(const QString& path) {
    PDFDocument document;
    EXPECT_EQ(document.open(path, QString()), PDFDocument::OpenResult::Opened);
    PDFFontCache fonts;
    PDFTextRecorder recorder;
    PDFRunBuilder builder;
    std::vector<QStringList> pages;
    for (int page = 0; page < document.pageCount(); ++page) {
        recorder.setFontCollection(document.fontCollection(page, fonts));
        const std::optional<std::string> content = document.pageContent(page);
        EXPECT_TRUE(content && PDFContentScanner::scan(*content, 1 << 22, recorder));
        QString waterMark;
        std::vector<PDFImportLine> runs;
        EXPECT_TRUE(builder.makeRuns(recorder.codeObjects(), waterMark, runs));
        builder.endPage();
        recorder.clearPage();
        PDFRunBuilder::sortAndClean(runs);
        QStringList words;
        for (const PDFImportLine& run : runs) {
            words += wordsOf(run.text);
        }
        pages.push_back(words);
    }
    return pages;
}

QStringList pdftotextWords(const QString& path, int page) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return wordsOf(QString::fromUtf8(process.readAllStandardOutput()));
}

class PDFGlyphAdvanceWords : public testing::TestWithParam<const char*> {};

TEST_P(PDFGlyphAdvanceWords, EachPageReadsAsPdftotextReadsIt) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const QString path = scriptFixturePath(QString::fromLatin1(GetParam()));
    const std::vector<QStringList> pages = runWords(path);
    ASSERT_FALSE(pages.empty());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page], pdftotextWords(path, static_cast<int>(page) + 1))
            << "page " << page + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PDFGlyphAdvanceWords,
                         testing::Values(kProportional, "pdf_spacing-operators_helvetica.pdf",
                                         "pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf",
                                         "pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf"));

TEST(PDFGlyphAdvance, ProportionalScriptGivesItsScenesCuesAndSpeeches) {
    PDFParsedScript script(scriptFixturePath(kProportional), 1, QString());
    script.main();
    QStringList numbers;
    for (const ScriptImportScene& scene : script.scenes()) {
        numbers.append(scene.sceneNumber);
    }
    EXPECT_EQ(numbers,
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    QStringList headings;
    std::map<QString, int> cues;
    int speeches = 0;
    for (const ScriptImportScriptPart& part : script.scriptParts()) {
        if (part.partType == kPartSceneHeading) {
            headings.append(part.scriptText);
        } else if (part.partType == kPartDialogue) {
            ++speeches;
            ++cues[part.character];
        }
    }
    ASSERT_EQ(headings.size(), 12);
    EXPECT_EQ(headings[1], QString::fromUtf8("INT. QUZEQ KUD YXOW’U UJAZOPODA - HUR"));
    EXPECT_EQ(headings[11], "INT. YVA-EVYR OZEJY - YDOGOG ROGO - EPOPYSU HUKUZ");
    // The Final Draft file these scenes were printed from holds 130 cues.
    EXPECT_EQ(speeches, 130);
    const std::map<QString, int> expected = {{"QUZEQ", 35},
                                             {"QUZEQ (H.R.)", 29},
                                             {"ZYWAK", 12},
                                             {"YXOW", 10},
                                             {"QY. YKYRA", 9},
                                             {"QOR OHA", 8},
                                             {"ROGOVU", 8},
                                             {"GUHY", 7},
                                             {"GUXAZ", 3},
                                             {"ZEZ ROSU", 3},
                                             {"RAQ", 2},
                                             {"WYQUK", 2},
                                             {"QY. YKYRA (H.R.)", 1},
                                             {"ROGOVU (R.U.)", 1}};
    EXPECT_EQ(cues, expected);
}

struct OrderCase {
    const char* visual;
    const char* logical;
};

class PDFLogicalTextOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(PDFLogicalTextOrder, GlyphsInVisualOrderReadInLogicalOrder) {
    EXPECT_EQ(logicalTextOrder(QString::fromUtf8(GetParam().visual)),
              QString::fromUtf8(GetParam().logical));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PDFLogicalTextOrder,
    testing::Values(
        OrderCase{"INT. HOUSE - DAY", "INT. HOUSE - DAY"},
        // Hebrew: the whole run reversed, the number and the bracket kept readable.
        OrderCase{".םולש", "שלום."}, OrderCase{"(12 םויב)", "(ביום 12)"},
        // A Hebrew name inside English text: only the name turns.
        OrderCase{"ABBA: ךורב said", "ABBA: ברוך said"},
        // Arabic presentation forms become plain letters, in reading order.
        OrderCase{"\uFEE2\uFEE0\uFEB3", "سلم"},
        // Devanagari: a vowel sign drawn before its consonant opens a word, so it moves after,
        // and after the consonant alone (not past the sign above it).
        OrderCase{"िकताब िदन", "किताब दिन"}, OrderCase{"किताब", "किताब"}, OrderCase{"िकं", "किं"},
        // Malayalam: a sign drawn first opens a word or follows another vowel sign; a sign
        // drawn around its consonant joins its second part; text in reading order stays.
        OrderCase{"െവയിലിൽ ദൂെര", "വെയിലിൽ ദൂരെ"}, OrderCase{"ദൂെര", "ദൂരെ"},
        OrderCase{"െപാടി", "പൊടി"}, OrderCase{"വെയിലിൽ ദൂരെ", "വെയിലിൽ ദൂരെ"}));

TEST(PDFRunBuilder, OnlyAPageWithNothingReadableIsUnreadable) {
    // Runs that could not be decoded at all, and runs of characters without text.
    const QString none{QChar(kUnreadableCharacter)};
    const auto page = [&none](int unknown, int unreadable, int known) {
        std::vector<PDFImportLine> runs;
        float y = 700;
        for (int i = 0; i < unknown; ++i, y -= 14) {
            runs.push_back({"unknownunichar9999", 72, y});
        }
        for (int i = 0; i < unreadable; ++i, y -= 14) {
            runs.push_back({none + none, 72, y});
        }
        for (int i = 0; i < known; ++i, y -= 14) {
            runs.push_back({"word", 72, y});
        }
        return PDFRunBuilder::sortAndClean(runs);
    };
    EXPECT_FALSE(page(8, 0, 0));
    EXPECT_FALSE(page(2, 3, 0));
    EXPECT_TRUE(page(8, 0, 1));
    EXPECT_TRUE(page(0, 40, 1));
    EXPECT_TRUE(page(7, 0, 0));  // a logo or two in a symbol font
}

TEST(PDFRunBuilder, ACharacterWithoutTextIsDroppedAloneAndCounted) {
    const QString none{QChar(kUnreadableCharacter)};
    // "wo?d" shown a glyph at a time in Courier 12, then a run of nothing readable.
    std::vector<PDFImportLine> runs = {{"w", 108, 700, 7.2f, 12},
                                       {"o", 115.2f, 700, 7.2f, 12},
                                       {none, 122.4f, 700, 7.2f, 12},
                                       {"d", 129.6f, 700, 7.2f, 12},
                                       {none + none, 108, 680, 14.4f, 12}};
    std::size_t unreadable = 0;
    ASSERT_TRUE(PDFRunBuilder::sortAndClean(runs, &unreadable));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "wod");
    EXPECT_EQ(unreadable, 3u);
}

}  // namespace
}  // namespace brannock
