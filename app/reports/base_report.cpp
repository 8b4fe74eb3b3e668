// The header and footer are laid out for every page once the body has counted its pages; the
// body's own items come first, so a page's header paints over nothing a body put in its band.

#include "app/reports/base_report.h"

#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/print_settings_archive.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/settings/master_report_settings.h"

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr float kPointsPerInch = 72.0f;
constexpr qreal kBodyFontSize = 8.0;
constexpr qreal kDateFontSize = 10.0;
constexpr qreal kTitleFontSize = 15.0;
constexpr qreal kSubHeadingFontSize = 12.0;
constexpr qreal kFooterFontSize = 10.0;
constexpr float kFooterHeight = 15.0f;
constexpr float kFooterGap = 5.0f;

// One clock serves all reports. It is built on first use, so it is ready however early setClock is
// called.
BaseReport::Clock& clockSlot() {
    static BaseReport::Clock clock;
    return clock;
}

// A stored margin in points: a value that is not a number, or below 0, counts as 0.
float marginInPoints(float inches) {
    // Half an inch gives 36 points. The test follows the multiplication, so a product that
    // overflows to infinity also becomes 0.
    const float points = inches * kPointsPerInch;
    return std::isfinite(points) && points > 0.0f ? points : 0.0f;
}

// Shrinks two opposite margins in proportion so that at least an inch of the length stays
// between them.
void keepPrintableLength(float length, float& first, float& second) {
    // On a length of 612, margins of 400 and 200 leave a room of 540 for a sum of 600; the scale
    // of 0.9 makes them 360 and 180, with 72 points between. On paper shorter than an inch the
    // room is 0 and both margins vanish.
    const float room = std::max(0.0f, length - BaseReport::kMinimumPrintableLength);
    const float sum = first + second;
    if (sum <= room) {
        return;
    }
    const float scale = sum > 0.0f ? room / sum : 0.0f;
    first *= scale;
    second *= scale;
}

}  // namespace

// An empty function brings back the current date.
void BaseReport::setClock(Clock clock) {
    clockSlot() = std::move(clock);
}

QDate BaseReport::today() {
    const Clock& clock = clockSlot();
    return clock ? clock() : QDate::currentDate();
}

// The other constructors delegate to this one. It reads the page settings but can't lay anything
// out: layOutBody is pure here, and a virtual call made during base construction doesn't reach the
// subclass.
BaseReport::BaseReport(const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
                       qint64 columnHeaderRows)
    : m_setting(settings),
      m_reportTitle(reportTitle),
      m_columnHeaderRows(columnHeaderRows),
      m_font(kestrin::BundledFonts::generalFont(kBodyFontSize)),
      m_boldFont(kestrin::BundledFonts::generalFont(kBodyFontSize, true)) {
    readPageSettings();
}

BaseReport::BaseReport(kestrin::Production& production,
                       const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
                       qint64 columnHeaderRows, bool includeRevision)
    : BaseReport(settings, reportTitle, columnHeaderRows) {
    // Set after the delegated constructor has finished, so readPageSettings runs before there is a
    // production and must not use it.
    m_production = &production;
    m_includeRevision = includeRevision;
}

BaseReport::BaseReport(kestrin::Production& production,
                       const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
                       qint64 columnHeaderRows, const QString& subHeading)
    : BaseReport(settings, reportTitle, columnHeaderRows) {
    m_production = &production;
    // Even an empty sub-heading counts as given, since the optional then holds a value: the header
    // still keeps 15 points for its line.
    m_subHeading = subHeading;
}

BaseReport::BaseReport(kestrin::MasterData& masterData,
                       const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
                       qint64 columnHeaderRows)
    : BaseReport(settings, reportTitle, columnHeaderRows) {
    // Without a production the header takes its short form: the date and the report title on one
    // line.
    m_masterData = &masterData;
}

BaseReport::~BaseReport() = default;

void BaseReport::readPageSettings() {
    // The paper of the report's own print settings; settings that can't be read give way to the
    // shared print information, as the page set-up does.
    std::optional<QByteArray> archive;
    if (m_setting) {
        archive = kestrin::getPrinterSettings(*m_setting);
    }
    QPageLayout pageLayout = ReportPageSettings::sharedPrintInfo().pageLayout();
    if (archive && PrintSettingsArchive::isReadable(*archive)) {
        QPrinter printer;
        PrintSettingsArchive::unarchive(*archive, printer);
        pageLayout = printer.pageLayout();
    } else if (m_setting) {
        // Reached both when the setting has no stored archive and when the archive can't be read;
        // a report without a setting takes the shared paper silently.
        qCWarning(lcTarvo) << "Report print settings unreadable; the shared paper is used:"
                           << m_setting->reportName();
    }
    // The full rectangle is the whole sheet, turned for landscape. The margins held by the page
    // layout are not used here: they come from the setting, or stay 0 without one.
    m_paperSize = pageLayout.fullRect(QPageLayout::Point).size();

    if (m_setting) {
        m_margins.top = marginInPoints(m_setting->topMargin());
        m_margins.bottom = marginInPoints(m_setting->bottomMargin());
        m_margins.left = marginInPoints(m_setting->leftMargin());
        m_margins.right = marginInPoints(m_setting->rightMargin());
    }
    // Stored margins travel between users and files; the layout never lets them take the page.
    keepPrintableLength(float(m_paperSize.width()), m_margins.left, m_margins.right);
    keepPrintableLength(float(m_paperSize.height()), m_margins.top, m_margins.bottom);
}

// Replaces the geometry that the constructor read, this time taking the margins from the page
// layout itself. Items already laid out are not moved, which is why it must run before
// layOutReport.
void BaseReport::usePaper(const QPageLayout& paper) {
    m_paperSize = paper.fullRect(QPageLayout::Point).size();
    const QMarginsF margins = paper.margins(QPageLayout::Point);
    m_margins.top = float(margins.top());
    m_margins.bottom = float(margins.bottom());
    m_margins.left = float(margins.left());
    m_margins.right = float(margins.right());
    keepPrintableLength(float(m_paperSize.width()), m_margins.left, m_margins.right);
    keepPrintableLength(float(m_paperSize.height()), m_margins.top, m_margins.bottom);
}

float BaseReport::printableWidth() const {
    return float(m_paperSize.width()) - m_margins.left - m_margins.right;
}

QRectF BaseReport::rectForPage(qint64 pageNumber) const {
    // Pages lie one below the other in a single coordinate space: with paper 792 points high, page
    // 2 starts at y 792. The count is from 1 here, but from 0 in the header, footer and paint
    // methods.
    return QRectF(0.0, m_paperSize.height() * qreal(pageNumber - 1), m_paperSize.width(),
                  m_paperSize.height());
}

qint64 BaseReport::totalHeaderHeight() const {
    // These heights mirror the offsets in addHeaderForPage and must change together with them. A
    // production with a subtitle and a revision line, without column header rows, gives 40 + 15 +
    // 15 + 8 = 78.
    qint64 height = 20;
    if (m_production) {
        height = 40;
        if (!m_production->subtitle().isEmpty()) {
            height += 15;
        }
        if (m_subHeading) {
            height += 15;
        }
        if (m_includeRevision) {
            height += 15;
        }
    }
    return height + 12 * m_columnHeaderRows + 8;
}

float BaseReport::bodyHeight() const {
    // Paper 792 high with margins of 36 and a header of 48 leaves 792 - 72 - 48 - 20 = 652. The
    // result can fall below 0, because the inch kept between the margins also has to hold the
    // header and footer; callers that divide it into rows must allow for that.
    return float(m_paperSize.height()) - m_margins.top - m_margins.bottom -
           float(totalHeaderHeight()) - kFooterHeight - kFooterGap;
}

void BaseReport::layOutReport() {
    m_layout.clear(m_paperSize.height());
    // The body goes first because every footer prints m_pageCount. A body that answers 0 still
    // gets one page with a header and footer.
    m_pageCount = std::max<qint64>(1, layOutBody(m_layout));
    for (qint64 page = 0; page < m_pageCount; ++page) {
        addHeaderForPage(m_layout, page);
        addFooterForPage(m_layout, page);
    }
}

// Needs a production, which the caller tests for. Without a revision the text is empty, yet
// totalHeaderHeight still counts its 15 points, so the body starts at the same height either way.
QString BaseReport::revisionLine() const {
    // The latest imported revision of the file, whatever the cache holds or in which order.
    const kestrin::ScriptRevisionPtr revision = kestrin::latestScriptRevision(*m_production);
    if (!revision) {
        return {};
    }
    return QStringLiteral("%1 %2").arg(
        revision->title(), kestrin::localizedShortDateStringForDays(1, revision->revisionDate()));
}

void BaseReport::addHeaderForPage(ReportLayout& layout, qint64 page) {
    const qreal top = paperHeight() * qreal(page) + m_margins.top;
    const qreal left = m_margins.left;
    const qreal width = printableWidth();
    const QFont titleFont = kestrin::BundledFonts::generalFont(kTitleFontSize, true);
    const QFont lineFont = kestrin::BundledFonts::generalFont(kSubHeadingFontSize);

    // Noon keeps the calendar day the same if the time is shifted by a few hours, which midnight
    // would not.
    const QDateTime noon(today(), QTime(12, 0));
    layout.addText(QRectF(left, top, 100, 20), kestrin::localizedShortDateStringForDays(1, noon),
                   kestrin::BundledFonts::generalFont(kDateFontSize));

    // Offsets from the top margin. The report title moves from 0 to 20 under a production title,
    // and to 35 under a subtitle as well; the line below it then moves from 40 to 55, always clear
    // of the title's 20 points.
    qreal titleOffset = 0.0;
    qreal lineOffset = 40.0;
    if (m_production) {
        layout.addText(QRectF(left, top, width, 20), m_production->title(), titleFont,
                       Qt::AlignHCenter);
        titleOffset = 20.0;
        if (!m_production->subtitle().isEmpty()) {
            layout.addText(QRectF(left, top + 20, width, 15), m_production->subtitle(), titleFont,
                           Qt::AlignHCenter);
            titleOffset = 35.0;
            lineOffset = 55.0;
        }
    }
    layout.addText(QRectF(left, top + titleOffset, width, 20), m_reportTitle, titleFont,
                   Qt::AlignHCenter);
    // Only one of the two lines is drawn, the sub-heading first. No constructor sets both, which
    // keeps this in step with totalHeaderHeight, where each would add its own 15 points.
    if (m_production && m_subHeading) {
        layout.addText(QRectF(left, top + lineOffset, width, 15), *m_subHeading, lineFont,
                       Qt::AlignHCenter);
    } else if (m_production && m_includeRevision) {
        layout.addText(QRectF(left, top + lineOffset, width, 15), revisionLine(), lineFont,
                       Qt::AlignHCenter);
    }

    // One point above the header's lower edge, so the rule stays within the height that bodies
    // leave free. Any column header rows fit above it and are not drawn here.
    const qreal ruleY = top + qreal(totalHeaderHeight()) - 1.0;
    layout.addLine(QPointF(left, ruleY), QPointF(paperWidth() - m_margins.right, ruleY), 2.0);
}

void BaseReport::addFooterForPage(ReportLayout& layout, qint64 page) {
    // Measured up from the page's lower edge: on the first page of 792-point paper with a bottom
    // margin of 36, the line starts at 792 - 36 - 15 = 741.
    const qreal y = paperHeight() * qreal(page + 1) - m_margins.bottom - kFooterHeight;
    layout.addText(QRectF(m_margins.left, y, printableWidth(), kFooterHeight),
                   QStringLiteral("Page %1 of %2").arg(page + 1).arg(m_pageCount),
                   kestrin::BundledFonts::generalFont(kFooterFontSize), Qt::AlignHCenter);
}

void BaseReport::paintPage(QPainter& painter, qint64 page) const {
    m_layout.paintPage(painter, page);
}

}  // namespace tarvo
