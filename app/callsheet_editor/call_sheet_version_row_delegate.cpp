/*
 * Fills a row with the colour its model gives under Qt::BackgroundRole, then frames it if
 * selected, at the fixed height handed to the constructor.
 */
#include "app/callsheet_editor/call_sheet_version_row_delegate.h"

#include <QPainter>

namespace tarvo {

CallSheetVersionRowDelegate::CallSheetVersionRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

void CallSheetVersionRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    if (option.state.testFlag(QStyle::State_Selected)) {
        // A frame in the highlight colour, so the version's colour still shows.
        painter->save();
        painter->setPen(QPen(option.palette.highlight().color(), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2-pixel pen covers one pixel on either side of its line, so the inset of 1 keeps the
        // frame inside the row and off its neighbours.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

QSize CallSheetVersionRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    return QSize(option.rect.width(), m_rowHeight);
}

}  // namespace tarvo
