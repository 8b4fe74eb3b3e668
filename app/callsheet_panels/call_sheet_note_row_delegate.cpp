// The row of a call-sheet note: text, style, include box and edit button.

#include "app/callsheet_panels/call_sheet_note_row_delegate.h"

#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tarvo {

namespace {

// Draws a call-sheet note's row, measures its height and tells which control a click hit. The
// controls are painted, not widgets, so paint and buttonAt take their rectangles from the same
// helpers and test the same model roles; a change to one must be made in the other. textRect and
// sizeHint likewise share callSheetNoteLabelWidth, so the text wraps when drawn as it did when
// measured.
constexpr int kBoxSize = 16;
constexpr int kNoteMargin = 6;
constexpr int kNoteTitleWidth = 120;

// Used for drawing and for hit testing alike. A row at left 0, top 100 has its box at (6, 103), 16
// by 16.
QRect includeBoxRect(const QRect& row) {
    return {row.left() + kNoteMargin, row.top() + kNoteMargin / 2, kBoxSize, kBoxSize};
}

// A row has a box only if its model returns a check state at all; an unchecked state still counts
// as valid.
bool showsIncludeBox(const QModelIndex& index) {
    return index.data(Qt::CheckStateRole).isValid();
}

}  // namespace

// In a row 500 wide starting at 0, the text begins at 6, or at 27 after a box (right edge 21 plus
// 6); a title moves it 126 further. The width is set last and replaces what the moves left: 500 -
// 174 = 326, the width sizeHint measures with.
QRect CallSheetNoteRowDelegate::textRect(const QModelIndex& index, const QRect& row) {
    QRect rect = row.adjusted(kNoteMargin, 2, -kNoteMargin, -2);
    if (showsIncludeBox(index)) {
        rect.setLeft(includeBoxRect(row).right() + kNoteMargin);
    }
    if (!index.data(TitleRole).toString().isEmpty()) {
        rect.setLeft(rect.left() + kNoteTitleWidth + kNoteMargin);
    }
    rect.setWidth(static_cast<int>(callSheetNoteLabelWidth(row.width())));
    return rect;
}

// Lets a model answer its roles from a style. A colour that is not set becomes an invalid
// QVariant, which paint takes as no fill, no outline or the palette's text colour.
QVariant CallSheetNoteRowDelegate::styleData(const CallSheetNoteRowStyle& style, int role) {
    switch (role) {
        case Qt::DisplayRole:
            return style.text;
        case Qt::FontRole:
            return style.font;
        case Qt::BackgroundRole:
            return style.fill ? QVariant(*style.fill) : QVariant();
        case Qt::ForegroundRole:
            return style.textColor ? QVariant(*style.textColor) : QVariant();
        case OutlineRole:
            return style.outline ? QVariant(*style.outline) : QVariant();
        default:
            return {};
    }
}

// Position 0 is Edit and position 1 is Delete, as in paint. A control the row does not show cannot
// be hit, a disabled box is ignored, and an empty string means no control was hit.
QString CallSheetNoteRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                           const QPoint& point) {
    if (index.data(EditableRole).toBool() && rowButtonRect(row, 0).contains(point)) {
        return QString::fromLatin1(kEditButton);
    }
    if (index.data(DeletableRole).toBool() && rowButtonRect(row, 1).contains(point)) {
        return QString::fromLatin1(kDeleteButton);
    }
    if (showsIncludeBox(index) && index.data(IncludeEnabledRole).toBool() &&
        includeBoxRect(row).contains(point)) {
        return QString::fromLatin1(kIncludeBox);
    }
    return {};
}

void CallSheetNoteRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    painter->save();
    const QRect row = option.rect;
    const QVariant fill = index.data(Qt::BackgroundRole);
    if (fill.canConvert<QColor>() && fill.value<QColor>().isValid()) {
        painter->fillRect(row, fill.value<QColor>());
    }
    if (option.state & QStyle::State_Selected) {
        QColor highlight = option.palette.highlight().color();
        // Translucent, 90 of 255, so that the note's own fill still shows through the selection.
        highlight.setAlpha(90);
        painter->fillRect(row, highlight);
    }
    const QVariant outline = index.data(OutlineRole);
    if (outline.canConvert<QColor>() && outline.value<QColor>().isValid()) {
        painter->setPen(QPen(outline.value<QColor>(), 1.0));
        // A 1-wide pen draws the right and bottom edges one pixel beyond the rectangle's size.
        // Taking 1 off keeps the outline inside the row: for a width of 100 the right edge falls
        // on pixel 99.
        painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    if (showsIncludeBox(index)) {
        QStyleOptionButton box;
        box.rect = includeBoxRect(row);
        box.state =
            index.data(IncludeEnabledRole).toBool() ? QStyle::State_Enabled : QStyle::State_None;
        box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                           : QStyle::State_Off;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    }
    const QVariant textColor = index.data(Qt::ForegroundRole);
    painter->setPen(textColor.canConvert<QColor>() && textColor.value<QColor>().isValid()
                        ? textColor.value<QColor>()
                        : option.palette.text().color());
    const QRect text = textRect(index, row);
    const QString title = index.data(TitleRole).toString();
    if (!title.isEmpty()) {
        painter->setFont(option.font);
        // textRect has already left room for the title, so this steps back over it: with a box and
        // the row at 0 the text starts at 153, and the title at 153 - 120 - 6 = 27.
        painter->drawText(QRect(text.left() - kNoteTitleWidth - kNoteMargin, text.top(),
                                kNoteTitleWidth, text.height()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    }
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.canConvert<QFont>() ? font.value<QFont>() : option.font);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data(Qt::DisplayRole).toString());
    // The buttons keep the list's font whatever the note's.
    painter->setFont(option.font);
    if (index.data(EditableRole).toBool()) {
        paintRowButton(painter, option, rowButtonRect(row, 0), tr("Edit"));
    }
    if (index.data(DeletableRole).toBool()) {
        paintRowButton(painter, option, rowButtonRect(row, 1), tr("Delete"));
    }
    painter->restore();
}

QSize CallSheetNoteRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // A list asks before the row has a rectangle: the row is as wide as the list's viewport.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width =
        view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 400);
    const QVariant fontRole = index.data(Qt::FontRole);
    const QFont font = fontRole.canConvert<QFont>() ? fontRole.value<QFont>() : option.font;
    const QString text = index.data(Qt::DisplayRole).toString();
    // The key holds everything the height depends on, so a changed text, font or width finds a new
    // entry and none has to be invalidated.
    const QString key =
        QString::number(width) + QLatin1Char('\x1f') + font.key() + QLatin1Char('\x1f') + text;
    auto found = m_heights.constFind(key);
    if (found == m_heights.constEnd()) {
        // A text 30 high gives a row of 34, the extra 4 being the 2 above and 2 below that
        // textRect takes off; a text 10 high gives the minimum of 22.
        found = m_heights.insert(
            key, callSheetNoteRowHeight(text, callSheetNoteLabelWidth(width), font));
    }
    return {width, found.value()};
}

}  // namespace tarvo
