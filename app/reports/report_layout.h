// The laid-out content of a printed report: every text, line and rectangle it draws, in report
// coordinates (points, y growing downwards, page n from 0 spanning paper height x n to x (n + 1)),
// indexed by the pages each one touches. A report fills it in one layout pass; printing paints a
// page's items, and tests read the texts and boxes without a PDF.

#pragma once

#include "app/reports/report_text.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace tarvo {

// One thing drawn.
struct ReportItem {
    enum class Kind {
        Text,       // text wrapped at words in `rect`, drawn from its top
        Line,       // `line` stroked with `lineWidth`
        StrokeBox,  // `rect` outlined with `lineWidth`
        FillBox,    // `rect` filled with `color`, its corners rounded by `cornerRadius`
        Watermark,  // `text` across the page `rect`, centred on it along its diagonal
        Image,      // `image` stretched into `rect`
    };

    ReportItem() = default;
    ReportItem(const ReportItem&) = default;
    ReportItem& operator=(const ReportItem&) = default;
    // QFont has no move of its own: declared so, a layout that grows moves its items rather than
    // copying them.
    ReportItem(ReportItem&&) noexcept = default;
    ReportItem& operator=(ReportItem&&) noexcept = default;
    ~ReportItem() = default;

    Kind kind = Kind::Text;
    QRectF rect;
    QLineF line;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Text: the distance from one line to the next; 0 for the font's own line height.
    qreal lineHeight = 0.0;
    qreal lineWidth = 1.0;
    // FillBox: the radius of its corners; 0 for square ones.
    qreal cornerRadius = 0.0;
    QColor color = Qt::black;
    // Text: degrees the box turns about its centre, clockwise on the page; 0 for upright text.
    qreal angle = 0.0;
    // Text: its lines laid out in the box's width when it was added; null for an item made
    // elsewhere, which is laid out when drawn.
    std::shared_ptr<const ReportTextLines> lines;
    QImage image;

    // The area the item may paint on: its box (turned with the text), or the line's bounds widened
    // by half its width.
    QRectF bounds() const;
};

class ReportLayout {
public:
    explicit ReportLayout(qreal pageHeight = 0.0) : m_pageHeight(pageHeight) {}
    ReportLayout(const ReportLayout&) = default;
    ReportLayout& operator=(const ReportLayout&) = default;
    ReportLayout(ReportLayout&&) noexcept = default;
    ReportLayout& operator=(ReportLayout&&) noexcept = default;
    ~ReportLayout();

    // Empties the layout (and the texts it laid out) for pages of the given height.
    void clear(qreal pageHeight);
    qreal pageHeight() const { return m_pageHeight; }

    // Each text item is laid out once as it is added; items with the same text, font, width and
    // alignment share one layout. What an add is given is never one of this layout's own items'
    // values: adding may move them.
    void addText(const QRectF& box, const QString& text, const QFont& font,
                 Qt::Alignment alignment = Qt::AlignLeft, const QColor& color = Qt::black,
                 qreal lineHeight = 0.0);
    // The height of the text wrapped in the width (kestrin::heightInWidth's measure), from the
    // lines a text item of that text, width, font and alignment added later draws.
    qreal textHeight(const QString& text, qreal width, const QFont& font,
                     Qt::Alignment alignment = Qt::AlignLeft);
    // The number of lines the text takes wrapped in the width, from the same lines as textHeight.
    qsizetype lineCount(const QString& text, qreal width, const QFont& font,
                        Qt::Alignment alignment = Qt::AlignLeft);
    // One line of text centred on `centre` and turned by `angle` degrees clockwise, its box as
    // large as the text measured in the font.
    void addTurnedText(const QPointF& centre, const QString& text, const QFont& font, qreal angle,
                       const QColor& color = Qt::black);
    void addLine(const QPointF& from, const QPointF& to, qreal width,
                 const QColor& color = Qt::black);
    void addStrokeBox(const QRectF& box, qreal width, const QColor& color = Qt::black);
    void addFillBox(const QRectF& box, const QColor& color, qreal cornerRadius = 0.0);
    void addImage(const QRectF& box, const QImage& image);
    void addWatermark(const QRectF& page, const QString& text, const QFont& font,
                      const QColor& color);

    // Adds a copy of each item from `from` up to `to` (not included) that `keep` takes, moved by
    // `by`, in their order; a text keeps the lines it was laid out in.
    void addMovedCopies(std::size_t from, std::size_t to, const QPointF& by,
                        const std::function<bool(const ReportItem&)>& keep);
    // Makes room for this many items in all, so that adding up to them moves none.
    void reserve(std::size_t items) { m_items.reserve(items); }

    const std::vector<ReportItem>& items() const { return m_items; }
    // The items that touch page `page` (from 0), in the order they were added.
    std::vector<const ReportItem*> itemsOnPage(qint64 page) const;
    // The texts of the page's text items in order; empty texts left out.
    QStringList textsOnPage(qint64 page) const;
    // The first text item whose text is `text`; null for none.
    const ReportItem* findText(const QString& text) const;
    // Text items whose text is `text`.
    std::vector<const ReportItem*> findTexts(const QString& text) const;

    // Paints the page's items on a painter whose coordinates are points of that page (its top at
    // 0): the report is moved up by the page height times the page.
    void paintPage(QPainter& painter, qint64 page) const;

private:
    struct LaidOutText {
        QFont font;
        qreal width;
        Qt::Alignment alignment;
        std::shared_ptr<const ReportTextLines> lines;
    };

    // Items are made in place at the end (a ReportItem's move copies its font), then laid out and
    // indexed by page.
    ReportItem& newItem(ReportItem::Kind kind);
    void placeNewItem();
    std::shared_ptr<const ReportTextLines> linesFor(const QString& text, qreal width,
                                                    const QFont& font, Qt::Alignment alignment);

    qreal m_pageHeight = 0.0;
    std::vector<ReportItem> m_items;
    std::vector<std::vector<std::size_t>> m_pages;
    QHash<QString, std::vector<LaidOutText>> m_laidOut;
};

}  // namespace tarvo
