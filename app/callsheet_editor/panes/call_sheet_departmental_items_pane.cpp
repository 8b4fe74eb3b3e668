// The "Special Equipment" tab of the call-sheet window.

#include "app/callsheet_editor/panes/call_sheet_departmental_items_pane.h"

#include "app/callsheet_editor/panes/departmental_item_row_delegate.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/first_selected_row.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Shows a day's departments and their equipment items in one list and lets managers add, edit,
// delete and drag items. The row store holds the data, the model presents it to the list view, and
// each change goes to the store first and to the model after it. Adding and editing run through
// the window controller, which is asked for an editor sheet; the sheet reports back through the
// delegate methods. The store and model do not exist until the first day with a production
// arrives, so the methods that can run earlier check for them.
const QString kDeleteItemAlert = QStringLiteral("deleteDepartmentalItem");

}  // namespace

CallSheetDepartmentalItemsPane::CallSheetDepartmentalItemsPane(QWidget* parent)
    : CallSheetPane(parent) {
    setObjectName(QStringLiteral("callSheetDepartmentalItemsViewController"));
    m_table = new QListView(this);
    m_table->setItemDelegate(new DepartmentalItemRowDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setDragDropMode(QAbstractItemView::InternalMove);
    m_table->setDefaultDropAction(Qt::MoveAction);
    m_table->setDropIndicatorShown(true);
    m_table->setUniformItemSizes(false);
    m_table->setResizeMode(QListView::Adjust);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_cmdDelete);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    connect(m_cmdDelete, &QPushButton::clicked, this,
            &CallSheetDepartmentalItemsPane::deleteSelected);
    // Double-clicking a row that holds no item does nothing, because editItem returns when it
    // finds none.
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editItem(index.row()); });
    auto* clicks = new RowButtonClicks(m_table, &DepartmentalItemRowDelegate::buttonAt);
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                // Any button other than the add button opens the editor for its row.
                if (button == QLatin1String(DepartmentalItemRowDelegate::kAddButton)) {
                    addItem(index.row());
                } else {
                    editItem(index.row());
                }
            });
    // Nothing is selected yet, so the button starts hidden; configureButtons decides from then on.
    m_cmdDelete->hide();
}

CallSheetDepartmentalItemsPane::~CallSheetDepartmentalItemsPane() {
    if (m_popover) {
        m_popover->close();
    }
    if (m_editor) {
        // The delegate is cleared before the sheet is dismissed, so the editor cannot call back
        // into a pane that is being destroyed.
        m_editor->setDelegate(nullptr);
        SheetHost::dismissSheet(m_editor);
    }
}

void CallSheetDepartmentalItemsPane::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    if (!stripBoardDay || !production) {
        return;
    }
    // Built once and reused for later days; the store stays bound to the production it was made
    // with.
    if (!m_rows) {
        m_rows = std::make_unique<DepartmentalItemRows>(*production);
        m_model = std::make_unique<DepartmentalItemsModel>(*m_rows);
        // Qt gives the view a new selection model in setModel, so the connection below must come
        // after it.
        m_table->setModel(m_model.get());
        connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CallSheetDepartmentalItemsPane::configureButtons);
    }
    // The permission and the day's rows are set before the reload, so the list is redrawn with
    // both up to date.
    m_model->setMayManage(canManageCallSheet());
    m_rows->setStripBoardDay(stripBoardDay->stripBoardDayUUID());
    m_model->reload();
    // Called directly because a Qt model reset clears the selection without emitting
    // selectionChanged.
    configureButtons();
}

void CallSheetDepartmentalItemsPane::cleanHouse() {
    if (m_rows) {
        m_rows->releaseAll();
        // The reload follows the release at once, so the list does not go on showing rows the
        // store has given up.
        m_model->reload();
    }
}

int CallSheetDepartmentalItemsPane::selectedRow() const {
    return firstSelectedRow(*m_table);
}

void CallSheetDepartmentalItemsPane::configureButtons() {
    // A manager who selects a department row sees no Delete button, as that row has no item.
    m_cmdDelete->setVisible(canManageCallSheet() && m_rows && m_rows->itemAt(selectedRow()));
}

void CallSheetDepartmentalItemsPane::addItem(int departmentRow) {
    const auto department = m_rows ? m_rows->departmentAt(departmentRow) : nullptr;
    // Getting a department for the row is not enough; the row must also be the department's own.
    // The m_editor test keeps a second sheet from opening while one is up.
    if (!department || !m_rows->isDepartment(departmentRow) || m_editor || !canManageCallSheet() ||
        !callSheetViewController()) {
        return;
    }
    callSheetViewController()->performSegue(QStringLiteral("addDepartmentalItem"), this,
                                            QVariant::fromValue(department));
}

void CallSheetDepartmentalItemsPane::editItem(int row) {
    const auto item = m_rows ? m_rows->itemAt(row) : nullptr;
    if (!item || m_editor || !canManageCallSheet() || !callSheetViewController()) {
        return;
    }
    callSheetViewController()->performSegue(QStringLiteral("editDepartmentalItem"), this,
                                            QVariant::fromValue(item));
}

void CallSheetDepartmentalItemsPane::departmentalItemViewWillShow(
    DepartmentalItemViewController* editor) {
    // Remembered from here until save or cancel, which blocks addItem and editItem meanwhile and
    // lets the destructor dismiss an open sheet.
    m_editor = editor;
}

void CallSheetDepartmentalItemsPane::departmentalItemViewWantsToSave(
    DepartmentalItemViewController* editor) {
    // The item is taken from the editor before the sheet is dismissed, since the editor should not
    // be used after that.
    const auto item = editor->scheduledDepartmentItem();
    m_editor.clear();
    SheetHost::dismissSheet(editor);
    // Read before saveItem receives the record, so the answer describes the item as it was before
    // the write.
    const bool isNew = item->scheduledDepartmentItemUUID().isEmpty();
    const int row = m_rows->saveItem(item);
    // A new item adds a row, so the whole list is reloaded; a changed one only needs its own row
    // redrawn.
    if (isNew) {
        m_model->reload();
    } else {
        m_model->itemChanged(row);
    }
    configureButtons();
}

void CallSheetDepartmentalItemsPane::departmentalItemViewWantsToCancel(
    DepartmentalItemViewController* editor) {
    m_editor.clear();
    SheetHost::dismissSheet(editor);
}

void CallSheetDepartmentalItemsPane::deleteSelected() {
    const int row = selectedRow();
    const auto item = m_rows ? m_rows->itemAt(row) : nullptr;
    if (!item || !canManageCallSheet()) {
        return;
    }
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(kDeleteItemAlert, tr("Delete Departmental Item"),
                                tr("Are you sure you want to delete this departmental item?"),
                                tr("No"), tr("Yes"), QString(), 1, 1, this);
    // The answer acts on this item, whatever is selected by then.
    alert->setAnswer([alert, pane = QPointer<CallSheetDepartmentalItemsPane>(this),
                      itemUUID = item->scheduledDepartmentItemUUID()](AlertAnswer button) {
        alert->dismiss();
        if (pane) {
            pane->deleteAnswered(button, itemUUID);
        }
    });
    // Anchors the popover to a one-pixel strip halfway down the row: a cell at y 40 with height 30
    // gives y 55.
    const QRect cell = m_table->visualRect(m_model->index(row));
    m_popover = alert->showInPopoverRelativeToRect(
        QRect(cell.x(), cell.y() + cell.height() / 2, cell.width(), 1), m_table->viewport());
}

void CallSheetDepartmentalItemsPane::deleteAnswered(AlertAnswer button, const QString& itemUUID) {
    // "No" is the first button and "Yes" the second, so any other answer leaves the item alone.
    if (button == AlertAnswer::Second && m_rows) {
        const int row = m_rows->deleteItem(itemUUID);
        // A negative row means there is no row to take out of the list, so the model is not told.
        if (row >= 0) {
            m_model->itemRemoved(row);
        }
    }
    configureButtons();
}

}  // namespace tarvo

TARVO_CALL_SHEET_PANE("callSheetDepartmentalItemsViewController",
                      [] { return new tarvo::CallSheetDepartmentalItemsPane; })
