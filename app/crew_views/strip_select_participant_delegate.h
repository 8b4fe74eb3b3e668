// The row of the strip editor's pick-list sheet: a check mark on a picked row, the first line in
// bold and the second line under it (StripSelectParticipantTexts give both).

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role (the first line) and the roles below.
class StripSelectParticipantDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        SecondLineRole = Qt::UserRole + 31,
        PickedRole,  // the check mark shows
    };
    static constexpr int kRowHeight = 38;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
