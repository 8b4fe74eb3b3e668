// The units window: the production's units on the left with add and delete, the selected unit's
// title, and its crew on the right grouped by department with the department, role and name
// filters and the add and remove buttons the current user gets. The rules are UnitsEditor's.

#pragma once

#include "app/crew_views/units_editor.h"

#include "app/shell/routed_window.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace kestrin {
class MasterData;
}

namespace tarvo {

class UnitCrewModel;

// Main thread only; the production outlives the window.
class UnitsWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    explicit UnitsWindow(kestrin::Production& production, QWidget* parent = nullptr,
                         kestrin::MasterData* masterData = nullptr);
    ~UnitsWindow() override;

    UnitsEditor& editor() { return m_editor; }
    QListView* unitsView() const { return m_unitsView; }
    QListView* crewView() const { return m_crewView; }
    QLineEdit* titleField() const { return m_title; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* departmentFilter() const { return m_departments; }
    QComboBox* roleFilter() const { return m_roles; }
    QPushButton* cmdAddUnit() const { return m_cmdAddUnit; }
    QPushButton* cmdDeleteUnit() const { return m_cmdDeleteUnit; }
    QPushButton* cmdAddCrew() const { return m_cmdAddCrew; }
    QPushButton* cmdRemoveCrew() const { return m_cmdRemoveCrew; }

    void selectUnit(int index);
    // Opens the crew selection for the selected unit as a sheet; saved picks refresh the crew.
    void addCrew();
    void setRouteArguments(const QVariantMap&) override {}
    void refreshView() override { refreshCrew(); }
    // Rebuilds the crew rows from the filters and sets the buttons again.
    void refreshCrew();

protected:
    // The records go back to the production while it is still open.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();

    UnitsEditor m_editor;
    kestrin::MasterData* m_masterData;
    UnitCrewModel* m_unitsModel = nullptr;
    UnitCrewModel* m_crewModel = nullptr;
    QListView* m_unitsView = nullptr;
    QListView* m_crewView = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_departments = nullptr;
    QComboBox* m_roles = nullptr;
    QPushButton* m_cmdAddUnit = nullptr;
    QPushButton* m_cmdDeleteUnit = nullptr;
    QPushButton* m_cmdAddCrew = nullptr;
    QPushButton* m_cmdRemoveCrew = nullptr;
};

}  // namespace tarvo
