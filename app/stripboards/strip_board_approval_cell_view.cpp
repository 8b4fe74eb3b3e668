// Drawing a stripboard approval's row.

#include "app/stripboards/strip_board_approval_cell_view.h"

#include "app/notes_views/row_buttons.h"
#include "app/stripboards/tr.h"

#include <QCoreApplication>
#include <QPainter>

namespace tarvo {

namespace {

using stripboards::Tr;

constexpr int kApproveButtonWidth = 70;

}  // namespace

// Painting and hit testing both take the button's place from here, so they agree as long as both
// pass the full row rectangle.
QRect StripBoardApprovalCellView::approveButtonRect(const QRect& row) {
    return rowButtonRect(row, 0, kApproveButtonWidth);
}

// An empty string means no button was hit, which includes a click on the button's place in a row
// that does not show it.
QString StripBoardApprovalCellView::buttonAt(const QModelIndex& index, const QRect& row,
                                             const QPoint& point) {
    return index.data(ApproveShownRole).toBool() && approveButtonRect(row).contains(point)
               ? QString::fromLatin1(kApproveButton)
               : QString();
}

void StripBoardApprovalCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    painter->save();
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.highlightedText().color());
    }
    // Approver, approved by, date and method side by side, left of the approve button.
    const QRect row = option.rect.adjusted(6, 0, -(kApproveButtonWidth + 12), 0);
    // The last column takes what integer division leaves over, so the four always fill the row. A
    // 488 wide item leaves 488 - 6 - 82 = 400, split into 120, 120, 100 and 60; at 405 the split
    // is 121, 121, 101 and 62.
    const int columns[] = {row.width() * 3 / 10, row.width() * 3 / 10, row.width() * 1 / 4,
                           row.width() - row.width() * 3 / 10 * 2 - row.width() / 4};
    const QString texts[] = {index.data().toString(), index.data(ApprovedByRole).toString(),
                             index.data(ApprovedDateRole).toString(),
                             index.data(ApprovalMethodRole).toString()};
    int left = row.left();
    for (int column = 0; column < 4; ++column) {
        // The 4 pixels taken off keep a gap between neighbouring texts, while left still advances
        // by the full column.
        const QRect cell(left, row.top(), columns[column] - 4, row.height());
        painter->drawText(
            cell, Qt::AlignLeft | Qt::AlignVCenter,
            option.fontMetrics.elidedText(texts[column], Qt::ElideRight, cell.width()));
        left += columns[column];
    }
    // The button gets the full option.rect, not the narrowed row; its space stays reserved when it
    // is hidden, so columns line up across rows.
    if (index.data(ApproveShownRole).toBool()) {
        paintRowButton(painter, option, approveButtonRect(option.rect), Tr::tr("Approve"));
    }
    painter->restore();
}

QSize StripBoardApprovalCellView::sizeHint(const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

}  // namespace tarvo
