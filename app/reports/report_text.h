// Text on report pages: laid out in points on a 72-dpi reference device with the wrapping rules
// of the data framework's text measuring (kestrin::heightInWidth), so that a height measured while
// laying out is the height drawn, whatever the printer's resolution.

#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace tarvo {

struct ReportItem;

class ReportText {
public:
    // The number of lines the text takes wrapped in the width (at words, a word wider than the
    // line between characters; every line feed starts a line). 0 for "".
    static int lineCount(const QString& text, qreal width, const QFont& font);

    // Draws a text item: its lines from the top of its box, aligned in the box's width, each line
    // a step of the item's line height (or its own height); a line that would end below the box
    // is left out, except the first. A turned item is drawn turned about its box's centre.
    static void draw(QPainter& painter, const ReportItem& item);

    // The bold report font size at which the watermark text fits a page of the size on one line
    // (its width within the page width, its height within the height less an inch): the first from
    // 299 down; 1 when none does.
    static int watermarkFontSize(const QString& text, qreal paperWidth, qreal paperHeight);
    // Draws a watermark item: the text turned along the diagonal of its page rectangle (atan of
    // height over width), centred on the page.
    static void drawWatermark(QPainter& painter, const ReportItem& item);
};

}  // namespace tarvo
