// What the parts of the call sheet's layout share: the running state of one layout pass and the
// small helpers of its drawing. Included only by the call sheet's own sources.

#pragma once

#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_layout.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/records/note.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace call_sheet_layout {

// The font of a note's box: the note's own font (the bundled general font without one) at the
// note's size, or 6 without one, times the scale.
inline QFont noteFont(const kestrin::Note* note, qreal scale) {
    const qint64 size = note ? std::max<qint64>(0, note->fontSize()) : 0;
    QFont font = kestrin::BundledFonts::generalFont((size > 0 ? qreal(size) : 6.0) * scale);
    if (note && !note->fontName().isEmpty()) {
        font.setFamily(note->fontName());
    }
    return font;
}

inline qreal trunc(qreal value) {
    return std::trunc(value);
}

inline QColor rgba(qint64 red, qint64 green, qint64 blue, qint64 alpha) {
    return QColor(int(red), int(green), int(blue), int(alpha));
}

}  // namespace call_sheet_layout

// The running state of one layout pass.
struct ReportCallSheet::Pass {
    ReportLayout* layout = nullptr;
    qint64 page = 0;
    qreal y = 0.0;
    qreal space = 0.0;
    qreal fullPage = 0.0;  // F: the room a page offers
    qreal width = 0.0;     // W: the content width
    qreal centre = 0.0;    // C: from the left edge to the centre box
    qreal x = 0.0;         // the left edge
};

}  // namespace tarvo
