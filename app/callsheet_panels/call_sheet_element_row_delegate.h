// Paints the elements pane's rows: a department's title band, an element's title (with the
// elements it links to) and its description lines, and a strip row's title, booking notes and
// character with an "Open" button that RowButtonClicks reports as kOpenButton. It stores nothing.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

class CallSheetElementRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 24;
    static constexpr char kOpenButton[] = "openStrip";

    using QStyledItemDelegate::QStyledItemDelegate;

    // The open button of a strip row under the point, else "".
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    static QRect openButtonRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // 24 points a row; an element row a line more for each further line of its description.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
