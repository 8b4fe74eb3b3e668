// One stripboard's row in a list: title, unit, phase, calendar with its first and last day and
// day count, notes under them, a mark when the board has unscheduled strips, and the open button.
// Any list model that answers the roles below can show boards through it; group rows (a role
// giving a section status or a unit title) are drawn by StripBoardSectionCellView.

#pragma once

#include "app/common/strip_board_cell_texts.h"

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only; paints only.
class StripBoardCellView : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        kSectionStatusRole = Qt::UserRole + 40,  // 1 to 3 on a section row, else 0
        kUnitTitleRole,                          // a unit row's title, else null
        kUnitRole,
        kPhaseRole,
        kCalendarRole,
        kFromRole,
        kToRole,
        kDaysRole,
        kNotesRole,
        kUnscheduledStripsRole,
        kStripBoardUUIDRole,
    };
    static constexpr int kBaseHeight = 53;
    // The notes wrap in the row's width less this.
    static constexpr int kNotesInset = 31;

    explicit StripBoardCellView(QObject* parent = nullptr);

    // 53, or 53 plus the height of the notes wrapped in `width` less 31.
    static int rowHeight(const QString& notes, int width, const QFont& font);
    static QRect openButtonRect(const QRect& rowRect);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tarvo
