// The on-site items list editor.

#include "app/list_editors/on_site_items_view_controller.h"

#include "app/list_editors/on_site_item_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Runs the editor window: a table of items, Add and Delete buttons, the save-to-master check box,
// and the sheet and alerts that go with them. refreshView() must be called to fill it. User
// actions go to m_list, which decides and writes; after a change the model is reloaded and the
// buttons are set again. One sheet at a time is open, and m_editingKey holds the item it edits.
// Alerts share m_popover, so each new one closes the one before.
const QString kDeleteOnSiteItemAlert = QStringLiteral("deleteOnSiteItem");
const QString kTitleAlert = QStringLiteral("selectTitle");

}  // namespace

OnSiteItemsViewController::OnSiteItemsViewController(kestrin::Production* production,
                                                     kestrin::MasterData* masterData,
                                                     const QString& tarvoSystemUserUUID,
                                                     bool managingMasterOnSiteItems,
                                                     QWidget* parent)
    : QWidget(parent),
      m_list(production, masterData, tarvoSystemUserUUID, managingMasterOnSiteItems),
      m_model(m_list) {
    setObjectName(QStringLiteral("onSiteItemsViewController"));
    m_lblHeading = newBoldLabel(QString(), this);
    m_table = new QListView(this);
    m_table->setModel(&m_model);
    // The table does not take ownership of a delegate, so the table is made its parent.
    m_table->setItemDelegate(new OnSiteItemRowDelegate(m_table));
    m_table->setDragDropMode(QAbstractItemView::InternalMove);
    m_table->setDefaultDropAction(Qt::MoveAction);
    m_table->setDropIndicatorShown(true);
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    m_chkSaveToMaster = new QCheckBox(tr("Save to Master List"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_lblHeading);
    top->addStretch();
    top->addWidget(m_cmdAdd);
    top->addWidget(m_cmdDelete);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_chkSaveToMaster);
    resize(360, 420);
    connect(m_cmdAdd, &QPushButton::clicked, this, &OnSiteItemsViewController::addOnSiteItem);
    connect(m_cmdDelete, &QPushButton::clicked, this, &OnSiteItemsViewController::deleteSelected);
    // clicked, not toggled: the setChecked() call in refreshView() must not write the setting
    // back.
    connect(m_chkSaveToMaster, &QCheckBox::clicked, this,
            [this](bool on) { m_list.setSaveToMaster(on); });
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editOnSiteItem(index.row()); });
    // Must come after setModel(), which gives the table the selection model connected here.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OnSiteItemsViewController::configureButtons);
    auto* clicks = new RowButtonClicks(m_table, &OnSiteItemRowDelegate::buttonAt);
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editOnSiteItem(index.row()); });
}

OnSiteItemsViewController::~OnSiteItemsViewController() {
    if (m_popover) {
        m_popover->close();
    }
    if (m_sheet) {
        // The delegate is cleared before the sheet is dismissed, so the sheet cannot call back
        // into a controller that is being destroyed.
        m_sheet->setDelegate(nullptr);
        SheetHost::dismissSheet(m_sheet);
    }
    cleanHouse();
}

void OnSiteItemsViewController::refreshView() {
    const bool master = m_list.managingMasterOnSiteItems();
    m_list.refresh();
    m_chkSaveToMaster->setVisible(!master);
    m_chkSaveToMaster->setChecked(m_list.saveToMaster());
    m_lblHeading->setText(master ? QStringLiteral("Master On Site Items")
                                 : QStringLiteral("On Site Items"));
    m_model.reload();
    // The model reset clears the selection without a selectionChanged signal, so the buttons must
    // be set by hand.
    configureButtons();
}

void OnSiteItemsViewController::cleanHouse() {
    m_list.cleanHouse();
    // The list is empty by now; the reset makes the table drop the rows it still shows.
    m_model.reload();
}

// Gives -1 when nothing is selected, which mayDelete() refuses, so Delete is then hidden.
int OnSiteItemsViewController::selectedRow() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void OnSiteItemsViewController::configureButtons() {
    m_cmdAdd->setVisible(m_list.mayAdd());
    m_cmdDelete->setVisible(m_list.mayDelete(selectedRow()));
}

void OnSiteItemsViewController::openSheet(bool adding, int row) {
    // Tested before m_editingKey is set: a double click while a sheet is open must not point its
    // save at another item.
    if (m_sheet) {
        return;
    }
    // The key is kept instead of the row, because a row number would name another item after a
    // reorder or delete.
    m_editingKey = adding ? QString() : m_list.keyAt(row);
    auto* sheet = new AddEditOnSiteItemViewController(adding, m_list.titleAt(row));
    sheet->setDelegate(this);
    m_sheet = sheet;
    SheetHost::presentAsSheet(sheet, this);
}

void OnSiteItemsViewController::addOnSiteItem() {
    if (m_list.mayAdd()) {
        openSheet(true, -1);
    }
}

void OnSiteItemsViewController::editOnSiteItem(int row) {
    if (row >= 0 && row < m_list.count()) {
        openSheet(false, row);
    }
}

void OnSiteItemsViewController::deleteSelected() {
    const int row = selectedRow();
    // Asked again at the click, because the button's visibility dates from the last
    // configureButtons() call.
    if (!m_list.mayDelete(row)) {
        return;
    }
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(kDeleteOnSiteItemAlert, tr("Delete On Site Item"),
                                tr("Are you sure you want to delete this On Site Item type?"),
                                tr("No"), tr("Yes"), QString(), 1, 1, this);
    // The answer acts on this item, whatever is selected by then.
    const QString key = m_list.keyAt(row);
    alert->setObject(key);
    alert->setAnswer(answerWhileAlive(this, [this, alert, key](qint64 button) {
        alert->dismiss();
        answerDelete(key, button);
    }));
    // A line one pixel high across the middle of the row, in viewport coordinates: a cell at y 40
    // with height 26 gives y 53.
    const QRect cell = m_table->visualRect(m_model.index(row));
    m_popover = alert->showInPopoverRelativeToRect(
        QRect(cell.x(), cell.y() + cell.height() / 2, cell.width(), 1), m_table->viewport());
}

void OnSiteItemsViewController::answerDelete(const QString& key, qint64 button) {
    // Only button 2 deletes; another answer leaves the list alone.
    if (button == 2) {
        // A result of -1 means nothing was deleted, so the rows and the selection are left as they
        // are.
        if (m_list.remove(key) >= 0) {
            m_model.reload();
        }
        configureButtons();
    }
}

void OnSiteItemsViewController::addEditOnSiteItemViewWantsToCancel(
    AddEditOnSiteItemViewController* sheet) {
    // While m_sheet is set, openSheet() refuses to open another.
    m_sheet.clear();
    SheetHost::dismissSheet(sheet);
}

// The sheet says whether this is an add or a rename; a rename goes to the key that openSheet()
// stored. After a refusal that key is kept, so a second try reaches the same item.
void OnSiteItemsViewController::addEditOnSiteItemViewWantsToSave(
    AddEditOnSiteItemViewController* sheet) {
    const QString title = sheet->tfTitle()->text();
    const OnSiteItemsList::SaveResult result =
        sheet->addingNewOnSiteItem() ? m_list.add(title) : m_list.rename(m_editingKey, title);
    QString message;
    switch (result) {
        case OnSiteItemsList::SaveResult::Saved:
            m_editingKey.clear();
            m_model.reload();
            // Needed for the same reason as in refreshView(): the reload has dropped the
            // selection.
            configureButtons();
            m_sheet.clear();
            SheetHost::dismissSheet(sheet);
            return;
        case OnSiteItemsList::SaveResult::BlankTitle:
            message = tr("The title cannot be blank.");
            break;
        case OnSiteItemsList::SaveResult::TitleInUse:
            message = tr("The title you have entered has already been used.");
            break;
        case OnSiteItemsList::SaveResult::WriteFailed:
            message = tr("The On Site Item could not be saved.");
            break;
    }
    // The sheet stays open with the title as typed.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(kTitleAlert, tr("Save On Site Item"), message, tr("Ok"),
                                          QString(), QString(), 1, 0, this);
    // Captures only the alert, so the answer does not depend on this controller.
    alert->setAnswer([alert](qint64) { alert->dismiss(); });
    m_popover = alert->showInPopover(sheet->tfTitle());
}

}  // namespace tarvo
