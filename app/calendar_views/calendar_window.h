// The window of one calendar: its title, description and active box, its phases, and for the
// selected phase and a chosen unit that unit's working-day periods (weekday boxes change a period
// at once) and blocked dates, with the add, edit, delete and copy-unit controls the user is
// given. The editor decides and writes; the window shows it and opens the sheets.

#pragma once

#include "app/calendar_views/calendar_editor.h"
#include "app/crew_views/select_unit_view_delegate.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tarvo {

class AlertViewController;

class Document;
class Popover;

// Main thread only. The production outlives the window.
class CalendarWindow : public QWidget, public RoutedWindow, public SelectUnitViewDelegate {
    Q_OBJECT

public:
    CalendarWindow(kestrin::Production& production, Document* document, QWidget* parent = nullptr);
    ~CalendarWindow() override;

    // The route's "calendarUUID" names the calendar shown.
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;
    void setCalendar(const kestrin::CalendarPtr& calendar);

    CalendarEditor& editor() { return m_editor; }
    void selectPhaseRow(int row);
    void chooseUnit(int index);
    // Shows the rights of configureForCurrentUser on the controls.
    void configureForCurrentUser();

    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfDescription() const { return m_tfDescription; }
    QCheckBox* chkActive() const { return m_chkActive; }
    QTableView* tvPhases() const { return m_tvPhases; }
    QTableView* tvWorkingDays() const { return m_tvWorkingDays; }
    QTableView* tvBlockedDays() const { return m_tvBlockedDays; }
    QGroupBox* bxUnit() const { return m_bxUnit; }
    QGroupBox* bxUnitCalendar() const { return m_bxUnitCalendar; }
    QComboBox* cmbUnit() const { return m_cmbUnit; }
    QPushButton* cmdAddPhase() const { return m_cmdAddPhase; }
    QPushButton* cmdDeletePhase() const { return m_cmdDeletePhase; }
    QPushButton* cmdAddUnitCalendar() const { return m_cmdAddUnitCalendar; }
    QPushButton* cmdDeleteUnitCalendar() const { return m_cmdDeleteUnitCalendar; }
    QPushButton* cmdAddBlockedDay() const { return m_cmdAddBlockedDay; }
    QPushButton* cmdDeleteBlockedDay() const { return m_cmdDeleteBlockedDay; }
    QPushButton* cmdCopyUnit() const { return m_cmdCopyUnit; }

    // The sheets: a new record when `edited` is none. Each is shown over the window; what it
    // hands back is written by the editor.
    QWidget* openPhaseSheet(const kestrin::CalendarPhasePtr& edited);
    QWidget* openPeriodSheet(const kestrin::UnitCalendarPtr& edited);
    QWidget* openBlockedDateSheet(const kestrin::CalendarDateBlockedPtr& edited);
    // The unit picker of the copy-unit button, leaving the shown unit out; the unit saved in it
    // gives the shown unit its main period and blocked dates.
    SelectUnitViewController* openCopyUnitSheet();
    void selectUnitViewWantsToSaveUnit(SelectUnitViewController* sheet,
                                       const kestrin::UnitPtr& unit) override;
    void selectUnitViewWantsToCancel(SelectUnitViewController* sheet) override;
    // The question shown in the window's popover, or null.
    AlertViewController* popoverAlert() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void observe();
    void stopObserving();
    void showPhases();
    // What follows a change of the selected phase's working days: the phases shown anew, with
    // their last days.
    void workingDaysChanged();
    void showSettings();
    void reloadUnits();
    // Asks beside the row; "Yes" runs `remove`, which answers whether the record went.
    void askToDelete(const QString& name, const QString& title, const QString& message,
                     QTableView* table, int row, std::function<bool()> remove);
    void answerDelete(AlertAnswer button, const std::function<bool()>& remove);
    void weekdayClicked(int row, int weekday, bool on);
    void showFailure();

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    CalendarEditor m_editor;
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QCheckBox* m_chkActive = nullptr;
    QTableView* m_tvPhases = nullptr;
    QStandardItemModel* m_phases = nullptr;
    QPushButton* m_cmdAddPhase = nullptr;
    QPushButton* m_cmdDeletePhase = nullptr;
    QGroupBox* m_bxUnit = nullptr;
    QLabel* m_lblSelectedPhase = nullptr;
    QComboBox* m_cmbUnit = nullptr;
    QPushButton* m_cmdCopyUnit = nullptr;
    QGroupBox* m_bxUnitCalendar = nullptr;
    QTableView* m_tvWorkingDays = nullptr;
    QStandardItemModel* m_periods = nullptr;
    QPushButton* m_cmdAddUnitCalendar = nullptr;
    QPushButton* m_cmdDeleteUnitCalendar = nullptr;
    QTableView* m_tvBlockedDays = nullptr;
    QStandardItemModel* m_blocked = nullptr;
    QPushButton* m_cmdAddBlockedDay = nullptr;
    QPushButton* m_cmdDeleteBlockedDay = nullptr;
    QPointer<Popover> m_popover;
    bool m_skipIt = false;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
