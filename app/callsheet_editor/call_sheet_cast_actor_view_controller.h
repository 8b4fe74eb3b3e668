// The cast actor times editor, opened by the call-sheet window for a pane's scheduled actor: the
// report/pick-up places and times, calls, actual times, meals, pay, notes and pay bumps of the
// actor's day. It writes on Save and tells its delegate; Cancel writes nothing.

#pragma once

#include "app/callsheet_editor/call_sheet_actor_times.h"
#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvo {

class CallSheetActorPickers;

class CallSheetCastActorViewController;

class CallSheetCastActorViewDelegate {
public:
    virtual ~CallSheetCastActorViewDelegate() = default;
    virtual void callSheetCastActorViewWantsToCancel(CallSheetCastActorViewController* editor) = 0;
    virtual void callSheetCastActorViewWantsToSave(CallSheetCastActorViewController* editor) = 0;
};

class CallSheetCastActorViewController : public QWidget,
                                         public SelectTimeViewDelegate,
                                         public AlertViewControllerDelegate,
                                         public CallSheetExtraBumpCellDelegate {
    Q_OBJECT

public:
    CallSheetCastActorViewController(kestrin::Production& production,
                                     const kestrin::ScheduledActorPtr& scheduledActor,
                                     QWidget* parent = nullptr);
    ~CallSheetCastActorViewController() override;

    void setDelegate(CallSheetCastActorViewDelegate* delegate) { m_delegate = delegate; }
    CallSheetActorTimes& times() { return *m_times; }
    // The controls as a form.
    CallSheetActorTimes::Form form() const;

    void save();
    void cancel();
    // Asks whether to remove the selected bump; the answer acts on that bump.
    void deleteBump();
    // The bumps chosen in the bump picker: stored at once and listed.
    void selectBumpsWantsToSelectBumps(const std::vector<kestrin::BumpPtr>& chosen);

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;
    void callSheetExtraBumpCellWantsToEditBump(CallSheetExtraBumpCellView* cell) override;
    // Opens the time picker of a time field, at the time before it in the day when it is empty.
    void selectTime(QLineEdit* field);

    QLineEdit* timeField(CallSheetActorTimes::Time time) const {
        return m_timeFields[size_t(time)];
    }
    QLineEdit* tfPUTime() const { return m_tfPUTime; }
    QComboBox* cmbActorPU() const { return m_cmbActorPU; }
    QListWidget* tvBumps() const { return m_tvBumps; }
    QPushButton* cmdAddBump() const { return m_cmdAddBump; }
    QPushButton* cmdPickDate() const { return m_cmdPickDate; }
    QLineEdit* tfContractSignedDate() const { return m_tfContractSignedDate; }
    QPushButton* timeButton(QLineEdit* field) const { return m_timeButtons.value(field); }
    CallSheetActorPickers* pickers() const { return m_pickers; }
    Popover* popover() const { return m_popover; }

private:
    QLineEdit* addTime(class QGridLayout* grid, int row, const QString& caption, int column = 0);
    QComboBox* addPickups(class QGridLayout* grid, int row, const QString& caption);
    void fill();
    void reloadBumps();
    void showAlert(const QString& name, const QString& title, const QString& message,
                   QWidget* anchor, bool question = false, const QString& object = QString());
    void closePopover();

    kestrin::Production& m_production;
    std::unique_ptr<CallSheetActorTimes> m_times;
    CallSheetActorPickers* m_pickers = nullptr;
    QHash<QLineEdit*, QPushButton*> m_timeButtons;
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
    QListWidget* m_tvBumps = nullptr;
    QPushButton* m_cmdAddBump = nullptr;
    QPushButton* m_cmdDeleteBump = nullptr;
    QPointer<Popover> m_popover;
    QString m_contractSignedDate;
};

}  // namespace tarvo
