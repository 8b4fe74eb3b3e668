// The row of a list of planned shots (of a scene or a strip): the shot's look and its
// description wrapped below it, and a button that opens the shot for editing. The row is as tall
// as the description needs.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role (the description) and SceneShotsModel::ShotLookRole.
class SceneShotDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kEditButton[] = "editShot";

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString buttonAt(const QRect& row, const QPoint& point);
    // The width the description is wrapped in for a row of the width.
    static float descriptionWidth(int rowWidth);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
