#include "app/stripboard_reports/select_sides_view_controller.h"

#include "app/callsheet_panels/select_side_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard_reports/select_side_row_delegate.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/core/production.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

// A heading and the list of its people, both hidden without people.
SelectSideRowsModel* addSection(QWidget* parent, QVBoxLayout* layout,
                                kestrin::Production& production, const QString& title,
                                std::vector<SelectSideEntry> entries, QLabel*& heading) {
    heading = new QLabel(title, parent);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* rows = new SelectSideRowsModel(production, parent);
    auto* list = new QListView(parent);
    list->setItemDelegate(new SelectSideRowDelegate(list));
    list->setModel(rows);
    const bool shown = !entries.empty();
    rows->setEntries(std::move(entries));
    layout->addWidget(heading);
    layout->addWidget(list, 1);
    heading->setVisible(shown);
    list->setVisible(shown);
    return rows;
}

void setAll(SelectSideRowsModel& rows, bool selected) {
    for (int row = 0; row < rows.rowCount(); ++row) {
        rows.setData(rows.index(row), selected ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}

bool anyChecked(const SelectSideRowsModel& rows) {
    for (int row = 0; row < rows.rowCount(); ++row) {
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
    std::vector<SelectSideEntry> castEntries;
    for (const auto& entry : cast) {
        castEntries.push_back({nullptr, entry});
    }
    std::vector<SelectSideEntry> crewEntries;
    for (const auto& person : crew) {
        crewEntries.push_back({person, nullptr});
    }
    m_castRows =
        addSection(this, layout, production, Tr::tr("Cast"), std::move(castEntries), m_castHeading);
    m_crewRows =
        addSection(this, layout, production, Tr::tr("Crew"), std::move(crewEntries), m_crewHeading);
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
    layout->addStretch();
    layout->addLayout(buttons);
    resize(420, 480);
    connect(m_cmdSelectAll, &QPushButton::clicked, this, [this] { setAllSelected(true); });
    connect(m_cmdUnselectAll, &QPushButton::clicked, this, [this] { setAllSelected(false); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdProceed, &QPushButton::clicked, this, &SelectSidesViewController::proceed);
}

void SelectSidesViewController::setAllSelected(bool selected) {
    setAll(*m_castRows, selected);
    setAll(*m_crewRows, selected);
}

bool SelectSidesViewController::anySelected() const {
    return anyChecked(*m_castRows) || anyChecked(*m_crewRows);
}

void SelectSidesViewController::proceed() {
    if (anySelected()) {
        accept();
        return;
    }
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, Tr::tr("Proceed"),
                                              Tr::tr("No one has been selected to receive sides."),
                                              nullptr, m_cmdProceed);
}

}  // namespace tarvo
