// The two rows of the departmental items pane: a department's title row ("DepartmentTitleCell")
// with its add button, and an item row ("DepartmentalItemCell") with the equipment's title, the
// line item, quantity, report or pick-up place, call time and an edit button. It only paints;
// the pane answers the buttons.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the roles of DepartmentalItemsModel.
class DepartmentalItemRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kAddButton[] = "addDepartmentalItem";
    static constexpr char kEditButton[] = "editDepartmentalItem";
    static constexpr int kDepartmentHeight = 30;
    static constexpr int kItemHeight = 24;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The add or edit button under the point, for users who may manage the call sheet.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // An item row's height: 24 without a line item, else the line item's wrapped height at the
    // note width plus 28.
    static int itemHeight(const QString& lineItem, int rowWidth, const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
