// The cast actor times editor, opened by the call-sheet window for a pane's scheduled actor: the
// report/pick-up places and times, calls, actual times, meals, pay, notes and pay bumps of the
// actor's day. It writes on Save and tells its delegate; Cancel writes nothing.

#pragma once

#include "app/callsheet_editor/call_sheet_actor_editor.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QHash>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class CallSheetCastActorViewController;

class CallSheetCastActorViewDelegate {
public:
    virtual ~CallSheetCastActorViewDelegate() = default;
    virtual void callSheetCastActorViewWantsToCancel(CallSheetCastActorViewController* editor) = 0;
    virtual void callSheetCastActorViewWantsToSave(CallSheetCastActorViewController* editor) = 0;
};

class CallSheetCastActorViewController : public CallSheetActorEditor,
                                         public SelectTimeViewDelegate {
    Q_OBJECT

public:
    using Delegate = CallSheetCastActorViewDelegate;

    CallSheetCastActorViewController(kestrin::Production& production,
                                     const kestrin::ScheduledActorPtr& scheduledActor,
                                     QWidget* parent = nullptr);

    // Without a delegate, either answer closes the sheet that holds the editor.
    void setDelegate(CallSheetCastActorViewDelegate* delegate) { m_delegate = delegate; }
    // The controls as a form.
    CallSheetActorTimes::Form form() const;

    void save();
    void cancel();
    // The bumps chosen in the bump picker: stored at once and listed.
    void selectBumpsWantsToSelectBumps(const std::vector<kestrin::BumpPtr>& chosen);

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;
    // Opens the time picker of a time field, at the time before it in the day when it is empty.
    void selectTime(QLineEdit* field);

    QLineEdit* timeField(CallSheetActorTimes::Time time) const {
        return m_timeFields[size_t(time)];
    }
    QLineEdit* tfPUTime() const { return m_tfPUTime; }
    QLineEdit* tfPayRate() const { return m_tfPayRate; }
    QLineEdit* tfPayHours() const { return m_tfPayHours; }
    QComboBox* cmbActorPU() const { return m_cmbActorPU; }
    QPushButton* cmdPickDate() const { return m_cmdPickDate; }
    QLineEdit* tfContractSignedDate() const { return m_tfContractSignedDate; }
    QPushButton* timeButton(QLineEdit* field) const { return m_timeButtons.value(field); }
    QLabel* captionOf(QWidget* control) const { return m_labels.value(control); }
    QComboBox* cmbStandInPU() const { return m_cmbStandInPU; }
    QLineEdit* tfStandInReadyTime() const { return m_tfStandInTime; }

private:
    QLineEdit* addTime(QGridLayout* grid, int row, const QString& caption, int column = 0);
    QComboBox* addPickups(QGridLayout* grid, int row, const QString& caption);
    // The place a box's text names (letter case aside), -1 for an empty box or no such place.
    static int chosenPickup(const QComboBox& box);
    void fill();
    // Hides a field or place box with its caption and its picker button.
    void hideRow(QWidget* control);

    QHash<QLineEdit*, QPushButton*> m_timeButtons;
    QHash<QWidget*, QLabel*> m_labels;
    QLineEdit* m_tfContractSignedDate = nullptr;
    QPushButton* m_cmdPickDate = nullptr;
    CallSheetCastActorViewDelegate* m_delegate = nullptr;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfPayRate = nullptr;
    QLineEdit* m_tfPayHours = nullptr;
    QComboBox* m_cmbActorPU = nullptr;
    QLineEdit* m_tfPUTime = nullptr;
    QCheckBox* m_chkIsStandIn = nullptr;
    QComboBox* m_cmbStandInPU = nullptr;
    QLineEdit* m_tfStandInTime = nullptr;
    std::array<QLineEdit*, CallSheetActorTimes::kTimeCount> m_timeFields{};
    QCheckBox* m_chkNDBBreakfast = nullptr;
    QComboBox* m_cmbLunchPenalties = nullptr;
    QComboBox* m_cmbDinnerPenalties = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QLineEdit* m_tfProductionNotes = nullptr;
};

}  // namespace tarvo
