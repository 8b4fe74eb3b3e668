// Paints the rows of a shoot day's cover sets as the stripboard paints its scene strip rows (the
// compact look in the strip's colours, with the button that opens the strip) and marks each
// selected row with a paper clip in its left margin instead of the selected colours.

#pragma once

#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboards/boneyard/cover_set_list.h"

#include <QHash>
#include <QStyledItemDelegate>

namespace tarvo {

class CoverSetRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CoverSetRowDelegate(CoverSetList& list, QObject* parent = nullptr);

    // The row's look; its texts are worked out once, until forget().
    ScheduleRowLook rowLook(int row) const;
    void forget() { m_looks.clear(); }
    // Where the open button of a row lies.
    static QRect openButtonRect(const QRect& row);
    // Where the paper clip of a selected row lies.
    static QRect paperClipRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CoverSetList& m_list;
    mutable QHash<QString, ScheduleRowLook> m_looks;
};

}  // namespace tarvo
