// The extra actor times editor, the small twin of the cast actor editor for an actor working as
// an extra: time in, time out and the day's pay bumps. Save stops only on an unreadable time.

#pragma once

#include "app/callsheet_editor/call_sheet_actor_times.h"
#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvo {

class CallSheetActorPickers;
class CallSheetExtraActorViewController;

class CallSheetExtraActorViewDelegate {
public:
    virtual ~CallSheetExtraActorViewDelegate() = default;
    virtual void callSheetExtraActorViewWantsToCancel(
        CallSheetExtraActorViewController* editor) = 0;
    virtual void callSheetExtraActorViewWantsToSave(CallSheetExtraActorViewController* editor) = 0;
};

class CallSheetExtraActorViewController : public QWidget,
                                          public AlertViewControllerDelegate,
                                          public CallSheetExtraBumpCellDelegate {
    Q_OBJECT

public:
    CallSheetExtraActorViewController(kestrin::Production& production,
                                      const kestrin::ScheduledActorPtr& scheduledActor,
                                      QWidget* parent = nullptr);
    ~CallSheetExtraActorViewController() override;

    void setDelegate(CallSheetExtraActorViewDelegate* delegate) { m_delegate = delegate; }
    CallSheetActorTimes& times() { return *m_times; }
    void save();
    void cancel();
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;
    // Opens the time picker of a time field at the field's own time.
    void selectTime(QLineEdit* field);
    // Asks whether to remove the selected bump; the answer acts on that bump.
    void deleteBump();
    void callSheetExtraBumpCellWantsToEditBump(CallSheetExtraBumpCellView* cell) override;

    QLineEdit* tfTimeIn() const { return m_tfTimeIn; }
    QLineEdit* tfContractSigned() const { return m_tfContractSigned; }
    QPushButton* cmdTimeIn() const { return m_cmdTimeIn; }
    QPushButton* cmdAddBump() const { return m_cmdAddBump; }
    QPushButton* cmdDeleteBump() const { return m_cmdDeleteBump; }
    QListWidget* tvBumps() const { return m_tvBumps; }
    CallSheetActorPickers* pickers() const { return m_pickers; }
    QLineEdit* tfTimeOut() const { return m_tfTimeOut; }
    Popover* popover() const { return m_popover; }

private:
    void reloadBumps();
    void closePopover();

    kestrin::Production& m_production;
    std::unique_ptr<CallSheetActorTimes> m_times;
    CallSheetActorPickers* m_pickers = nullptr;
    kestrin::ScheduledActorPtr m_scheduledActor;
    CallSheetExtraActorViewDelegate* m_delegate = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTimeIn = nullptr;
    QLineEdit* m_tfTimeOut = nullptr;
    QListWidget* m_tvBumps = nullptr;
    QLineEdit* m_tfContractSigned = nullptr;
    QPushButton* m_cmdSelectDate = nullptr;
    QPushButton* m_cmdTimeIn = nullptr;
    QPushButton* m_cmdTimeOut = nullptr;
    QPushButton* m_cmdAddBump = nullptr;
    QPushButton* m_cmdDeleteBump = nullptr;
    QPointer<Popover> m_popover;
    QString m_contractSignedDate;
};

}  // namespace tarvo
