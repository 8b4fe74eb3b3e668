// Tests of the report base view: the header's lines and height in each form, the footer, the
// margins in points (clamped so a page keeps an inch of room), and a report printed to PDF with
// only the project's fonts, embedded.

#include "app/reports/base_report.h"

#include "kestrin/records/script_revision.h"
#include "report_test_support.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::FixedReportDate;
using test::letterSettings;
using test::ProductionFile;

// A report whose body is `pages` empty pages.
class PagesReport : public BaseReport {
public:
    PagesReport(const kestrin::MasterReportSettingPtr& settings, qint64 rows, qint64 pages)
        : BaseReport(settings, QStringLiteral("Plain"), rows), m_pages(pages) {
        // Called here and not left to the base constructor, where a virtual call would not yet
        // reach this class's layOutBody(). It also has to follow the setting of m_pages, which
        // layOutBody() returns.
        layOutReport();
    }
    // Each constructor passes its own title, "Plain", "Cast" or "Crew", so a test can tell from
    // the header which form was built.
    PagesReport(kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
                qint64 rows, bool revision, qint64 pages)
        : BaseReport(production, settings, QStringLiteral("Cast"), rows, revision), m_pages(pages) {
        layOutReport();
    }
    PagesReport(kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
                const QString& subHeading, qint64 pages)
        : BaseReport(production, settings, QStringLiteral("Crew"), 0, subHeading), m_pages(pages) {
        layOutReport();
    }

protected:
    // Returns how many pages the body takes and adds no items, so the texts found in these tests
    // come from the header and the footer.
    qint64 layOutBody(ReportLayout&) override { return m_pages; }

private:
    qint64 m_pages = 1;
};

class BaseReportTest : public ::testing::Test {
protected:
    FixedReportDate m_date;
    ProductionFile m_file{QStringLiteral("Northern Lights")};
    kestrin::MasterReportSettingPtr m_settings = letterSettings();
};

TEST_F(BaseReportTest, HeaderLinesStandWhereTheSubtitleLeavesThem) {
    m_file.production().setSubtitle(QStringLiteral("Part One"));
    const PagesReport report(m_file.production(), m_settings, QStringLiteral("Main Unit"), 1);
    const ReportLayout& layout = report.layout();
    // The default top margin in points. From there the title takes 20, the subtitle 15 and the
    // heading 20, which puts the sub-heading at 55; another 23 reach the header's foot at 78.
    const qreal top = 36.0;
    // The four texts are asserted first because the checks below read through the pointers that
    // findText() returns.
    ASSERT_TRUE(layout.findText(QStringLiteral("Northern Lights")));
    ASSERT_TRUE(layout.findText(QStringLiteral("Part One")));
    ASSERT_TRUE(layout.findText(QStringLiteral("Crew")));
    ASSERT_TRUE(layout.findText(QStringLiteral("Main Unit")));
    EXPECT_EQ(layout.findText(QStringLiteral("Northern Lights"))->rect.top(), top);
    EXPECT_EQ(layout.findText(QStringLiteral("Part One"))->rect.top(), top + 20);
    EXPECT_EQ(layout.findText(QStringLiteral("Crew"))->rect.top(), top + 35);
    EXPECT_EQ(layout.findText(QStringLiteral("Main Unit"))->rect.top(), top + 55);
    EXPECT_EQ(report.totalHeaderHeight(), 78);
    // The rule sits one point above the header's foot.
    bool rule = false;
    for (const ReportItem* item : layout.itemsOnPage(0)) {
        // One matching line among the page's items is enough. Its right end is the page width of
        // 612 less the right margin of 18, so 594.
        rule = rule || (item->kind == ReportItem::Kind::Line && item->line.y1() == top + 77 &&
                        item->lineWidth == 2.0 && item->line.x2() == 612 - 18);
    }
    EXPECT_TRUE(rule);
}

TEST_F(BaseReportTest, HeaderHeightsOfEachForm) {
    kestrin::Production& production = m_file.production();
    EXPECT_EQ(PagesReport(m_settings, 0, 1).totalHeaderHeight(), 28);
    // Each extra row adds 12 points: 28 without rows becomes 52 with two.
    EXPECT_EQ(PagesReport(m_settings, 2, 1).totalHeaderHeight(), 20 + 24 + 8);
    // One row and the revision line together add 27 to the 48 of the plain production form on the
    // next line.
    EXPECT_EQ(PagesReport(production, m_settings, 1, true, 1).totalHeaderHeight(), 75);
    EXPECT_EQ(PagesReport(production, m_settings, 0, false, 1).totalHeaderHeight(), 48);
    EXPECT_EQ(PagesReport(production, m_settings, QStringLiteral("Unit"), 1).totalHeaderHeight(),
              63);
    // An empty sub-heading still takes its line.
    EXPECT_EQ(PagesReport(production, m_settings, QString(), 1).totalHeaderHeight(), 63);
    // Set before the next report is built, since the header is laid out in the constructor. The
    // subtitle adds 15 points, from 63 to 78.
    production.setSubtitle(QStringLiteral("Part One"));
    EXPECT_EQ(PagesReport(production, m_settings, QStringLiteral("Unit"), 1).totalHeaderHeight(),
              78);
}

TEST_F(BaseReportTest, WithoutProductionTheTitleStandsBesideTheDate) {
    const PagesReport report(m_settings, 0, 1);
    const ReportItem* title = report.layout().findText(QStringLiteral("Plain"));
    ASSERT_TRUE(title);
    // The title's top equals the top margin, so no production line stands above it.
    EXPECT_EQ(title->rect.top(), 36.0);
    EXPECT_EQ(report.layout().textsOnPage(0).front(), QStringLiteral("3/1/25"));
}

TEST_F(BaseReportTest, FooterCountsPagesFromOne) {
    const PagesReport report(m_settings, 0, 7);
    EXPECT_EQ(report.pageCount(), 7);
    const ReportItem* footer = report.layout().findText(QStringLiteral("Page 3 of 7"));
    ASSERT_TRUE(footer);
    // Positions run on from page to page: the third page ends at 792 * 3 = 2376, and the footer
    // starts 18 for the margin and 15 for its line above that, at 2343.
    EXPECT_EQ(footer->rect.top(), 792.0 * 3 - 18 - 15);
    // Pages are indexed from zero here but numbered from one in the footer, so index 2 is page 3.
    EXPECT_TRUE(report.layout().textsOnPage(2).contains(QStringLiteral("Page 3 of 7")));
    // A body without pages still prints one.
    EXPECT_EQ(PagesReport(m_settings, 0, 0).pageCount(), 1);
}

TEST_F(BaseReportTest, DefaultMarginsOnLetter) {
    const PagesReport report(m_settings, 0, 1);
    EXPECT_EQ(report.topMargin(), 36.0f);
    EXPECT_EQ(report.leftMargin(), 36.0f);
    EXPECT_EQ(report.bottomMargin(), 18.0f);
    EXPECT_EQ(report.rightMargin(), 18.0f);
    // The page width of 612 less 36 on the left and 18 on the right.
    EXPECT_EQ(report.printableWidth(), 558.0f);
    // rectForPage() counts from one, so page 3 starts below two full pages, at 1584.
    EXPECT_EQ(report.rectForPage(3), QRectF(0, 792 * 2, 612, 792));
}

TEST_F(BaseReportTest, MarginsThatLeaveLessThanAnInchAreClamped) {
    struct Case {
        float left, right, top, bottom;
        float width, height;  // printable
    };
    // Margins are set in inches of 72 points. In the first case left and right come to 720 points,
    // more than the 612 of the page, so the width is held at 72, while top and bottom take 54 of
    // 792. The second case does the same for the height with 864 points. In the third, a left
    // margin of -1 counts as 0 and the full page is left.
    const Case cases[] = {
        {5.0f, 5.0f, 0.5f, 0.25f, 72.0f, 792 - 54.0f},
        {0.5f, 0.25f, 6.0f, 6.0f, 558.0f, 72.0f},
        {-1.0f, 0.0f, 0.0f, 0.0f, 612.0f, 792.0f},
    };
    for (const Case& margins : cases) {
        // All four margins are set on every pass, because the settings object is shared by the
        // cases and would otherwise carry values over.
        m_settings->setLeftMargin(margins.left);
        m_settings->setRightMargin(margins.right);
        m_settings->setTopMargin(margins.top);
        m_settings->setBottomMargin(margins.bottom);
        const PagesReport report(m_settings, 0, 1);
        EXPECT_FLOAT_EQ(report.printableWidth(), margins.width) << margins.left;
        // Only the room left between the margins is checked, not how the reduction is split
        // between top and bottom.
        EXPECT_FLOAT_EQ(792.0f - report.topMargin() - report.bottomMargin(), margins.height)
            << margins.top;
    }
}

TEST_F(BaseReportTest, RevisionLineReadsTheLastImportedRevision) {
    // Stored out of import order, the last one not imported: the line follows the import order.
    const struct {
        const char* title;
        const char* revisionDate;
        const char* importDate;
        qint64 importOrder;
    } revisions[] = {{"Pink", "02/10/2025", "02/11/2025", 2},
                     {"White", "01/05/2025", "01/06/2025", 1},
                     {"Blue", "03/01/2025", "", 3}};
    for (const auto& stored : revisions) {
        kestrin::ScriptRevision revision;
        revision.setTitle(QString::fromLatin1(stored.title));
        ASSERT_TRUE(revision.setRevisionDate(QString::fromLatin1(stored.revisionDate)));
        // The setter accepts an empty date too, which is how "Blue" is stored as not imported.
        ASSERT_TRUE(revision.setImportDate(QString::fromLatin1(stored.importDate)));
        revision.setImportOrder(stored.importOrder);
        ASSERT_TRUE(revision.insertIntoDatabase(m_file.production(), true));
    }
    const PagesReport report(m_file.production(), m_settings, 0, true, 1);
    // The line shows the revision's own date, 02/10/2025, and not its import date, a day later.
    // "Blue" has the highest order but no import date, so "Pink" with order 2 is chosen.
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Pink 2/10/25")))
        << report.layout().textsOnPage(0).join(QLatin1Char('|')).toStdString();
}

TEST_F(BaseReportTest, PrintedPagesUseOnlyTheProjectFontsEmbedded) {
    m_file.production().setSubtitle(QStringLiteral("Part One"));
    const PagesReport report(m_file.production(), m_settings, QStringLiteral("Main Unit"), 3);
    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("base-report"));
    ASSERT_TRUE(printed.written);
    EXPECT_EQ(printed.pages, 3);
    EXPECT_EQ(printed.pageSize, QSizeF(612, 792));
    // Page 2 is read to show that the whole header is repeated after the first page, in order from
    // top to bottom and with the footer last.
    EXPECT_TRUE(test::containsInOrder(
        printed.pageText(2),
        {QStringLiteral("Northern Lights"), QStringLiteral("Part One"), QStringLiteral("Crew"),
         QStringLiteral("Main Unit"), QStringLiteral("Page 2 of 3")}))
        << printed.pageText(2).toStdString();
    EXPECT_TRUE(test::onlyProjectFontsEmbedded(printed.fonts));
}

}  // namespace
}  // namespace tarvo
