// The base view of every printed report: the page geometry from the report's page settings (paper
// from its stored print settings, margins in inches turned into points), the standard header
// (print date, production title and subtitle, report title, sub-heading or script-revision line,
// rule) and footer ("Page %d of %ld"), the header height under which subclasses lay out their
// bodies, and the two body fonts. A subclass gathers its rows, then calls layOutReport() once.

#pragma once

#include "app/reports/printable_report.h"
#include "app/reports/report_layout.h"
#include "kestrin/records/master_report_setting.h"

#include <QDate>
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// Main thread only. The production, master database and page settings are owned by the caller and
// outlive the report, which is made for one print and then let go; it writes nothing.
class BaseReport : public PrintableReport {
public:
    // Margins are kept to at least this much printable width and height (an inch), so that no
    // stored setting leaves a page without room for its rows.
    static constexpr float kMinimumPrintableLength = 72.0f;

    // The day printed in the header; the current date unless a test fixed it.
    using Clock = std::function<QDate()>;
    static void setClock(Clock clock);
    static QDate today();

    ~BaseReport() override;
    BaseReport(const BaseReport&) = delete;
    BaseReport& operator=(const BaseReport&) = delete;

    QSizeF paperSize() const override { return m_paperSize; }
    qint64 pageCount() const override { return m_pageCount; }
    void paintPage(QPainter& painter, qint64 page) const override;

    kestrin::Production* production() const { return m_production; }
    kestrin::MasterData* masterData() const { return m_masterData; }
    const kestrin::MasterReportSettingPtr& masterReportSetting() const { return m_setting; }
    const QString& reportTitle() const { return m_reportTitle; }
    bool includeRevision() const { return m_includeRevision; }
    qint64 columnHeaderRows() const { return m_columnHeaderRows; }
    const std::optional<QString>& subHeading() const { return m_subHeading; }
    // The bundled general font, regular and bold, at 8 points.
    const QFont& font() const { return m_font; }
    const QFont& boldFont() const { return m_boldFont; }

    float leftMargin() const { return m_margins.left; }
    float rightMargin() const { return m_margins.right; }
    float topMargin() const { return m_margins.top; }
    float bottomMargin() const { return m_margins.bottom; }
    float printableWidth() const;
    qreal paperWidth() const { return m_paperSize.width(); }
    qreal paperHeight() const { return m_paperSize.height(); }
    // Page `pageNumber` from 1: (0, paper height x (n - 1), paper width, paper height).
    QRectF rectForPage(qint64 pageNumber) const;
    // The header's height in whole points.
    qint64 totalHeaderHeight() const;
    // The common body height of a page: paper height less both margins, the header, the footer
    // line (15) and a gap of 5.
    float bodyHeight() const;

    const ReportLayout& layout() const { return m_layout; }

    // Lays the whole report out (again): the body, which answers how many pages it began (a
    // report always has at least one), then the header and footer of every page. Subclasses call
    // it once they have gathered their rows.
    void layOutReport();

protected:
    BaseReport(const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
               qint64 columnHeaderRows);
    BaseReport(kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
               const QString& reportTitle, qint64 columnHeaderRows, bool includeRevision);
    BaseReport(kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
               const QString& reportTitle, qint64 columnHeaderRows, const QString& subHeading);
    BaseReport(kestrin::MasterData& masterData, const kestrin::MasterReportSettingPtr& settings,
               const QString& reportTitle, qint64 columnHeaderRows);

    // Lays the report out on this paper and margins in place of its page settings' (a report
    // printed as a piece of another, on the paper that one gives); before layOutReport.
    void usePaper(const QPageLayout& paper);

    virtual qint64 layOutBody(ReportLayout& layout) = 0;
    // The standard header and footer of page `page` (from 0); overrides call these first.
    virtual void addHeaderForPage(ReportLayout& layout, qint64 page);
    virtual void addFooterForPage(ReportLayout& layout, qint64 page);

private:
    struct Margins {
        float top = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
    };
    void readPageSettings();
    QString revisionLine() const;

    kestrin::Production* m_production = nullptr;
    kestrin::MasterData* m_masterData = nullptr;
    kestrin::MasterReportSettingPtr m_setting;
    QString m_reportTitle;
    bool m_includeRevision = false;
    qint64 m_columnHeaderRows = 0;
    std::optional<QString> m_subHeading;
    QFont m_font;
    QFont m_boldFont;
    QSizeF m_paperSize;
    Margins m_margins;
    qint64 m_pageCount = 0;
    ReportLayout m_layout;
};

}  // namespace tarvo
