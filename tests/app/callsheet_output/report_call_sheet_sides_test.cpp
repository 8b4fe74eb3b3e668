// The printed call sheet for half-page sides, beside the same sheet at full size: every size is
// the full sheet's times 0.65 as printed (a size between whole points too).

#include "report_call_sheet_fixture.h"

#include <algorithm>

namespace tarvo::test {
namespace {

using namespace kestrin;

constexpr qreal kScale = ReportCallSheet::kSidesScale;

// The first word `text` of the page's words; null for none.
const PdfWord* firstWord(const PdfPageWords& words, const QString& text) {
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const PdfWord& word) { return word.text == text; });
    return found == words.end() ? nullptr : &*found;
}

// The words of a text printed in the sheet for sides are 0.65 as high as the same words in the
// full sheet: each font is set at its size times the scale, not at the whole point nearest it
// (4.55 points printed at 5, 3.9 at 4, 9.75 at 10).
TEST_F(ReportCallSheetTest, ASheetForSidesPrintsEachSizeAtItsScaledSize) {
    if (!hasPdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    addStrips(2);
    const QMarginsF margins(36, 36, 36, 36);
    const auto full = frontReport(margins, false);
    const auto sides = frontReport(margins, true);
    TempFolder folder;
    const auto fullPages = pdfPageWords(printInto(folder, *full, "sizes-full", 150));
    const auto sidesPages = pdfPageWords(printInto(folder, *sides, "sizes-sides", 150));
    ASSERT_TRUE(fullPages && sidesPages);
    // The column header (bold 6), the location's name (7), the total (bold 7), the crew call of
    // the title block (15).
    for (const char* text : {"SCENE", "Harbour", "Total", "7:30A"}) {
        const PdfWord* large = firstWord(fullPages->front(), QString::fromLatin1(text));
        const PdfWord* small = firstWord(sidesPages->front(), QString::fromLatin1(text));
        ASSERT_TRUE(large && small) << text;
        EXPECT_NEAR(small->box.height() / large->box.height(), kScale, 0.004)
            << text << ": " << describedWord(*small).toStdString() << " beside "
            << describedWord(*large).toStdString();
    }
}

}  // namespace
}  // namespace tarvo::test
