// Paints one row of a stripboard's schedule from its look: a day row and an end-of-day row as a
// bar in the day colours, a banner as a bar in its colours, a strip as its skinny face or the face
// of its board's style, with a red border for a selected row. It decides nothing.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class ScheduleRowLooks;

class ScheduleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ScheduleRowDelegate(ScheduleRowLooks& looks, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where a day row's button sits in the row.
    static QRect dayButtonRect(const QRect& row);
    // Where a day row's edit button sits, left of its other button.
    static QRect dayEditButtonRect(const QRect& row);
    // Where a day row's call-sheet button sits, left of its edit button.
    static QRect dayCallSheetButtonRect(const QRect& row);
    // Where a strip row's caution button sits (shown only while the strip has conflicts).
    static QRect cautionButtonRect(const QRect& row);

private:
    ScheduleRowLooks& m_looks;
};

}  // namespace tarvo
