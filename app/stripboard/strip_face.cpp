/*
 * Turns a strip style into positioned text boxes and paints them. build fixes the geometry and
 * captions but leaves every value empty; the values have to be filled in through fields or
 * fieldOfType before paint shows more than captions. Coordinates nest: label and value frames are
 * relative to their field, and field frames to the face. Captions are measured and painted with
 * the same labelFont, so a change of that font moves the values along with it.
 */
#include "app/stripboard/strip_face.h"

#include "app/stripboard/strip_field_types.h"
#include "kestrin/core/text_measuring.h"

#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace tarvo {

namespace {

// A caption is as wide as its text needs, plus the insets of a text field.
constexpr double kCaptionInsets = 4.0;

}  // namespace

QFont StripFace::labelFont() {
    return kestrin::systemFont(12, true);
}

QFont StripFace::valueFontForType(qint64 fieldType) {
    return kestrin::systemFont(12, fieldType == 1);
}

StripFace StripFace::build(const kestrin::RecordList<kestrin::StripStyleField>& styleFields) {
    StripFace face;
    double height = kMinimumHeight;
    double width = 0.0;
    for (const auto& styleField : styleFields) {
        StripFaceField field;
        field.fieldType = styleField->fieldType();
        field.frame = QRectF(styleField->positionLeft(), styleField->positionTop(),
                             styleField->width(), kFieldHeight);
        field.valueFont = valueFontForType(field.fieldType);
        if (StripFieldTypes::hasLabel(field.fieldType)) {
            field.label = StripFieldTypes::label(field.fieldType);
            // The width is rounded up so that the caption is not cut short. A text 40.3 wide gives
            // 41 + 4 = 45; in a field 200 wide the value then starts at 47 and is 153 wide.
            const double captionWidth =
                std::ceil(kestrin::oneLineSize(field.label, labelFont()).width()) + kCaptionInsets;
            field.labelFrame = QRectF(0, 0, captionWidth, kFieldHeight);
            field.valueFrame =
                QRectF(captionWidth + 2, 0, field.frame.width() - captionWidth - 2, kFieldHeight);
        } else {
            field.valueFrame = QRectF(0, 0, field.frame.width(), kFieldHeight);
        }
        // The face grows to the furthest field whatever the order. A field at left 100 and top 40
        // with width 200 asks for a width of 304 and a height of 61; with no fields the face is 0
        // wide and 36 high.
        height = std::max(height, static_cast<double>(styleField->positionTop() + 21));
        width = std::max(width,
                         static_cast<double>(styleField->positionLeft() + styleField->width() + 4));
        face.fields.push_back(field);
    }
    face.frame = QRectF(1, 1, width, height);
    return face;
}

// The pointer leads into the fields vector, so it is good only until fields are added or removed.
StripFaceField* StripFace::fieldOfType(qint64 fieldType) {
    for (StripFaceField& field : fields) {
        if (field.fieldType == fieldType) {
            return &field;
        }
    }
    return nullptr;
}

// The origin is where the fields' own coordinates start; the (1, 1) of the face's frame is not
// added here, so a caller that wants that inset includes it.
void StripFace::paint(QPainter& painter, const QPointF& origin, const QColor& textColor) const {
    painter.save();
    for (const StripFaceField& field : fields) {
        // A field whose height was brought down to 0 is left out, caption included.
        if (field.frame.height() <= 0) {
            continue;
        }
        const QPointF at = origin + field.frame.topLeft();
        if (!field.label.isEmpty()) {
            painter.setFont(labelFont());
            painter.setPen(field.labelColor.isValid() ? field.labelColor : textColor);
            painter.drawText(field.labelFrame.translated(at), Qt::AlignLeft | Qt::AlignTop,
                             field.label);
        }
        painter.setFont(field.valueFont);
        painter.setPen(textColor);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(field.singleLine ? QTextOption::NoWrap
                                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The inner save and restore keep this clip to one value. Without them the clips would
        // intersect from field to field and later fields would vanish.
        painter.save();
        // Within any clip the caller set, such as a row's room left of its buttons.
        painter.setClipRect(field.valueFrame.translated(at), Qt::IntersectClip);
        painter.drawText(field.valueFrame.translated(at), field.value, option);
        painter.restore();
    }
    painter.restore();
}

}  // namespace tarvo
