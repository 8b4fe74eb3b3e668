// Paints the rows of a day pane: the standard row (text, fill and text colour from the model),
// and around a placed strip's row its border colour at a width of one pixel.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only; paints only.
class CalendarDayPaneDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The model's role holding a placed strip's border colour (none for other rows).
    static constexpr int kBorderColorRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tarvo
