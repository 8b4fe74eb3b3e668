// The departments editor: the departments of the production or of the master list, filtered by a
// search of title starts, and the titles of the selected department, each a table with Add and
// Delete, edited in the department and title sheets and reordered by dragging; in production mode
// the save-to-master box mirrors additions and deletions (and title edits) into the master list.

#pragma once

#include "app/crew_views/add_edit_department_title_view_controller.h"
#include "app/crew_views/add_edit_department_title_view_delegate.h"
#include "app/crew_views/add_edit_department_view_controller.h"
#include "app/crew_views/add_edit_department_view_delegate.h"
#include "app/list_editors/departments_lists.h"
#include "app/list_editors/pick_list_model.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

// Main thread only.
class DepartmentsViewController : public QWidget,
                                  public AddEditDepartmentViewDelegate,
                                  public AddEditDepartmentTitleViewDelegate {
    Q_OBJECT

public:
    DepartmentsViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                              const QString& tarvoSystemUserUUID, bool managingMaster,
                              QWidget* parent = nullptr);
    ~DepartmentsViewController() override;

    // Reads the departments again, keeping the selected one selected while it is shown (else the
    // first), and its titles.
    void refreshView();
    void refreshTitles();
    void cleanHouse();
    void configureButtons();
    void configureTitleButtons();

    void addDepartment();
    void editDepartment(int row);
    // Asks about the selected department (title); the answer acts on that record.
    void deleteDepartment();
    void addTitle();
    void editTitle(int row);
    void deleteTitle();

    void addEditDepartmentViewWantsToCancel(AddEditDepartmentViewController* sheet) override;
    void addEditDepartmentViewWantsToSave(AddEditDepartmentViewController* sheet, bool titleChanged,
                                          bool markersChanged) override;
    void addEditDepartmentTitleViewWantsToCancel(
        AddEditDepartmentTitleViewController* sheet) override;
    void addEditDepartmentTitleViewWantsToSave(
        AddEditDepartmentTitleViewController* sheet) override;

    PickList& departments() { return m_departments; }
    PickList& titles() { return m_titles; }
    PickListModel& departmentsModel() { return m_departmentsModel; }
    PickListModel& titlesModel() { return m_titlesModel; }
    QLineEdit* tfSearchDepartments() const { return m_tfSearch; }
    QListView* tvDepartments() const { return m_tvDepartments; }
    QListView* tvTitles() const { return m_tvTitles; }
    QWidget* vTitles() const { return m_vTitles; }
    QPushButton* cmdAddDepartment() const { return m_cmdAddDepartment; }
    QPushButton* cmdDeleteDepartment() const { return m_cmdDeleteDepartment; }
    QPushButton* cmdAddTitle() const { return m_cmdAddTitle; }
    QPushButton* cmdDeleteTitle() const { return m_cmdDeleteTitle; }
    QCheckBox* chkSaveToMaster() const { return m_chkSaveToMaster; }
    AddEditDepartmentViewController* departmentSheet() const { return m_departmentSheet; }
    AddEditDepartmentTitleViewController* titleSheet() const { return m_titleSheet; }
    Popover* popover() const { return m_popover; }
    // The selected department's key, "" when none.
    QString selectedDepartmentKey() const;

private:
    void departmentSelectionChanged();
    void openDepartmentSheet(int row);
    void openTitleSheet(int row);
    void askDelete(PickList& list, QListView* table, const QString& name, const QString& title,
                   const QString& message);
    void answerDelete(PickList& list, const QString& key, bool departments);
    void selectDepartment(const QString& key);
    void selectTitle(const QString& key);
    // A message alert in a popover beside `anchor`, answered by its Ok.
    void showMessage(const QString& title, const QString& message, QWidget* anchor);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QString m_userUUID;
    bool m_master;
    std::shared_ptr<DepartmentsListState> m_state;
    PickList m_departments;
    PickList m_titles;
    PickListModel m_departmentsModel;
    PickListModel m_titlesModel;
    QLineEdit* m_tfSearch = nullptr;
    QListView* m_tvDepartments = nullptr;
    QListView* m_tvTitles = nullptr;
    QWidget* m_vTitles = nullptr;
    QPushButton* m_cmdAddDepartment = nullptr;
    QPushButton* m_cmdDeleteDepartment = nullptr;
    QPushButton* m_cmdAddTitle = nullptr;
    QPushButton* m_cmdDeleteTitle = nullptr;
    QCheckBox* m_chkSaveToMaster = nullptr;
    QPointer<AddEditDepartmentViewController> m_departmentSheet;
    QPointer<AddEditDepartmentTitleViewController> m_titleSheet;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
