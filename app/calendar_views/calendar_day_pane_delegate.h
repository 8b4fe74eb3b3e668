// Paints the rows of a day pane: the standard row (text, fill and text colour from the model),
// and around a placed strip's row its border colour at a width of one pixel. A row in its plain
// state (not selected, not current, not hovered) is drawn here with one layout of its text
// instead of the style's several, looking exactly as the style draws it: the text wrapped to
// the row's width, vertically centred, its last visible line elided.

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

private:
    // Draws a plain row as the style would; false (nothing drawn) for any other row.
    bool paintPlainRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const;
};

}  // namespace tarvo
