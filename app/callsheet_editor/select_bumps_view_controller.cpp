// The bump picker of the call-sheet editor.

#include "app/callsheet_editor/select_bumps_view_controller.h"

#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/daily_schedule/bump_repository.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

// Sorts the retained bumps before filling the model, so that model row n stands for m_bumps[n].
// select() depends on that match: reordering either one later would hand over the wrong bumps.
SelectBumpsViewController::SelectBumpsViewController(kestrin::Production& production,
                                                     QWidget* parent)
    : QWidget(parent), m_bumps(production) {
    setObjectName(QStringLiteral("selectBumpsViewController"));
    setWindowTitle(QStringLiteral("Bumps"));
    m_bumps.retainAll();
    kestrin::sortWithComparison<kestrin::Bump>(m_bumps.list(), &kestrin::sortBySortOrder);
    for (const auto& bump : m_bumps) {
        auto* row = new QStandardItem(kestrin::fullBumpDescription(*bump));
        // A QStandardItem is editable by default, which would let a user retype a bump's
        // description in the list.
        row->setEditable(false);
        m_model.appendRow(row);
    }
    m_tvBumps = new QListView(this);
    m_tvBumps->setModel(&m_model);
    m_tvBumps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Select"),
                             SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled |
                                 SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Bumps"), this));
    layout->addWidget(m_tvBumps, 1);
    layout->addLayout(buttonRow.layout);
    resize(320, 300);
    // selectionChanged reports only what was added or removed, so the whole selection is asked for
    // instead. The connection must follow setModel, which gives the view a new selection model.
    connect(m_tvBumps->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_cmdSave->setEnabled(m_tvBumps->selectionModel()->hasSelection()); });
    buttonRow.connectTo(this, &SelectBumpsViewController::cancel,
                        &SelectBumpsViewController::select);
}

void SelectBumpsViewController::select() {
    QModelIndexList rows = m_tvBumps->selectionModel()->selectedRows();
    // Selected rows need not arrive in list order. Picking row 4 and then row 1 still hands over
    // bump 1 before bump 4.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    kestrin::RecordList<kestrin::Bump> chosen;
    for (const QModelIndex& row : rows) {
        chosen.push_back(m_bumps[static_cast<size_t>(row.row())]);
    }
    // With nothing selected the delegate is not called, so an opener that gets this call has at
    // least one bump to apply.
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
