// Draws the rows of the actor and extras casting lists by their kind: strip, location and
// shoot-day rows as boxes in their colours with the caution mark and tick, availability windows
// (red when unavailable), extra types with their numbers, buttons and every strip of the day
// listed below them, and actors with their photo and phone. Clicks on the drawn buttons come
// through RowButtonClicks with the names below; a strip line of an extra type is "strip:<n>".

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

struct CastingRow;

// Main thread only. Reads CastingRowsModel::RowRole.
class CastingRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kOpenButton[] = "open";
    static constexpr char kRemoveButton[] = "remove";
    static constexpr char kAddActorsButton[] = "addActors";
    static constexpr char kClearLinksButton[] = "clearLinks";
    static constexpr char kDeleteAllActorsButton[] = "deleteAllActors";
    static constexpr char kStripPrefix[] = "strip:";

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    // The height of a row of the kind (an extra type's grows with its strips).
    static int rowHeight(const CastingRow& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
