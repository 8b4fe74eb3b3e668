// The crew selection sheet: the production's people (and, with the lock open, the saved
// participants) to pick for a unit with their department, title, roles and strips, the name
// search, a new person made in the unit member editor, and Save, which checks the picks and hands
// the sheet to its delegate; the sheet itself writes nothing. In additional-crew mode Save makes no
// checks.

#pragma once

#include "app/crew_views/crew_selection.h"
#include "app/crew_views/unit_add_edit_participant_view_controller_delegate.h"
#include "app/crew_views/unit_select_participants_view_delegate.h"
#include "app/shell/dialogs/popover.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace tarvo {

class CrewSelectionModel;

// Main thread only; the production outlives the sheet.
class UnitSelectParticipantsViewController : public QWidget,
                                             public UnitAddEditParticipantViewControllerDelegate {
    Q_OBJECT

public:
    UnitSelectParticipantsViewController(
        kestrin::Production& production, kestrin::MasterData* masterData, const QString& unitUUID,
        const QString& defaultDepartmentUUID, QWidget* parent = nullptr,
        kestrin::DepartmentParticipantTitlePtr additionalCrewTitle = nullptr);
    ~UnitSelectParticipantsViewController() override;

    UnitCrewSelection& selection() { return m_selection; }
    QLabel* titleLabel() const { return m_lblTitle; }
    QTableView* tableView() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    // The lock (`cmdUnlock`): checked while open, the saved participants listed.
    QToolButton* cmdUnlock() const { return m_cmdUnlock; }
    // Its two images: the locked lock and the unlocked one.
    const QIcon& lockedImage() const { return m_lockedImage; }
    const QIcon& unlockedImage() const { return m_unlockedImage; }
    // The failure of the delegate's write ("The crew could not be added.").
    QLabel* problemLabel() const { return m_problem; }
    // The message of a pick Save refused ("Save Selected Crew"), beside its row; null when none
    // is shown.
    Popover* popover() const { return m_popover; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdAddParticipant() const { return m_cmdAddParticipant; }
    void setDelegate(UnitSelectParticipantsViewDelegate* delegate) { m_delegate = delegate; }
    // The rows as shown (searched and sorted), for the delegate to read.
    const std::vector<SelectParticipantForUnitPtr>& participants() const {
        return m_selection.participants();
    }
    const QString& unitUUID() const { return m_selection.unitUUID(); }
    // Additional-crew mode: the shoot day's scheduled department, carried for the delegate.
    void setScheduledDepartmentUUID(const QString& uuid) { m_scheduledDepartmentUUID = uuid; }
    const QString& scheduledDepartmentUUID() const { return m_scheduledDepartmentUUID; }
    // Told by the delegate whose write failed, which then leaves the sheet open with its picks:
    // a sheet that closed would pass the failure off as done.
    void showWriteFailure();
    void save();
    // A new person for the unit: the unit member editor, starting in the sheet's department; once
    // saved the person is listed picked with the department, title and roles given there. In
    // additional-crew mode the participant editor, and the person is listed picked.
    void addParticipant();
    void unitAddEditParticipantViewControllerDidCancel(
        UnitAddEditParticipantViewController* sheet) override;
    void unitAddEditParticipantViewControllerDidSave(
        UnitAddEditParticipantViewController* sheet) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProblem(const UnitCrewSelection::Problem& problem);
    // A person made in an editor: listed picked whatever the search, and scrolled to.
    void listNewEntry(const SelectParticipantForUnitPtr& entry);

    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    UnitCrewSelection m_selection;
    CrewSelectionModel* m_model = nullptr;
    QLabel* m_lblTitle = nullptr;
    QTableView* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QToolButton* m_cmdUnlock = nullptr;
    QIcon m_lockedImage;
    QIcon m_unlockedImage;
    QLabel* m_problem = nullptr;
    QPointer<Popover> m_popover;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdAddParticipant = nullptr;
    QString m_defaultDepartmentUUID;
    QString m_scheduledDepartmentUUID;
    UnitSelectParticipantsViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
