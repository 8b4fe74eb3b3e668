// The bump picker of the call-sheet editor.

#include "app/list_editors/select_bumps_view_controller.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/daily_schedule/bump_repository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

// Lets the user pick one or more of a production's bumps and hands the picked records to a
// delegate. The constructor loads and sorts the records once and adds one model row per record, so
// a row number doubles as an index into m_bumps, and select() relies on that to turn rows back
// into records. The picker does not close itself: both buttons only call the delegate, and without
// one they do nothing.
SelectBumpsViewController::SelectBumpsViewController(kestrin::Production& production,
                                                     QWidget* parent)
    : QWidget(parent), m_bumps(production) {
    setObjectName(QStringLiteral("selectBumpsViewController"));
    setWindowTitle(QStringLiteral("Bumps"));
    m_bumps.retainAll();
    // The sort comes before the rows are built; sorting m_bumps later would leave row 2 showing
    // one bump while m_bumps[2] holds another.
    kestrin::sortWithComparison<kestrin::Bump>(m_bumps.list(), &kestrin::sortBySortOrder);
    for (const auto& bump : m_bumps) {
        auto* row = new QStandardItem(kestrin::fullBumpDescription(*bump));
        row->setEditable(false);
        m_model.appendRow(row);
    }
    m_tvBumps = new QListView(this);
    m_tvBumps->setModel(&m_model);
    m_tvBumps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_cmdSave = new QPushButton(tr("Select"), this);
    m_cmdSave->setDefault(true);
    m_cmdSave->setEnabled(false);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Bumps"), this));
    layout->addWidget(m_tvBumps, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_cmdSave);
    layout->addLayout(buttons);
    resize(320, 300);
    // The selection is asked anew at each change, so deselecting the last row disables the button
    // again.
    connect(m_tvBumps->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_cmdSave->setEnabled(m_tvBumps->selectionModel()->hasSelection()); });
    connect(m_cmdSave, &QPushButton::clicked, this, &SelectBumpsViewController::select);
    connect(cancelButton, &QPushButton::clicked, this, &SelectBumpsViewController::cancel);
}

void SelectBumpsViewController::select() {
    QModelIndexList rows = m_tvBumps->selectionModel()->selectedRows();
    // The selection may list rows in the order they were clicked. Clicking rows 4, 1 and 3 still
    // hands over the bumps at 1, 3 and 4, in the order the list shows them.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    kestrin::RecordList<kestrin::Bump> chosen;
    for (const QModelIndex& row : rows) {
        chosen.push_back(m_bumps[static_cast<size_t>(row.row())]);
    }
    if (m_delegate && !chosen.empty()) {
        m_delegate->selectBumpsViewDelegateWantsToSelectBumps(this, chosen);
    }
}

void SelectBumpsViewController::cancel() {
    if (m_delegate) {
        m_delegate->selectBumpsViewDelegateWantsToCancel(this);
    }
}

}  // namespace tarvo
