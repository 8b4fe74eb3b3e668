// The row of a stripboard's approvals: the approver, and once approved who approved, when and
// how; while not approved, an approve button for the users the row offers it to. The window
// receives the button's clicks (RowButtonClicks with buttonAt).

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads the display role (the approver's name) and the roles below, which
// StripBoardApprovalsModel answers.
class StripBoardApprovalCellView : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        ApprovedByRole = Qt::UserRole + 41,
        ApprovedDateRole,
        ApprovalMethodRole,
        ApproveShownRole,  // the approve button shows
        KeyRole,           // the approval's key
    };
    static constexpr char kApproveButton[] = "approve";
    static constexpr int kRowHeight = 24;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The approve button of a row that shows it.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    static QRect approveButtonRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tarvo
