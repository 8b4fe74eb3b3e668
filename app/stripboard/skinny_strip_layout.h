// The stripboard's own face of a scene strip and of a non-scene strip, where no strip style draws
// them: which texts the row shows, where each sits on the strip's body, and the row's height,
// 36 points plus what the longest wrapping text needs beyond its lines. Texts are measured and
// drawn in one font, so the height holds on any screen. Nothing here reads the file.

#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace tarvo {

// The texts of a strip row. A scene strip fills the first group; a non-scene strip its title,
// `description` (its description and notes), `location` (with the address), `markers` and times.
struct SkinnyStripTexts {
    bool scene = true;
    QString title;
    QString heading;      // the short scene heading, " *" after it for two or more scenes
    QString description;  // wraps
    QString dayNight;
    QString scriptDay;
    QString pages;
    QString characters;     // wraps over two lines
    QString location;       // wraps
    QString address;        // one line
    QString markers;        // wraps
    QString scheduledTime;  // "<start> to", or "No Time Set"
    QString endTime;
};

// One text placed on the strip's body (points from its top left).
struct SkinnyStripField {
    QRectF frame;
    QString text;
    bool bold = false;
    bool wraps = false;
};

class SkinnyStripLayout {
public:
    static constexpr int kBaseHeight = 36;
    // The width the fields take, from the body's left edge.
    static constexpr int kFieldsWidth = 960;

    static QFont font(bool bold);
    // The row height: 36 plus the largest extra of the wrapping texts, never less.
    static int height(const SkinnyStripTexts& texts);
    // Where each text goes; empty texts are left out. `grow` false keeps every text to the lines
    // of its place in a 36-point row.
    static std::vector<SkinnyStripField> fields(const SkinnyStripTexts& texts, bool grow = true);
    // Paints the fields on a body whose top left is `origin`, in a row `rowHeight` high: a row
    // lower than height() keeps its texts in their places, each wrapping one to wholeLines().
    // Nothing is drawn right of `right` (points from the body's left edge), where a narrow row
    // has its buttons: a one-line text is elided there, a wrapping one cut.
    static void paint(QPainter& painter, const QPointF& origin, const SkinnyStripTexts& texts,
                      const QColor& color, int rowHeight, double right = kFieldsWidth);
    // A wrapping text as a frame shows it: the lines that fit whole, the last one elided when
    // text is left over, joined by line separators; empty when not one line fits.
    static QString wholeLines(const QString& text, const QFont& font, const QSizeF& frame);
};

}  // namespace tarvo
