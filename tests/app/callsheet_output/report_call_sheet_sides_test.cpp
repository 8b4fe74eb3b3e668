// The printed call sheet for half-page sides, beside the same sheet at full size: every size is
// the full sheet's times 0.65 as printed (a size between whole points too), the header rows'
// texts stand inside their bands, and an upright logo keeps to its own copy.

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

// The light grey band a header text stands in: the band on its page whose top is nearest the
// text's and which spans the text's left edge.
const ReportItem* bandOf(const ReportLayout& layout, const ReportItem& text) {
    const ReportItem* band = nullptr;
    for (const ReportItem& item : layout.items()) {
        if (item.kind != ReportItem::Kind::FillBox || item.color != QColor(Qt::lightGray) ||
            item.rect.left() > text.rect.left() || item.rect.right() < text.rect.left() ||
            std::abs(item.rect.top() - text.rect.top()) > 3) {
            continue;
        }
        if (!band || std::abs(item.rect.top() - text.rect.top()) <
                         std::abs(band->rect.top() - text.rect.top())) {
            band = &item;
        }
    }
    return band;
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

// The capitals of the strips', the locations', the cast's and the background's header texts
// stand inside their grey band, clear of its strokes (1 point wide), and those of a cast row
// below the band or the line over the row, on a full sheet and on a sheet for sides alike: for
// sides they stand where a full sheet sets them, not 2 points higher, where their tops ran
// through the band's top stroke and the rule above it. The background's totals line stands 9
// points times the scale below the half's last row, for sides as on a full sheet.
TEST_F(ReportCallSheetTest, HeaderTextsStandInsideTheirBandsOnAFullSheetAndForSides) {
    addStrips(70);
    auto harbour = fixture.load<Location>(location);
    harbour->setParkingInstructions("Lot B");
    ASSERT_TRUE(harbour->save());
    const QString firstStrip = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND SortOrder = 1",
        {dayUUID});
    addMayaAndGuard(firstStrip);
    const QMarginsF margins(36, 36, 36, 36);
    for (const bool forSides : {false, true}) {
        SCOPED_TRACE(forSides ? "for sides" : "full");
        const auto sheet = frontReport(margins, forSides);
        const ReportLayout& layout = sheet->layout();
        const qreal s = forSides ? kScale : 1.0;
        int headers = 0;
        for (const char* text : {"SCENE #", "CAST", "ADDITIONAL LOCATION INFORMATION", "STAT",
                                 "STAND INS / PHOTO DOUBLES / BACKGROUND"}) {
            for (const ReportItem* item : layout.findTexts(QString::fromLatin1(text))) {
                const ReportItem* band = bandOf(layout, *item);
                ASSERT_NE(band, nullptr) << text;
                const QRectF ink = inkOf(*item);
                EXPECT_GT(ink.top(), band->rect.top() + 0.5) << text;
                EXPECT_LT(ink.bottom(), band->rect.bottom() - 0.5) << text;
                ++headers;
            }
        }
        // The strips' header on at least two pages, the strips' and the cast's "CAST".
        EXPECT_GE(layout.findTexts(QStringLiteral("SCENE #")).size(), 2u);
        EXPECT_GE(headers, 7);
        const ReportItem* castHead = layout.findTexts(QStringLiteral("STAT")).front();
        for (const char* text : {"Eeva Lind", "GUARD (not cast)"}) {
            const ReportItem* row = layout.findText(QString::fromLatin1(text));
            ASSERT_NE(row, nullptr) << text;
            // The first row's top is the band's foot, the second's the line under the first.
            EXPECT_GT(inkOf(*row).top(), bandOf(layout, *castHead)->rect.bottom() + 0.5) << text;
        }
        const ReportItem* nextRow = layout.findText(QStringLiteral("GUARD (not cast)"));
        const ReportItem* firstRow = layout.findText(QStringLiteral("Eeva Lind"));
        EXPECT_NEAR(nextRow->rect.top() - firstRow->rect.top(), 8 * s + 1, 1e-9);

        const ReportItem* background =
            layout.findText(QStringLiteral("STAND INS / PHOTO DOUBLES / BACKGROUND"));
        const ReportItem* totals = layout.findText(QStringLiteral("TOTALS:"));
        ASSERT_TRUE(background && totals);
        const qreal backgroundBand = bandOf(layout, *background)->rect.top();
        EXPECT_DOUBLE_EQ(totals->rect.top(), std::trunc(backgroundBand + 1 + 9 * s) + 9 * s);
    }
}

// The first horizontal rule below the top of the text's box that runs under its middle; null for
// none.
const ReportItem* ruleUnder(const ReportLayout& layout, const ReportItem& text) {
    const ReportItem* rule = nullptr;
    const qreal middle = text.rect.center().x();
    for (const ReportItem& item : layout.items()) {
        if (item.kind == ReportItem::Kind::Line && item.line.dy() == 0 &&
            item.line.y1() > text.rect.top() && std::min(item.line.x1(), item.line.x2()) < middle &&
            std::max(item.line.x1(), item.line.x2()) > middle &&
            (!rule || item.line.y1() < rule->line.y1())) {
            rule = &item;
        }
    }
    return rule;
}

// A later page's crew call on a sheet for sides is set at 10 points times the scale, as its row's
// other cells: at 10 points its capitals reach below the row, 12 points times the scale high, and
// the rule under the row (1 point wide) runs through them (as through the second line it wraps
// onto in its cell).
TEST_F(ReportCallSheetTest, ALaterPagesCrewCallForSidesStandsAboveTheRuleUnderItsRow) {
    addStrips(70);
    const auto sheet = frontReport(QMarginsF(36, 36, 36, 36), true);
    const ReportLayout& layout = sheet->layout();
    const auto calls = layout.findTexts(QStringLiteral("CREW CALL: 7:30A"));
    ASSERT_FALSE(calls.empty());
    for (const ReportItem* call : calls) {
        const ReportItem* rule = ruleUnder(layout, *call);
        ASSERT_NE(rule, nullptr);
        const qreal y = rule->line.y1();
        EXPECT_DOUBLE_EQ(call->font.pointSizeF(), 10 * kScale);
        EXPECT_LT(inkOf(*call).bottom(), y - 0.5);
        QFont tenPoints = call->font;
        tenPoints.setPointSizeF(10);
        const QRectF struck = inkOf(call->text, call->rect, tenPoints, call->alignment);
        EXPECT_LT(struck.top(), y - 0.5);
        EXPECT_GT(struck.bottom(), y + 0.5);
    }
}

// An upright logo stands at the right edge of its own copy of a sheet for both sides, the second
// copy's half the sheet to the right: the paper's right edge less the margin, times the scale,
// lies in the right half, where the first copy's logo stood over the second copy's title block.
TEST_F(ReportCallSheetTest, AnUprightLogoOfABothSidesSheetStandsAtItsOwnCopysRightEdge) {
    addStrips(1);
    QImage logo(100, 200, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    setLogo(logo);
    const auto sheet = frontReport(QMarginsF(36, 36, 36, 36), true, true);
    std::vector<QRectF> logos;
    for (const ReportItem& item : sheet->layout().items()) {
        if (item.kind == ReportItem::Kind::Image) {
            logos.push_back(item.rect);
        }
    }
    ASSERT_EQ(logos.size(), 2u);
    std::sort(logos.begin(), logos.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    const qreal copyRight = 36 * kScale + sheet->halfPrintableWidth();
    EXPECT_NEAR(logos[0].right(), copyRight, 1e-9);
    EXPECT_LE(logos[0].height(), 54 * kScale);
    EXPECT_LT(logos[0].width(), logos[0].height());
    EXPECT_EQ(logos[1], logos[0].translated(sheet->paperWidth() * 0.5, 0));
    printed(*sheet, "logo-both-sides");
}

}  // namespace
}  // namespace tarvo::test
