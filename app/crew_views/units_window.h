// The units window: the production's units on the left with add and delete, the selected unit's
// title, and its crew on the right grouped by department with the department, role and name
// filters, the add and remove buttons the current user gets, the notify actions, the reorder of
// crew by dragging and the crew list report. The rules are UnitsEditor's.

#pragma once

#include "app/crew_views/notification_requests.h"
#include "app/crew_views/unit_add_edit_participant_view_controller_delegate.h"
#include "app/crew_views/unit_select_participants_view_delegate.h"
#include "app/crew_views/units_editor.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace kestrin {
class MasterData;
}

namespace tarvo {

class ApplicationServices;
class UnitCrewModel;

// Main thread only; the production outlives the window.
class UnitsWindow : public QWidget,
                    public RoutedWindow,
                    public UnitAddEditParticipantViewControllerDelegate,
                    public UnitSelectParticipantsViewDelegate {
    Q_OBJECT

public:
    // Receives what a notify action hands to the send-notification window.
    using SendNotification = std::function<void(const NotificationRequest&)>;

    explicit UnitsWindow(kestrin::Production& production, QWidget* parent = nullptr,
                         kestrin::MasterData* masterData = nullptr,
                         ApplicationServices* services = nullptr);
    ~UnitsWindow() override;

    UnitsEditor& editor() { return m_editor; }
    QListView* unitsView() const { return m_unitsView; }
    QListView* crewView() const { return m_crewView; }
    // The crew area: shown only while exactly one unit is selected.
    QWidget* crewBox() const { return m_crewBox; }
    QLineEdit* titleField() const { return m_title; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* departmentFilter() const { return m_departments; }
    // The role filter's radio button of `filter`; exactly one is on.
    QRadioButton* roleFilterButton(CrewRoleFilter filter) const { return m_roleButtons.at(filter); }
    // Turns on the filter's radio button and the others off, then rebuilds the crew rows.
    void filterRadioClicked(CrewRoleFilter filter);
    QPushButton* cmdAddUnit() const { return m_cmdAddUnit; }
    QPushButton* cmdDeleteUnit() const { return m_cmdDeleteUnit; }
    QPushButton* cmdAddCrew() const { return m_cmdAddCrew; }
    QPushButton* cmdRemoveCrew() const { return m_cmdRemoveCrew; }
    QPushButton* cmdNotifyUnits() const { return m_cmdNotifyUnits; }

    void selectUnit(int index);
    // Opens the crew selection for the selected unit as a sheet, starting in the department of
    // the filter (or the department row's); saved picks refresh the crew.
    void addCrew();
    void addCrewForDepartmentRow(int row);
    // Opens the member editor of a member row as a sheet (double click); department rows open
    // nothing.
    void editCrewRow(int row);
    void unitAddEditParticipantViewControllerDidCancel(
        UnitAddEditParticipantViewController* sheet) override;
    void unitAddEditParticipantViewControllerDidSave(
        UnitAddEditParticipantViewController* sheet) override;
    // The crew selection's picks become crew of its unit in one transaction; then the sheet
    // closes and the crew is refreshed.
    void unitSelectParticipantsDidSave(UnitSelectParticipantsViewController* sheet) override;
    void setRouteArguments(const QVariantMap&) override {}
    void refreshView() override { refreshCrew(); }
    // Rebuilds the crew rows from the filters and sets the buttons again.
    void refreshCrew();

    // --- questions ----------------------------------------------------------------------------
    // Delete Unit and Remove ask first; "Yes" (button 2) deletes the selected unit, or removes the
    // selected crew rows from the unit.
    void deleteUnit();
    void removeCrew();
    Popover* popover() const { return m_popover; }

    // --- notify -------------------------------------------------------------------------------
    // Without a receiver the user is told the send-notification window is not available yet.
    void setSendNotification(SendNotification sendNotification) {
        m_sendNotification = std::move(sendNotification);
    }
    // Notify All Units, while offered: the state worked out when the window opened or a unit was
    // added.
    void notifyAllUnits();
    // The selected unit row's notify button: the selected unit's crew shown.
    void notifyUnit();
    // The crew row's department (department row) or member (member row), when offered.
    void notifyCrewRow(int row);
    // A click on a button drawn in a row of the units or the crew list.
    void unitRowButtonClicked(int row, const QString& button);
    void crewRowButtonClicked(int row, const QString& button);

    // --- the crew list report -----------------------------------------------------------------
    // Prints the selected unit's crew list (page set-up first); answers the PDF's path, empty
    // when nothing was printed.
    QString crewListReport();
    bool crewListReportEnabled() const { return m_editor.selectedUnit() != nullptr; }

protected:
    // The records go back to the production while it is still open.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();
    // Fills the department filter from the editor and shows its choice, without reporting it.
    void showDepartmentFilter();
    void openCrewSelection(const QString& departmentUUID);
    // Takes out of the crew selection the rows the user may not act on.
    void limitCrewSelection();
    void updateNotifyAllButton();
    // A "No"/"Yes" question beside the row's cell of `view`; "Yes" (button 2) calls `onYes`.
    void askQuestion(const QString& name, const QString& title, const QString& message,
                     QListView* view, int row, void (UnitsWindow::*onYes)());
    // An alert's answer: a click closes it and empties the popover slot; button 2 then calls
    // `onYes` (if given) while the window lives.
    AlertViewController::Answer answerTo(AlertViewController* alert, void (UnitsWindow::*onYes)());
    void deleteUnitConfirmed();
    void removeCrewConfirmed();
    // A one-button message beside `anchor`.
    void showMessage(const QString& title, const QString& message, QWidget* anchor);
    void openSendNotification(const NotificationRequest& request);
    QList<int> selectedCrewRows() const;

    UnitsEditor m_editor;
    kestrin::MasterData* m_masterData;
    ApplicationServices* m_services;
    SendNotification m_sendNotification;
    QPointer<Popover> m_popover;
    UnitCrewModel* m_unitsModel = nullptr;
    UnitCrewModel* m_crewModel = nullptr;
    QListView* m_unitsView = nullptr;
    QListView* m_crewView = nullptr;
    QWidget* m_crewBox = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_departments = nullptr;
    QGroupBox* m_filterBox = nullptr;
    std::map<CrewRoleFilter, QRadioButton*> m_roleButtons;
    QPushButton* m_cmdAddUnit = nullptr;
    QPushButton* m_cmdDeleteUnit = nullptr;
    QPushButton* m_cmdAddCrew = nullptr;
    QPushButton* m_cmdRemoveCrew = nullptr;
    QPushButton* m_cmdNotifyUnits = nullptr;
    bool m_notifyAllOffered = false;
    QString m_appliedSearch;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
