// The "Special Equipment" tab of the call-sheet window: the day's departments, each followed by its
// special equipment items. Managers add an item to a department, edit or delete an item, and drag
// items to reorder them within their department.

#pragma once

#include "app/callsheet_editor/panes/departmental_item_rows.h"
#include "app/callsheet_editor/panes/departmental_items_model.h"
#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/departmental_item_view_controller.h"
#include "app/callsheet_panels/departmental_item_view_delegate.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <memory>

class QListView;
class QPushButton;

namespace tarvo {

// Main thread only.
class CallSheetDepartmentalItemsPane : public CallSheetPane, public DepartmentalItemViewDelegate {
    Q_OBJECT

public:
    explicit CallSheetDepartmentalItemsPane(QWidget* parent = nullptr);
    ~CallSheetDepartmentalItemsPane() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // A department row's add button: the window's editor with a new item of that department.
    void addItem(int departmentRow);
    // An item row's edit button or a double-click on it: the window's editor; managers only.
    void editItem(int row);
    // The Delete button: asks about the selected item; the answer acts on that item.
    void deleteSelected();
    void configureButtons();

    void departmentalItemViewWantsToSave(DepartmentalItemViewController* editor) override;
    void departmentalItemViewWantsToCancel(DepartmentalItemViewController* editor) override;
    void departmentalItemViewWillShow(DepartmentalItemViewController* editor) override;

    DepartmentalItemRows* rows() const { return m_rows.get(); }
    DepartmentalItemsModel* model() const { return m_model.get(); }
    QListView* table() const { return m_table; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    DepartmentalItemViewController* editor() const { return m_editor; }
    Popover* popover() const { return m_popover; }

private:
    // The answer to the delete question about the item: "Yes" (button 2) deletes it.
    void deleteAnswered(AlertAnswer button, const QString& itemUUID);
    int selectedRow() const;

    std::unique_ptr<DepartmentalItemRows> m_rows;
    std::unique_ptr<DepartmentalItemsModel> m_model;
    QListView* m_table = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPointer<DepartmentalItemViewController> m_editor;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
