// The page walk both printed production reports share: the cursor (the y of the next row, the
// room left in the page's body, the page reached), the page break below the next page's header,
// lines and texts in the report's fixed font, and the blocks both reports print (the figures
// table, the scene lists, the notes boxes and the scenes table). Everything is placed in the
// report's layout in one pass; the pages the pass reaches are the report's pages.

#pragma once

#include "app/reports/base_report.h"
#include "app/reports/report_layout.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/notes/production_report_totals.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>

namespace tarvo {

// What both reports read of the shoot days they count, in the days' order: the script (scene)
// and production notes' texts, each day's in its order (its plain-text notes, then the notes of
// the call sheet's Script Notes and Production Notes tabs), and the strips placed on the days (a
// placement whose strip is gone left out) with the scene each strip's first link names; and the
// titles marked for the call sheet's header and footer, in title order.
struct ProductionReportDaysContent {
    ProductionReportDaysContent(kestrin::Production& production,
                                const kestrin::RecordList<kestrin::StripBoardDay>& days);

    QStringList scriptNotes;
    QStringList productionNotes;
    kestrin::RecordList<kestrin::Strip> strips;
    QHash<QString, kestrin::ScenePtr> stripScenes;  // by StripUUID
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> headerTitles;
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> footerTitles;
};

// One layout pass of one report; main thread.
class ProductionReportPage {
public:
    // The colour text of the version ("" when it is gone), and that colour over a whole page
    // (white for an empty text).
    static QString versionColor(kestrin::Production& production,
                                const QString& productionReportVersionUUID);
    static void paintVersionColor(QPainter& painter, const QSizeF& paper, const QString& color);
    // The footer's crew line of page `page`: "title: names" for each title whose names (from
    // `namesOf` with the title's key) are not empty, ten spaces apart, centred above the foot.
    static void addFooterCrewLine(
        const BaseReport& report, ReportLayout& layout, qint64 page,
        const kestrin::RecordList<kestrin::DepartmentParticipantTitle>& titles,
        const std::function<QString(const QString& titleUUID)>& namesOf);

    // The two reports frame the blocks they share a little differently: the all-units report's
    // figures stand 1 below every row's top and its label lines start 2 above the table; its scene
    // lists are underlined 15 below their tops; a note it moves to a new page starts 5 lower; and
    // its "Total Pages:" cells are 12 high with side lines from their top, 14 high.
    enum class Kind { UnitDay, AllUnits };

    ProductionReportPage(const BaseReport& report, ReportLayout& layout, Kind kind);

    // The cursor.
    qreal startPos = 0.0;
    qreal spaceLeft = 0.0;
    qint64 currentPage = 0;

    // The pages the pass reached.
    qint64 pageCount() const { return currentPage + 1; }

    // The next page, its body starting below its header; with `closingLine`, a full-width line at
    // the cursor first.
    void pageBreak(bool closingLine);

    qreal left() const { return m_left; }
    qreal width() const { return m_width; }
    qreal paperHeight() const { return m_paperHeight; }
    qreal bodyHeight() const { return m_body; }
    qreal headerHeight() const { return m_headerHeight; }
    qreal pageTop() const;  // the top margin of the current page
    ReportLayout& layout() { return m_layout; }

    // The report's font; each size and weight is made once a pass.
    const QFont& font(qreal size, bool bold = false);
    // The font at the size the text fits on one line in the width, from `startSize` down,
    // measured in the bold face when `measureBold`; regular unless `drawBold`. A text fitted the
    // same way earlier in the pass is not measured again.
    const QFont& fitted(const QString& text, qreal startSize, qreal width, bool measureBold = false,
                        bool drawBold = false);

    // kestrin::compressedTimeFromDate of the stored time, each time text formatted once a pass.
    QString compressedTime(const QString& time);

    void line(qreal x1, qreal x2, qreal y);
    void fullWidthLine(qreal y);
    void verticalLine(qreal x, qreal y, qreal height);
    void text(const QRectF& box, const QString& text, const QFont& font,
              Qt::Alignment alignment = Qt::AlignLeft);
    // Localized label.
    void label(const QRectF& box, const char* key, qreal size, bool bold = true,
               Qt::Alignment alignment = Qt::AlignLeft);
    // Localized label, bold, at the size its bold face fits on one line in the box's width, from
    // `size` down.
    void fittedLabel(const QRectF& box, const char* key, qreal size);
    qreal textHeight(const QString& text, qreal width, const QFont& font);

    // The figures table against the production's scripted scenes and eighths: the script rows
    // ("Scripted", "Added/Cut", "Current") when asked for, then "Today", "Previous", "Total to
    // Date" and "To Be Shot" (counted from the script and the added and cut figures either way).
    void addFiguresTable(const kestrin::Production& production,
                         const kestrin::ProductionReportTotals& totals, bool scriptRows);
    // The five scene lists, each row as tall as its text (15 at least); they never break.
    void addSceneLists(const kestrin::ProductionReportSceneLists& lists);
    // A notes box: its heading, then each note, a note taller than the room left going to the
    // next page.
    void addNotesBox(const char* heading, const QStringList& notes);
    // The scenes table with its total of pages; a strip's heading is its scene's, else its
    // description.
    void addStripTable(kestrin::Production& production, const ProductionReportDaysContent& days);

private:
    ReportLayout& m_layout;
    Kind m_kind;
    kestrin::FontSizeFitMemo m_fits;
    QHash<QString, QString> m_compressedTimes;
    std::map<std::pair<qreal, bool>, QFont> m_fonts;
    qreal m_left;
    qreal m_width;
    qreal m_paperWidth;
    qreal m_rightMargin;
    qreal m_paperHeight;
    qreal m_topMargin;
    qreal m_headerHeight;
    qreal m_body;
};

}  // namespace tarvo
