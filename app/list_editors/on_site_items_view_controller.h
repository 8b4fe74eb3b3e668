// The on-site items list editor: the production's or the master list of on-site items in a table
// with Add, Delete and the save-to-master box, each row with its title and an edit button, the
// title sheet for adding and renaming, and reordering by dragging.

#pragma once

#include "app/list_editors/add_edit_on_site_item_view_controller.h"
#include "app/list_editors/on_site_items_list.h"
#include "app/list_editors/on_site_items_model.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

// Main thread only.
class OnSiteItemsViewController : public QWidget, public AddEditOnSiteItemViewDelegate {
    Q_OBJECT

public:
    OnSiteItemsViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                              const QString& tarvoSystemUserUUID, bool managingMasterOnSiteItems,
                              QWidget* parent = nullptr);
    ~OnSiteItemsViewController() override;

    // Loads the list.
    void refreshView();
    // Gives the listed items back.
    void cleanHouse();
    bool windowShouldClose() const { return true; }
    void configureButtons();

    // The Add button and a row's edit button or double-click: the title sheet.
    void addOnSiteItem();
    void editOnSiteItem(int row);
    // The Delete button: asks about the selected item; the answer acts on that item.
    void deleteSelected();

    void addEditOnSiteItemViewWantsToCancel(AddEditOnSiteItemViewController* sheet) override;
    void addEditOnSiteItemViewWantsToSave(AddEditOnSiteItemViewController* sheet) override;

    OnSiteItemsList& list() { return m_list; }
    OnSiteItemsModel& model() { return m_model; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QListView* tvOnSiteItems() const { return m_table; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QCheckBox* chkSaveToMaster() const { return m_chkSaveToMaster; }
    AddEditOnSiteItemViewController* sheet() const { return m_sheet; }
    Popover* popover() const { return m_popover; }

private:
    int selectedRow() const;
    void openSheet(bool adding, int row);
    void answerDelete(const QString& key, qint64 button);

    OnSiteItemsList m_list;
    OnSiteItemsModel m_model;
    QString m_editingKey;
    QLabel* m_lblHeading = nullptr;
    QListView* m_table = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QCheckBox* m_chkSaveToMaster = nullptr;
    QPointer<AddEditOnSiteItemViewController> m_sheet;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
