// The rows of a stripboard's approvals, one per approval in the window's order, with what each
// row shows (StripBoardApprovalRow) in the roles of StripBoardApprovalCellView.

#pragma once

#include "app/stripboard/strip_board_approval_row.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_approval.h"

#include <QAbstractListModel>
#include <vector>

namespace tarvo {

// Main thread only. The production outlives the model.
class StripBoardApprovalsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit StripBoardApprovalsModel(kestrin::Production& production, QObject* parent = nullptr);

    // Lists the approvals again, reading each row's names and state once.
    void setApprovals(const kestrin::RecordList<kestrin::StripBoardApproval>& approvals);
    kestrin::StripBoardApprovalPtr approvalAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::StripBoardApproval> m_approvals;
    std::vector<StripBoardApprovalRowText> m_rows;
};

}  // namespace tarvo
