// Rows of a stripboard's approvals.

#include "app/stripboards/strip_board_approvals_model.h"

#include "app/stripboards/strip_board_approval_cell_view.h"

namespace tarvo {

// Keeps two parallel lists, the approval records and the texts filled from them, and answers the
// delegate's roles by row. Both are replaced together in one model reset. The texts are a
// snapshot, so a later change to a record shows only after setApprovals() runs again.
StripBoardApprovalsModel::StripBoardApprovalsModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent), m_production(production) {}

void StripBoardApprovalsModel::setApprovals(
    const kestrin::RecordList<kestrin::StripBoardApproval>& approvals) {
    beginResetModel();
    m_approvals = approvals;
    m_rows.clear();
    for (const auto& approval : m_approvals) {
        // Exactly one text row per approval, in the same order, is what lets data() use one index
        // for both lists. Each entry is dereferenced, so the list must hold no null.
        m_rows.push_back(StripBoardApprovalRow::fill(m_production, *approval));
    }
    endResetModel();
}

// Gives null for a row outside the list, including the -1 of an invalid index.
kestrin::StripBoardApprovalPtr StripBoardApprovalsModel::approvalAt(int row) const {
    return row >= 0 && row < static_cast<int>(m_approvals.size())
               ? m_approvals[static_cast<size_t>(row)]
               : nullptr;
}

int StripBoardApprovalsModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant StripBoardApprovalsModel::data(const QModelIndex& index, int role) const {
    // This lookup is also the bounds check for m_rows below, since both lists have the same
    // length.
    const auto approval = approvalAt(index.row());
    if (!approval) {
        return QVariant();
    }
    const StripBoardApprovalRowText& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return row.approverName;
        case StripBoardApprovalCellView::ApprovedByRole:
            return row.approvedByName;
        case StripBoardApprovalCellView::ApprovedDateRole:
            return row.approvedDate;
        case StripBoardApprovalCellView::ApprovalMethodRole:
            return row.approvedMethod;
        case StripBoardApprovalCellView::ApproveShownRole:
            return row.approveShown;
        case StripBoardApprovalCellView::KeyRole:
            return approval->stripBoardApprovalUUID();
        default:
            return QVariant();
    }
}

}  // namespace tarvo
