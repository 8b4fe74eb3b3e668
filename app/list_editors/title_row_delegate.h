// The row of a pick list: the entry's title, under it the line about its other columns where the
// list has any, and an edit button. It only paints; the list answers the button.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only.
class TitleRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kEditButton[] = "editEntry";
    // The row's button says `caption` ("Edit" when none is given).
    explicit TitleRowDelegate(QObject* parent = nullptr, QString caption = QString())
        : QStyledItemDelegate(parent), m_caption(std::move(caption)) {}
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString m_caption;
};

}  // namespace tarvo
