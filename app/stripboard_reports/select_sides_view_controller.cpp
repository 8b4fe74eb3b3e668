/*
 * Builds one flat list of cast and crew under group rows and lets the user tick who is included.
 * Ticks are read and written through the SelectSideRowsModel with Qt::CheckStateRole, and the
 * dialog keeps no copy, so the outcome is found in rows(). Proceed accepts once at least one row
 * is ticked; Cancel rejects without reversing ticks already passed to the model.
 */
#include "app/stripboard_reports/select_sides_view_controller.h"

#include "app/callsheet_panels/select_side_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard_reports/select_side_row_delegate.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/core/production.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

// Calls setData for group rows as well as people; the model decides what a group row does with it.
void setAll(SelectSideRowsModel& rows, bool selected) {
    for (int row = 0; row < rows.rowCount(); ++row) {
        rows.setData(rows.index(row), selected ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}

bool anyChecked(const SelectSideRowsModel& rows) {
    for (int row = 0; row < rows.rowCount(); ++row) {
        // A row that offers no check state reads as 0, which equals Qt::Unchecked, so it does not
        // count.
        if (rows.index(row).data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            return true;
        }
    }
    return false;
}

}  // namespace

SelectSidesViewController::SelectSidesViewController(
    kestrin::Production& production, const kestrin::RecordList<kestrin::ScheduledActor>& cast,
    const kestrin::RecordList<kestrin::Participant>& crew, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Tr::tr("Select Sides"));
    auto* layout = new QVBoxLayout(this);
    // Each group row stands only over people.
    std::vector<SelectSideEntry> entries;
    // Three cast members and no crew give four rows: the Cast heading and three people. With both
    // lists empty the view is empty too.
    if (!cast.empty()) {
        entries.push_back({nullptr, nullptr, Tr::tr("Cast")});
        for (const auto& entry : cast) {
            entries.push_back({nullptr, entry, QString()});
        }
    }
    if (!crew.empty()) {
        entries.push_back({nullptr, nullptr, Tr::tr("Crew")});
        for (const auto& person : crew) {
            entries.push_back({person, nullptr, QString()});
        }
    }
    m_rows = new SelectSideRowsModel(production, this);
    m_rows->setEntries(std::move(entries));
    m_tvSides = new QListView(this);
    m_tvSides->setObjectName(QStringLiteral("tvSides"));
    // The view does not take ownership of a delegate, so the delegate gets the view as its parent
    // and is deleted with it.
    m_tvSides->setItemDelegate(new SelectSideRowDelegate(m_tvSides));
    m_tvSides->setModel(m_rows);
    layout->addWidget(m_tvSides, 1);
    m_cmdSelectAll = new QPushButton(Tr::tr("Select All"), this);
    m_cmdUnselectAll = new QPushButton(Tr::tr("Select None"), this);
    m_cmdCancel = new QPushButton(Tr::tr("Cancel"), this);
    m_cmdProceed = new QPushButton(Tr::tr("Proceed"), this);
    m_cmdProceed->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSelectAll);
    buttons->addWidget(m_cmdUnselectAll);
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdProceed);
    layout->addLayout(buttons);
    resize(420, 480);
    // A lambda supplies the argument because clicked carries its own bool, the button's checked
    // state, which is false for a plain button and would untick everyone if connected directly.
    connect(m_cmdSelectAll, &QPushButton::clicked, this, [this] { setAllSelected(true); });
    connect(m_cmdUnselectAll, &QPushButton::clicked, this, [this] { setAllSelected(false); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdProceed, &QPushButton::clicked, this, &SelectSidesViewController::proceed);
}

void SelectSidesViewController::setAllSelected(bool selected) {
    setAll(*m_rows, selected);
}

bool SelectSidesViewController::anySelected() const {
    return anyChecked(*m_rows);
}

void SelectSidesViewController::proceed() {
    if (anySelected()) {
        accept();
        return;
    }
    // The dialog is not closed here, so the user can tick someone and try again.
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, Tr::tr("Proceed"),
                                              Tr::tr("No one has been selected to receive sides."),
                                              nullptr, m_cmdProceed);
}

}  // namespace tarvo
