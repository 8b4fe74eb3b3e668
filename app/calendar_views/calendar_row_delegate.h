// Paints the rows of the Calendars window: a section header filled with its status colour
// ("Active" green, "Inactive" red), and a calendar row with its title, description, first and last
// day, day total and open button. Row heights follow the description's wrapped height.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only; paints only.
class CalendarRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kHeaderHeight = 30;
    static constexpr int kRowBaseHeight = 34;
    // Width taken from the row for the description's wrapping.
    static constexpr int kDescriptionInset = 29;

    // The open button of a calendar row drawn in `rowRect`.
    static QRect openButtonRect(const QRect& rowRect);
    // A calendar row's height for its description in a table `width` wide.
    static int calendarRowHeight(const QString& description, int width, const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
