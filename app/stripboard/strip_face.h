// The face of a strip drawn in a strip style: one field per style field at its place and width,
// 17 points high, each with its caption (captioned types) and its value text. Built from the
// style's fields, then filled and re-flowed for one strip (custom_strip_utilities.h), measured for
// the row's height and painted by the row's delegate. Plain data: no widget per row.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/strip_style_field.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace tarvo {

struct StripFaceField {
    qint64 fieldType = 0;
    QRectF frame;       // in the face
    QString label;      // the caption, "" for a value-only type
    QRectF labelFrame;  // in the field
    QString value;
    QRectF valueFrame;  // in the field
    QFont valueFont;
    bool singleLine = true;
    QColor labelColor;  // invalid: the row's text colour
};

class StripFace {
public:
    // Each field is 17 points high; a face is at least 36 points high.
    static constexpr double kFieldHeight = 17.0;
    static constexpr double kMinimumHeight = 36.0;

    // Lays one field out per style field (in the order given): at its left and top, with its
    // width; the face is as wide as the rightmost field's end + 4 and as high as the lowest
    // field's top + 21 (at least 36), at (1, 1).
    static StripFace build(const kestrin::RecordList<kestrin::StripStyleField>& styleFields);
    // The caption font (bold) and the value font of a type (bold for the strip title).
    static QFont labelFont();
    static QFont valueFontForType(qint64 fieldType);

    QRectF frame;
    std::vector<StripFaceField> fields;

    // The first field of the type; null when none.
    StripFaceField* fieldOfType(qint64 fieldType);
    // Paints the fields with the text colour (a field's own caption colour wins).
    void paint(QPainter& painter, const QPointF& origin, const QColor& textColor) const;
};

}  // namespace tarvo
