// The two rows of the departmental items pane.

#include "app/callsheet_editor/panes/departmental_item_row_delegate.h"

#include "app/callsheet_editor/panes/departmental_items_model.h"
#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tarvo {

namespace {

// Paints and measures the department and item rows and tells which button lies under a point.
// paint() and sizeHint() both choose the row kind by IsDepartmentRole, and both take the line
// item's width from noteWidth(), so text is measured by the same rule as it is drawn. buttonAt()
// tests the same rectangle and the same MayManageRole that paint() uses, so a click counts only
// where a button is shown. A change to a column or to the button has to keep these pairs in step.
constexpr int kMargin = 6;
constexpr int kTitleWidth = 180;
constexpr int kQuantityWidth = 40;
constexpr int kPlaceWidth = 120;
constexpr int kTimeWidth = 80;
constexpr int kButtonSpace = 56;

// The width of the line item: the row less the columns beside it.
int noteWidth(int rowWidth) {
    // Six margins are the one at the left and one after each of the five columns. A row of 800
    // leaves 800 - 476 - 36 = 288; from 572 down the result stays at 60, and the columns then need
    // more room than the row has.
    return std::max(rowWidth - kTitleWidth - kQuantityWidth - kPlaceWidth - kTimeWidth -
                        kButtonSpace - 6 * kMargin,
                    60);
}

int rowWidthOf(const QStyleOptionViewItem& option) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // All rows span the viewport, so its width is preferred when measuring; the option's rectangle
    // serves only when no item view is given.
    return view ? view->viewport()->width() : option.rect.width();
}

}  // namespace

QString DepartmentalItemRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                              const QPoint& point) {
    if (!index.data(DepartmentalItemsModel::MayManageRole).toBool() ||
        !rowButtonRect(row, 0).contains(point)) {
        return {};
    }
    // Both row kinds have their button in slot 0, so the row kind alone decides which name is
    // given.
    return QString::fromLatin1(
        index.data(DepartmentalItemsModel::IsDepartmentRole).toBool() ? kAddButton : kEditButton);
}

int DepartmentalItemRowDelegate::itemHeight(const QString& lineItem, int rowWidth,
                                            const QFont& font) {
    if (lineItem.isEmpty()) {
        return kItemHeight;
    }
    const float height = wrappedTextHeight(lineItem, static_cast<float>(noteWidth(rowWidth)), font);
    // The fraction is cut off: a wrapped height of 33.6 gives 33 + 24 + 4 = 61. paint() starts the
    // text 4 below the row's top, which uses up the 4.
    return static_cast<int>(height) + kItemHeight + 4;
}

void DepartmentalItemRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    painter->save();
    const QRect row = option.rect;
    const bool mayManage = index.data(DepartmentalItemsModel::MayManageRole).toBool();
    // Department rows are finished before the selection is looked at, so they never get the
    // highlight. This branch needs its own restore() to match the save() above.
    if (index.data(DepartmentalItemsModel::IsDepartmentRole).toBool()) {
        painter->fillRect(row, option.palette.alternateBase());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(option.palette.text().color());
        painter->drawText(row.adjusted(kMargin, 0, -kButtonSpace, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        if (mayManage) {
            paintRowButton(painter, option, rowButtonRect(row, 0), tr("Add"));
        }
        painter->restore();
        return;
    }
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(row, option.palette.highlight());
    }
    painter->setFont(option.font);
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    // x moves along with each call, so the order of the calls is the order of the columns. In a
    // row of 800 starting at 0 they begin at 6, 192, 486, 532 and 658, and the last margin ends at
    // 744, leaving 56 for the button.
    int x = row.left() + kMargin;
    const auto column = [&](int width, const QString& text, int flags) {
        painter->drawText(QRect(x, row.top() + 4, width, row.height() - 4), flags, text);
        x += width + kMargin;
    };
    const int top = Qt::AlignLeft | Qt::AlignTop;
    column(kTitleWidth, index.data().toString(), top);
    // The only column that wraps, and so the only one itemHeight() has to measure.
    column(noteWidth(row.width()), index.data(DepartmentalItemsModel::NoteRole).toString(),
           top | Qt::TextWordWrap);
    column(kQuantityWidth, index.data(DepartmentalItemsModel::QuantityRole).toString(),
           Qt::AlignRight | Qt::AlignTop);
    column(kPlaceWidth, index.data(DepartmentalItemsModel::PlaceRole).toString(), top);
    column(kTimeWidth, index.data(DepartmentalItemsModel::TimeRole).toString(), top);
    if (mayManage) {
        paintRowButton(painter, option, rowButtonRect(row, 0), tr("Edit"));
    }
    painter->restore();
}

QSize DepartmentalItemRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    const int width = rowWidthOf(option);
    if (index.data(DepartmentalItemsModel::IsDepartmentRole).toBool()) {
        return {width, kDepartmentHeight};
    }
    return {width, itemHeight(index.data(DepartmentalItemsModel::NoteRole).toString(), width,
                              option.font)};
}

}  // namespace tarvo
