// The elements pane's row painting.

#include "app/callsheet_panels/call_sheet_element_row_delegate.h"

#include "app/callsheet_panels/call_sheet_element_rows.h"
#include "app/callsheet_panels/call_sheet_elements_model.h"
#include "app/notes_views/row_buttons.h"

#include <QPainter>

namespace tarvo {

namespace {

using ElementKind = CallSheetElementRow::Kind;

// Pixels, used as the department indent and as the gap around the texts.
constexpr int kElementMargin = 6;
constexpr int kElementTitleWidth = 260;

ElementKind elementRowKind(const QModelIndex& index) {
    return static_cast<ElementKind>(index.data(CallSheetElementsModel::KindRole).toInt());
}

}  // namespace

// paint() and buttonAt() both take the button's place from here, so the spot that reacts to a
// click is the spot where the button is drawn.
QRect CallSheetElementRowDelegate::openButtonRect(const QRect& row) {
    return rowButtonRect(row, 0, 60);
}

// Only strip rows have a button; elsewhere the answer is an empty string.
QString CallSheetElementRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                              const QPoint& point) {
    return elementRowKind(index) == ElementKind::Strip && openButtonRect(row).contains(point)
               ? QString::fromLatin1(kOpenButton)
               : QString();
}

void CallSheetElementRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    // The painter is shared with the cells drawn next, so pen and font changes are undone by the
    // restore() at the end.
    painter->save();
    const QRect row = option.rect;
    const ElementKind kind = elementRowKind(index);
    // A department row keeps its own colour even when selected, which is why the pen test below
    // makes an exception for it too.
    if (kind == ElementKind::Department) {
        painter->fillRect(row, QColor::fromRgbF(0.745f, 1.0f, 1.0f, 1.0f));
    } else if (option.state & QStyle::State_Selected) {
        paintRowSelection(painter, option);
    }
    if (!(option.state & QStyle::State_Selected) || kind == ElementKind::Department) {
        painter->setPen(option.palette.color(QPalette::Text));
    }
    QFont bold = option.font;
    // Department and element titles are bold; the normal font returns before the rest of the row
    // is drawn.
    bold.setBold(kind != ElementKind::Strip);
    painter->setFont(bold);
    const int indent = kind == ElementKind::Department ? kElementMargin
                       : kind == ElementKind::Element  ? 18
                                                       : 36;
    const QRect title(row.left() + indent, row.top(), kElementTitleWidth, kRowHeight);
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
    painter->setFont(option.font);
    // QRect::right() is left + width - 1. In an element row from 0 to 599 the title covers 18 to
    // 277, so the rest starts at 283 and is 599 - 277 - 12 = 310 wide.
    const QRect rest(title.right() + kElementMargin, row.top(),
                     row.right() - title.right() - 2 * kElementMargin, row.height());
    if (kind == ElementKind::Element) {
        // The row is one line high: a description of several lines shows its first.
        const QString description = index.data(CallSheetElementsModel::DescriptionRole).toString();
        painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          description.section(QLatin1Char('\n'), 0, 0));
    } else if (kind == ElementKind::Strip) {
        const QRect button = openButtonRect(row);
        // Notes and character share the space before the button equally. With the rest starting at
        // 301 and the button at 531, each gets (531 - 6 - 301) / 2 = 112 pixels.
        const int half = (button.left() - kElementMargin - rest.left()) / 2;
        painter->drawText(QRect(rest.left(), row.top(), half, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(CallSheetElementsModel::NotesRole).toString());
        painter->drawText(QRect(rest.left() + half, row.top(), half, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(CallSheetElementsModel::CharacterRole).toString());
        paintRowButton(painter, option, button, tr("Open"));
    }
    painter->restore();
}

// Keeps the width Qt works out but fixes the height, since paint() lays the title out in a box
// kRowHeight high.
QSize CallSheetElementRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    return size;
}

}  // namespace tarvo
