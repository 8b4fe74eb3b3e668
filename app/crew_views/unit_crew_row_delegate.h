// The rows of the units window: a unit with its title and notify button; a department on a grey
// band, 28 high, with its title, the number of its crew rows shown and its notify and add
// buttons; a member, 40 high, with full name and title, e-mail, phone, hire and termination
// dates and its notify and edit buttons. Buttons a row does not offer are not drawn.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads UnitCrewModel's roles.
class UnitCrewRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kNotifyButton[] = "notify";
    static constexpr char kAddButton[] = "add";
    static constexpr char kEditButton[] = "edit";
    static constexpr int kDepartmentHeight = 28;
    static constexpr int kMemberHeight = 40;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The button of the row under the point; "" for none.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
