// The times editor of the crew pane: what happened on the day for one crew member (time in and
// out, lunch and dinner out and in, leave time, meal and dinner penalties, notes) or for a whole
// scheduled department, whose entered times and penalties are copied to its crew. Done refuses a
// time that does not read, at its field, and writes nothing then; the writes are the data layer's.

#pragma once

#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/crew_calls_stored.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class CallSheetParticipantViewDelegate;

// Main thread only. Exactly one of the member and the department is given; a member wins.
class CallSheetParticipantViewController : public QWidget, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    // The six times in the editor's order.
    enum TimeField { TimeIn, TimeOut, LunchOut, LunchIn, DinnerOut, DinnerIn, TimeFieldCount };

    CallSheetParticipantViewController(
        kestrin::Production& production,
        const kestrin::ScheduledDepartmentParticipantPtr& scheduledDepartmentParticipant,
        const kestrin::ScheduledDepartmentPtr& scheduledDepartment, const QString& callTime,
        QWidget* parent = nullptr);
    ~CallSheetParticipantViewController() override;

    void setDelegate(CallSheetParticipantViewDelegate* delegate) { m_delegate = delegate; }
    const kestrin::ScheduledDepartmentParticipantPtr& scheduledDepartmentParticipant() const {
        return m_member;
    }
    const kestrin::ScheduledDepartmentPtr& scheduledDepartment() const { return m_department; }
    const QString& callTime() const { return m_callTime; }
    bool isDepartmentMode() const { return !m_member; }

    // Done: stores the fields and tells the opener; an unreadable time is refused at its field.
    void save();
    void cancel();
    // The picker beside a time field.
    void selectTime(TimeField field);
    // A field ended editing: a time is shown in the short style, else the "Time" alert.
    void timeEditingFinished(TimeField field);

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* timeField(TimeField field) const { return m_times[field]; }
    QLineEdit* tfLeaveTime() const { return m_tfLeaveTime; }
    QLabel* lblLeaveTime() const { return m_lblLeaveTime; }
    QComboBox* cmbMealPenalties() const { return m_cmbMealPenalties; }
    QComboBox* cmbDinnerPenalties() const { return m_cmbDinnerPenalties; }
    QLineEdit* tfNotes() const { return m_tfNotes; }
    QCheckBox* chkOverwriteExistingTimes() const { return m_chkOverwrite; }
    QPushButton* cmdDone() const { return m_cmdDone; }
    Popover* popover() const { return m_popover; }

private:
    // True unless the file refused the write, which the editor then tells beside Done.
    bool saved(kestrin::CrewCallEdit result);
    void buildView();
    void load();
    void enableDone();

    kestrin::Production* m_production;
    kestrin::ScheduledDepartmentParticipantPtr m_member;
    kestrin::ScheduledDepartmentPtr m_department;
    kestrin::ScheduledParticipantPtr m_scheduledParticipant;
    QString m_callTime;
    CallSheetParticipantViewDelegate* m_delegate = nullptr;
    bool m_skipIt = false;

    QLabel* m_lblTitle = nullptr;
    std::array<QLineEdit*, TimeFieldCount> m_times{};
    std::array<QPushButton*, TimeFieldCount> m_pickers{};
    QLineEdit* m_tfLeaveTime = nullptr;
    QLabel* m_lblLeaveTime = nullptr;
    QComboBox* m_cmbMealPenalties = nullptr;
    QComboBox* m_cmbDinnerPenalties = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QCheckBox* m_chkOverwrite = nullptr;
    QPushButton* m_cmdDone = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
