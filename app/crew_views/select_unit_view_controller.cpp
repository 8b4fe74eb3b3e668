/*
 * Offers the production's units except one and hands the picked unit to the delegate. The units
 * are read once, in the constructor, and the list of titles follows their order, so a row number
 * is also an index into m_units. Save and cancel only report; storing the choice and closing the
 * sheet are not done here.
 */
#include "app/crew_views/select_unit_view_controller.h"

#include "app/crew_views/select_unit_view_delegate.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/production.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace tarvo {

kestrin::RecordList<kestrin::Unit> unitsToPick(kestrin::Production& production,
                                               const QString& ignoreUnitUUID) {
    kestrin::RecordList<kestrin::Unit> picked;
    // With no unit to leave out, nothing is offered at all, rather than every unit.
    if (ignoreUnitUUID.isEmpty()) {
        return picked;
    }
    kestrin::RetainedRecords<kestrin::Unit> units(production);
    units.retainAll();
    // Sorting works on a copy of the list, and leaving out one unit keeps the order: first, second
    // and third without the second gives first, third.
    kestrin::RecordList<kestrin::Unit> sorted = units.list();
    kestrin::sortUnitListBySortOrder(sorted);
    for (const auto& unit : sorted) {
        if (unit->unitUUID() != ignoreUnitUUID) {
            picked.push_back(unit);
        }
    }
    return picked;
}

SelectUnitViewController::SelectUnitViewController(kestrin::Production& production,
                                                   const QString& ignoreUnitUUID, QWidget* parent)
    : QWidget(parent), m_units(unitsToPick(production, ignoreUnitUUID)) {
    setObjectName(QStringLiteral("SelectUnitViewController"));
    setWindowTitle(tr("Select Unit"));
    QStringList titles;
    for (const auto& unit : m_units) {
        titles.append(unit->title());
    }
    m_tvUnits = new QListView(this);
    m_tvUnits->setModel(new QStringListModel(titles, this));
    // QStringListModel lets its strings be edited, so without this a double click could change a
    // title in the list.
    m_tvUnits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"),
                             SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled |
                                 SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tvUnits, 1);
    layout->addLayout(buttonRow.layout);
    // Save starts disabled and follows the selection from here on. The connection has to come
    // after setModel, which replaces the selection model.
    connect(m_tvUnits->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_cmdSave->setEnabled(m_tvUnits->selectionModel()->hasSelection()); });
    buttonRow.connectTo(this, &SelectUnitViewController::cancel, &SelectUnitViewController::save);
}

void SelectUnitViewController::save() {
    const QModelIndexList selected = m_tvUnits->selectionModel()->selectedRows();
    // Guards the index below even if save is reached with no row selected; the call then does
    // nothing.
    if (selected.isEmpty() || selected.front().row() >= static_cast<int>(m_units.size())) {
        return;
    }
    if (m_delegate) {
        m_delegate->selectUnitViewWantsToSaveUnit(
            this, m_units[static_cast<size_t>(selected.front().row())]);
    }
}

void SelectUnitViewController::cancel() {
    if (m_delegate) {
        m_delegate->selectUnitViewWantsToCancel(this);
    }
}

}  // namespace tarvo
