// Text on report pages: laid out in points on a 72-dpi reference device with the wrapping rules
// of the data framework's text measuring (kestrin::heightInWidth), so that a height measured while
// laying out is the height drawn, whatever the printer's resolution.

#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace tarvo {

struct ReportItem;

// One line of a laid-out text: its top in a layout whose lines follow one another from 0, its
// height (with the font's leading) and its glyphs, placed along the line for the alignment.
struct ReportTextLine {
    qreal top = 0.0;
    qreal height = 0.0;
    QList<QGlyphRun> glyphRuns;
    // The glyphs' lengths are this many times the points: a font of a size between whole points
    // is laid out larger (kestrin/core/point_device.h).
    qreal scale = 1.0;
};

// A text's lines laid out in a width, shared by every item that draws that text the same way.
using ReportTextLines = std::vector<ReportTextLine>;

class ReportText {
public:
    // The text's lines wrapped in the width as lineCount wraps them, aligned in the width.
    static std::shared_ptr<const ReportTextLines> layOut(const QString& text, qreal width,
                                                         const QFont& font,
                                                         Qt::Alignment alignment);

    // The number of lines the text takes wrapped in the width (at words, a word wider than the
    // line between characters; every line feed starts a line). 0 for "".
    static int lineCount(const QString& text, qreal width, const QFont& font);

    // Draws a text item: its laid-out lines (laid out here when it has none) from the top of its
    // box, aligned in the box's width, each line a step of the item's line height (or its own
    // height); a line that would end below the box is left out, except the first. A turned item is
    // drawn turned about its box's centre.
    static void draw(QPainter& painter, const ReportItem& item);

    // The height an upright text item draws from its box's top: down to the foot of its last line
    // drawn, as draw leaves lines out; 0 for a text without lines.
    static qreal drawnHeight(const ReportItem& item);

    // The bold report font size at which the watermark text fits a page of the size on one line
    // (its width within the page width, its height within the height less an inch): the first from
    // 299 down; 1 when none does.
    static int watermarkFontSize(const QString& text, qreal paperWidth, qreal paperHeight);
    // Draws a watermark item: the text turned along the diagonal of its page rectangle (atan of
    // height over width), centred on the page.
    static void drawWatermark(QPainter& painter, const ReportItem& item);
};

}  // namespace tarvo
